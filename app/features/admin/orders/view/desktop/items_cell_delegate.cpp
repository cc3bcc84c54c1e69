/*
 * Paints the items cell of the desktop table by hand. The cell's texts are worked out anew from
 * the order on each paint, turned into rectangles by layoutOf(), and drawn from those rectangles
 * alone. The two font functions serve both measuring and drawing, so a badge is as wide as its
 * text needs; changing a font in one place only would break that. cellHeight() uses the same
 * constants as the layout and has to grow with them.
 */
#include "features/admin/orders/view/desktop/items_cell_delegate.h"

#include "features/admin/orders/view/desktop/order_table_model.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/app_theme_accents.h"

#include <QPainter>
#include <algorithm>

namespace
{

constexpr int kPadding = 8;
constexpr int kBadgeHeight = 20;
constexpr int kBadgePadding = 7;
constexpr int kItemsGap = 4;

int badgeWidth(const QString &text)
{
    return QFontMetrics(ItemsCellDelegate::badgeFont()).horizontalAdvance(text) + 2 * kBadgePadding;
}

void paintBadge(QPainter &painter, const QRect &rect, const QString &text, const QColor &colour)
{
    painter.setPen(QPen(AppTheme::withOpacity(colour, 0.3), 1));
    painter.setBrush(AppTheme::withOpacity(colour, 0.12));
    // The half-pixel inset puts the centre of the one-pixel outline in the middle of the pixels,
    // so it stays inside the rect.
    painter.drawRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    painter.setPen(colour);
    painter.setFont(ItemsCellDelegate::badgeFont());
    painter.drawText(rect, Qt::AlignCenter, text);
}

} // namespace

QFont ItemsCellDelegate::badgeFont()
{
    return AppTheme::font(AppTheme::textSmall, QFont::DemiBold);
}

QFont ItemsCellDelegate::lineFont()
{
    return AppTheme::font(AppTheme::textSmall);
}

ItemsCellDelegate::Layout ItemsCellDelegate::layoutOf(const BoardRow::ItemsCell &cell, const QRect &rect)
{
    Layout layout;
    const QRect inner = rect.adjusted(kPadding, 0, -kPadding, 0);
    const int lineHeight = QFontMetrics(lineFont()).height();
    const int contentHeight = cell.line.isEmpty() ? kBadgeHeight : kBadgeHeight + kItemsGap + lineHeight;
    const int top = inner.top() + (inner.height() - contentHeight) / 2;
    layout.countBadge = QRect(inner.left(), top, badgeWidth(cell.count), kBadgeHeight);
    // QRect::right() is the last pixel inside, hence the + 1: a count badge at 8, 30 wide, ends at
    // 37 and the next one starts at 42.
    if (!cell.more.isEmpty())
        layout.moreBadge =
            QRect(layout.countBadge.right() + 1 + kItemsGap, top, badgeWidth(cell.more), kBadgeHeight);
    if (!cell.line.isEmpty()) {
        // A cell 100 wide leaves 84 for the line; one narrower than its two paddings would give a
        // negative width, held at 0.
        const int width = std::max(0, std::min(kLineWidth, inner.width()));
        layout.line = QRect(inner.left(), top + kBadgeHeight + kItemsGap, width, lineHeight);
        layout.shownLine = QFontMetrics(lineFont()).elidedText(cell.line, Qt::ElideRight, width);
    }
    return layout;
}

void ItemsCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const
{
    QStyleOptionViewItem background = option;
    initStyleOption(&background, index);
    // The style draws the background only; with the text left in, the model's preview would show
    // under the badges.
    background.text.clear();
    option.widget->style()->drawControl(QStyle::CE_ItemViewItem, &background, painter, option.widget);

    const auto *model = static_cast<const OrderTableModel *>(index.model());
    const BoardRow::ItemsCell cell = BoardRow::itemsCell(model->orderAt(index.row()));
    const Layout layout = layoutOf(cell, option.rect);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // Badges keep their full width in a narrow column, so the clip stops them from running into
    // the next cell.
    painter->setClipRect(option.rect);
    if (cell.line.isEmpty()) {
        // An order without items reads a plain "0", no badge.
        painter->setPen(AppTheme::nearBlack);
        painter->setFont(lineFont());
        painter->drawText(layout.countBadge, Qt::AlignLeft | Qt::AlignVCenter, cell.count);
    } else {
        paintBadge(*painter, layout.countBadge, cell.count, AppTheme::primary);
    }
    if (!layout.moreBadge.isEmpty())
        paintBadge(*painter, layout.moreBadge, cell.more, AppTheme::amberDeep);
    if (!layout.shownLine.isEmpty()) {
        painter->setPen(AppTheme::greyText);
        painter->setFont(lineFont());
        painter->drawText(layout.line, Qt::AlignLeft | Qt::AlignVCenter, layout.shownLine);
    }
    painter->restore();
}

int ItemsCellDelegate::cellHeight()
{
    return kBadgeHeight + kItemsGap + QFontMetrics(lineFont()).height() + 12;
}

QSize ItemsCellDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(std::max(size.height(), cellHeight()));
    return size;
}
