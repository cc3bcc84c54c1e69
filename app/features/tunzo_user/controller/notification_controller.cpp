#include "features/tunzo_user/controller/notification_controller.h"

NotificationController::NotificationController(QObject *parent) : QObject(parent) {}

QCoro::Task<void> NotificationController::getUnreadNotificationCount()
{
    co_return;
}

QCoro::Task<void> NotificationController::refreshAll()
{
    co_await getUnreadNotificationCount();
}
