#include "features/tunzo_user/widgets/prep_sections.h"

#include "core/utils/number_text.h"
#include "core/utils/string_extensions.h"
#include "features/tunzo_user/controller/guest_cart.h"
#include "features/tunzo_user/controller/order_progress_rules.h"
#include "features/tunzo_user/widgets/guest_labels.h"
#include "gui/kit/dialog_parts.h"
#include "gui/kit/icon_view.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/order_status_style.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "platform/navigator.h"
#include "platform/translator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

constexpr int prepItemIcon = 36;
constexpr int prepSmallIcon = 14;

QLabel *wrapped(QLabel *label)
{
    label->setWordWrap(true);
    return label;
}

QWidget *orderedItem(const order_history_response::Item &item, const ItemDuration &duration, QWidget *parent)
{
    auto *row = new QWidget(parent);
    row->setObjectName(QStringLiteral("prepOrderedItem"));
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, Spacing::s1, 0, Spacing::s1);
    line->setSpacing(Spacing::s2);
    line->addWidget(new IconView(AppIcon::restaurantMenu, AppTheme::primary, prepItemIcon, row), 0,
                    Qt::AlignTop);

    const QString name = OrderProgressRules::itemName(item);
    row->setAccessibleName(name);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(Spacing::hair);
    texts->addWidget(
        wrapped(guestLabel(name, AppTheme::nearBlack, AppTheme::font(AppTheme::textBody, QFont::Bold), row,
                           QStringLiteral("prepItemName"))));
    texts->addWidget(guestLabel(
        QStringLiteral("Quantity: ") + QString::number(item.quantity.value_or(0)) + QStringLiteral(" / ") +
            CustomStringCase::capitalizeFirstLetter(item.variantLabel.value_or(QString())),
        AppTheme::greyText, AppTheme::font(AppTheme::textSmall), row, QStringLiteral("prepItemQuantity")));
    auto *timeRow = new QHBoxLayout;
    timeRow->setSpacing(Spacing::s1);
    timeRow->addWidget(new IconView(AppIcon::schedule, AppTheme::greyText, prepSmallIcon, row));
    timeRow->addWidget(guestLabel(duration(name), AppTheme::greyText, AppTheme::font(AppTheme::textSmall),
                                  row, QStringLiteral("prepItemTime")));
    timeRow->addStretch(1);
    texts->addLayout(timeRow);
    line->addLayout(texts, 1);
    const double price = item.priceAtOrderTime.value_or(0) * item.quantity.value_or(0);
    line->addWidget(guestLabel(QStringLiteral("₹") + NumberText::plain(price), AppTheme::nearBlack,
                               AppTheme::font(AppTheme::textBody, QFont::DemiBold), row,
                               QStringLiteral("prepItemPrice")),
                    0, Qt::AlignTop);
    return row;
}

} // namespace

PrepOrderItemsGrouped::PrepOrderItemsGrouped(const OrderHistory &order, const ItemDuration &duration,
                                             QWidget *parent)
    : PrepCard(parent)
{
    setObjectName(QStringLiteral("prepOrderItems"));
    const QString number = QStringLiteral("#") + order.orderNumber.value_or(QStringLiteral("NA"));
    setAccessibleName(number);
    auto *header = new QHBoxLayout;
    header->addWidget(guestLabel(number, AppTheme::primary, AppTheme::font(AppTheme::textTitle, QFont::Bold),
                                 this, QStringLiteral("prepOrderNumber")),
                      1);
    auto *status =
        guestLabel(OrderStatusStyle::label(order.status),
                   OrderStatusStyle::statusColor(OrderStatusX::name(order.status)),
                   AppTheme::font(AppTheme::textSmall, QFont::Bold), this, QStringLiteral("prepOrderStatus"));
    header->addWidget(status);
    column()->addLayout(header);
    column()->addWidget(guestLabel(QStringLiteral("Ordered Items"), AppTheme::greyText,
                                   AppTheme::font(AppTheme::textSmall, QFont::DemiBold), this));
    for (qsizetype i = 0; i < order.items.size(); ++i) {
        if (i > 0)
            column()->addWidget(guestDivider(this));
        column()->addWidget(orderedItem(order.items.at(i), duration, this));
    }
    column()->addWidget(guestDivider(this));
    column()->addWidget(new PrepPriceRow(QStringLiteral("Order Total"),
                                         rupeeText(OrderProgressRules::itemsTotal(order.items), 1), false,
                                         this));
}

