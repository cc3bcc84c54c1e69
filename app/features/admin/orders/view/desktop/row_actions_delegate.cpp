/*
 * Paints the buttons of the actions column and turns pointer events over the cell into hover,
 * tooltip and click. The button rectangles are not stored: painting, size hints and hit tests each
 * work them out again through buttons(), so what is drawn and what reacts agree as long as they
 * all go through it. Hover comes from an event filter on the viewport, which watch() installs,
 * while clicks arrive through editorEvent. The filter sees a press first and clears the remembered
 * one, then editorEvent records the new press and compares it with the release.
 */
#include "features/admin/orders/view/desktop/row_actions_delegate.h"

#include "features/admin/orders/view/desktop/order_table_model.h"
#include "features/admin/orders/widgets/board_row_actions.h"
#include "gui/kit/whatsapp_logo.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/app_theme_accents.h"
#include "platform/translator.h"

#include <QAbstractItemView>
#include <QHash>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>

namespace
{

constexpr int kHeight = 26;
constexpr int kGap = 6;
constexpr int kIconSize = 16;

using RowAction = RowActionsDelegate::Action;

// An empty caption marks a button that shows only its icon; buttonWidth and paint both test for
// that.
QString captionOf(RowAction action)
{
    switch (action) {
    case RowAction::print:
        return trKey(QStringLiteral("grPrint"));
    case RowAction::whatsApp:
        return trKey(QStringLiteral("whatsApp"));
    case RowAction::details:
        return {};
    }
    return {};
}

QColor colourOf(RowAction action)
{
    return action == RowAction::whatsApp ? AppTheme::whatsAppTeal : AppTheme::primary;
}

struct ButtonLook {
    QColor outline;
    QColor fill;
    QColor content;
};

// Print and the eye button take the teal outline and a light teal fill under the pointer; WA deepens its
// green tint.
ButtonLook lookOf(RowAction action, bool enabled, bool hovered)
{
    // A disabled button ignores the hover flag, so a cancelled order's Print and WA stay grey
    // under the pointer.
    if (!enabled)
        return {AppTheme::lightGrey, AppTheme::withOpacity(AppTheme::grey, 0.08), AppTheme::grey};
    if (action == RowAction::whatsApp)
        return {AppTheme::withOpacity(AppTheme::whatsAppTeal, hovered ? 0.8 : 0.4),
                AppTheme::withOpacity(AppTheme::whatsAppGreen, hovered ? 0.28 : 0.12),
                AppTheme::whatsAppTeal};
    return {hovered ? AppTheme::primary : AppTheme::withOpacity(AppTheme::primary, 0.4),
            AppTheme::withOpacity(AppTheme::primary, hovered ? 0.12 : 0.04),
            action == RowAction::details && !hovered ? AppTheme::greyText : AppTheme::primary};
}

// An icon and a caption, or the icon alone in a square.
int buttonWidth(RowAction action, const QFontMetrics &metrics)
{
    // Sums 8 px of padding, the icon, a gap of 4, the caption and 8 px more, matching the offsets
    // in paint. A caption 30 px wide gives 16 + 4 + 30 + 16 = 66. Change both places together.
    const QString caption = captionOf(action);
    return caption.isEmpty() ? kHeight : kIconSize + 4 + metrics.horizontalAdvance(caption) + 16;
}

// paint draws the logo for WhatsApp itself, so only print and details come here.
AppIcon iconOf(RowAction action)
{
    return action == RowAction::print ? AppIcon::receipt : AppIcon::visibility;
}

// The WhatsApp logo of the "WA" button, drawn once per colour and pixel ratio.
const QPixmap &logoOf(const QColor &colour, qreal ratio)
{
    // The cache lives as long as the program. The returned reference points into the hash and a
    // later insert may move the entries, so use it at once and don't keep it.
    static QHash<QPair<QRgb, qreal>, QPixmap> drawn;
    const QPair<QRgb, qreal> key{colour.rgba(), ratio};
    auto found = drawn.find(key);
    if (found == drawn.end())
        found = drawn.insert(key, WhatsAppLogo::pixmap(kIconSize, colour, ratio));
    return *found;
}

} // namespace

RowActionsDelegate::RowActionsDelegate(OrderTableModel *model, QObject *parent)
    : QStyledItemDelegate(parent), _model(model)
{
}

