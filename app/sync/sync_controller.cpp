/*
 * Decides when the outbox is drained and the modules are refreshed, and works out the sync status
 * to show. Two paths reach the outbox: syncAllData drains it as the first step of a sync, and
 * onOutboxChanged drains it when the store reports a change, a retry falls due or a successful
 * request brings that retry forward. Both go through drainOutbox, which notes a database fault and
 * plans the next retry. The retry timer, _retryAttempt and _outboxHeld belong together and control
 * when onOutboxChanged may send. onInit connects the store and the connectivity monitor, so
 * changes there have no effect before it has run.
 */
#include "sync/sync_controller.h"

#include "app_services/menu_cache.h"
#include "core/models/response_model/menu/menu_response.h"
#include "core/utils/clock.h"
#include "platform/connectivity_monitor.h"
#include "platform/dev_log.h"
#include "platform/get.h"
#include "platform/guarded_zone.h"
#include "services/local_db_service/local_database_service.h"
#include "services/local_db_service/outbox_record.h"
#include "services/network/api_service.h"
#include "services/network/dio_client.h"
#include "services/network/http_client.h"
#include "services/storage_service/id_gen.h"
#include "services/storage_service/storage_service.h"
#include "sync/outbox_drain.h"
#include "sync/outbox_fields.h"
#include "sync/sync_failures.h"

#include <QTimer>
#include <qcorotimer.h>

namespace
{

LocalDatabaseService &db()
{
    return LocalDatabaseService::instance();
}

// The local date as "2026-3-7": year, month and day without padding.
QString todayKey()
{
    const QDate today = AppClock::now().date();
    return QStringLiteral("%1-%2-%3").arg(today.year()).arg(today.month()).arg(today.day());
}

// 5 s, 10 s, 20 s … up to 5 minutes.
std::chrono::milliseconds defaultRetryDelay(int attempt)
{
    constexpr std::chrono::milliseconds first{5000};
    constexpr std::chrono::milliseconds longest{5 * 60 * 1000};
    // Attempt 3 gives 5000 << 3 = 40000 ms; attempt 6 gives 320000 ms, which is cut to 300000. The
    // clamp also keeps a long series of failures from shifting the value out of range.
    return std::min(longest, std::chrono::milliseconds(first.count() << std::clamp(attempt, 0, 6)));
}

bool hasAccessToken()
{
    const auto token = StorageService().accessToken();
    // An empty stored token counts as signed out.
    return token && !token->isEmpty();
}

} // namespace

QString syncStatusText(SyncStatus status)
{
    // Indexed by the enum's numeric value, so the names must stay in the order in which SyncStatus
    // declares its values.
    static const char *const names[] = {"synced", "partiallySynced", "offline", "syncing"};
    return QStringLiteral("SyncStatus.") + QLatin1String(names[static_cast<int>(status)]);
}

SyncController::SyncController(QObject *parent) : SyncController(Options{}, parent) {}

// Options left empty fall back to the shared client, the registered monitor, a real sleep and
// defaultRetryDelay. The drain is built from *_client, so _client must be declared before _drain
// in the class, as members are initialised in that order.
SyncController::SyncController(Options options, QObject *parent)
    : QObject(parent), _client(options.client ? options.client : &DioClient::instance().dio()),
      _monitor(options.monitor ? options.monitor : Get::maybeFind<ConnectivityMonitor>()),
      _wait(options.wait ? std::move(options.wait)
                         : Wait([](std::chrono::milliseconds delay) { return QCoro::sleepFor(delay); })),
      _drain(new OutboxDrain(
          *_client, [this] { return isOnline(); }, [this] { return refreshOutboxCount(); }, this)),
      _retryDelay(options.retryDelay ? std::move(options.retryDelay) : defaultRetryDelay),
      _retryTimer(new QTimer(this))
{
    QPointer<SyncController> self(this);
    // Followed through the change signals rather than a binding: Qt 6.4 re-evaluates such a binding inside
    // the notification of the property that changed and may move the observers that notification is still
    // reading (a read of freed memory, as when the outbox count is set).
    for (auto changed : {&SyncController::statusChanged, &SyncController::isOnlineChanged,
                         &SyncController::backendReachedChanged, &SyncController::pendingOutboxCountChanged,
                         &SyncController::failedOutboxCountChanged, &SyncController::pendingModulesChanged,
                         &SyncController::localStoreFaultChanged})
        connect(this, changed, this, [this] { _shownStatus = computeShownStatus(); });
    // The signals report only later changes, so the first value is computed here.
    _shownStatus = computeShownStatus();
    connect(_client, &HttpClient::exchanged, this, [this](bool reached) { _backendReached = reached; });
    // A request that succeeds shows that the backend answers, so a planned retry need not wait for
    // its timer.
    connect(_client, &HttpClient::succeeded, this, &SyncController::retryOutboxNow);
    connect(_drain, &OutboxDrain::waitsForAnotherCopyChanged, this,
            [this](bool waits) { _waitsForAnotherCopy = waits; });
    _retryTimer->setSingleShot(true);
    connect(_retryTimer, &QTimer::timeout, this, [this] {
        // Released first, because onOutboxChanged returns without draining while the hold is set.
        _outboxHeld = false;
        onOutboxChanged();
    });
    auto api = std::make_shared<ApiService>(*_client);
    // MenuCache is a shared instance that can outlive the controller, so the callbacks use the
    // QPointer: once the controller is gone, isOnline answers false and onDownloaded does nothing.
    // The ApiService is kept alive by the copy of the shared pointer in fetchPage.
    MenuCache::instance().setSources({
        .fetchPage = [api](int page) { return api->getMenuList(page); },
        .isOnline = [self] { return self && self->isOnline(); },
        .onDownloaded =
            [self](int count) {
                if (self)
                    self->setModuleCount(QStringLiteral("menu"), count);
            },
    });
}

