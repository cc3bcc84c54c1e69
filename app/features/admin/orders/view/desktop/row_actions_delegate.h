#pragma once
// Draws the action buttons of the desktop table's actions column ("Print", "WA", the eye button that opens
// the order; see BoardRowActions) and reports which one a click hit, so a page of rows needs no widget per
// row. A click is a press and a release on the same button of the same row. The button under the pointer
// takes its hover look and shows its tooltip.

#include "core/models/response_model/admin_order/admin_order_response.h"

#include <QList>
#include <QPair>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QRect>
#include <QStyledItemDelegate>
#include <optional>

class OrderTableModel;
class QAbstractItemView;

class RowActionsDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    enum class Action { print, whatsApp, details };

    RowActionsDelegate(OrderTableModel *model, QObject *parent = nullptr);

    // The buttons the order's row offers, with where they sit in `cell`, left to right.
    static QList<QPair<Action, QRect>> buttons(const AdminOrder &order, const QRect &cell);
    // The width of a root order's cell with every button.
    static int widestCell();
    // The tooltip of a button ("Print Bill / Invoice", "Send Digital Bill via WhatsApp", "View Details").
    static QString tooltipOf(Action action);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;
    // Follows the pointer over the view's viewport (hover look, hand cursor) and sees every press on it, so a
    // press outside the actions column forgets the last one made on a button.
    void watch(QAbstractItemView *view);

    // The button under the pointer, if any.
    std::optional<Action> hoveredAction(int row) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

Q_SIGNALS:
    void triggered(const AdminOrder &order, RowActionsDelegate::Action action);

private:
    std::optional<Action> actionAt(const QModelIndex &index, const QStyleOptionViewItem &option,
                                   const QPoint &at) const;
    void followPointer(const QPoint &at);

    OrderTableModel *_model;
    QPointer<QAbstractItemView> _view;
    QPersistentModelIndex _pressedRow;
    std::optional<Action> _pressedAction;
    QPersistentModelIndex _hoveredRow;
    std::optional<Action> _hoveredAction;
};
