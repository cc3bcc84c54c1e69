/*
 * Registers the controllers the guest routes work with and builds their pages from what the
 * registry then holds. A route's bind function has to run before its page builder, because the
 * builders dereference what they find. The visit made in bindVisit carries its reach as a child
 * object, and guestReach looks it up there, so the pages of one visit share the same callbacks.
 * The invoice functions also read the navigator's arguments, from which a preview or a bills
 * controller is handed over.
 */
#include "shell/guest_wiring.h"

#include "app_services/fcm_controller.h"
#include "features/admin/support/about_pages.h"
#include "features/tunzo_user/controller/full_menu_controller.h"
#include "features/tunzo_user/controller/guest_dialog_names.h"
#include "features/tunzo_user/controller/notification_controller.h"
#include "features/tunzo_user/controller/order_history_controller.h"
#include "features/tunzo_user/controller/user_invoice_controller.h"
#include "features/tunzo_user/controller/user_invoice_preview_controller.h"
#include "features/tunzo_user/controller/user_order_controller.h"
#include "features/tunzo_user/controller/user_payment_controller.h"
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
#include "shell/feature_wiring.h"

#include <QPointer>

namespace
{

// The reach made with a visit, kept by the visit for its life.
class VisitReach : public QObject
{
public:
    // The visit as parent is what ties the lifetimes: deleting the visit deletes this object, and
    // guestReach finds it among the visit's children.
    VisitReach(GuestReach made, UserOrderController &visit) : QObject(&visit), reach(std::move(made)) {}
    const GuestReach reach;
};

// Registered for the app's life on first use.
NotificationController &guestNotifications()
{
    return *Get::findOrPut<NotificationController>([] { return new NotificationController; }, true);
}

// What the parts reach: the order form and payment QR of `visit` (without one, the signed-in restaurant's
// payment QR alone), the live events of `socket`, the push token of `fcm` and the guest's notifications.
GuestReach makeReach(UserOrderController *visit, UserSocketService *socket, FcmController *fcm,
                     std::function<NotificationController &()> notifications)
{
    // The callbacks may be copied and run after these objects are gone, so each holds a QPointer
    // and checks it: with the visit, the socket or the messaging deleted, or null from the start,
    // the call does nothing.
    const QPointer<UserOrderController> heldVisit(visit);
    const QPointer<UserSocketService> heldSocket(socket);
    const QPointer<FcmController> heldFcm(fcm);
    // Unlike the other callbacks, the payment QR entry is worked out now, from the pointer passed
    // in, and not looked up at each use.
    return {
        .connectLiveEvents =
            [heldSocket](const QString &mobile, const QString &name) {
                if (heldSocket)
                    heldSocket->ensureConnection(mobile, name);
            },
        .fillOrderForm =
            [heldVisit](const QString &name, const QString &mobile) {
                if (heldVisit) {
                    heldVisit->nameController.setText(name);
                    heldVisit->mobileController.setText(mobile);
                }
            },
        .registerPushToken =
            [heldFcm] {
                if (heldFcm)
                    (void)heldFcm->updateAndRegisterToken();
            },
        .notifications = std::move(notifications),
        .liveConnection = [heldSocket]() -> QBindable<bool> {
            // Without a socket this is a default QBindable, which is not valid; a reader has to
            // check that before observing it.
            return heldSocket ? heldSocket->bindableIsSocketConnected() : QBindable<bool>();
        },
        .showPaymentQr = GuestPageLinks::showPaymentQr(visit),
    };
}

// The visit the route's binding found or made.
UserOrderController &registeredVisit()
{
    return *Get::find<UserOrderController>();
}

} // namespace