SyncController::~SyncController() = default;

// Takes the monitor's present state before following its changes, since the signal would not
// report a state that already holds. The loads are spawned and not awaited, and the first sync is
// put off until control returns to the event loop.
void SyncController::onInit()
{
    if (_monitor) {
        applyConnectivity(_monitor->currentKinds());
        connect(_monitor, &ConnectivityMonitor::changed, this, &SyncController::applyConnectivity);
    }
    // Whoever enqueues a write, the store tells: the drain wakes without the writer asking.
    connect(&db(), &LocalDatabaseService::outboxChanged, this, &SyncController::onOutboxChanged);
    GuardedZone::spawn(loadPendingModules());
    GuardedZone::spawn(refreshOutboxCount());
    loadSummary();
    QTimer::singleShot(0, this, &SyncController::onReady);
}

void SyncController::onReady()
{
    GuardedZone::spawn(syncAllData());
}

void SyncController::setStatus(SyncStatus status)
{
    // A running sync sets its own final status, so a report of partial success from outside must
    // not end the syncing display early.
    if (status == SyncStatus::partiallySynced && _status == SyncStatus::syncing)
        return;
    _status = status;
}

// The order of the tests is the precedence: a running sync hides being offline, and being offline
// hides waiting work. For example, online with a reachable backend and one failed record gives
// partiallySynced, but the same record without a connection gives offline.
SyncStatus SyncController::computeShownStatus()
{
    if (_status.value() == SyncStatus::syncing)
        return SyncStatus::syncing;
    if (!_isOnline.value() || !_backendReached.value())
        return SyncStatus::offline;
    const bool waiting = _pendingOutboxCount.value() > 0 || _failedOutboxCount.value() > 0 ||
                         !_pendingModules.value().isEmpty() ||
                         _localStoreFault.value() != LocalStoreFault::none;
    return waiting ? SyncStatus::partiallySynced : SyncStatus::synced;
}

// Called after each drain and when the connection is lost. With nothing pending or no connection
// it resets the whole retry state, so the next series begins at the shortest delay again.
void SyncController::scheduleOutboxRetry()
{
    if (!_isOnline || _pendingOutboxCount <= 0) {
        _retryAttempt = 0;
        _retryTimer->stop();
        _outboxHeld = false;
        return;
    }
    // A running timer is left alone, or frequent drains would keep pushing the retry back. The
    // attempt number grows only when a timer is really started, giving 5 s, then 10 s with the
    // default delays.
    if (!_retryTimer->isActive())
        _retryTimer->start(_retryDelay(_retryAttempt++));
}

void SyncController::retryOutboxNow()
{
    // Only a planned retry is brought forward, once: answers while no retry waits start nothing.
    if (!_retryTimer->isActive())
        return;
    // Stopping the timer before the drain matters: the drain's own successful requests come back
    // here, find no timer active and return.
    _retryTimer->stop();
    _retryAttempt = 0;
    _outboxHeld = false; // the wait it held for is over
    onOutboxChanged();
}

