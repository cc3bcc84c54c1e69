#include "features/tunzo_user/widgets/guest_links.h"

#include "features/tunzo_user/controller/notification_controller.h"
#include "features/tunzo_user/controller/user_invoice_controller.h"
#include "features/tunzo_user/widgets/user_details_dialog.h"
#include "platform/get.h"
#include "platform/guarded_zone.h"
#include "platform/navigator.h"
#include "platform/page_routes.h"
#include "platform/translator.h"
#include "services/socket/user_socket_service.h"
#include "services/storage_service/storage_service.h"

namespace
{

void showNotificationList()
{
    if (auto *notifications = Get::maybeFind<NotificationController>())
        GuardedZone::spawn(notifications->refreshAll());
    Get::findOrPut<NotificationController>([] { return new NotificationController; }, true);
    Navigator::instance().to(PageRoutes::userNotifications);
}

} // namespace

namespace GuestLinks
{

void openNotifications()
{
    StorageService storage;
    const auto name = storage.userFullName();
    const auto mobile = storage.userMobile();
    if (name && !name->isEmpty() && mobile && !mobile->isEmpty()) {
        showNotificationList();
        return;
    }
    showUserDetailsDialog(
        trKey(QStringLiteral("receiveNotificationsSuffix")),
        [](const QString &enteredName, const QString &enteredMobile) {
            StorageService().setUserInfo({enteredName, enteredMobile});
            if (auto *socket = Get::maybeFind<UserSocketService>())
                socket->ensureConnection(enteredMobile, enteredName);
            showNotificationList();
        },
        mobile, name);
}

void openBills()
{
    StorageService storage;
    auto *controller = new UserInvoiceController;
    controller->customerNameField = storage.userFullName().value_or(QString());
    controller->customerMobileField = storage.userMobile().value_or(QString());
    showUserDetailsDialogForInvoice(controller);
}

} // namespace GuestLinks
