/*
 * Turns order data into nested widgets: a group without add-ons becomes one order card, any other
 * group a frame that holds the root's card and then a sub-card for each add-on. The order cards
 * and sub-cards are OrderCardFrame widgets, which keep their own copy of the order and turn a left
 * click into opening it, or its items when the click ends on the items cell. The labels are filled
 * once from the values passed in, so a changed order needs a new card.
 */
#include "features/admin/orders/view/mobile/order_card_mobile.h"

#include "features/admin/orders/controller/admin_order_controller.h"
#include "features/admin/orders/controller/order_display_format.h"
#include "features/admin/orders/controller/order_due_time.h"
#include "features/admin/orders/widgets/board_row_actions.h"
#include "features/admin/orders/widgets/board_row_texts.h"
#include "features/admin/orders/widgets/items_preview_cell.h"
#include "features/admin/orders/widgets/open_order_details.h"
#include "features/admin/orders/widgets/order_items_dialog.h"
#include "features/admin/orders/widgets/order_status_dropdown.h"
#include "features/admin/orders/widgets/order_sync_chip.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/translator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <utility>

namespace
{

// A label in the style sheet's `role`, coloured by `tone` when one is given.
QLabel *label(const QString &text, Style::Role role, QWidget *parent, const char *name = nullptr,
              Style::Tone tone = Style::Tone::none)
{
    auto *l = new QLabel(text, parent);
    StyleRole::set(l, role);
    StyleRole::setTone(l, tone);
    if (name)
        l->setObjectName(QString::fromLatin1(name));
    return l;
}

// Hands back the label it was given, so the call can wrap label() inside an addWidget(). The whole
// font is replaced, size included, not just its weight.
QLabel *bold(QLabel *label)
{
    label->setFont(AppTheme::font(AppTheme::textBody, QFont::Bold));
    return label;
}

QLabel *badge(const QString &text, Style::Tone tone, QWidget *parent, const char *name)
{
    return label(text, Style::Role::outline, parent, name, tone);
}

QLabel *dueTimeLabel(const AdminOrder &order, QWidget *parent)
{
    const OrderTable::DueTime due = OrderTable::buildDueTime(order);
    // The colour follows the time left, a shade per moment; no style sheet rule colours this label.
    QLabel *shown = label(due.text, Style::Role::none, parent, "dueTime");
    // The palette is copied, changed and set back because palette() gives only a const reference.
    // WindowText is the role a QLabel draws its text with, so the other colours stay as they were.
    QPalette palette = shown->palette();
    palette.setColor(QPalette::WindowText, due.color);
    shown->setPalette(palette);
    return due.bold ? bold(shown) : shown;
}

// The items cell filling the width and the order's action buttons at the right.
QHBoxLayout *itemsAndActions(AdminOrderController *board, const AdminOrder &order, QWidget *card)
{
    auto *row = new QHBoxLayout;
    // The stretch of 1 gives the spare width to the items cell, while the actions keep their own
    // width and stay at the bottom when the items make the row taller.
    row->addWidget(new ItemsPreviewCell(order, card), 1);
    row->addWidget(BoardRowActions::build(board, order, card), 0, Qt::AlignBottom);
    return row;
}

} // namespace

// The order is taken by value and moved in, so a tap can still open it after the list it came from
// has changed. The board is only pointed to and must outlive the card.
OrderCardFrame::OrderCardFrame(AdminOrderController *board, AdminOrder order, QWidget *parent)
    : QFrame(parent), _board(board), _order(std::move(order))
{
}

void OrderCardFrame::mousePressEvent(QMouseEvent *event)
{
    // Assigned rather than only set, so a press of another button cancels a left press still held.
    // Plain labels ignore mouse presses and pass them up to the card, while a button keeps its
    // own, which is why tapping a button does not open the order.
    _pressed = event->button() == Qt::LeftButton;
    QFrame::mousePressEvent(event);
}

void OrderCardFrame::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    // Reads and clears the flag in one step, so one press opens something at most once, even when
    // the release turns out not to count.
    const bool pressed = std::exchange(_pressed, false);
    // A pressed widget goes on receiving the mouse until the button is let go, even outside its
    // bounds. The rectangle test therefore drops a press that was dragged off the card.
    if (pressed && event->button() == Qt::LeftButton && rect().contains(at)) {
        // childAt gives the innermost child under the point, or null over bare card. The name is
        // compared on that widget alone, not on its ancestors, so renaming the items cell would
        // send its taps to the order details.
        const QWidget *hit = childAt(at);
        if (hit && hit->objectName() == QLatin1String("items"))
            OrderItemsDialog::open(_order);
        else
            OrderDetailsNavigation::openOrderDetails(_order, _board);
    }
    QFrame::mouseReleaseEvent(event);
}

