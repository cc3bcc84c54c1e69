#include "features/admin/orders/widgets/board_status_choice.h"

#include "features/admin/orders/controller/admin_order_controller.h"
#include "platform/translator.h"
#include "platform/user_feedback.h"

#include <QPointer>

namespace BoardStatusChoice
{

QCoro::Task<bool> confirmCancel()
{
    // The question is asked outside the co_await expression: GCC 12 destroys the temporaries of such an
    // expression (the texts here) a second time when the coroutine resumes.
    QCoro::Task<bool> asking = UserFeedback::instance().confirm(
        trKey(QStringLiteral("cancelOrder")), trKey(QStringLiteral("cancelOrderConfirmation")),
        {.confirm = trKey(QStringLiteral("yesCancel")), .cancel = trKey(QStringLiteral("no"))});
    const bool confirmed = co_await std::move(asking);
    co_return confirmed;
}

QCoro::Task<> choose(AdminOrderController *board, QString orderId, OrderStatus status)
{
    QPointer<AdminOrderController> guard(board);
    if (status == OrderStatus::cancelled) {
        const bool confirmed = co_await confirmCancel();
        if (!confirmed || !guard)
            co_return;
    }
    if (guard)
        co_await guard->updateOrderStatus(orderId, status);
}

} // namespace BoardStatusChoice
