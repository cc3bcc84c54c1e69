#include "features/tunzo_user/widgets/guest_links.h"

#include "features/tunzo_user/controller/user_invoice_controller.h"
#include "features/tunzo_user/widgets/user_details_dialog.h"
#include "platform/navigator.h"
#include "platform/page_routes.h"
#include "platform/translator.h"
#include "services/storage_service/storage_service.h"

namespace
{

// The route brings the guest's notifications up to date.
void showNotificationList()
{
    Navigator::instance().to(PageRoutes::userNotifications);
}

} // namespace

namespace GuestLinks
{

void openNotifications(const GuestReach &reach)
{
    StorageService storage;
    const auto name = storage.userFullName();
    const auto mobile = storage.userMobile();
    if (name && !name->isEmpty() && mobile && !mobile->isEmpty()) {
        showNotificationList();
        return;
    }
    showUserDetailsDialog(
        reach, trKey(QStringLiteral("receiveNotificationsSuffix")),
        [connectLiveEvents = reach.connectLiveEvents](const QString &enteredName,
                                                      const QString &enteredMobile) {
            StorageService().setUserInfo({enteredName, enteredMobile});
            connectLiveEvents(enteredMobile, enteredName);
            showNotificationList();
        },
        mobile, name);
}

void openBills(const GuestReach &reach)
{
    StorageService storage;
    auto *controller = new UserInvoiceController;
    controller->customerNameField = storage.userFullName().value_or(QString());
    controller->customerMobileField = storage.userMobile().value_or(QString());
    showUserDetailsDialogForInvoice(reach, controller);
}

} // namespace GuestLinks