PrepSpecialInstructions::PrepSpecialInstructions(const QString &text, QWidget *parent)
    : PrepCard({.background = AppTheme::warningBackground, .border = AppTheme::warningBorder}, parent)
{
    setObjectName(QStringLiteral("prepSpecialInstructions"));
    setAccessibleName(text);
    auto *row = new QHBoxLayout;
    row->addWidget(new IconView(AppIcon::noteAdd, AppTheme::warningText, 20, this), 0, Qt::AlignTop);
    row->addWidget(wrapped(guestLabel(text, AppTheme::warningText, AppTheme::font(AppTheme::textBody), this,
                                      QStringLiteral("prepSpecialInstructionsText"))),
                   1);
    column()->addLayout(row);
}

PrepAddMoreItems::PrepAddMoreItems(std::function<void()> joinGroup, QWidget *parent) : PrepCard(parent)
{
    setObjectName(QStringLiteral("prepAddMoreItems"));
    auto *add = new QPushButton(QStringLiteral("Add More Items"), this);
    add->setObjectName(QStringLiteral("prepAddMoreItemsButton"));
    add->setAccessibleName(add->text());
    add->setIcon(AppIcons::icon(AppIcon::add, AppTheme::primary));
    add->setCursor(Qt::PointingHandCursor);
    StyleRole::set(add, Style::Role::text);
    connect(add, &QPushButton::clicked, this, [joinGroup = std::move(joinGroup)] {
        if (joinGroup)
            joinGroup();
        Navigator::instance().back();
    });
    column()->addWidget(add, 0, Qt::AlignLeft);
    auto *info = new QHBoxLayout;
    info->addWidget(new IconView(AppIcon::errorCircle, AppTheme::greyText, prepSmallIcon, this));
    info->addWidget(
        wrapped(guestLabel(QStringLiteral("If You Add Something New, It Will Be Added To This Order."),
                           AppTheme::greyText, AppTheme::font(AppTheme::textSmall), this)),
        1);
    column()->addLayout(info);
}

PrepChargesSummary::PrepChargesSummary(QWidget *parent) : PrepCard(parent)
{
    setObjectName(QStringLiteral("prepChargesSummary"));
}

PrepChargesSummary *PrepChargesSummary::create(const QList<OrderHistory> &orders, QWidget *parent)
{
    const std::optional<CombinedBill> bill = OrderProgressRules::combinedBill(orders);
    if (!bill)
        return nullptr;
    auto *card = new PrepChargesSummary(parent);
    card->column()->addWidget(
        new PrepPriceRow(QStringLiteral("Sub Total"), rupeeText(bill->subTotal), false, card));
    for (const auto &[name, amount] : bill->charges)
        card->column()->addWidget(new PrepPriceRow(name, rupeeText(amount), false, card));
    card->column()->addWidget(guestDivider(card));
    card->column()->addWidget(
        new PrepPriceRow(trKey(QStringLiteral("grandTotal")), rupeeText(bill->grandTotal), true, card));
    return card;
}

PrepAllDeliveredCard::PrepAllDeliveredCard(std::function<void()> requestBill, QWidget *parent)
    : PrepCard({.background = AppTheme::withOpacity(AppTheme::green, 0.08), .border = AppTheme::green},
               parent)
{
    setObjectName(QStringLiteral("prepAllDelivered"));
    column()->addWidget(new IconView(AppIcon::doneAll, AppTheme::green, 40, this), 0, Qt::AlignHCenter);
    auto *title = guestLabel(QStringLiteral("All Dishes Delivered! 🍽️"), AppTheme::green,
                             AppTheme::font(AppTheme::textHeading, QFont::Bold), this);
    title->setAlignment(Qt::AlignCenter);
    column()->addWidget(title);
    auto *line = wrapped(guestLabel(QStringLiteral("Ready to settle your bill? View invoice & pay via UPI."),
                                    AppTheme::greyText, AppTheme::font(AppTheme::textBody), this));
    line->setAlignment(Qt::AlignCenter);
    column()->addWidget(line);
    QPushButton *pay = DialogParts::filledButton(this, QStringLiteral("Request Bill && Pay"), AppTheme::green,
                                                 QStringLiteral("prepRequestBill"));
    pay->setAccessibleName(QStringLiteral("Request Bill & Pay"));
    connect(pay, &QPushButton::clicked, this, [requestBill = std::move(requestBill)] { requestBill(); });
    column()->addWidget(pay);
}

void joinFirstOrderGroup(const QList<OrderHistory> &orders, GuestCart &cart)
{
    if (const std::optional<QString> group = OrderProgressRules::groupOfFirstOrder(orders))
        cart.parentOrderId = group;
}
