#pragma once
// The one place that knows whether the program is online and how fresh the local copy is. It watches the
// connectivity monitor, keeps the app-wide SyncStatus, drains the outbox whenever work waits and a
// connection is there, and once a day (or on demand) refreshes ten data modules into the local database,
// retrying each module and queueing those that still fail for the next run. A failure of the local database
// is not retried at once: the module is queued and `localStoreWritable` tells the user.
//
// Registered first and permanently by the root binding, which also gives it the modules to refresh:
//   Get::put(new SyncController, true);            // onInit reads the monitor, the queue and the summary
//   Get::find<SyncController>()->setModules(modules);
//   co_await Get::find<SyncController>()->syncAllData();

#include "core/models/json_value.h"
#include "sync/local_store_fault.h"
#include "sync/sync_modules.h"

#include <QDateTime>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QProperty>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <optional>
#include <qcorotask.h>

class ConnectivityMonitor;
class HttpClient;
class OutboxDrain;
class QTimer;

enum class SyncStatus { synced, partiallySynced, offline, syncing };

// "SyncStatus.synced", ...
QString syncStatusText(SyncStatus status);

using ModuleCounts = QMap<QString, int>;
using OutboxStatusMap = QMap<QString, QString>;

class SyncController : public QObject
{
    Q_OBJECT

public:
    using Wait = std::function<QCoro::Task<void>(std::chrono::milliseconds)>;
    struct Options {
        HttpClient *client = nullptr;           // the shared REST client when none
        ConnectivityMonitor *monitor = nullptr; // the registered monitor when none
        Wait wait;                              // the retry waits; a real timer when none
        // The pause before the n-th automatic retry (n from 0) of outbox records still waiting while online;
        // 5 s doubling up to 5 min when none.
        std::function<std::chrono::milliseconds(int)> retryDelay;
    };

    explicit SyncController(QObject *parent = nullptr);
    explicit SyncController(Options options, QObject *parent = nullptr);
    ~SyncController() override;

    void onInit();
    void onReady();

    SyncStatus status() const { return _status; }
    // Ignores partiallySynced while syncing, so a cached copy shown during a run keeps "syncing" visible.
    void setStatus(SyncStatus status);
    QBindable<SyncStatus> bindableStatus() { return &_status; }

    // What the sync icon and its sheet show, both the same: syncing while a run or read is under way;
    // offline while there is no network or the last exchange did not reach the backend; partially synced
    // while outbox records wait or failed, modules wait for their refresh or the local database cannot be
    // written; synced otherwise. Screens' own reports (setStatus) never hide waiting records.
    SyncStatus shownStatus() const { return _shownStatus; }
    QBindable<SyncStatus> bindableShownStatus() { return &_shownStatus; }

    // False after an exchange that did not reach the backend (no answer, a gateway's error, a page that is
    // no answer of the API); true again after the next answer of the backend.
    bool backendReached() const { return _backendReached; }
    QBindable<bool> bindableBackendReached() { return &_backendReached; }

    bool isOnline() const { return _isOnline; }
    QBindable<bool> bindableIsOnline() { return &_isOnline; }

    QStringList pendingModules() const { return _pendingModules; }
    QBindable<QStringList> bindablePendingModules() { return &_pendingModules; }

    int pendingOutboxCount() const { return _pendingOutboxCount; }
    QBindable<int> bindablePendingOutboxCount() { return &_pendingOutboxCount; }

    int failedOutboxCount() const { return _failedOutboxCount; }
    QBindable<int> bindableFailedOutboxCount() { return &_failedOutboxCount; }

    OutboxStatusMap outboxStatusByClient() const { return _outboxStatusByClient; }
    QBindable<OutboxStatusMap> bindableOutboxStatusByClient() { return &_outboxStatusByClient; }

    ModuleCounts moduleCounts() const { return _moduleCounts; }
    QBindable<ModuleCounts> bindableModuleCounts() { return &_moduleCounts; }

    std::optional<QDateTime> lastSyncAt() const { return _lastSyncAt; }
    QBindable<std::optional<QDateTime>> bindableLastSyncAt() { return &_lastSyncAt; }

    // Set once the local database failed a write (locked, read-only, full) or the drain could not make its
    // lock file; none again after a drain that stored everything.
    LocalStoreFault localStoreFault() const { return _localStoreFault; }
    QBindable<LocalStoreFault> bindableLocalStoreFault() { return &_localStoreFault; }
    bool localStoreWritable() const { return _localStoreFault.value() == LocalStoreFault::none; }

    // True while the outbox waits for another copy of the program on this database to end its sending.
    bool waitsForAnotherCopy() const { return _waitsForAnotherCopy; }
    QBindable<bool> bindableWaitsForAnotherCopy() { return &_waitsForAnotherCopy; }

    // The modules a full refresh runs, in the order they are started.
    void setModules(std::vector<SyncModule> modules) { _modules = std::move(modules); }

