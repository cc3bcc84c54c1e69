/*
 * Assembles the running program inside one root widget. build() goes from style and translations
 * through the launch routes and the services to the first page, and later stages look up what
 * earlier ones registered. After that the code reacts to signals: placeLayers() computes the
 * geometry of the update banner and the maintenance lock, and raiseLayers() restores their
 * stacking when dialogs change. Both overlays are held in QPointers, so one that has been deleted
 * reads as null and is skipped.
 */
#include "shell/my_app.h"

#include "app_services/system_status_controller.h"
#include "features/app_update/windows_update_banner.h"
#include "gui/frame/global_maintenance_dialog.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/application_style_sheet.h"
#include "localization/app_translations.h"
#include "platform/get.h"
#include "platform/heap_release.h"
#include "platform/navigator.h"
#include "platform/page_routes.h"
#include "platform/startup_address.h"
#include "platform/translator.h"
#include "services/network/dio_client.h"
#include "services/network/http_client.h"
#include "services/storage_service/storage_service.h"
#include "session/session_state.h"
#include "shell/app_routes.h"
#include "shell/feature_builders.h"
#include "shell/feature_wiring.h"
#include "shell/launch_page.h"
#include "shell/local_store_notice.h"
#include "shell/settings_reset_notice.h"
#include "sync/sync_controller.h"

#include <QApplication>
#include <QFont>
#include <QResizeEvent>

namespace
{

// DM Sans is not installed with the program; the closest installed family stands in for it.
const QStringList kFontStandIns{QStringLiteral("Noto Sans"), QStringLiteral("Segoe UI"),
                                QStringLiteral("DejaVu Sans")};

} // namespace

MyApp::MyApp(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("myApp"));
    // Done in the constructor, so the navigator has its host before build() adds routes and opens
    // a page.
    Navigator::instance().setRoot(this);
}

QString MyApp::countryFor(const QString &languageCode)
{
    return languageCode == QLatin1String("hi") ? QStringLiteral("IN") : QStringLiteral("US");
}

void MyApp::build(const QVector<RootService> &services, const QString &firstRoute)
{
    HeapRelease::shareWorkerArena();
    applyTheme();
    setAutoFillBackground(true);
    Translator::instance().setTable(AppTranslations::keys());
    // Reads the stored language, so the storage service has to be registered before build() is
    // called. Table and locale are both set before the title below is translated.
    applyLocale();
    window()->setWindowTitle(trKey(QStringLiteral("TUNZo")));

    auto &navigator = Navigator::instance();
    // Registered ahead of the first navigation, so that hasRoute() below can tell whether the
    // start-up address names a known page.
    for (const RouteDefinition &route : launchRoutes())
        navigator.addRoute(route);

    watchLocalStoreRecovery();
    // Its dialog is queued with a zero timer, so the call can stand here before any page exists:
    // the notice opens once the event loop turns.
    tellSettingsReset();
    installFeatureBuilders();
    // Has to precede the lookups of SystemStatusController and SyncController below. They use
    // maybeFind(), so a service that is not registered yet, or is left out of `services`, is
    // skipped silently and its signals stay unconnected.
    runRootBinding(services);
    wireFeatures(this);

    _banner = new WindowsUpdateBanner(this);
    // The banner is anchored at the bottom right, so a change of its own size also moves its top
    // left corner and needs a new geometry.
    connect(_banner, &WindowsUpdateBanner::layoutChanged, this, [this] {
        placeLayers();
        raiseLayers();
    });
    watchMaintenance();
    // A sign-out erases the stored language with the rest of the store: the screens follow what is stored.
    connect(&SessionState::instance(), &SessionState::adminSessionEnding, this, &MyApp::applyLocale);
    // Dialogs open above the pages; the layers stay above them.
    connect(&navigator, &Navigator::dialogsChanged, this, &MyApp::raiseLayers);
    // What a page change, a closed dialog or a finished sync freed goes back to the system.
    connect(&navigator, &Navigator::routeChanged, this, &HeapRelease::soon);
    connect(&navigator, &Navigator::dialogsChanged, this, &HeapRelease::soon);
    if (auto *sync = Get::maybeFind<SyncController>())
        connect(sync, &SyncController::lastSyncAtChanged, this, &HeapRelease::soon);
    // So does what the answers of the backend brought in, once the pages have read them.
    connect(&DioClient::instance().dio(), &HttpClient::exchanged, this, &HeapRelease::soon);

    // The order differs between the branches. Here the page opens while the launch routes are
    // still in force, and declaring the real routes first would replace the start-up page. In the
    // other branch they are declared first, so that `firstRoute` finds its real page.
    if (firstRoute.isEmpty()) {
        const QString first = StartupAddress::routeName();
        // An address that names no registered route falls back to the splash.
        navigator.offAll(navigator.hasRoute(first) ? first : PageRoutes::splash);
        // The start-up page stands; from now on every name opens its real page.
        declareAppRoutes();
    } else {
        declareAppRoutes();
        // The first page is a real one: the launch splash goes.
        if (QWidget *launch = LaunchPage::take())
            launch->deleteLater();
        navigator.offAll(firstRoute);
    }
    // Qt stacks a later child above its earlier siblings, so the layers are raised once more after
    // the first page has been opened.
    placeLayers();
    raiseLayers();
}