void SyncController::setModuleCount(const QString &module, int count)
{
    ModuleCounts counts = _moduleCounts;
    counts.insert(module, count);
    _moduleCounts = counts;
}

void SyncController::applyConnectivity(const QStringList &kinds)
{
    // An empty list counts as offline, as does one holding only "none"; "none" together with
    // another kind counts as online.
    const bool online =
        std::any_of(kinds.cbegin(), kinds.cend(), [](const QString &k) { return k != u"none"; });
    _isOnline = online;
    if (!online) {
        _status = SyncStatus::offline;
        scheduleOutboxRetry(); // stops the retries until the connection returns
        return;
    }
    // Only offline is replaced, so a sync that is still running keeps its syncing status.
    if (_status == SyncStatus::offline)
        _status = SyncStatus::synced;
    // With nothing waiting, a returning connection starts no sync.
    if (!_pendingModules.value().isEmpty() || _pendingOutboxCount > 0)
        GuardedZone::spawn(syncAllData());
}

// Runs one sync at a time. A call during a run leaves a request and returns at once, without
// waiting for that run; any number of such calls lead to one rerun, forced if at least one of them
// was.
QCoro::Task<void> SyncController::syncAllData(bool force)
{
    if (!hasAccessToken())
        co_return;
    if (!_isOnline) {
        _status = SyncStatus::offline;
        co_return;
    }
    if (_isSyncRunning) {
        _syncRerunRequested = true;
        // "Sync now" pressed during a run still gets its full refresh, so "Last synced" follows it.
        _forcedRerunRequested = _forcedRerunRequested || force;
        co_return;
    }
    QPointer<SyncController> self(this);
    // Set with no co_await since the test above, so no second call can slip in between on the same
    // thread.
    _isSyncRunning = true;
    try {
        co_await runSync(force);
    } catch (...) {
        devLog(QStringLiteral("Error during background sync: ") + failureText(std::current_exception()));
        if (self)
            _status = SyncStatus::offline;
    }
    if (!self)
        co_return;
    // Must be cleared before the rerun is spawned, or the new call would see a run in progress and
    // only leave another request.
    _isSyncRunning = false;
    if (_syncRerunRequested) {
        _syncRerunRequested = false;
        GuardedZone::spawn(syncAllData(std::exchange(_forcedRerunRequested, false)));
    }
}

QCoro::Task<void> SyncController::forceSyncAll()
{
    co_await syncAllData(true);
}

QCoro::Task<void> SyncController::runSync(bool force)
{
    QPointer<SyncController> self(this);
    _status = SyncStatus::syncing;
    // The outbox goes first, so the modules are refreshed after local changes have had their
    // chance to reach the backend. A failure of the drain is queued inside syncModuleResilient and
    // does not stop the refresh.
    co_await syncModuleResilient(QStringLiteral("outbox"), [this] { return drainOutbox(); });
    if (!self)
        co_return;
    const QString today = todayKey();
    StorageService storage;
    // Without force, the full refresh is skipped once today's date has been stored.
    if (force || storage.lastFullSyncDate() != today) {
        co_await refreshModules();
        if (!self)
            co_return;
        // The date is stored only when nothing is left pending, the outbox entry included;
        // otherwise the next sync on the same day refreshes the modules again.
        if (_pendingModules.value().isEmpty())
            storage.setLastFullSyncDate(today);
        saveSummary();
    }
    _status = _pendingModules.value().isEmpty() ? SyncStatus::synced : SyncStatus::partiallySynced;
}

QCoro::Task<void> SyncController::refreshModules()
{
    std::vector<QCoro::Task<void>> runs;
    // QCoro tasks start running when they are created, so the modules are refreshed side by side
    // and whenAllOf waits for them together.
    for (const SyncModule &module : _modules)
        runs.push_back(syncModuleResilient(module.name, module.action));
    co_await whenAllOf(std::move(runs));
}

