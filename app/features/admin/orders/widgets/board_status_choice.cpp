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
        // The question is asked outside the co_await expression: GCC 12 destroys the temporaries of such an
        // expression (the texts here) a second time when the coroutine resumes.
        QCoro::Task<bool> asking = UserFeedback::instance().confirm(
            trKey(QStringLiteral("cancelOrder")), trKey(QStringLiteral("cancelOrderConfirmation")),
            {.confirm = trKey(QStringLiteral("yesCancel")), .cancel = trKey(QStringLiteral("sNo"))});
        const bool confirmed = co_await std::move(asking);
        if (!confirmed || !guard)
            co_return;
    }
    if (guard)
        co_await guard->updateOrderStatus(orderId, status);
}

} // namespace BoardStatusChoice