QString RowActionsDelegate::tooltipOf(RowAction action)
{
    switch (action) {
    case RowAction::print:
        return trKey(QStringLiteral("printBillInvoice"));
    case RowAction::whatsApp:
        return trKey(QStringLiteral("sendDigitalBillViaWhatsApp"));
    case RowAction::details:
        return trKey(QStringLiteral("viewDetails"));
    }
    return {};
}

// Without the right to print there are no buttons at all, not even the eye. An order with a
// non-empty parent id is an add-on and gets the eye alone. Only the cell's left, top and height
// count, so buttons may run past a narrow cell. In a cell 44 px high they start (44 - 26) / 2 = 9
// px from its top.
QList<QPair<RowAction, QRect>> RowActionsDelegate::buttons(const AdminOrder &order, const QRect &cell)
{
    QList<QPair<RowAction, QRect>> out;
    if (!BoardRowActions::canPrintInvoice())
        return out;
    QList<RowAction> actions;
    if (!order.parentOrderId || order.parentOrderId->isEmpty()) {
        actions << RowAction::print;
        if (BoardRowActions::canWhatsappInvoice())
            actions << RowAction::whatsApp;
    }
    actions << RowAction::details;
    // This must be the font that paint sets, or the captions would not fit the measured widths.
    const QFontMetrics metrics(AppTheme::font(AppTheme::textSmall, QFont::DemiBold));
    int x = cell.left() + 8;
    const int y = cell.top() + (cell.height() - kHeight) / 2;
    for (RowAction action : actions) {
        const int width = buttonWidth(action, metrics);
        out.append({action, QRect(x, y, width, kHeight)});
        x += width + kGap;
    }
    return out;
}

// Counts all three buttons whatever the user's rights are. With captions 30 and 20 px wide the
// buttons take 66, 56 and 26; two gaps of 6 and margins of 8 on both sides make 176. The loop adds
// a gap after the last button too, which the return takes off.
int RowActionsDelegate::widestCell()
{
    const QList<RowAction> all{RowAction::print, RowAction::whatsApp, RowAction::details};
    const QFontMetrics metrics(AppTheme::font(AppTheme::textSmall, QFont::DemiBold));
    int width = 8 + 8;
    for (RowAction action : all)
        width += buttonWidth(action, metrics) + kGap;
    return width - kGap;
}

// Comparing the row is enough, since followPointer stores an index only from the actions column.
std::optional<RowAction> RowActionsDelegate::hoveredAction(int row) const
{
    return _hoveredRow.isValid() && _hoveredRow.row() == row ? _hoveredAction : std::nullopt;
}

void RowActionsDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const
{
    QStyledItemDelegate::paint(painter, option, index); // the row's background; the cell has no text

    const AdminOrder &order = _model->orderAt(index.row());
    const bool live = order.status != OrderStatus::cancelled;
    const std::optional<RowAction> hovered = hoveredAction(index.row());
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setFont(AppTheme::font(AppTheme::textSmall, QFont::DemiBold));
    for (const auto &[action, rect] : buttons(order, option.rect)) {
        // Details stays usable on a cancelled order; editorEvent applies the same rule to clicks,
        // so change the two together.
        const bool enabled = live || action == RowAction::details;
        const ButtonLook look = lookOf(action, enabled, enabled && hovered == action);
        painter->setPen(QPen(look.outline, 1));
        painter->setBrush(look.fill);
        // The pen is 1 px wide and centred on the path, so moving the path in by half a pixel puts
        // the outline on whole pixels inside the button.
        painter->drawRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
        const QString caption = captionOf(action);
        const int iconLeft =
            caption.isEmpty() ? rect.left() + (rect.width() - kIconSize) / 2 : rect.left() + 8;
        const QRectF icon(iconLeft, rect.top() + (rect.height() - kIconSize) / 2.0, kIconSize, kIconSize);
        const QColor iconColour = enabled ? colourOf(action) : AppTheme::grey;
        if (action == RowAction::whatsApp)
            painter->drawPixmap(icon.toRect(), logoOf(iconColour, painter->device()->devicePixelRatioF()));
        else
            AppIcons::paint(*painter, iconOf(action), icon, iconColour);
        if (!caption.isEmpty()) {
            painter->setPen(look.content);
            painter->drawText(rect.adjusted(8 + kIconSize + 4, 0, -8, 0), Qt::AlignVCenter | Qt::AlignLeft,
                              caption);
        }
    }
    painter->restore();
}

