#pragma once
// Draws a text cell of the desktop order table with its text starting where its column's title starts: the
// sheet pads a header section by its medium space, the items and actions cells start their badges and
// buttons there too, and the style's own item margin is narrower. The cell's fill (an add-on row's tint)
// covers the whole cell as before.

#include <QStyledItemDelegate>

class TextCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The space before and after a cell's text.
    static int inset();

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

protected:
    // Draws the cell's fill as the style does, without its text; the cell's option, its text included.
    QStyleOptionViewItem drawFill(QPainter *painter, const QStyleOptionViewItem &option,
                                  const QModelIndex &index) const;
    // Draws the cell's text in `room`, cut with an ellipsis where it does not fit.
    static void drawText(QPainter *painter, const QStyleOptionViewItem &cell, const QRect &room);
};