// Tries the action up to three times and queues the module if it still fails, so the action's own
// exceptions do not reach the caller. The name and the action are taken by value because they must
// live in the coroutine while it is suspended.
QCoro::Task<void> SyncController::syncModuleResilient(QString name, std::function<QCoro::Task<void>()> action)
{
    QPointer<SyncController> self(this);
    static constexpr int attempts = 3;
    for (int attempt = 1; attempt <= attempts; ++attempt) {
        std::exception_ptr error;
        try {
            co_await action();
        } catch (...) {
            error = std::current_exception();
        }
        if (!self)
            co_return;
        if (!error) {
            // A success also clears the entry that an earlier failure left in the store and in
            // memory, which lets the shown status return to synced.
            co_await db().removeFromSyncQueue(name);
            if (self) {
                QStringList pending = _pendingModules;
                pending.removeAll(name);
                _pendingModules = pending;
            }
            co_return;
        }
        if (isLocalStoreFailure(error)) {
            // The backend did not fail: sending again at once would only repeat what it has already.
            devLog(QStringLiteral("💾 Module ") + name +
                   QStringLiteral(" stopped: the local database failed: ") + failureText(error));
            _localStoreFault = localStoreFaultOf(error);
            break;
        }
        if (attempt < attempts) {
            // Waits 2 s after the first failure and 4 s after the second; the third is followed by
            // queueing instead.
            const int seconds = 2 * attempt;
            devLog(QStringLiteral("🔄 Retrying ") + name + QStringLiteral(" in ") + QString::number(seconds) +
                   QStringLiteral("s (Attempt ") + QString::number(attempt) + QStringLiteral("/2)..."));
            co_await _wait(std::chrono::seconds(seconds));
            if (!self)
                co_return;
        } else {
            devLog(QStringLiteral("❌ Module ") + name +
                   QStringLiteral(" failed after 2 retries. Queuing for later."));
        }
    }
    // Reached only after a failure, either of the last attempt or of the local database.
    co_await queueModule(name);
}

QCoro::Task<void> SyncController::queueModule(QString name)
{
    QPointer<SyncController> self(this);
    try {
        co_await db().addToSyncQueue(name);
    } catch (...) {
        // Kept in memory for this run: the next start finds the module by the day's refresh date.
        devLog(QStringLiteral("💾 Module ") + name + QStringLiteral(" not queued: ") +
               failureText(std::current_exception()));
    }
    // The module may already be listed from an earlier failure; a name is kept once.
    if (self && !_pendingModules.value().contains(name)) {
        QStringList pending = _pendingModules;
        pending.append(name);
        _pendingModules = pending;
    }
}

QCoro::Task<void> SyncController::loadPendingModules()
{
    QPointer<SyncController> self(this);
    const QStringList queued = co_await db().getSyncQueue();
    if (self)
        _pendingModules = queued;
}

// Reads what saveSummary wrote, field by field: a missing field or one of another kind leaves its
// property as it was, a date that cannot be parsed becomes none, and a count that is not a number
// becomes 0.
void SyncController::loadSummary()
{
    const auto summary = StorageService().syncSummary();
    if (!summary || !summary->is_object())
        return;
    if (const auto at = summary->find("at"); at != summary->end() && at->is_string()) {
        const QDateTime parsed =
            QDateTime::fromString(QString::fromStdString(at->get<std::string>()), Qt::ISODateWithMs);
        _lastSyncAt = parsed.isValid() ? std::optional<QDateTime>(parsed) : std::nullopt;
    }
    if (const auto counts = summary->find("counts"); counts != summary->end() && counts->is_object()) {
        ModuleCounts loaded;
        for (const auto &[key, value] : counts->items())
            loaded.insert(QString::fromStdString(key), value.is_number() ? value.get<int>() : 0);
        _moduleCounts = loaded;
    }
}