    // A connectivity report: online when any kind is other than "none".
    void applyConnectivity(const QStringList &kinds);

    // One synchronisation run; a call during a run only asks for one more run afterwards.
    QCoro::Task<void> syncAllData(bool force = false);
    QCoro::Task<void> forceSyncAll();

    // The outbox.
    QCoro::Task<void> drainOutbox();
    QCoro::Task<void> refreshOutboxCount();
    QCoro::Task<void> enqueueHttp(QString entity, QString method, QString path, std::optional<Json> body = {},
                                  std::optional<QString> dependsOn = {});
    void onOutboxChanged();
    // The backend has just failed a write (a server error, no answer) that its sender now queues: the outbox
    // sends again at its next retry, not at once when the write is stored.
    void holdOutboxUntilRetry();
    // True while the outbox holds writes for the order that have not reached the backend: the counter bill
    // that created it here, or status changes queued for it. A new change of the order goes behind them
    // (into the outbox), never around them, so the backend ends with the newest.
    QCoro::Task<bool> hasWaitingWritesFor(QString orderId);
    QCoro::Task<void> retryFailedOutbox(QString clientId);
    QCoro::Task<void> voidOutboxOp(QString clientId);

    // The complete menu's download (one at a time).
    QCoro::Task<void> refreshCompleteMenu();

    // The REST client the modules and the drain use.
    HttpClient &client() const { return *_client; }
    void setModuleCount(const QString &module, int count);

Q_SIGNALS:
    void statusChanged();
    void shownStatusChanged();
    void backendReachedChanged();
    void isOnlineChanged();
    void pendingModulesChanged();
    void pendingOutboxCountChanged();
    void failedOutboxCountChanged();
    void outboxStatusByClientChanged();
    void moduleCountsChanged();
    void lastSyncAtChanged();
    void localStoreFaultChanged();
    void waitsForAnotherCopyChanged();

private:
    QCoro::Task<void> runSync(bool force);
    QCoro::Task<void> refreshModules();
    // Up to three attempts, 2 s and 4 s apart; a module that still fails is queued for the next run. A
    // failure of the local database queues it at once.
    QCoro::Task<void> syncModuleResilient(QString name, std::function<QCoro::Task<void>()> action);
    // Puts the module in the "sync_queue" store and in pendingModules.
    QCoro::Task<void> queueModule(QString name);
    QCoro::Task<void> loadPendingModules();
    void loadSummary();
    void saveSummary();
    SyncStatus computeShownStatus();
    // While online with outbox records waiting, the drain runs again on its own after a growing pause
    // (retryDelay); nothing is scheduled offline or once nothing waits.
    void scheduleOutboxRetry();
    // A request was answered with success: records waiting for their retry go now, as the backend is up.
    void retryOutboxNow();

    HttpClient *_client;
    QPointer<ConnectivityMonitor> _monitor;
    Wait _wait;
    OutboxDrain *_drain;
    std::vector<SyncModule> _modules;
    bool _isSyncRunning = false;
    bool _syncRerunRequested = false;
    bool _forcedRerunRequested = false;
    std::function<std::chrono::milliseconds(int)> _retryDelay;
    QTimer *_retryTimer;
    int _retryAttempt = 0;
    bool _outboxHeld = false; // a stored write wakes no drain until the retry timer fires

    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(SyncController, SyncStatus, _status, SyncStatus::synced,
                                         &SyncController::statusChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(SyncController, bool, _isOnline, true,
                                         &SyncController::isOnlineChanged)
    Q_OBJECT_BINDABLE_PROPERTY(SyncController, QStringList, _pendingModules,
                               &SyncController::pendingModulesChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(SyncController, int, _pendingOutboxCount, 0,
                                         &SyncController::pendingOutboxCountChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(SyncController, int, _failedOutboxCount, 0,
                                         &SyncController::failedOutboxCountChanged)
    Q_OBJECT_BINDABLE_PROPERTY(SyncController, OutboxStatusMap, _outboxStatusByClient,
                               &SyncController::outboxStatusByClientChanged)
    Q_OBJECT_BINDABLE_PROPERTY(SyncController, ModuleCounts, _moduleCounts,
                               &SyncController::moduleCountsChanged)
    Q_OBJECT_BINDABLE_PROPERTY(SyncController, std::optional<QDateTime>, _lastSyncAt,
                               &SyncController::lastSyncAtChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(SyncController, LocalStoreFault, _localStoreFault,
                                         LocalStoreFault::none, &SyncController::localStoreFaultChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(SyncController, bool, _waitsForAnotherCopy, false,
                                         &SyncController::waitsForAnotherCopyChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(SyncController, bool, _backendReached, true,
                                         &SyncController::backendReachedChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(SyncController, SyncStatus, _shownStatus, SyncStatus::synced,
                                         &SyncController::shownStatusChanged)
};
