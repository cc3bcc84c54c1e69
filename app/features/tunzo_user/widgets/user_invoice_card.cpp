#include "features/tunzo_user/widgets/user_invoice_card.h"

#include "features/tunzo_user/controller/user_invoice_controller.h"
#include "features/tunzo_user/widgets/guest_labels.h"
#include "features/tunzo_user/widgets/invoice_text_label.h"
#include "features/tunzo_user/widgets/restaurant_logo_mark.h"
#include "gui/kit/elided_label.h"
#include "gui/kit/soft_shadow.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme_accents.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace
{

constexpr int kCardSideMargin = 10;
constexpr int kCardVerticalMargin = 5;
constexpr int kCardInset = 16;
constexpr qreal kCardRadius = 12;

QLabel *cardText(const QString &text, int size, const QColor &colour, const QString &objectName,
                 Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    QLabel *label = invoiceTextLabel(text, size, QFont::Bold, colour, align);
    label->setObjectName(objectName);
    return label;
}

ElidedLabel *elided(const QString &text, int size, QFont::Weight weight, const QColor &colour,
                    const QString &objectName)
{
    auto *label = new ElidedLabel(QString());
    label->setFont(AppTheme::font(size, weight));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->setFullText(text);
    // The whole text on hover, where the card cuts it; as written, never read as markup.
    label->setToolTip(plainToolTip(text));
    label->setObjectName(objectName);
    return label;
}

} // namespace

UserInvoiceCard::UserInvoiceCard(const InvoiceData &invoice, std::function<void()> onTap, QWidget *parent)
    : HoverWidget(parent)
{
    setOnTap(std::move(onTap));
    const QString id = invoice.invoiceId.value_or(QString()).toUpper();
    setObjectName(QStringLiteral("userInvoiceCard_") + id);
    const QString name = invoice.restaurantName.value_or(QStringLiteral("Default Restaurant Name"));
    setAccessibleName(name + QStringLiteral(" ") + id);

    auto *column = new QVBoxLayout(this);
    const int m = kCardInset;
    column->setContentsMargins(kCardSideMargin + m, kCardVerticalMargin + m, kCardSideMargin + m,
                               kCardVerticalMargin + m);
    column->setSpacing(0);

    auto *top = new QHBoxLayout;
    top->setSpacing(Spacing::s3);
    auto *logo = new RestaurantLogoMark(invoice.restaurantLogo.value_or(QString()),
                                        UserInvoiceController::getRestaurantInitial(name),
                                        RestaurantLogoMark::Shape::tile, 50);
    logo->setObjectName(QStringLiteral("invoiceLogoTile"));
    top->addWidget(logo);
    auto *names = new QVBoxLayout;
    names->setSpacing(Spacing::hair);
    names->addWidget(
        cardText(name, AppTheme::textTitle, AppTheme::black, QStringLiteral("invoiceRestaurantName")));
    const QString address = invoice.restaurantAddress.value_or(QString());
    if (!address.isEmpty())
        names->addWidget(elided(address, AppTheme::textSmall, QFont::Normal, AppTheme::midGrey,
                                QStringLiteral("invoiceRestaurantAddress")));
    top->addLayout(names, 1);
    top->addWidget(
        cardText(QStringLiteral("Paid"), AppTheme::textSmall, AppTheme::green, QStringLiteral("invoicePaid")),
        0, Qt::AlignTop);
    column->addLayout(top);

    column->addSpacing(Spacing::s4);
    auto *rule = new QFrame;
    rule->setFrameShape(QFrame::HLine);
    rule->setFixedHeight(1);
    rule->setObjectName(QStringLiteral("invoiceCardDivider"));
    StyleRole::set(rule, Style::Role::divider);
    column->addWidget(rule);
    column->addSpacing(6);

    auto *bottom = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    left->setSpacing(Spacing::hair);
    auto *number = new QHBoxLayout;
    number->setSpacing(0);
    number->addWidget(cardText(QStringLiteral("Invoice Number") + QStringLiteral(": "), AppTheme::textBody,
                               AppTheme::black, QStringLiteral("invoiceNumberLabel")));
    number->addWidget(
        elided(id, AppTheme::textBody, QFont::Bold, AppTheme::grey, QStringLiteral("invoiceNumber")), 1);
    left->addLayout(number);
    left->addWidget(cardText(QStringLiteral("Order Placed On") + QStringLiteral(" ") +
                                 UserInvoiceController::formatInvoiceDate(invoice.invoiceDate) +
                                 QStringLiteral(", ") +
                                 UserInvoiceController::formatInvoiceTime(invoice.invoiceDate),
                             AppTheme::textSmall, AppTheme::grey, QStringLiteral("invoicePlacedOn")));
    bottom->addLayout(left, 1);
    bottom->addWidget(cardText(UserInvoiceController::formatAmount(invoice.totalAmount), AppTheme::textTitle,
                               AppTheme::black, QStringLiteral("invoiceAmount")));
    auto *chevron = new QLabel;
    chevron->setPixmap(AppIcons::pixmap(AppIcon::chevronRight, AppTheme::grey, 20));
    bottom->addWidget(chevron);
    column->addLayout(bottom);
}

void UserInvoiceCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF card =
        QRectF(rect()).adjusted(kCardSideMargin, kCardVerticalMargin, -kCardSideMargin, -kCardVerticalMargin);
    SoftShadow::paint(painter, card, kCardRadius, AppTheme::withOpacity(Qt::black, 0.06), 4, 1);
    painter.setPen(QPen(AppTheme::withOpacity(AppTheme::primary, 0.40), 1.2));
    painter.setBrush(AppTheme::white);
    painter.drawRoundedRect(card, kCardRadius, kCardRadius);
}
