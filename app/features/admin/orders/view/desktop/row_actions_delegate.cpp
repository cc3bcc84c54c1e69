#include "features/admin/orders/view/desktop/row_actions_delegate.h"

#include "features/admin/orders/view/desktop/order_table_model.h"
#include "features/admin/orders/widgets/board_row_actions.h"
#include "gui/theme/app_theme.h"
#include "platform/translator.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace
{

constexpr int kHeight = 26;
constexpr int kGap = 6;

QString captionOf(RowActionsDelegate::Action action)
{
    switch (action) {
    case RowActionsDelegate::Action::print:
        return trKey(QStringLiteral("grPrint"));
    case RowActionsDelegate::Action::whatsApp:
        return trKey(QStringLiteral("whatsApp"));
    case RowActionsDelegate::Action::details:
        return QStringLiteral("👁");
    }
    return {};
}

QColor colourOf(RowActionsDelegate::Action action)
{
    return action == RowActionsDelegate::Action::whatsApp ? QColor::fromRgba(0xFF128C7E) : AppTheme::primary;
}

} // namespace

RowActionsDelegate::RowActionsDelegate(OrderTableModel *model, QObject *parent)
    : QStyledItemDelegate(parent), _model(model)
{
}

QList<QPair<RowActionsDelegate::Action, QRect>> RowActionsDelegate::buttons(const AdminOrder &order,
                                                                            const QRect &cell)
{
    QList<QPair<Action, QRect>> out;
    if (!BoardRowActions::canPrintInvoice())
        return out;
    QList<Action> actions;
    if (!order.parentOrderId || order.parentOrderId->isEmpty()) {
        actions << Action::print;
        if (BoardRowActions::canWhatsappInvoice())
            actions << Action::whatsApp;
    }
    actions << Action::details;
    const QFontMetrics metrics(AppTheme::font(AppTheme::textSmall, QFont::DemiBold));
    int x = cell.left() + 8;
    const int y = cell.top() + (cell.height() - kHeight) / 2;
    for (Action action : actions) {
        const int width =
            action == Action::details ? kHeight : metrics.horizontalAdvance(captionOf(action)) + 20;
        out.append({action, QRect(x, y, width, kHeight)});
        x += width + kGap;
    }
    return out;
}

void RowActionsDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const
{
    QStyleOptionViewItem background = option;
    initStyleOption(&background, index);
    background.text.clear();
    QStyledItemDelegate::paint(painter, background, index);

    const AdminOrder &order = _model->orderAt(index.row());
    const bool live = order.status != OrderStatus::cancelled;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setFont(AppTheme::font(AppTheme::textSmall, QFont::DemiBold));
    for (const auto &[action, rect] : buttons(order, option.rect)) {
        const bool enabled = live || action == Action::details;
        const QColor colour = enabled ? colourOf(action) : AppTheme::grey;
        painter->setPen(QPen(enabled ? AppTheme::withOpacity(colour, 0.5) : AppTheme::lightGrey, 1));
        painter->setBrush(AppTheme::withOpacity(colour, 0.08));
        painter->drawRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
        painter->setPen(colour);
        painter->drawText(rect, Qt::AlignCenter, captionOf(action));
    }
    painter->restore();
}

QSize RowActionsDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    const auto placed = buttons(_model->orderAt(index.row()), QRect(0, 0, 1000, kHeight + 8));
    if (!placed.isEmpty())
        size.setWidth(std::max(size.width(), placed.last().second.right() + 8));
    size.setHeight(std::max(size.height(), kHeight + 8));
    return size;
}

bool RowActionsDelegate::editorEvent(QEvent *event, QAbstractItemModel *model,
                                     const QStyleOptionViewItem &option, const QModelIndex &index)
{
    if (event->type() != QEvent::MouseButtonRelease || !index.isValid())
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    const auto *click = static_cast<QMouseEvent *>(event);
    const AdminOrder &order = _model->orderAt(index.row());
    for (const auto &[action, rect] : buttons(order, option.rect)) {
        if (!rect.contains(click->position().toPoint()))
            continue;
        if (action == Action::details || order.status != OrderStatus::cancelled)
            Q_EMIT triggered(order, action);
        return true;
    }
    return true;
}
