/*
 * Checks for a newer release, has it downloaded, and then either shows the mandatory dialog or
 * installs when the main window closes. checkForUpdate reads the installed version and passes it
 * to checkWindowsUpdate, which compares it with the manifest and publishes the result through
 * bindable properties. The exit path is separate: eventFilter holds the close and installOnExit
 * releases it. The coroutines that use members after a wait keep a QPointer to the controller,
 * since it may be destroyed meanwhile.
 */
#include "features/app_update/app_update_controller.h"

#include "features/app_update/app_update_dialog.h"
#include "features/app_update/app_version.h"
#include "features/app_update/windows_update_service.h"
#include "platform/dev_log.h"
#include "platform/guarded_zone.h"
#include "platform/navigator.h"
#include "platform/stack_trace.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QWidget>
#include <qcorotimer.h>

AppUpdateController::AppUpdateController(AppUpdateRepository repository, QObject *parent)
    : QObject(parent), _repository(std::move(repository)), _service(new WindowsUpdateService(this))
{
}

AppUpdateController::~AppUpdateController() = default;

void AppUpdateController::onInit()
{
    // A second call would connect the signal again and run the resume handler twice per change.
    if (_observing)
        return;
    _observing = true;
    // Read once here, so the navigator needs its root by now; with a null root eventFilter lets
    // every close through.
    _root = Navigator::instance().root();
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::applicationStateChanged, this,
                &AppUpdateController::onApplicationStateChanged);
        // The exit request: a close of the main window, seen before the window handles it.
        app->installEventFilter(this);
    }
}

void AppUpdateController::onClose()
{
    if (!_observing)
        return;
    _observing = false;
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        disconnect(app, &QGuiApplication::applicationStateChanged, this,
                   &AppUpdateController::onApplicationStateChanged);
        app->removeEventFilter(this);
    }
}

bool AppUpdateController::eventFilter(QObject *watched, QEvent *event)
{
    // The filter sits on the application and sees the events of all its objects, so the cheap
    // tests come first. The cast below relies on isWidgetType.
    if (event->type() != QEvent::Close || !watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    auto *window = static_cast<QWidget *>(watched);
    // _exitApproved lets the second close pass, the one made by the callback below; without it
    // that close could be held again.
    if (!_root || !window->isWindow() || _root->window() != window || _exitApproved)
        return QObject::eventFilter(watched, event);
    // Hold the close while the installer is checked and started; it ends the process, or the window closes
    // after all.
    const QPointer<QWidget> closing(window);
    if (installBeforeExit([this, closing] {
            _exitApproved = true;
            if (closing)
                closing->close();
        })) {
        // Ignoring the event keeps the window open, and returning true stops the event from
        // reaching it.
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

bool AppUpdateController::installBeforeExit(std::function<void()> proceed)
{
    if (_installingOnExit)
        return true;
    if (!_service->isUpdateReady())
        return false;
    // A QCoro task runs at once up to its first suspension, so _installingOnExit is already set
    // when this returns and a second close finds it.
    GuardedZone::spawn(installOnExit(std::move(proceed)));
    return true;
}

QCoro::Task<void> AppUpdateController::installOnExit(std::function<void()> proceed)
{
    QPointer<AppUpdateController> self(this);
    _installingOnExit = true;
    co_await _service->installOnQuit();
    if (!self)
        co_return;
    _installingOnExit = false;
    proceed();
}

void AppUpdateController::onApplicationStateChanged(Qt::ApplicationState state)
{
    if (state != Qt::ApplicationActive)
        return;
    devLog(QStringLiteral("📱 App resumed from background. Checking update status..."));
    // The recheck is forced because the once-per-session test would otherwise end it at once.
    if (_isUpdateMandatory || _isDialogShowing)
        GuardedZone::spawn(checkForUpdate(true));
}

QCoro::Task<void> AppUpdateController::checkForUpdate(bool forceRecheck)
{
    if (_hasCheckedThisSession && !forceRecheck) {
        devLog(QStringLiteral("ℹ️ Already checked for app update in this session."));
        co_return;
    }
    QPointer<AppUpdateController> self(this);
    _isCheckingForUpdate = true;
    try {
        const QString installedText = co_await _repository.getInstalledAppVersion();
        if (!self)
            co_return;
        _installedVersion = installedText;
        const AppVersion installed = AppVersion::parse(installedText);
        devLog(QStringLiteral("📱 Installed App Version: ") + installedText);
        co_await checkWindowsUpdate(installedText, installed);
        if (!self)
            co_return;
        // Reached also when no manifest came back or the download failed, so those count as
        // checked. An exception skips it, and the next unforced call tries again.
        _hasCheckedThisSession = true;
        _isCheckingForUpdate = false;
    } catch (const std::exception &e) {
        devLog(QStringLiteral("❌ Error during AppUpdateController.checkForUpdate: ") +
               QString::fromUtf8(e.what()) + u'\n' + QString::fromStdString(currentStackTrace()));
        if (self)
            _isCheckingForUpdate = false;
    }
}

QCoro::Task<void> AppUpdateController::checkWindowsUpdate(QString installedText, AppVersion installed)
{
    QPointer<AppUpdateController> self(this);
    const auto manifest = co_await _service->fetchManifest();
    if (!self || !manifest)
        co_return;
    // Equal versions end here too: installed 1.2.0 against a manifest of 1.2.0 is not lower.
    if (!(installed < AppVersion::parse(manifest->version))) {
        devLog(QStringLiteral("✅ Windows app is up to date (") + installedText + QStringLiteral(")."));
        co_return;
    }
    const bool mandatory = installed < AppVersion::parse(manifest->minimumVersion);
    // Both flags are set before the download, so bound views react while it runs, and they stay
    // set if it fails. The dialog also needs the finished installer.
    _isUpdateAvailable = true;
    _isUpdateMandatory = mandatory;
    const bool ready = co_await _service->downloadUpdate(*manifest);
    if (!self)
        co_return;
    if (ready && mandatory)
        showDialogIfPossible(installedText, manifest->version, manifest->notes);
}

void AppUpdateController::showDialogIfPossible(const QString &currentVersion, const QString &latestVersion,
                                               const std::optional<QString> &notes)
{
    // The flag alone is not enough: if it is set but the navigator has no dialog open, the dialog
    // is shown again.
    if (_isDialogShowing && Navigator::instance().isDialogOpen()) {
        devLog(QStringLiteral("ℹ️ Update dialog is already visible."));
        return;
    }
    _isDialogShowing = true;
    // The dialog stays until the program ends; the check does not wait for it.
    GuardedZone::spawn(showDialogLater(currentVersion, latestVersion, notes));
}

// The texts are taken by value because this coroutine outlives its caller, whose manifest is gone
// by the time the delay ends.
QCoro::Task<void> AppUpdateController::showDialogLater(QString currentVersion, QString latestVersion,
                                                       std::optional<QString> notes)
{
    QPointer<AppUpdateController> self(this);
    co_await QCoro::sleepFor(std::chrono::milliseconds(dialogDelayMs));
    if (!self)
        co_return;
    // Waits until the dialog is over, or returns at once when there is no page to show it on;
    // either way the flag is cleared so a later check can show it again.
    co_await AppUpdateDialog::show(currentVersion, latestVersion, notes);
    if (self)
        _isDialogShowing = false;
}

QCoro::Task<void> AppUpdateController::onUpdatePressed()
{
    if (_service->isUpdateReady())
        co_await _service->restartAndUpdate();
}
