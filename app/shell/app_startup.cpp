#include "shell/app_startup.h"

#include "app_services/fcm_controller.h"
#include "features/app_update/app_update_repository.h"
#include "features/app_update/windows_update_service.h"
#include "gui/helpers/widget_user_feedback.h"
#include "gui/kit/icon_button_names.h"
#include "gui/kit/popup_windows_accessible.h"
#include "gui/kit/scroll_area_accessible.h"
#include "gui/kit/table_view_accessible.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "platform/dev_log.h"
#include "platform/get.h"
#include "platform/guarded_zone.h"
#include "platform/local_time_zone.h"
#include "platform/navigator.h"
#include "platform/next_paint.h"
#include "platform/page_routes.h"
#include "platform/startup_address.h"
#include "platform/system_credential_store.h"
#include "services/storage_service/storage_service.h"
#include "session/session_state.h"
#include "shell/app_close.h"
#include "shell/launch_page.h"
#include "shell/my_app.h"
#include "shell/startup_mode.h"

#include <QPointer>
#include <QTimer>
#include <memory>
#include <optional>
#include <utility>

namespace
{

// The root services only a staff session uses.
const QStringList staffServices{QStringLiteral("AuthController"), QStringLiteral("AdminSocketService"),
                                QStringLiteral("DashboardController")};

} // namespace

RootStart chooseRootStart()
{
    if (!SessionState::instance().isCustomerMode())
        return {rootBindingServices(), {}};
    QVector<RootService> services = rootBindingServices();
    services.removeIf([](const RootService &service) { return staffServices.contains(service.name); });
    return {std::move(services), StartupAddress::hasRefusedCustomerData() ? PageRoutes::invalidTableLink
                                                                          : PageRoutes::customerHome};
}

StartupSteps defaultStartupSteps(MyApp *root)
{
    QPointer<MyApp> view(root);
    StartupSteps steps;
    // The desktop build has no push-messaging service: token registration and local notifications do
    // nothing, so there is nothing to initialise.
    steps.initPushMessaging = []() -> QCoro::Task<void> { co_return; };
    steps.openKeyValueStore = []() -> QCoro::Task<void> {
        // The access token and the sign-in pair are kept in the system keyring, never in the settings file.
        if (!Get::isRegistered<CredentialStore>())
            Get::put<CredentialStore>(createSystemCredentialStore().release(), true);
        co_await StorageService::init();
    };
    steps.applyPendingUpdate = []() -> QCoro::Task<void> {
        auto service = std::make_unique<WindowsUpdateService>();
        const AppUpdateRepository repository;
        const QString installed = co_await repository.getInstalledAppVersion();
        co_await service->applyPendingOnStartup(installed);
    };
    steps.registerStorageService = [] { Get::put(new StorageService, true); };
    steps.registerFcmController = [] { Get::put(new FcmController, true); };
    steps.showRootView = [view] {
        if (view) {
            const RootStart start = chooseRootStart();
            view->build(start.services, start.firstRoute);
        }
    };
    return steps;
}

QCoro::Task<void> runStartup(StartupSteps steps)
{
    try {
        co_await steps.initPushMessaging();
        co_await steps.openKeyValueStore();
        co_await steps.applyPendingUpdate();
        steps.registerStorageService();
        steps.registerFcmController();
    } catch (const std::exception &e) {
        // The remaining steps are skipped; the program starts all the same.
        devLog(QStringLiteral("⚠️ Start-up step failed: ") + QString::fromUtf8(e.what()));
    } catch (...) {
        devLog(QStringLiteral("⚠️ Start-up step failed."));
    }
    steps.showRootView();
}

QWidget *startApplication(const QStringList &arguments, const std::function<StartupSteps(MyApp *)> &makeSteps)
{
    GuardedZone::install();
    ScrollAreaAccessible::install();
    PopupWindowsAccessible::install();
    TableViewAccessible::install();
    IconButtonNames::install();
    UserFeedback::install(std::make_unique<WidgetUserFeedback>());
    LocalTimeZone::pin();
    StartupAddress::setFromArguments(arguments);
    StartupMode::decide();
    auto *root = new MyApp;
    new AppClose(root);
    // The splash is painted with the palette alone; the style sheet, which every later page needs, is
    // parsed once it is on screen.
    MyApp::applyFirstPageTheme();
    Navigator::instance().setSnackbarTopInset(AppTheme::appBarHeight);
    LaunchPage::show(root);
    // The steps read the keyring, probe the audio device and load the network back-ends: they wait until the
    // first page is on screen. A window that is not painted (started minimised) starts them after a moment.
    auto pending = std::make_shared<std::optional<StartupSteps>>(makeSteps(root));
    const auto start = [pending] {
        if (auto steps = std::exchange(*pending, std::nullopt)) {
            MyApp::applyTheme();
            // Drawn from the icon font, whose loading sets up the system's font configuration: the splash
            // needs neither.
            Navigator::instance().setSnackbarCloseIcon(AppIcons::icon(AppIcon::close, AppTheme::white));
            GuardedZone::spawn(runStartup(std::move(*steps)));
        }
    };
    NextPaint::watch(root, [start] {
        devLog(QStringLiteral("🖼️ First page painted"));
        start();
    });
    QTimer::singleShot(firstPaintWaitMs, root, start);
    return root;
}
