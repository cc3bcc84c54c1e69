#include "features/admin/orders/view/mobile/order_table_mobile.h"

#include "features/admin/orders/controller/admin_order_controller.h"
#include "features/admin/orders/view/mobile/order_card_mobile.h"
#include "features/admin/orders/widgets/board_empty_state.h"
#include "features/admin/orders/widgets/order_sync_chip.h"
#include "gui/theme/spacing.h"

#include <QLabel>
#include <QVBoxLayout>
#include <utility>

namespace
{

// The group's orders, root first, as the board lists them now.
QList<AdminOrder> ordersOf(const OrderGroupRows &group, const QList<AdminOrder> &orders)
{
    QList<AdminOrder> shown{orders.at(group.parent)};
    for (const int row : group.addOns)
        shown << orders.at(row);
    return shown;
}

bool showsTheSame(const QList<AdminOrder> &shown, const OrderGroupRows &group,
                  const QList<AdminOrder> &orders)
{
    if (shown.size() != group.addOns.size() + 1 || shown.first() != orders.at(group.parent))
        return false;
    for (qsizetype i = 0; i < group.addOns.size(); ++i)
        if (shown.at(i + 1) != orders.at(group.addOns.at(i)))
            return false;
    return true;
}

// A control Tab stops at now.
bool takesTab(const QWidget *widget)
{
    return (widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled() &&
           widget->isVisibleTo(widget->window());
}

} // namespace

OrderTableMobile::OrderTableMobile(AdminOrderController *board, QWidget *parent, SyncController *outbox)
    : QWidget(parent), _board(board), _syncStates(new OrderSyncStates(outbox ? outbox : board->sync(), this)),
      _cardsBox(new QWidget(this)), _cards(new QVBoxLayout(_cardsBox)), _count(new QLabel(_cardsBox))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(Spacing::s2, 0, Spacing::s2, 80);
    layout->addWidget(_cardsBox);
    _cardsBox->setObjectName(QStringLiteral("orderCards"));
    _cards->setContentsMargins(0, 0, 0, 0);
    _count->setObjectName(QStringLiteral("orderCount"));
    _count->setAlignment(Qt::AlignRight);
    _cards->addWidget(_count);
    _cards->addStretch();

    OrderBoardModel *rows = board->ordersModel();
    connect(rows, &QAbstractItemModel::modelReset, this, &OrderTableMobile::scheduleUpdate);
    connect(rows, &QAbstractItemModel::rowsInserted, this, &OrderTableMobile::scheduleUpdate);
    connect(rows, &QAbstractItemModel::rowsRemoved, this, &OrderTableMobile::scheduleUpdate);
    connect(rows, &QAbstractItemModel::rowsMoved, this, &OrderTableMobile::scheduleUpdate);
    connect(rows, &QAbstractItemModel::dataChanged, this, &OrderTableMobile::scheduleUpdate);
    showOrders();
}

void OrderTableMobile::scheduleUpdate()
{
    if (_updatePending)
        return;
    _updatePending = true;
    QMetaObject::invokeMethod(this, &OrderTableMobile::showOrders, Qt::QueuedConnection);
}

void OrderTableMobile::showOrders()
{
    _updatePending = false;
    QHash<QString, Card> kept;
    QList<QWidget *> shown;
    for (const OrderGroupRows &group : OrderTable::groupRowsByParent(_board->orders())) {
        Card card = cardFor(group);
        shown << card.widget;
        // A group without an identifier, or one met twice, is kept under a key no identifier has.
        const QString key = group.rootId.isEmpty() || kept.contains(group.rootId)
                                ? QStringLiteral("\n%1").arg(shown.size())
                                : group.rootId;
        kept.insert(key, std::move(card));
    }
    for (const Card &gone : std::as_const(_built))
        retire(gone.widget);
    _built = std::move(kept);
    placeCards(shown);

    const qsizetype count = _board->orders().size();
    showEmptyState(count == 0);
    _count->setText(QStringLiteral("- <b>%1</b>%2").arg(count).arg(count == 1 ? " order" : " orders"));
    _count->setVisible(count > 0);
}

// The group's card from the last showing when its orders are the same (taken out of `_built`), else a new
// one.
OrderTableMobile::Card OrderTableMobile::cardFor(const OrderGroupRows &group)
{
    const QList<AdminOrder> &orders = _board->orders();
    if (const auto last = _built.find(group.rootId);
        last != _built.end() && showsTheSame(last->orders, group, orders)) {
        Card card = std::move(*last);
        _built.erase(last);
        return card;
    }
    QList<AdminOrder> shown = ordersOf(group, orders);
    const OrderGroup cardGroup{shown.first(), shown.mid(1)};
    return {std::move(shown), OrderCardMobile::groupCard(_board, *_syncStates, cardGroup, _cardsBox)};
}

// The cards in the list's order, above the footer: a card already in its place stays where it is.
void OrderTableMobile::placeCards(const QList<QWidget *> &cards)
{
    for (int i = 0; i < cards.size(); ++i) {
        QWidget *card = cards.at(i);
        if (_cards->itemAt(i)->widget() == card)
            continue;
        _cards->removeWidget(card);
        _cards->insertWidget(i, card);
    }
}

void OrderTableMobile::showEmptyState(bool empty)
{
    if (_empty) {
        retire(_empty);
        _empty = nullptr;
    }
    if (empty) {
        _empty = BoardEmptyState::build(*_board, _cardsBox);
        _cards->insertWidget(0, _empty);
    }
}

// Out of the list at once, so nothing finds the widget among the list's children meanwhile.
void OrderTableMobile::retire(QWidget *widget)
{
    _cards->removeWidget(widget);
    widget->hide();
    widget->setParent(nullptr);
    widget->deleteLater();
}

bool OrderTableMobile::focusNextPrevChild(bool next)
{
    QWidget *focused = window()->focusWidget();
    if (!focused || !isAncestorOf(focused))
        return QWidget::focusNextPrevChild(next);
    const QList<QWidget *> controls = controlsInOrder();
    const qsizetype at = controls.indexOf(focused);
    const qsizetype to = at < 0 ? -1 : at + (next ? 1 : -1);
    QWidget *target = to >= 0 && to < controls.size() ? controls.at(to) : firstOutside(focused, next);
    if (!target)
        return QWidget::focusNextPrevChild(next);
    target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

// The controls of the cards, card by card in the list's order.
QList<QWidget *> OrderTableMobile::controlsInOrder() const
{
    QList<QWidget *> controls;
    for (int i = 0; i < _cards->count(); ++i)
        if (const QWidget *card = _cards->itemAt(i)->widget())
            for (QWidget *child : card->findChildren<QWidget *>())
                if (takesTab(child))
                    controls << child;
    return controls;
}

// The first control past `from` in the window's focus chain that is not on this list.
QWidget *OrderTableMobile::firstOutside(QWidget *from, bool next) const
{
    for (QWidget *widget = next ? from->nextInFocusChain() : from->previousInFocusChain(); widget != from;
         widget = next ? widget->nextInFocusChain() : widget->previousInFocusChain())
        if (!isAncestorOf(widget) && takesTab(widget))
            return widget;
    return nullptr;
}