namespace GuestWiring
{

void bindVisit()
{
    // The factory runs inside findOrPut and only when no visit is registered, so the flag tells a
    // visit made here from one found.
    bool made = false;
    auto *visit = Get::findOrPut<UserOrderController>([&made] {
        made = true;
        // Wired within the factory, so orderPlaced is connected once per visit however many guest
        // routes bind it.
        return wireGuestVisit(new UserOrderController);
    });
    // A visit found keeps the reach it has; going on would hang a second one on it.
    if (!made)
        return;
    // Made after the registration, whose first step registers the live events service when none is.
    NotificationController &notifications = guestNotifications();
    // No variable holds the new object, since the visit owns it. The notifications are captured by
    // reference, which holds because they stay registered for the app's life.
    new VisitReach(makeReach(visit, Get::maybeFind<UserSocketService>(), Get::maybeFind<FcmController>(),
                             [&notifications]() -> NotificationController & { return notifications; }),
                   *visit);
}

QWidget *homePage()
{
    return new TunzoHomeScreen(registeredVisit(), guestReach());
}

QWidget *searchMenuPage()
{
    return new SearchMenuScreen(registeredVisit(), guestReach());
}

QWidget *myCartPage()
{
    return new MyCartScreen(registeredVisit(), guestReach());
}

void bindFullMenu()
{
    // fullMenuPage reads both the visit and the menu controller from the registry, so both are
    // bound here.
    bindVisit();
    Get::findOrPut<FullMenuController>([] { return new FullMenuController; });
}

QWidget *fullMenuPage()
{
    return new FullMenuScreen(*Get::find<FullMenuController>(), registeredVisit(), guestReach());
}

QWidget *orderProgressPage()
{
    // The visit registers the guest's orders for the whole run.
    return new PrepaarationDetails(*Get::find<OrderHistoryController>(), registeredVisit(), guestReach());
}

QWidget *paymentPage()
{
    // None of the bind functions here registers the payment controller; it has to be in the
    // registry before this page is built.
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
    // The controller outlives the page, so what it holds may be old when the page opens again;
    // hence the refresh. It is the same instance guestNotifications finds or makes, whichever runs
    // first.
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
    // Arguments of another type give a default response instead of failing; without invoice data
    // nothing is registered and the page falls back to its own controller.
    const auto response = Navigator::instance().arguments().value<UserInvoiceDetailsResponse>();
    if (response.data && !Get::isRegistered<UserInvoicePreviewController>())
        Get::put(new UserInvoicePreviewController(response));
}

QWidget *invoicePreviewPage()
{
    // Compares by content: with the preview of bill A registered and bill B opened over it, the
    // binding leaves A alone, the responses differ here, and B gets its own controller.
    const auto response = Navigator::instance().arguments().value<UserInvoiceDetailsResponse>();
    auto *registered = Get::maybeFind<UserInvoicePreviewController>();
    if (registered && registered->response() == response)
        return new UserInvoicePreviewScreen(*registered, guestReach());
    // No invoice data, or another preview's controller registered: the page's own, which leaves with it.
    auto *own = new UserInvoicePreviewController(response);
    auto *page = new UserInvoicePreviewScreen(*own, guestReach());
    // The page needs the controller at construction, so the parent is set afterwards; from then on
    // the page deletes it.
    own->setParent(page);
    return page;
}

void bindInvoices()
{
    // The cast gives null when the arguments hold no such controller, which is the case of a page
    // opened alone.
    if (auto *handed = qvariant_cast<UserInvoiceController *>(Navigator::instance().arguments())) {
        Get::remove<UserInvoiceController>(true);
        Get::put(handed);
        return;
    }
    Get::findOrPut<UserInvoiceController>([] { return new UserInvoiceController; });
}

QWidget *invoicesPage()
{
    return new UserInvoiceScreen(*Get::find<UserInvoiceController>(), guestReach());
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
    // This name opens no dialog itself: it attaches the order and the payment listeners to the
    // service given. The payment reset is passed in as a callback.
    Navigation::registerDialog(liveNotices, [](UserSocketService &service) {
        OrderStatusDialogs::listenTo(service);
        PaymentStatusDialog::listenTo(service, {.resetPayment = &UserPaymentController::resetOpenPayment});
    });
}

GuestReach guestReach()
{
    auto *visit = Get::maybeFind<UserOrderController>();
    if (visit) {
        for (QObject *child : visit->children()) {
            // VisitReach declares no Q_OBJECT, so qobject_cast could not tell it from other
            // children; dynamic_cast can.
            if (const auto *kept = dynamic_cast<const VisitReach *>(child))
                return kept->reach;
        }
    }
    // A visit no guest route made, or none (a page opened alone): what is registered now.
    return makeReach(visit, Get::maybeFind<UserSocketService>(), Get::maybeFind<FcmController>(),
                     guestNotifications);
}

} // namespace GuestWiring
