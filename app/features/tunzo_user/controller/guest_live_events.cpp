#include "features/tunzo_user/controller/guest_live_events.h"

#include "features/tunzo_user/controller/guest_dialog_names.h"
#include "features/tunzo_user/controller/notification_controller.h"
#include "features/tunzo_user/controller/order_history_controller.h"
#include "features/tunzo_user/controller/user_order_controller.h"
#include "platform/get.h"
#include "platform/guarded_zone.h"
#include "services/socket/user_socket_service.h"

#include <QPointer>

namespace GuestLiveEvents
{
namespace
{

QCoro::Task<UserSocketService::ReloadedHistory> reloadHistory(UserSocketService::HistoryReload mode)
{
    OrderHistoryController *history =
        mode == UserSocketService::HistoryReload::RegisteringIfMissing
            ? Get::findOrPut<OrderHistoryController>([] { return new OrderHistoryController; }, true)
            : Get::maybeFind<OrderHistoryController>();
    if (!history)
        co_return {};
    std::optional<QString> restaurant;
    if (const auto *visit = Get::maybeFind<UserOrderController>())
        restaurant = visit->restaurantId();
    QPointer<OrderHistoryController> guard(history);
    const int answersBefore = history->backendAnswers();
    co_await history->getOrderHistory(restaurant, true);
    UserSocketService::ReloadedHistory reloaded;
    if (guard) {
        reloaded.answered = guard->backendAnswers() != answersBefore;
        reloaded.ownOrderIds = guard->ownOrderIds();
        for (const OrderHistory &order : guard->orders.value())
            reloaded.orders.append(
                {order.id.value_or(QString()), order.orderNumber.value_or(QString()), order.status});
    }
    co_return reloaded;
}

} // namespace

void follow(UserSocketService &service)
{
    if (const auto followNotices = Navigation::dialog(GuestDialogNames::liveNotices))
        followNotices(service);
    service.setOrderHistoryReload(&reloadHistory);
    // "newNotification": the guest's notifications reload while their controller is registered.
    QObject::connect(&service, &UserSocketService::notificationsRefreshRequested, &service, [] {
        if (auto *notifications = Get::maybeFind<NotificationController>())
            GuardedZone::spawn(notifications->refreshAll());
    });
}

} // namespace GuestLiveEvents
