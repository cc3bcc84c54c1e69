#include "features/admin/orders/widgets/board_row_texts.h"

#include "features/admin/orders/controller/admin_order_controller.h"
#include "features/admin/orders/controller/order_groups.h"
#include "gui/helpers/helpers.h"
#include "gui/theme/app_theme_accents.h"
#include "gui/theme/order_status_style.h"
#include "platform/translator.h"
#include "session/session_state.h"

namespace BoardRow
{

QColor statusColor(std::optional<OrderStatus> status)
{
    if (!status)
        return AppTheme::grey;
    switch (*status) {
    case OrderStatus::pending:
        return AppTheme::orange;
    case OrderStatus::preparing:
        return AppTheme::amberDeep;
    case OrderStatus::ready:
        return AppTheme::blue;
    case OrderStatus::delivered:
        return AppTheme::primary;
    case OrderStatus::completed:
        return AppTheme::green;
    case OrderStatus::cancelled:
        return AppTheme::materialRed;
    }
    return AppTheme::grey;
}

QString statusTone(std::optional<OrderStatus> status)
{
    if (!status)
        return QStringLiteral("muted");
    switch (*status) {
    case OrderStatus::pending:
        return QStringLiteral("pending");
    case OrderStatus::preparing:
        return QStringLiteral("preparing");
    case OrderStatus::ready:
        return QStringLiteral("ready");
    case OrderStatus::delivered:
        return QStringLiteral("primary");
    case OrderStatus::completed:
        return QStringLiteral("success");
    case OrderStatus::cancelled:
        return QStringLiteral("cancelled");
    }
    return QStringLiteral("muted");
}

QString statusLabel(std::optional<OrderStatus> status)
{
    return status ? OrderStatusStyle::label(*status) : trKey(QStringLiteral("-"));
}

QString itemsPreview(const AdminOrder &order)
{
    const auto &items = order.items;
    if (items.isEmpty())
        return QStringLiteral("0");
    const qsizetype count = items.size();
    QString text = QString::number(count) + u' ' +
                   trKey(count == 1 ? QStringLiteral("itemSingular") : QStringLiteral("items"));
    QStringList shown;
    for (qsizetype i = 0; i < std::min<qsizetype>(2, count); ++i)
        shown << OrderTable::getItemDisplayName(items.at(i)) + QStringLiteral(" x") +
                     QString::number(items.at(i).quantity.value_or(1));
    text += QStringLiteral(" · ") + shown.join(QStringLiteral(", "));
    if (count >= 3)
        text += QStringLiteral(" (+%1 %2)").arg(count - 2).arg(trKey(QStringLiteral("moreText")));
    return text;
}

QString amount(double rupees)
{
    return trKey(QStringLiteral("₹")) + QString::number(rupees, 'f', 2);
}

QString age(const AdminOrder &order)
{
    if (order.timeStamp && order.timeStamp->orderedAt)
        return Helpers::timeAgo(QDateTime(*order.timeStamp->orderedAt));
    if (order.createdAt)
        return Helpers::timeAgo(QDateTime(*order.createdAt));
    return Helpers::timeAgo(order.updatedAt ? std::optional<QDateTime>(*order.updatedAt) : std::nullopt);
}

bool canEditOrder()
{
    const auto user = SessionState::instance().currentUser();
    return user && user->canEditOrder();
}

bool canChangeStatus(const QString &orderId, std::optional<OrderStatus> status)
{
    return !orderId.isEmpty() && canEditOrder() && status && *status != OrderStatus::cancelled &&
           AdminOrderController::editableStatuses().contains(*status);
}

} // namespace BoardRow
