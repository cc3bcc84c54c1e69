#pragma once
// Draws the desktop table's order cell: the order's number and, under a provisional order's, its sync chip
// ("Not synced", "Sync failed"), so a page of a thousand waiting bills needs no widget per row. A click on a
// failed chip (a press and a release on it) asks for its Retry and Discard; the cell's description tells a
// screen reader the chip's text.

#include "features/admin/orders/widgets/order_sync_chip.h"
#include "features/admin/orders/widgets/text_cell_delegate.h"

#include <QPersistentModelIndex>

class OrderNumberDelegate : public TextCellDelegate
{
    Q_OBJECT
public:
    using TextCellDelegate::TextCellDelegate;

    // Where the chip of the cell `rect` of `index` sits; empty when it shows none.
    static QRect chipRect(const QModelIndex &index, const QRect &rect);
    static OrderSyncChip::State chipStateOf(const QModelIndex &index);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

    // True once for the cell whose click a failed chip took: the row's own click action stays undone.
    bool takeClick(const QModelIndex &index);

Q_SIGNALS:
    void actionsAsked(const QModelIndex &index);

private:
    QPersistentModelIndex _pressed;
    QPersistentModelIndex _tookClick;
};