void MyApp::applyTheme()
{
    // Can run again after an earlier applyFirstPageTheme(): Qt does not list the same font
    // substitute twice.
    applyFirstPageTheme();
    ApplicationStyle::install();
}

void MyApp::applyFirstPageTheme()
{
    // Substitutes are tried in the order they are inserted, so the list runs from the most to the
    // least preferred.
    for (const QString &standIn : kFontStandIns)
        QFont::insertSubstitution(AppTheme::fontFamily, standIn);
    QFont font(AppTheme::fontFamily);
    font.setPixelSize(AppTheme::textBody);
    QApplication::setFont(font);
    ApplicationStyle::installPalette();
}

void MyApp::applyLocale()
{
    auto *storage = Get::maybeFind<StorageService>();
    // Without the store (a failed start-up step) the program starts in English.
    const QString language = storage ? storage->languageCode() : QStringLiteral("en");
    Translator::instance().setLocale(language, countryFor(language));
}

void MyApp::watchMaintenance()
{
    _status = Get::maybeFind<SystemStatusController>();
    if (!_status)
        return;
    // A QPropertyNotifier removes its callback when it is destroyed, so both are kept as members;
    // dropping the returned object would end the watch at once.
    _maintenanceNotifier = _status->bindableIsMaintenance().addNotifier([this] { updateMaintenanceLayer(); });
    // Without a lock on screen there is nothing to update: the next lock is built with the message
    // current at that time.
    _messageNotifier = _status->bindableMaintenanceMessage().addNotifier([this] {
        if (_maintenance && _status)
            _maintenance->setMessage(_status->maintenanceMessage());
    });
    // addNotifier() reports later changes and not the present value, so maintenance that is
    // already active is picked up here.
    updateMaintenanceLayer();
}

void MyApp::updateMaintenanceLayer()
{
    const bool on = _status && _status->isMaintenance();
    if (!on) {
        // This can run from inside the lock's own callback, which sets the flag to false and so
        // triggers the notifier. Deleting the widget directly would destroy it while its code is
        // still on the call stack. The pointer is cleared at once, so maintenance that returns
        // before the deferred deletion gets a new lock.
        if (_maintenance)
            _maintenance->deleteLater();
        _maintenance = nullptr;
        return;
    }
    if (_maintenance)
        return;
    // The callback holds a guarded pointer, because the controller may be gone by the time the
    // lock reports back.
    QPointer<SystemStatusController> status = _status;
    _maintenance = new GlobalMaintenanceDialog(
        _status->maintenanceMessage(),
        [status](bool stillActive) {
            // Clearing the flag is enough to close the lock: the notifier runs
            // updateMaintenanceLayer(), which removes it.
            if (!stillActive && status)
                status->setIsMaintenance(false);
        },
        this);
    _maintenance->show();
    placeLayers();
    raiseLayers();
}

void MyApp::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeLayers();
}

void MyApp::placeLayers()
{
    if (_banner && !_banner->isHidden()) {
        // heightForWidth() gives -1 for a widget whose height does not depend on its width; the
        // size hint is used then.
        const QSize size(_banner->width(), _banner->heightForWidth(_banner->width()) > 0
                                               ? _banner->heightForWidth(_banner->width())
                                               : _banner->sizeHint().height());
        _banner->setGeometry(width() - WindowsUpdateBanner::edgeMargin - size.width(),
                             height() - WindowsUpdateBanner::edgeMargin - size.height(), size.width(),
                             size.height());
    }
    if (_maintenance) {
        const int margin = 16;
        // Keeps 16 pixels free on both sides. A root 400 wide gives 400 - 32 = 368, if the maximum
        // allows it, and x = (400 - 368) / 2 = 16. A root 20 wide would give -12, which is raised
        // to 0.
        const int w = std::min(GlobalMaintenanceDialog::maxWidth, std::max(0, width() - 2 * margin));
        const int h = _maintenance->heightForWidth(w) > 0 ? _maintenance->heightForWidth(w)
                                                          : _maintenance->sizeHint().height();
        // A lock taller than the root starts at y = 0 and not above it: with a height of 300 and h
        // = 400 the centred value would be -50.
        _maintenance->setGeometry((width() - w) / 2, std::max(0, (height() - h) / 2), w, h);
    }
}

void MyApp::raiseLayers()
{
    // The lock is raised last, so it covers the banner where the two overlap.
    if (_banner)
        _banner->raise();
    if (_maintenance)
        _maintenance->raise();
}
