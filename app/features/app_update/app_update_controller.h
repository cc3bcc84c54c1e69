#pragma once
// The once-per-run update check: fetches the release manifest, has a newer installer downloaded and
// verified, and then shows the mandatory-update dialog (installed version below the manifest's minimum) or
// leaves it to the banner and to the exit hook, which installs the update when the main window closes.

#include "features/app_update/app_update_repository.h"

#include <QObject>
#include <QPointer>
#include <QProperty>
#include <QString>
#include <functional>
#include <optional>
#include <qcorotask.h>

class AppVersion;
class WindowsUpdateService;
class QWidget;

class AppUpdateController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isCheckingForUpdate READ isCheckingForUpdate NOTIFY isCheckingForUpdateChanged BINDABLE
                   bindableIsCheckingForUpdate)
    Q_PROPERTY(bool isUpdateAvailable READ isUpdateAvailable NOTIFY isUpdateAvailableChanged BINDABLE
                   bindableIsUpdateAvailable)
    Q_PROPERTY(bool isUpdateMandatory READ isUpdateMandatory NOTIFY isUpdateMandatoryChanged BINDABLE
                   bindableIsUpdateMandatory)
    Q_PROPERTY(QString installedVersion READ installedVersion NOTIFY installedVersionChanged BINDABLE
                   bindableInstalledVersion)

public:
    static constexpr int dialogDelayMs = 300;

    explicit AppUpdateController(AppUpdateRepository repository = AppUpdateRepository(),
                                 QObject *parent = nullptr);
    ~AppUpdateController() override;

    WindowsUpdateService &updateService() const { return *_service; }

    bool isCheckingForUpdate() const { return _isCheckingForUpdate; }
    QBindable<bool> bindableIsCheckingForUpdate() { return &_isCheckingForUpdate; }
    bool isUpdateAvailable() const { return _isUpdateAvailable; }
    QBindable<bool> bindableIsUpdateAvailable() { return &_isUpdateAvailable; }
    bool isUpdateMandatory() const { return _isUpdateMandatory; }
    QBindable<bool> bindableIsUpdateMandatory() { return &_isUpdateMandatory; }
    QString installedVersion() const { return _installedVersion; }
    QBindable<QString> bindableInstalledVersion() { return &_installedVersion; }

    bool hasCheckedThisSession() const { return _hasCheckedThisSession; }
    bool isDialogShowing() const { return _isDialogShowing; }

    // Runs once per run unless forced; completes when the check (and a download it starts) is over.
    QCoro::Task<void> checkForUpdate(bool forceRecheck = false);
    // Installs now (the program ends and the installer starts it again) when an installer is ready.
    QCoro::Task<void> onUpdatePressed();

    // The program is about to end (its main window closes): with an update ready its installer starts
    // without a restart, which ends the process, and true is returned: the close waits. When the installer
    // cannot start after all, `proceed` runs so the close goes on (only the first request's, while one
    // install is under way later ones wait with it). False when nothing is to be installed.
    bool installBeforeExit(std::function<void()> proceed);

    // Registry lifecycle: starts / stops observing the application state and the main window's close.
    void onInit();
    void onClose();

Q_SIGNALS:
    void isCheckingForUpdateChanged();
    void isUpdateAvailableChanged();
    void isUpdateMandatoryChanged();
    void installedVersionChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QCoro::Task<void> checkWindowsUpdate(QString installedText, AppVersion installed);
    void showDialogIfPossible(const QString &currentVersion, const QString &latestVersion,
                              const std::optional<QString> &notes);
    QCoro::Task<void> showDialogLater(QString currentVersion, QString latestVersion,
                                      std::optional<QString> notes);
    void onApplicationStateChanged(Qt::ApplicationState state);
    QCoro::Task<void> installOnExit(std::function<void()> proceed);

    AppUpdateRepository _repository;
    WindowsUpdateService *_service;
    QPointer<QWidget> _root; // the main window is its top-level window
    bool _observing = false;
    bool _exitApproved = false;
    bool _installingOnExit = false;

    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(AppUpdateController, bool, _isCheckingForUpdate, false,
                                         &AppUpdateController::isCheckingForUpdateChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(AppUpdateController, bool, _isUpdateAvailable, false,
                                         &AppUpdateController::isUpdateAvailableChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(AppUpdateController, bool, _isUpdateMandatory, false,
                                         &AppUpdateController::isUpdateMandatoryChanged)
    Q_OBJECT_BINDABLE_PROPERTY(AppUpdateController, QString, _installedVersion,
                               &AppUpdateController::installedVersionChanged)

    bool _hasCheckedThisSession = false;
    bool _isDialogShowing = false;
};