void SyncController::saveSummary()
{
    const QDateTime now = AppClock::now();
    _lastSyncAt = now;
    Json counts = Json::object();
    const ModuleCounts moduleCounts = _moduleCounts;
    for (auto it = moduleCounts.cbegin(); it != moduleCounts.cend(); ++it)
        counts[it.key().toStdString()] = it.value();
    // The time carries no zone suffix, so loadSummary's ISODateWithMs parse takes it as local
    // time. The keys must match the ones read there.
    StorageService().setSyncSummary(Json{
        {"at", now.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")).toStdString()}, {"counts", counts}});
}

// Failures with no answer from the backend end a pass without an exception, so they are retried
// through the timer planned here, not by the attempts in syncModuleResilient. A failure that does
// arrive is passed on only after the fault and the retry have been dealt with.
QCoro::Task<void> SyncController::drainOutbox()
{
    QPointer<SyncController> self(this);
    std::exception_ptr error;
    try {
        co_await _drain->drain();
    } catch (...) {
        error = std::current_exception();
    }
    if (self) {
        const LocalStoreFault storeFault = localStoreFaultOf(error);
        // The drain's own failure takes precedence; a missing lock file is shown only when the
        // drain reported no storage fault.
        _localStoreFault =
            storeFault != LocalStoreFault::none ? storeFault : localStoreFaultOf(_drain->lockFault());
        // A completed pass has already run refreshOutboxCount as its callback, so the decision
        // rests on the records still left.
        scheduleOutboxRetry();
    }
    if (error)
        std::rethrow_exception(error);
}

QCoro::Task<void> SyncController::refreshOutboxCount()
{
    QPointer<SyncController> self(this);
    const OutboxStatusMap byClient = co_await db().getOutboxStatusByClient();
    // The store hands out the map it keeps: the same map again means nothing changed.
    if (!self || byClient.isSharedWith(_outboxStatusByClient.value()))
        co_return;
    // Set without comparing every entry with the old map's: it changed.
    _outboxStatusByClient.setValueBypassingBindings(byClient);
    _outboxStatusByClient.notify();
    _pendingOutboxCount = static_cast<int>(std::count(byClient.cbegin(), byClient.cend(), u"pending"));
    _failedOutboxCount = static_cast<int>(std::count(byClient.cbegin(), byClient.cend(), u"failed"));
}

// Only stores the request. The store's outboxChanged signal then starts the drain, so the caller
// need not ask for one.
QCoro::Task<void> SyncController::enqueueHttp(QString entity, QString method, QString path,
                                              std::optional<Json> body, std::optional<QString> dependsOn)
{
    const OutboxId id = IdGen::next();
    Json payload = {{"method", method.toStdString()}, {"path", path.toStdString()}};
    // The key is left out when there is no body, which keeps that case apart from a body that is
    // JSON null.
    if (body)
        payload["body"] = *body;
    co_await db().enqueueOutbox(
        makeOutboxRecord(id, QLatin1String(OutboxType::http), entity, payload, dependsOn));
}

// Keeps changes in the store from starting a drain until the retry timer fires or a successful
// request brings it forward. The timer is started along with the hold, as otherwise nothing might
// end it. A sync calls drainOutbox directly and is not held back.
void SyncController::holdOutboxUntilRetry()
{
    _outboxHeld = true;
    if (!_retryTimer->isActive())
        _retryTimer->start(_retryDelay(_retryAttempt++));
}

void SyncController::onOutboxChanged()
{
    // The counters are refreshed even when offline or held, so a new record shows up although it
    // is not sent yet.
    GuardedZone::spawn(refreshOutboxCount());
    if (!_isOnline || _outboxHeld)
        return;
    // The lambda captures nothing and takes the controller as a parameter: parameters are stored
    // with the coroutine, while captures would be gone with the lambda object once this function
    // returns.
    auto drain = [](QPointer<SyncController> self) -> QCoro::Task<void> {
        try {
            if (self)
                co_await self->drainOutbox();
        } catch (...) {
            devLog(QStringLiteral("Outbox drain error: ") + failureText(std::current_exception()));
        }
    };
    GuardedZone::spawn(drain(this));
}

QCoro::Task<bool> SyncController::hasWaitingWritesFor(QString orderId)
{
    // Needed because outboxText reads a missing field as empty: an empty orderId would match each
    // record that has no dependsOn.
    if (orderId.isEmpty())
        co_return false;
    const QList<Json> pending = co_await db().getPendingOutbox();
    co_return std::any_of(pending.cbegin(), pending.cend(), [&orderId](const Json &record) {
        if (outboxText(record, "clientId") == orderId || outboxText(record, "dependsOn") == orderId)
            return true;
        // A status change names its order in the payload, so neither of the tests above need find
        // it.
        return outboxText(record, "type") == QLatin1String(OutboxType::orderStatus) &&
               outboxText(outboxPayload(record), "orderId") == orderId;
    });
}

// The hold is lifted before onOutboxChanged, which would otherwise refresh the counters without
// sending.
QCoro::Task<void> SyncController::retryFailedOutbox(QString clientId)
{
    QPointer<SyncController> self(this);
    co_await db().retryOutbox(clientId);
    if (!self)
        co_return;
    _outboxHeld = false; // asked for now
    onOutboxChanged();
}

// Refreshes the counters itself but asks for no drain.
QCoro::Task<void> SyncController::voidOutboxOp(QString clientId)
{
    QPointer<SyncController> self(this);
    co_await db().voidOutbox(clientId);
    if (self)
        co_await refreshOutboxCount();
}

// Not a coroutine itself: it hands MenuCache's task to the caller, who awaits it.
QCoro::Task<void> SyncController::refreshCompleteMenu()
{
    return MenuCache::instance().refreshCompleteMenu();
}
