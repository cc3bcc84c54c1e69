/*
 * Lists an order's items in a dialog with a banner on top, a scrolling list in the middle and the
 * total below. The constructor does all the work: it reads the order once, turns each item into a
 * row with itemRow() and copies what it shows into labels, so the dialog keeps no reference to the
 * order and does not follow later changes to it. Both close buttons lead to close(), which ends
 * the dialog through the Navigator.
 */
#include "features/admin/orders/widgets/order_items_dialog.h"

#include "core/utils/number_text.h"
#include "features/admin/orders/controller/order_display_format.h"
#include "features/admin/orders/controller/order_groups.h"
#include "features/admin/orders/widgets/board_dialog_card.h"
#include "gui/kit/dialog_parts.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/navigator.h"
#include "platform/translator.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace
{

// Plain text format shows item names and variants as they were entered, even if they contain
// something that looks like markup.
QLabel *text(const QString &value, const QString &objectName, QWidget *parent)
{
    auto *label = new QLabel(value, parent);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QWidget *itemRow(const admin_order_response::Item &item, QWidget *parent)
{
    auto *row = new QFrame(parent);
    row->setObjectName(QStringLiteral("orderItemRow"));
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(Spacing::s2, Spacing::s1, Spacing::s2, Spacing::s1);
    // A missing quantity counts as one, both in the badge and in the amount below.
    const int quantity = item.quantity.value_or(1);
    auto *badge = text(QString::number(quantity) + u'x', QStringLiteral("orderItemQuantity"), row);
    StyleRole::set(badge, Style::Role::tint);
    StyleRole::setTone(badge, Style::Tone::primary);
    line->addWidget(badge, 0, Qt::AlignTop);
    auto *names = new QVBoxLayout;
    names->setSpacing(Spacing::hair);
    names->addWidget(text(OrderTable::getItemDisplayName(item), QStringLiteral("orderItemName"), row));
    // A missing label and an empty one are treated alike: no second line, so no gap under the
    // name.
    if (item.variantLabel && !item.variantLabel->isEmpty()) {
        auto *variant = text(*item.variantLabel, QStringLiteral("orderItemVariant"), row);
        StyleRole::set(variant, Style::Role::caption);
        names->addWidget(variant);
    }
    line->addLayout(names, 1);
    // The amount is for the whole line: 3 pieces at 50 give 150. A missing, zero or negative price
    // leaves the amount out instead of showing a zero.
    if (const double price = item.priceAtOrderTime.value_or(0); price > 0)
        line->addWidget(text(trKey(QStringLiteral("₹")) + NumberText::money(quantity * price),
                             QStringLiteral("orderItemAmount"), row),
                        0, Qt::AlignTop);
    return row;
}

} // namespace

OrderItemsDialog::OrderItemsDialog(const AdminOrder &order, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("orderItemsDialog"));
    // The width is settled once, when the dialog is built: a 1000 px window gives the full 420, a
    // 400 px one gives 360.
    QFrame *card = BoardDialogCard::make(this, QStringLiteral("orderItemsCard"),
                                         std::min(kWidth, int(Navigator::instance().root()->width() * 0.9)));
    auto *column = new QVBoxLayout(card);
    // No margins at the top and the sides, so the banner reaches the card's edges; the list and
    // the footer bring their own.
    column->setContentsMargins(0, 0, 0, Spacing::s4);

    auto *header = new QFrame(card);
    header->setObjectName(QStringLiteral("orderItemsHeader"));
    StyleRole::set(header, Style::Role::banner);
    auto *headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(Spacing::s4, Spacing::s3, Spacing::s3, Spacing::s3);
    auto *titles = new QVBoxLayout;
    auto *title = text(QStringLiteral("Order ") + OrderTable::formatDisplayOrderId(order.orderNumber),
                       QStringLiteral("orderItemsTitle"), header);
    title->setFont(AppTheme::font(AppTheme::textHeading, QFont::Bold));
    titles->addWidget(title);
    // Counts the order's lines, not the pieces: two lines of three pieces each read "2 items
    // total".
    const qsizetype count = order.items.size();
    titles->addWidget(text(QString::number(count) +
                               (count == 1 ? QStringLiteral(" item total") : QStringLiteral(" items total")),
                           QStringLiteral("orderItemsCount"), header));
    headerRow->addLayout(titles, 1);
    auto *cross = new QToolButton(header);
    cross->setObjectName(QStringLiteral("orderItemsClose"));
    cross->setAccessibleName(trKey(QStringLiteral("close")));
    cross->setIcon(AppIcons::icon(AppIcon::close, AppTheme::white));
    cross->setAutoRaise(true);
    connect(cross, &QToolButton::clicked, this, &OrderItemsDialog::close);
    headerRow->addWidget(cross, 0, Qt::AlignTop);
    column->addWidget(header);

    // Created without a parent because the scroll area takes ownership in setWidget().
    auto *list = new QWidget;
    auto *rows = new QVBoxLayout(list);
    rows->setContentsMargins(Spacing::s3, Spacing::s2, Spacing::s3, Spacing::s2);
    rows->setSpacing(Spacing::s1);
    for (const admin_order_response::Item &item : order.items)
        rows->addWidget(itemRow(item, list));
    auto *scroll = new QScrollArea(card);
    scroll->setObjectName(QStringLiteral("orderItemsList"));
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the list take the viewport's width, so the amounts stand at the right edge.
    scroll->setWidgetResizable(true);
    scroll->setWidget(list);
    scroll->setMaximumHeight(340);
    // Measured after the rows are added. A list of 120 px gets at least its full height and needs
    // no scrolling; one of 500 px is held at 340, the maximum above, and scrolls.
    scroll->setMinimumHeight(std::min(340, list->sizeHint().height()));
    column->addWidget(scroll);

    auto *footer = new QHBoxLayout;
    footer->setContentsMargins(Spacing::s4, Spacing::s2, Spacing::s4, 0);
    auto *totals = new QVBoxLayout;
    totals->addWidget(text(QStringLiteral("Total Amount"), QStringLiteral("orderItemsTotalCaption"), card));
    // The total comes from the order through getOrderTotal() and is not added up from the rows, so
    // it need not equal the sum of the amounts listed.
    auto *total = text(trKey(QStringLiteral("₹")) + NumberText::money(OrderTable::getOrderTotal(order)),
                       QStringLiteral("orderItemsTotal"), card);
    total->setFont(AppTheme::font(AppTheme::textTitle, QFont::Bold));
    totals->addWidget(total);
    footer->addLayout(totals, 1);
    auto *closeButton = DialogParts::filledButton(card, trKey(QStringLiteral("close")), AppTheme::primary,
                                                  QStringLiteral("orderItemsDone"));
    connect(closeButton, &QPushButton::clicked, this, &OrderItemsDialog::close);
    footer->addWidget(closeButton);
    column->addLayout(footer);
}

void OrderItemsDialog::open(const AdminOrder &order)
{
    Navigator::instance().openDialog(new OrderItemsDialog(order));
}

// Hides QWidget::close(), so that both buttons go through the Navigator, which is told by this
// which dialog to close.
void OrderItemsDialog::close()
{
    Navigator::instance().closeDialog(QVariant(), this);
}
