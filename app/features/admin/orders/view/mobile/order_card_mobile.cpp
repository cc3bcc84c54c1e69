#include "features/admin/orders/view/mobile/order_card_mobile.h"

#include "features/admin/orders/controller/admin_order_controller.h"
#include "features/admin/orders/controller/order_display_format.h"
#include "features/admin/orders/controller/order_due_time.h"
#include "features/admin/orders/widgets/board_row_actions.h"
#include "features/admin/orders/widgets/board_row_texts.h"
#include "features/admin/orders/widgets/open_order_details.h"
#include "features/admin/orders/widgets/order_items_dialog.h"
#include "features/admin/orders/widgets/order_status_dropdown.h"
#include "features/admin/orders/widgets/order_sync_chip.h"
#include "platform/translator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <utility>

namespace
{

const QString kTeal = QStringLiteral("#016179");
const QString kPurple = QStringLiteral("#7C3AED");

QLabel *label(const QString &text, const QString &style, QWidget *parent, const char *name = nullptr)
{
    auto *l = new QLabel(text, parent);
    l->setStyleSheet(style);
    if (name)
        l->setObjectName(QString::fromLatin1(name));
    return l;
}

QString badge(const QString &colour)
{
    return QStringLiteral(
               "color: %1; border: 1px solid %1; border-radius: 6px; padding: 1px 6px; font-weight: 600;")
        .arg(colour);
}

QLabel *dueTimeLabel(const AdminOrder &order, QWidget *parent)
{
    const OrderTable::DueTime due = OrderTable::buildDueTime(order);
    return label(
        due.text,
        QStringLiteral("color: %1; font-weight: %2;").arg(due.color.name(), due.bold ? "700" : "400"), parent,
        "dueTime");
}

QString orderId(const AdminOrder &order)
{
    return order.id.value_or(QString());
}

} // namespace

OrderCardFrame::OrderCardFrame(AdminOrderController *board, AdminOrder order, QWidget *parent)
    : QFrame(parent), _board(board), _order(std::move(order))
{
}

void OrderCardFrame::mousePressEvent(QMouseEvent *event)
{
    _pressed = event->button() == Qt::LeftButton;
    QFrame::mousePressEvent(event);
}

