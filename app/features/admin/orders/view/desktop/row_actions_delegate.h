#pragma once
// Draws the action buttons of the desktop table's actions column ("Print", "WA", the details button; see
// BoardRowActions) and reports which one a click hit, so a page of rows needs no widget per row.

#include "core/models/response_model/admin_order/admin_order_response.h"

#include <QList>
#include <QPair>
#include <QRect>
#include <QStyledItemDelegate>

class OrderTableModel;

class RowActionsDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    enum class Action { print, whatsApp, details };

    RowActionsDelegate(OrderTableModel *model, QObject *parent = nullptr);

    // The buttons the order's row offers, with where they sit in `cell`, left to right.
    static QList<QPair<Action, QRect>> buttons(const AdminOrder &order, const QRect &cell);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

Q_SIGNALS:
    void triggered(const AdminOrder &order, RowActionsDelegate::Action action);

private:
    OrderTableModel *_model;
};
