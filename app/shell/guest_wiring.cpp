#include "shell/guest_wiring.h"

#include "app_services/fcm_controller.h"
#include "features/tunzo_user/controller/full_menu_controller.h"
#include "features/tunzo_user/controller/guest_dialog_names.h"
#include "features/tunzo_user/controller/notification_controller.h"
#include "features/tunzo_user/controller/order_history_controller.h"
#include "features/tunzo_user/controller/user_invoice_controller.h"
#include "features/tunzo_user/controller/user_invoice_preview_controller.h"
#include "features/tunzo_user/controller/user_order_controller.h"
#include "features/tunzo_user/controller/user_payment_controller.h"
#include "features/admin/support/about_pages.h"
#include "features/tunzo_user/view/feedback_screen.h"
#include "features/tunzo_user/view/full_menu_screen.h"
#include "features/tunzo_user/view/guest_about_screen.h"
#include "features/tunzo_user/view/guest_page_links.h"
#include "features/tunzo_user/view/my_cart_screen.h"
#include "features/tunzo_user/view/my_rewards_screen.h"
#include "features/tunzo_user/view/order_status_dialogs.h"
#include "features/tunzo_user/view/ordering_offline_dialog.h"
#include "features/tunzo_user/view/payment_status_dialog.h"
#include "features/tunzo_user/view/prepaaration_details.h"
#include "features/tunzo_user/view/search_menu_screen.h"
#include "features/tunzo_user/view/tunzo_home_screen.h"
#include "features/tunzo_user/view/unavailable_items_dialog.h"
#include "features/tunzo_user/view/user_invoice_preview_screen.h"
#include "features/tunzo_user/view/user_invoice_screen.h"
#include "features/tunzo_user/view/user_notification_screen.h"
#include "features/tunzo_user/view/user_payment_screen.h"
#include "features/tunzo_user/widgets/guest_reach.h"
#include "features/tunzo_user/widgets/select_item_variant_bottom_sheet_widget.h"
#include "platform/get.h"
#include "platform/guarded_zone.h"
#include "platform/navigator.h"
#include "services/socket/user_socket_service.h"

namespace GuestWiring
{

QWidget *homePage()
{
    return new TunzoHomeScreen(Get::maybeFind<UserOrderController>(), guestReach());
}

QWidget *searchMenuPage()
{
    return new SearchMenuScreen(Get::maybeFind<UserOrderController>(), guestReach());
}

QWidget *myCartPage()
{
    return new MyCartScreen(Get::maybeFind<UserOrderController>(), guestReach());
}

QWidget *fullMenuPage()
{
    return new FullMenuScreen(Get::maybeFind<FullMenuController>(), Get::maybeFind<UserOrderController>(),
                              guestReach());
}

QWidget *orderProgressPage()
{
    return new PrepaarationDetails(Get::maybeFind<OrderHistoryController>(),
                                   Get::maybeFind<UserOrderController>(), guestReach());
}

QWidget *paymentPage()
{
    return new UserPaymentScreen(*Get::find<UserPaymentController>(), guestReach());
}

QWidget *feedbackPage()
{
    return new FeedbackScreen(guestReach());
}

QWidget *myRewardsPage()
{
    return new MyRewardsScreen(guestReach());
}

QWidget *aboutPage()
{
    return new GuestAboutScreen(new AboutTunzoDesktop(/*embedded=*/true), guestReach());
}

void bindNotifications()
{
    if (auto *notifications = Get::maybeFind<NotificationController>())
        GuardedZone::spawn(notifications->refreshAll());
    else
        Get::put(new NotificationController, true);
}

QWidget *notificationsPage()
{
    return new UserNotificationScreen(*Get::find<NotificationController>(), guestReach());
}

void bindInvoicePreview()
{
    const auto response = Navigator::instance().arguments().value<UserInvoiceDetailsResponse>();
    if (response.data && !Get::isRegistered<UserInvoicePreviewController>())
        Get::put(new UserInvoicePreviewController(response));
}

QWidget *invoicePreviewPage()
{
    const auto response = Navigator::instance().arguments().value<UserInvoiceDetailsResponse>();
    auto *registered = Get::maybeFind<UserInvoicePreviewController>();
    if (!response.data || (registered && registered->response() == response))
        return new UserInvoicePreviewScreen(response, registered, guestReach());
    auto *page =
        new UserInvoicePreviewScreen(response, new UserInvoicePreviewController(response), guestReach());
    page->controller()->setParent(page);
    return page;
}

void bindInvoices()
{
    if (auto *handed = qvariant_cast<UserInvoiceController *>(Navigator::instance().arguments())) {
        Get::remove<UserInvoiceController>(true);
        Get::put(handed);
        return;
    }
    Get::findOrPut<UserInvoiceController>([] { return new UserInvoiceController; });
}

QWidget *invoicesPage()
{
    return new UserInvoiceScreen(Get::maybeFind<UserInvoiceController>(), guestReach());
}

void registerGuestDialogs()
{
    using namespace GuestDialogNames;
    Navigation::registerDialog(orderingOffline, &OrderingOfflineDialog::showUnlessDialogOpen);
    Navigation::registerDialog(chooseVariant, &SelectItemVariantBottomSheetWidget::choose);
    Navigation::registerDialog(unavailableItems, [](GuestCart &cart, QList<CartMenuItem> lines) {
        UnavailableItemsDialog::open(&cart, std::move(lines));
    });
    Navigation::registerDialog(statusPopup, &OrderStatusDialogs::showStatusPopup);
    Navigation::registerDialog(liveNotices, [](UserSocketService &service) {
        OrderStatusDialogs::listenTo(service);
        PaymentStatusDialog::listenTo(service, {.resetPayment = &UserPaymentController::resetOpenPayment});
    });
}

const GuestReach &guestReach()
{
    static const GuestReach reach{
        .connectLiveEvents =
            [](const QString &mobile, const QString &name) {
                if (auto *socket = Get::maybeFind<UserSocketService>())
                    socket->ensureConnection(mobile, name);
            },
        .fillOrderForm =
            [](const QString &name, const QString &mobile) {
                if (auto *order = Get::maybeFind<UserOrderController>()) {
                    order->nameController.setText(name);
                    order->mobileController.setText(mobile);
                }
            },
        .registerPushToken =
            [] {
                if (auto *fcm = Get::maybeFind<FcmController>())
                    (void)fcm->updateAndRegisterToken();
            },
        .notifications = []() -> NotificationController & {
            return *Get::findOrPut<NotificationController>([] { return new NotificationController; }, true);
        },
        .liveConnection = []() -> QBindable<bool> {
            auto *socket = Get::maybeFind<UserSocketService>();
            return socket ? socket->bindableIsSocketConnected() : QBindable<bool>();
        },
        .showPaymentQr = [] { GuestPageLinks::showPaymentQr(Get::maybeFind<UserOrderController>())(); },
    };
    return reach;
}

} // namespace GuestWiring