QSize RowActionsDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // The cell is only a probe: its width is not read. An add-on's single eye button spans x 8 to
    // 33, so the hint is at least 41 px wide; the height leaves 4 px above and below a button.
    const auto placed = buttons(_model->orderAt(index.row()), QRect(0, 0, 1000, kHeight + 8));
    if (!placed.isEmpty())
        size.setWidth(std::max(size.width(), placed.last().second.right() + 8));
    size.setHeight(std::max(size.height(), kHeight + 8));
    return size;
}

std::optional<RowAction> RowActionsDelegate::actionAt(const QModelIndex &index,
                                                      const QStyleOptionViewItem &option,
                                                      const QPoint &at) const
{
    for (const auto &[action, rect] : buttons(_model->orderAt(index.row()), option.rect))
        if (rect.contains(at))
            return action;
    return std::nullopt;
}

void RowActionsDelegate::watch(QAbstractItemView *view)
{
    _view = view;
    // Without tracking, moves arrive only while a mouse button is held down, and the hover look
    // would not follow the pointer.
    view->setMouseTracking(true);
    view->viewport()->installEventFilter(this);
}

// Finds the button at a viewport position and repaints only when the answer changes. A negative x
// means the pointer has left the viewport.
void RowActionsDelegate::followPointer(const QPoint &at)
{
    std::optional<RowAction> action;
    QModelIndex index = at.x() < 0 ? QModelIndex() : _view->indexAt(at);
    if (index.isValid() && index.column() == OrderTableModel::actions) {
        // Only the rectangle is filled in, because actionAt reads nothing else from the option.
        QStyleOptionViewItem option;
        option.rect = _view->visualRect(index);
        action = actionAt(index, option, at);
    }
    // Dropping the index off the buttons makes all such places compare equal, so moving across
    // them causes no repaint.
    if (!action)
        index = {};
    if (QPersistentModelIndex(index) == _hoveredRow && action == _hoveredAction)
        return;
    _hoveredRow = index;
    _hoveredAction = action;
    _view->viewport()->setCursor(action ? Qt::PointingHandCursor : Qt::ArrowCursor);
    _view->viewport()->update();
}

bool RowActionsDelegate::eventFilter(QObject *watched, QEvent *event)
{
    if (!_view || watched != _view->viewport())
        return QStyledItemDelegate::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // Runs before the view handles the press. If the press is on an actions cell, editorEvent
        // records it afterwards; anywhere else nothing does, so a later release on a button finds
        // no match.
        _pressedRow = QPersistentModelIndex();
        _pressedAction.reset();
        break;
    case QEvent::MouseMove:
        followPointer(static_cast<QMouseEvent *>(event)->position().toPoint());
        break;
    case QEvent::Leave:
        followPointer(QPoint(-1, -1));
        break;
    default:
        break;
    }
    return false; // the viewport is no editor of this delegate's
}

bool RowActionsDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view,
                                   const QStyleOptionViewItem &option, const QModelIndex &index)
{
    if (event->type() != QEvent::ToolTip || !index.isValid())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    // Between the buttons an old tooltip is hidden, and the event still counts as handled.
    if (const std::optional<RowAction> action = actionAt(index, option, event->pos())) {
        QToolTip::showText(event->globalPos(), tooltipOf(*action), view, option.rect);
        return true;
    }
    QToolTip::hideText();
    return true;
}

// Handles presses and releases; other events, a double click among them, go to the base class.
// Both are consumed even when they miss every button.
bool RowActionsDelegate::editorEvent(QEvent *event, QAbstractItemModel *model,
                                     const QStyleOptionViewItem &option, const QModelIndex &index)
{
    const bool press = event->type() == QEvent::MouseButtonPress;
    if ((!press && event->type() != QEvent::MouseButtonRelease) || !index.isValid())
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    const auto *click = static_cast<QMouseEvent *>(event);
    const std::optional<RowAction> hit = actionAt(index, option, click->position().toPoint());
    if (press) {
        _pressedRow = index;
        _pressedAction = hit;
        return true;
    }
    // Two empty optionals compare equal, so the test of hit is needed: without it a press and
    // release between the buttons would pass, and *hit would read an empty value. The persistent
    // index follows its row if rows are inserted between press and release.
    const bool sameButton = hit && _pressedAction == hit && _pressedRow == QPersistentModelIndex(index);
    // Forgotten before the signal goes out, so one press can trigger at most once.
    _pressedRow = QPersistentModelIndex();
    _pressedAction.reset();
    const AdminOrder &order = _model->orderAt(index.row());
    if (sameButton && (*hit == RowAction::details || order.status != OrderStatus::cancelled))
        Q_EMIT triggered(order, *hit);
    return true;
}
