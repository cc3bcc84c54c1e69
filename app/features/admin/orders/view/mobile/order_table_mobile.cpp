#include "features/admin/orders/view/mobile/order_table_mobile.h"

#include "features/admin/orders/controller/admin_order_controller.h"
#include "features/admin/orders/view/mobile/order_card_mobile.h"
#include "features/admin/orders/widgets/board_empty_state.h"
#include "features/admin/orders/widgets/order_sync_chip.h"
#include "gui/theme/spacing.h"

#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>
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

// Cards built before any scrolling: more than a phone's screen holds.
constexpr qsizetype kFirstCards = 30;
// How far below the visible part of the list cards are built.
constexpr int kBuiltAhead = 600;

// A control Tab stops at now.
bool takesTab(const QWidget *widget)
{
    return (widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled() &&
           widget->isVisibleTo(widget->window());
}

} // namespace

OrderTableMobile::OrderTableMobile(AdminOrderController *board, QWidget *parent, SyncController *outbox)
    : QWidget(parent), _board(board), _syncStates(new OrderSyncStates(outbox ? outbox : board->sync(), this)),
      _cardsBox(new QWidget(this)), _cards(new QVBoxLayout(_cardsBox)), _wanted(kFirstCards),
      _unbuilt(new QWidget(_cardsBox)), _count(new QLabel(_cardsBox))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(Spacing::s2, 0, Spacing::s2, 80);
    layout->addWidget(_cardsBox);
    _cardsBox->setObjectName(QStringLiteral("orderCards"));
    _cards->setContentsMargins(0, 0, 0, 0);
    _count->setObjectName(QStringLiteral("orderCount"));
    _count->setAlignment(Qt::AlignRight);
    _unbuilt->setObjectName(QStringLiteral("unbuiltCards"));
    _unbuilt->hide();
    _cards->addWidget(_unbuilt);
    _cards->addWidget(_count);
    _cards->addStretch();

    OrderBoardModel *rows = board->ordersModel();
    connect(rows, &QAbstractItemModel::modelReset, this, [this] {
        _wanted = kFirstCards; // a new list shows from its top
        scheduleUpdate();
    });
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
    const QList<AdminOrder> &orders = _board->orders();
    const QList<OrderGroupRows> groups = OrderTable::groupRowsByParent(orders);
    // The cards that still show their groups are taken first: the list stays built down to the last of them,
    // unless more than a screen of new cards would come above it.
    QList<std::optional<Card>> reused(groups.size());
    qsizetype lastReused = -1;
    for (qsizetype i = 0; i < groups.size(); ++i) {
        const OrderGroupRows &group = groups.at(i);
        if (const auto last = _built.find(group.rootId);
            last != _built.end() && showsTheSame(last->orders, group, orders)) {
            reused[i] = std::move(*last);
            _built.erase(last);
            lastReused = i;
        }
    }
    for (const Card &gone : std::as_const(_built))
        retire(gone.widget);
    _built.clear();

    const qsizetype keptDown = lastReused + 1 - _builtGroups <= kFirstCards ? lastReused + 1 : 0;
    _builtGroups = std::min(groups.size(), std::max(_wanted, keptDown));
    QList<QWidget *> shown;
    for (qsizetype i = 0; i < _builtGroups; ++i) {
        Card card = reused[i] ? std::move(*reused[i]) : newCard(groups.at(i));
        shown << card.widget;
        // A group without an identifier, or one met twice, is kept under a key no identifier has.
        const QString &root = groups.at(i).rootId;
        _built.insert(root.isEmpty() || _built.contains(root) ? QStringLiteral("\n%1").arg(i) : root,
                      std::move(card));
    }
    placeCards(shown);
    reserveUnbuilt(shown, groups.size() - _builtGroups);

    const qsizetype count = orders.size();
    showEmptyState(count == 0);
    _count->setText(QStringLiteral("- <b>%1</b>%2").arg(count).arg(count == 1 ? " order" : " orders"));
    _count->setVisible(count > 0);
}

void OrderTableMobile::showDownTo(int bottom)
{
    if (_unbuilt->isHidden())
        return;
    const int missing = bottom + kBuiltAhead - _unbuilt->mapTo(this, QPoint()).y();
    if (missing <= 0)
        return;
    _wanted = _builtGroups + missing / std::max(_cardHeight, 1) + 1;
    showOrders();
}

OrderTableMobile::Card OrderTableMobile::newCard(const OrderGroupRows &group)
{
    QList<AdminOrder> shown = ordersOf(group, _board->orders());
    const OrderGroup cardGroup{shown.first(), shown.mid(1)};
    QWidget *card = OrderCardMobile::groupCard(_board, *_syncStates, cardGroup, _cardsBox);
    // Shown now rather than once control returns to the event loop, so the list's next layout counts it
    // while the height kept for the groups without cards shrinks.
    card->show();
    return {std::move(shown), card};
}

// The height the groups without cards would take, so that the scroll bar spans the whole list, from the
// height of the first card.
void OrderTableMobile::reserveUnbuilt(const QList<QWidget *> &cards, qsizetype unbuilt)
{
    if (!cards.isEmpty())
        _cardHeight = cards.first()->sizeHint().height() + _cards->spacing();
    _unbuilt->setFixedHeight(static_cast<int>(std::min<qsizetype>(unbuilt * _cardHeight, QWIDGETSIZE_MAX)));
    _unbuilt->setVisible(unbuilt > 0);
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
