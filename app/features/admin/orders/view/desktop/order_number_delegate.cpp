/*
 * Draws the order number with its sync chip beneath and turns a press and release on a failed chip
 * into actionsAsked(). The chip's state comes from the model's SyncStateRole; a cell without a
 * chip is left to the base class. numberLayoutOf() places the chip for both painting and hit
 * testing. A click taken by the chip stays noted in _tookClick until the view's click handler asks
 * takeClick(), which keeps the same click from opening the order as well.
 */
#include "features/admin/orders/view/desktop/order_number_delegate.h"

#include "features/admin/orders/view/desktop/order_table_model.h"
#include "gui/theme/spacing.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace
{

// The number's line over the chip, as one block in the middle of the cell.
struct NumberCellLayout {
    QRect number;
    QRect chip;
};

NumberCellLayout numberLayoutOf(const QRect &rect, const QFontMetrics &metrics, OrderSyncChip::State state)
{
    const QRect room = rect.adjusted(TextCellDelegate::inset(), 0, -TextCellDelegate::inset(), 0);
    const QSize chip = OrderSyncChip::sizeOf(state);
    // The gap counts once, between number and chip, so the pair is centred as one block.
    const int block = metrics.height() + Spacing::hair + chip.height();
    const int top = room.top() + (room.height() - block) / 2;
    return {QRect(room.left(), top, room.width(), metrics.height()),
            QRect(QPoint(room.left(), top + metrics.height() + Spacing::hair), chip)};
}

QFont numberFontOf(const QModelIndex &index)
{
    const QVariant font = index.data(Qt::FontRole);
    return font.isValid() ? font.value<QFont>() : QApplication::font();
}

} // namespace

OrderSyncChip::State OrderNumberDelegate::chipStateOf(const QModelIndex &index)
{
    return static_cast<OrderSyncChip::State>(index.data(OrderTableModel::SyncStateRole).toInt());
}

QRect OrderNumberDelegate::chipRect(const QModelIndex &index, const QRect &rect)
{
    // An empty rect contains no point, so a cell without a chip can't be hit.
    const OrderSyncChip::State state = chipStateOf(index);
    if (state == OrderSyncChip::State::none)
        return {};
    return numberLayoutOf(rect, QFontMetrics(numberFontOf(index)), state).chip;
}

void OrderNumberDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                const QModelIndex &index) const
{
    const OrderSyncChip::State state = chipStateOf(index);
    if (state == OrderSyncChip::State::none) {
        TextCellDelegate::paint(painter, option, index);
        return;
    }
    const QStyleOptionViewItem cell = drawFill(painter, option, index);
    const NumberCellLayout layout = numberLayoutOf(option.rect, cell.fontMetrics, state);
    drawText(painter, cell, layout.number);
    OrderSyncChip::paint(*painter, layout.chip.topLeft(), state);
}

QSize OrderNumberDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QSize size = TextCellDelegate::sizeHint(option, index);
    const OrderSyncChip::State state = chipStateOf(index);
    if (state != OrderSyncChip::State::none) {
        const QSize chip = OrderSyncChip::sizeOf(state);
        // Three gaps in all: one between number and chip, and one each above and below the block.
        size.setHeight(std::max(size.height(), QFontMetrics(numberFontOf(index)).height() + Spacing::hair +
                                                   chip.height() + 2 * Spacing::hair));
        size.setWidth(std::max(size.width(), chip.width() + 2 * inset()));
    }
    return size;
}

bool OrderNumberDelegate::editorEvent(QEvent *event, QAbstractItemModel *model,
                                      const QStyleOptionViewItem &option, const QModelIndex &index)
{
    const bool press = event->type() == QEvent::MouseButtonPress;
    // Moves, double clicks and other events keep the base behaviour, as does an invalid index.
    if ((!press && event->type() != QEvent::MouseButtonRelease) || !index.isValid())
        return TextCellDelegate::editorEvent(event, model, option, index);
    const auto *click = static_cast<QMouseEvent *>(event);
    const bool onChip = click->button() == Qt::LeftButton &&
                        chipStateOf(index) == OrderSyncChip::State::failed &&
                        chipRect(index, option.rect).contains(click->position().toPoint());
    if (press) {
        // A press anywhere off a failed chip also forgets an earlier press, so a later release
        // can't complete it.
        _pressed = onChip ? QPersistentModelIndex(index) : QPersistentModelIndex();
        return onChip;
    }
    // The release must land on the chip of the cell that was pressed. The persistent index follows
    // that cell if rows are inserted above it in between, and turns invalid on a model reset,
    // which drops the click.
    const bool clicked = onChip && _pressed == QPersistentModelIndex(index);
    _pressed = QPersistentModelIndex();
    if (!clicked)
        return TextCellDelegate::editorEvent(event, model, option, index);
    // The view sends the release here before it emits clicked(), so the mark is in place when the
    // click handler runs.
    _tookClick = index;
    Q_EMIT actionsAsked(index);
    return true;
}

bool OrderNumberDelegate::takeClick(const QModelIndex &index)
{
    // Two invalid indexes compare equal, so validity is checked first. The mark is cleared
    // whatever the answer, so it can't swallow a later click.
    const bool took = _tookClick.isValid() && _tookClick == QPersistentModelIndex(index);
    _tookClick = QPersistentModelIndex();
    return took;
}
