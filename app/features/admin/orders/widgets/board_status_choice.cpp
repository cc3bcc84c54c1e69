#include "features/admin/orders/widgets/board_status_choice.h"

#include "features/admin/orders/controller/admin_order_controller.h"
#include "platform/translator.h"
#include "platform/user_feedback.h"

#include <QPointer>

namespace BoardStatusChoice
{

QCoro::Task<> choose(AdminOrderController *board, QString orderId, OrderStatus status)
{
    QPointer<AdminOrderController> guard(board);
    if (status == OrderStatus::cancelled) {
        const bool confirmed = co_await UserFeedback::instance().confirm(
            trKey(QStringLiteral("cancelOrder")), trKey(QStringLiteral("cancelOrderConfirmation")),
            {.confirm = trKey(QStringLiteral("Yes Cancel")), .cancel = trKey(QStringLiteral("No"))});
        if (!confirmed || !guard)
            co_return;
    }
    if (guard)
        co_await guard->updateOrderStatus(orderId, status);
}

} // namespace BoardStatusChoice
