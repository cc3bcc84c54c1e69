#pragma once
// Draws the desktop table's items cell (see BoardRow::itemsCell): the count badge and, from the third line
// of the order on, the amber "+k more ▾" badge, over one line of the first two lines cut with an ellipsis at
// 160 pixels (or the cell's width when narrower). The cell's text stays the model's, for screen readers.

#include "features/admin/orders/widgets/board_row_texts.h"

#include <QFont>
#include <QRect>
#include <QStyledItemDelegate>

class ItemsCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    static constexpr int kLineWidth = 160;

    // Where the parts of a cell sit and the line as shown.
    struct Layout {
        QRect countBadge;
        QRect moreBadge; // empty when the cell has no second badge
        QRect line;
        QString shownLine;
    };
    static Layout layoutOf(const BoardRow::ItemsCell &cell, const QRect &rect);
    static QFont badgeFont();
    static QFont lineFont();
    // The height a row needs for the cell: the badges over the line, with a little room around them.
    static int cellHeight();

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