void OrderCardFrame::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    const bool pressed = std::exchange(_pressed, false);
    if (pressed && event->button() == Qt::LeftButton && rect().contains(at)) {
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

QWidget *orderCard(AdminOrderController *board, const AdminOrder &order, std::optional<double> groupTotal,
                   bool isGroupParent, QWidget *parent)
{
    auto *card = new OrderCardFrame(board, order, parent);
    card->setObjectName(QStringLiteral("orderCard"));
    card->setStyleSheet(
        QStringLiteral("#orderCard { background: white; border: 1px solid %1; border-radius: 12px; }")
            .arg(kTeal));
    auto *column = new QVBoxLayout(card);

    auto *first = new QHBoxLayout;
    auto *number = new QVBoxLayout;
    number->setSpacing(2);
    number->addWidget(
        label(OrderTable::formatDisplayOrderId(order.orderNumber), badge(kTeal), card, "orderNumber"));
    number->addWidget(new OrderSyncChip(order.id, order.orderNumber, card), 0, Qt::AlignLeft);
    first->addLayout(number);
    if (!isGroupParent) {
        const auto table = order.tableId ? order.tableId->tableNumber : std::nullopt;
        first->addWidget(label(trKey(QStringLiteral("table")) + u' ' + OrderTable::formatTableNumber(table),
                               badge(QStringLiteral("#64748B")), card, "tableBadge"));
    }
    first->addStretch();
    first->addWidget(label(BoardRow::amount(groupTotal.value_or(OrderTable::getOrderTotal(order))),
                           QStringLiteral("font-weight: 700;"), card, "amount"));
    first->addWidget(OrderStatusDropdown::build(board, orderId(order), order.status, card));
    column->addLayout(first);

    auto *second = new QHBoxLayout;
    second->addWidget(label(OrderTable::formatCustomerName(order.user ? order.user->name : std::nullopt), {},
                            card, "customer"));
    second->addStretch();
    second->addWidget(label(BoardRow::age(order), QStringLiteral("color: #64748B;"), card));
    second->addWidget(label(QStringLiteral("|"), QStringLiteral("color: #CBD5E1;"), card));
    second->addWidget(dueTimeLabel(order, card));
    column->addLayout(second);

    column->addWidget(label(BoardRow::itemsPreview(order), QStringLiteral("color: #334155;"), card, "items"));
    column->addWidget(BoardRowActions::build(board, order, card));
    return card;
}

QWidget *addOnCard(AdminOrderController *board, const AdminOrder &order, QWidget *parent)
{
    auto *card = new OrderCardFrame(board, order, parent);
    card->setObjectName(QStringLiteral("addOnCard"));
    card->setStyleSheet(
        QStringLiteral("#addOnCard { background: #FAF5FF; border: 1px solid %1; border-radius: 10px; }")
            .arg(kPurple));
    auto *column = new QVBoxLayout(card);
    auto *first = new QHBoxLayout;
    first->addWidget(label(QStringLiteral("↳"), QStringLiteral("color: %1;").arg(kPurple), card));
    first->addWidget(
        label(OrderTable::formatDisplayOrderId(order.orderNumber), badge(kPurple), card, "orderNumber"));
    first->addWidget(label(u'+' + BoardRow::amount(OrderTable::getOrderTotal(order)), {}, card, "amount"));
    first->addStretch();
    first->addWidget(OrderStatusDropdown::build(board, orderId(order), order.status, card));
    column->addLayout(first);
    column->addWidget(label(BoardRow::itemsPreview(order), QStringLiteral("color: #334155;"), card, "items"));
    column->addWidget(BoardRowActions::build(board, order, card));
    return card;
}

QWidget *groupCard(AdminOrderController *board, const OrderGroup &group, QWidget *parent)
{
    if (group.addOns.isEmpty())
        return orderCard(board, group.parent, std::nullopt, false, parent);

    auto *card = new QFrame(parent);
    card->setObjectName(QStringLiteral("groupCard"));
    card->setStyleSheet(QStringLiteral(
        "#groupCard { background: white; border: 1px solid rgba(1, 97, 121, 0.3); border-radius: 14px; }"));
    auto *column = new QVBoxLayout(card);

    const auto &table = group.parent.tableId ? group.parent.tableId->tableNumber : std::nullopt;
    const QString heading =
        trKey(QStringLiteral("table")) + u' ' + table.value_or(trKey(QStringLiteral("-"))) + u' ' +
        trKey(QStringLiteral("group")) + QStringLiteral(" (%1 ").arg(group.addOns.size() + 1) +
        trKey(QStringLiteral("orders")) + u')';
    auto *header = new QHBoxLayout;
    header->addWidget(
        label(heading, QStringLiteral("color: %1; font-weight: 600;").arg(kTeal), card, "groupHeading"));
    header->addStretch();
    header->addWidget(label(trKey(QStringLiteral("groupTotal")) + QStringLiteral(": ") +
                                BoardRow::amount(group.totalGroupAmount()),
                            QStringLiteral("font-weight: 700;"), card, "groupTotal"));
    column->addLayout(header);
    column->addWidget(orderCard(board, group.parent, group.totalGroupAmount(), true, card));
    column->addWidget(label(QStringLiteral("↳ ") + trKey(QStringLiteral("addOnOrdersOnThisTable")) + u':',
                            QStringLiteral("color: %1; font-weight: 600;").arg(kPurple), card));
    for (const AdminOrder &addOn : group.addOns)
        column->addWidget(addOnCard(board, addOn, card));
    return card;
}

} // namespace OrderCardMobile
