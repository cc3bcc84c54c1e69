/*
 * Paints a table cell in two passes: the style draws everything but the words, then the words go
 * on top in a narrower rectangle. Both passes share the font, palette and alignment that
 * initStyleOption took from the index.
 */
#include "features/admin/orders/widgets/text_cell_delegate.h"

#include "gui/theme/spacing.h"

#include <QApplication>
#include <QPainter>

int TextCellDelegate::inset()
{
    return Spacing::s2; // the sheet's medium space, a header section's padding
}

QStyleOptionViewItem TextCellDelegate::drawFill(QPainter *painter, const QStyleOptionViewItem &option,
                                                const QModelIndex &index) const
{
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    QStyleOptionViewItem fill = cell;
    // Only this copy loses its text; cell keeps it for drawText.
    fill.text.clear();
    const QStyle *style = option.widget ? option.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &fill, painter, option.widget);
    return cell;
}

void TextCellDelegate::drawText(QPainter *painter, const QStyleOptionViewItem &cell, const QRect &room)
{
    painter->save();
    painter->setFont(cell.font);
    painter->setPen(cell.palette.color(QPalette::Text));
    painter->drawText(room, int(cell.displayAlignment),
                      cell.fontMetrics.elidedText(cell.text, cell.textElideMode, room.width()));
    painter->restore();
}

void TextCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                             const QModelIndex &index) const
{
    // The argument drawFill runs before drawText's body, so the fill cannot cover the words.
    drawText(painter, drawFill(painter, option, index), option.rect.adjusted(inset(), 0, -inset(), 0));
}
