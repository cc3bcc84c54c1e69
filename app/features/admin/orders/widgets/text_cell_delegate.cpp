#include "features/admin/orders/widgets/text_cell_delegate.h"

#include "gui/theme/spacing.h"

#include <QApplication>
#include <QPainter>

int TextCellDelegate::inset()
{
    return Spacing::s2; // the sheet's medium space, a header section's padding
}

void TextCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                             const QModelIndex &index) const
{
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QString text = cell.text;
    cell.text.clear();
    const QStyle *style = option.widget ? option.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, option.widget);

    const QRect room = option.rect.adjusted(inset(), 0, -inset(), 0);
    painter->save();
    painter->setFont(cell.font);
    painter->setPen(cell.palette.color(QPalette::Text));
    painter->drawText(room, int(cell.displayAlignment),
                      cell.fontMetrics.elidedText(text, cell.textElideMode, room.width()));
    painter->restore();
}