namespace OrderCardMobile
{

// The two group arguments are independent: `groupTotal` replaces only the amount shown, and
// `isGroupParent` only leaves out the table badge. The caller has to pass both for a group's root.
QWidget *orderCard(AdminOrderController *board, const OrderSyncStates &syncStates, const AdminOrder &order,
                   std::optional<double> groupTotal, bool isGroupParent, QWidget *parent)
{
    auto *card = new OrderCardFrame(board, order, parent);
    card->setObjectName(QStringLiteral("orderCard"));
    StyleRole::set(card, Style::Role::outline);
    StyleRole::setTone(card, Style::Tone::primary);
    auto *column = new QVBoxLayout(card);

    auto *first = new QHBoxLayout;
    auto *number = new QVBoxLayout;
    number->setSpacing(Spacing::hair);
    number->addWidget(badge(OrderTable::formatDisplayOrderId(order.orderNumber), Style::Tone::primary, card,
                            "orderNumber"));
    number->addWidget(new OrderSyncChip(syncStates, order.id, order.orderNumber, card), 0, Qt::AlignLeft);
    first->addLayout(number);
    // A group's heading already names the table, so its root card does not repeat it.
    if (!isGroupParent) {
        // The table and its number can each be absent. Both cases end up as nullopt, so
        // formatTableNumber has a single empty case to deal with.
        const auto table = order.tableId ? order.tableId->tableNumber : std::nullopt;
        first->addWidget(badge(trKey(QStringLiteral("table")) + u' ' + OrderTable::formatTableNumber(table),
                               Style::Tone::neutral, card, "tableBadge"));
    }
    first->addStretch();
    // For a root order of 200 in a group totalling 250 this shows 250; without a group total it
    // shows 200.
    first->addWidget(bold(label(BoardRow::amount(groupTotal.value_or(OrderTable::getOrderTotal(order))),
                                Style::Role::body, card, "amount")));
    first->addWidget(OrderStatusDropdown::build(board, order, card));
    column->addLayout(first);

    auto *second = new QHBoxLayout;
    // An order without a user and a user without a name both reach the formatter as nullopt.
    second->addWidget(label(OrderTable::formatCustomerName(order.user ? order.user->name : std::nullopt),
                            Style::Role::body, card, "customer"));
    second->addStretch();
    second->addWidget(label(BoardRow::age(order), Style::Role::caption, card));
    second->addWidget(label(QStringLiteral("|"), Style::Role::placeholder, card));
    second->addWidget(dueTimeLabel(order, card));
    column->addLayout(second);

    column->addLayout(itemsAndActions(board, order, card));
    return card;
}

// Shorter than the root's card: table, customer, age, due time and sync chip are left out, while
// status, items and actions stay because they belong to each add-on separately.
QWidget *addOnCard(AdminOrderController *board, const AdminOrder &order, QWidget *parent)
{
    auto *card = new OrderCardFrame(board, order, parent);
    card->setObjectName(QStringLiteral("addOnCard"));
    StyleRole::set(card, Style::Role::outline);
    StyleRole::setTone(card, Style::Tone::accent);
    auto *column = new QVBoxLayout(card);
    auto *first = new QHBoxLayout;
    first->addWidget(label(QStringLiteral("↳"), Style::Role::none, card, nullptr, Style::Tone::accent));
    first->addWidget(
        badge(OrderTable::formatDisplayOrderId(order.orderNumber), Style::Tone::accent, card, "orderNumber"));
    // This is the add-on's own total, and the plus sign marks it as a part of the group amount
    // shown on the root's card above.
    first->addWidget(
        label(u'+' + BoardRow::amount(OrderTable::getOrderTotal(order)), Style::Role::body, card, "amount"));
    first->addStretch();
    first->addWidget(OrderStatusDropdown::build(board, order, card));
    column->addLayout(first);
    column->addLayout(itemsAndActions(board, order, card));
    return card;
}

QWidget *groupCard(AdminOrderController *board, const OrderSyncStates &syncStates, const OrderGroup &group,
                   QWidget *parent)
{
    // With no group total and no parent flag, a lone order shows its own amount and keeps its
    // table badge.
    if (group.addOns.isEmpty())
        return orderCard(board, syncStates, group.parent, std::nullopt, false, parent);

    // A plain QFrame, not an OrderCardFrame, so a tap on the heading or between the inner cards
    // opens no order.
    auto *card = new QFrame(parent);
    card->setObjectName(QStringLiteral("groupCard"));
    StyleRole::set(card, Style::Role::card);
    auto *column = new QVBoxLayout(card);

    // The conditional produces a temporary optional, and binding it to a const reference keeps it
    // alive until the function ends.
    const auto &table = group.parent.tableId ? group.parent.tableId->tableNumber : std::nullopt;
    // The count adds one for the root, so two add-ons give "(3 ". arg() applies only to the short
    // literal holding %1, so a percent sign in a translation or a table name is never taken for a
    // placeholder.
    const QString heading =
        trKey(QStringLiteral("table")) + u' ' + table.value_or(trKey(QStringLiteral("-"))) + u' ' +
        trKey(QStringLiteral("group")) + QStringLiteral(" (%1 ").arg(group.addOns.size() + 1) +
        trKey(QStringLiteral("orders")) + u')';
    auto *header = new QHBoxLayout;
    header->addWidget(bold(label(heading, Style::Role::accent, card, "groupHeading")));
    header->addStretch();
    header->addWidget(bold(label(trKey(QStringLiteral("groupTotal")) + QStringLiteral(": ") +
                                     BoardRow::amount(group.totalGroupAmount()),
                                 Style::Role::body, card, "groupTotal")));
    column->addLayout(header);
    // The root's card gets the same total as the header, so the two amounts agree.
    column->addWidget(orderCard(board, syncStates, group.parent, group.totalGroupAmount(), true, card));
    column->addWidget(
        bold(label(QStringLiteral("↳ ") + trKey(QStringLiteral("addOnOrdersOnThisTable")) + u':',
                   Style::Role::none, card, nullptr, Style::Tone::accent)));
    for (const AdminOrder &addOn : group.addOns)
        column->addWidget(addOnCard(board, addOn, card));
    return card;
}

} // namespace OrderCardMobile
