#include "shell/root_binding.h"

#include "app_services/fcm_controller.h"
#include "app_services/pdf/invoice_gst_number.h"
#include "app_services/printer_controller.h"
#include "app_services/printing/receipt_restaurant.h"
#include "app_services/sound_service.h"
#include "app_services/system_status_controller.h"
#include "features/admin/auth/controller/auth_controller.h"
#include "features/admin/dashboard/controller/dashboard_controller.h"
#include "features/admin/settings/controller/admin_profile_controller.h"
#include "features/app_update/app_update_controller.h"
#include "features/tunzo_user/controller/guest_live_events.h"
#include "platform/get.h"
#include "platform/guarded_zone.h"
#include "services/socket/admin_socket_service.h"
#include "services/socket/user_socket_service.h"
#include "session/sign_in_banners.h"
#include "shell/sync_wiring.h"
#include "sync/sync_controller.h"

#include <QPointer>

namespace
{

template <class T> RootService permanent(const char *name)
{
    return {QString::fromLatin1(name), [] { Get::put(new T, true); }};
}

// The GST number of the sign-in controller's payment settings after loading them again.
QCoro::Task<std::optional<QString>> reloadedGstNumber()
{
    QPointer<AuthController> auth = AuthController::instance();
    if (!auth)
        co_return std::nullopt;
    co_await auth->loadPaymentSettings();
    if (!auth)
        co_return std::nullopt;
    const auto settings = auth->currentPaymentSettings();
    co_return settings ? settings->gstNumber : std::nullopt;
}

std::optional<QString> profileGstField()
{
    const auto *profile = Get::maybeFind<AdminProfileController>();
    return profile ? std::optional<QString>(profile->gstNumberCtrl.text()) : std::nullopt;
}

} // namespace

QVector<RootService> rootBindingServices()
{
    return {
        {QStringLiteral("SyncController"),
         [] {
             registerOutboxHandlers();
             auto *sync = Get::put(new SyncController, true);
             // Before the first run, which starts once the event loop turns.
             sync->setModules(appSyncModules(*sync));
         }},
        {QStringLiteral("AuthController"),
         [] {
             auto *auth = Get::put(new AuthController, true);
             // The settings pages wait for the sign-in banners through the session's copy of the flag.
             SignInBanners::instance().setLoading(auth->isBannerLoading());
             QObject::connect(auth, &AuthController::isBannerLoadingChanged, &SignInBanners::instance(),
                              [auth] { SignInBanners::instance().setLoading(auth->isBannerLoading()); });
             // Receipt headers name the signed-in restaurant whenever a sign-in controller is registered.
             ReceiptRestaurantSource::set([]() -> std::optional<ReceiptRestaurant> {
                 const AuthController *auth = AuthController::instance();
                 if (!auth)
                     return std::nullopt;
                 return ReceiptRestaurant{auth->currentRestaurant(), auth->currentPaymentSettings()};
             });
             InvoiceGstNumber::setSources({reloadedGstNumber, profileGstField});
         }},
        // Connects the staff socket at once when an access token is stored.
        permanent<AdminSocketService>("AdminSocketService"),
        // Unconnected until the customer mode asks for it; the guest's notices and order history follow it.
        {QStringLiteral("UserSocketService"),
         [] { GuestLiveEvents::follow(*Get::put(new UserSocketService, true)); }},
        // Looks AuthController up when it is made.
        permanent<DashboardController>("DashboardController"),
        {QStringLiteral("SoundService"),
         [] {
             Get::put(new SoundService, true);
             // On the registered instance: preloads the chime.
             GuardedZone::spawn(Get::find<SoundService>()->init());
         }},
        // Already registered by the start-up: the first instance stays.
        permanent<FcmController>("FcmController"),
        {QStringLiteral("AppUpdateController"),
         [] {
             Get::put(new AppUpdateController, true);
             // Once per run; the check runs on without being waited for.
             GuardedZone::spawn(Get::find<AppUpdateController>()->checkForUpdate());
         }},
        // Asks the backend for the status and attaches to the sockets that exist.
        permanent<SystemStatusController>("SystemStatusController"),
        permanent<PrinterController>("PrinterController"),
    };
}

void runRootBinding(const QVector<RootService> &services)
{
    for (const RootService &service : services)
        service.registerService();
}
