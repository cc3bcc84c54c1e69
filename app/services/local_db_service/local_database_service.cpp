/*
 * Gives the program asynchronous access to the local database engine. The data methods wrap an
 * engine call in a lambda and hand it to apply, which runs one operation at a time in call order
 * and repeats it while another program holds the lock. Methods that add outbox records emit
 * outboxChanged after the write has succeeded. Successful operations restart a timer whose timeout
 * starts a checkpoint, and the generation number changes on open and clearAll so that copies read
 * earlier can be told apart.
 */
#include "services/local_db_service/local_database_service.h"

#include "core/models/json_read.h"
#include "platform/clean_exit.h"
#include "platform/cross_process_lock.h"
#include "platform/dev_log.h"
#include "platform/get.h"
#include "platform/guarded_zone.h"
#include "services/local_db_service/local_db_engine.h"
#include "services/local_db_service/local_db_errors.h"

#include <QDeadlineTimer>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>
#include <atomic>
#include <qcorotimer.h>

namespace
{

// Between two tries at a lock held by another program: short, as such locks last milliseconds.
constexpr std::chrono::milliseconds kLockRetryPause{20};
// No operation for this long is a quiet moment to fold the log into the main file.
constexpr std::chrono::milliseconds kQuietMoment{2000};

std::int64_t nowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

// Gives the text a stock record is stored under. A number becomes its JSON text, so the ids 42 and
// "42" name the same record; a missing id or one of another type throws.
QString requiredId(const Json &record)
{
    const auto it = record.find("id");
    if (it == record.end() || !(it->is_string() || it->is_number()))
        throw std::invalid_argument("a stock record needs an id");
    return it->is_string() ? QString::fromStdString(it->get<std::string>())
                           : QString::fromStdString(it->dump());
}

} // namespace

// Runs `work` on the engine and gives back its result. A busy database leads to a pause and
// another try until _lockWait is over, then to LocalDatabaseLocked; other errors go to the caller
// at once. Since `work` may run several times, it must not move from what it captures or have
// effects outside the engine that cannot be repeated.
template <class Work> QCoro::Task<std::invoke_result_t<Work &>> LocalDatabaseService::apply(Work work)
{
    // Operations keep their call order: one that waits for a lock holds up the ones called after it.
    const auto turn = co_await _turn.acquire();
    QPointer<LocalDatabaseService> self(this);
    // Starts after the turn is acquired, so time spent queueing behind other operations does not
    // count. It is checked only after a busy try, so `work` runs at least once even with a wait of
    // zero.
    const QDeadlineTimer deadline(_lockWait);
    for (;;) {
        try {
            // A void result cannot be stored in a variable, so such work needs a branch of its
            // own.
            if constexpr (std::is_void_v<std::invoke_result_t<Work &>>) {
                work();
                reportKeptDamagedFile();
                noteActivity();
                co_return;
            } else {
                auto result = work();
                reportKeptDamagedFile();
                noteActivity();
                co_return result;
            }
        } catch (const SqliteBusy &) {
            // Nothing was changed; the engine's operations can be run again as a whole.
            if (deadline.hasExpired())
                throw LocalDatabaseLocked();
        } catch (const SqliteError &) {
            // The engine may have put a damaged file aside even though the operation then failed,
            // so listeners are told before the error goes on.
            reportKeptDamagedFile();
            throw;
        }
        // The event loop runs during this pause and the service may be deleted meanwhile, hence
        // the check of `self` before the members are used again.
        co_await QCoro::sleepFor(kLockRetryPause);
        if (!self)
            throw SqliteError("the local database was closed");
    }
}

void LocalDatabaseService::reportKeptDamagedFile()
{
    if (auto recovery = _engine->takeRecovery()) {
        // Stored before the signal goes out, so the field is already set while the listeners run.
        _recovery = recovery;
        Q_EMIT damagedFileKept(*recovery);
    }
}

void LocalDatabaseService::recoveryTold()
{
    _engine->recoveryTold();
}

void LocalDatabaseService::noteActivity()
{
    // Starting a running timer begins its interval again, so operations less than 2000 ms apart
    // keep putting the timeout off.
    _quiet->start();
}

QCoro::Task<void> LocalDatabaseService::checkpoint()
{
    // Goes through apply like the other operations, so it waits its turn instead of running
    // between the tries of one that is waiting for a lock.
    co_await apply([&] { _engine->checkpoint(); });
}

// Closes the engine when the program exits. It calls the engine directly because apply may have to
// wait, and that needs an event loop that goes on running.
void LocalDatabaseService::closeNow()
{
    // Stopped first, so that a pending timeout does not start a checkpoint on the closed engine.
    _quiet->stop();
    _engine->close();
}

LocalDatabaseService &LocalDatabaseService::instance()
{
    return *Get::findOrPut<LocalDatabaseService>([] { return new LocalDatabaseService; }, true);
}

QString LocalDatabaseService::defaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
           QStringLiteral("/tunzo_local.db");
}

namespace
{

// Generations are unique across instances, so a new database never matches a copy read from an old one.
quint64 nextGeneration()
{
    // Atomic, so services made on different threads get different numbers too. The first number is
    // 1; 0 is not handed out.
    static std::atomic<quint64> last{0};
    return ++last;
}

} // namespace

// Members are initialised in the order the class declares them, so _filePath has to be declared
// before _engine, which is built from it. The parameter itself is already moved from by then.
LocalDatabaseService::LocalDatabaseService(QString filePath, QObject *parent)
    : QObject(parent), _filePath(std::move(filePath)), _engine(std::make_unique<LocalDbEngine>(_filePath)),
      _generation(nextGeneration()), _quiet(new QTimer(this))
{
    _quiet->setSingleShot(true);
    _quiet->setInterval(kQuietMoment);
    connect(_quiet, &QTimer::timeout, this, [this] {
        // The service comes in as a parameter because a coroutine keeps its parameters in its own
        // frame, while a lambda's captures would die with the lambda when this slot returns.
        auto folding = [](QPointer<LocalDatabaseService> self) -> QCoro::Task<void> {
            try {
                if (self)
                    co_await self->checkpoint();
            } catch (const std::exception &error) {
                // A failure is only logged, as nobody awaits this task; the next successful
                // operation starts the timer again and so leads to another try.
                devLog(QStringLiteral("💾 Local database not checkpointed: ") +
                       QString::fromUtf8(error.what()));
            }
        };
        GuardedZone::spawn(folding(this));
    });
    connect(&CleanExit::instance(), &CleanExit::exiting, this, &LocalDatabaseService::closeNow);
}

// Defaulted here, where LocalDbEngine is a complete type, as the unique_ptr needs that to delete
// it.
LocalDatabaseService::~LocalDatabaseService() = default;

QCoro::Task<void> LocalDatabaseService::open()
{
    // Taken before the wait for a turn, so the number has changed even when opening fails.
    _generation = nextGeneration();
    co_await apply([&] { _engine->open(); });
}

QCoro::Task<std::unique_ptr<CrossProcessLock>>
LocalDatabaseService::lockOutboxDrain(std::function<void()> whileHeldElsewhere)
{
    // The lock file lies beside the database, with ".drain.lock" added to its name. This does not
    // go through apply, so waiting for the lock does not hold up database operations.
    auto acquiring =
        CrossProcessLock::acquire(_filePath + QStringLiteral(".drain.lock"), std::move(whileHeldElsewhere));
    co_return co_await std::move(acquiring);
}

QCoro::Task<void> LocalDatabaseService::save(CacheKey key, Json record)
{
    // The lambda captures by reference: `key` and `record` are by-value parameters and live in
    // this coroutine's frame until apply is done, retries included. The other methods rely on the
    // same, so their parameters must not become references.
    co_await apply([&] { _engine->put(key.store, key.key, record); });
}

QCoro::Task<std::optional<Json>> LocalDatabaseService::get(CacheKey key)
{
    co_return co_await apply([&] { return _engine->get(key.store, key.key); });
}

QCoro::Task<void> LocalDatabaseService::saveCompleteMenu(Json record, std::optional<QDateTime> savedAt)
{
    // The time is stored inside the record itself, where getCompleteMenu finds it, and is fixed
    // before any wait for a turn.
    record["_savedAt"] = savedAt ? savedAt->toMSecsSinceEpoch() : nowMs();
    co_await apply(
        [&] { _engine->put(CacheKey::completeMenu().store, CacheKey::completeMenu().key, record); });
}

QCoro::Task<std::optional<CompleteMenu>> LocalDatabaseService::getCompleteMenu()
{
    std::optional<Json> stored = co_await apply(
        [&] { return _engine->get(CacheKey::completeMenu().store, CacheKey::completeMenu().key); });
    if (!stored)
        co_return std::nullopt;
    // Stays 0 when the record has no usable time, which makes the menu look saved in 1970 and thus
    // very old.
    std::int64_t savedAt = 0;
    if (const auto it = stored->find("_savedAt"); it != stored->end() && it->is_number())
        savedAt =
            it->is_number_integer() ? it->get<std::int64_t>() : static_cast<std::int64_t>(it->get<double>());
    // `it` points into the stored record, so the time has to be read before the record is moved
    // out.
    co_return CompleteMenu{std::move(*stored), QDateTime::fromMSecsSinceEpoch(savedAt)};
}

QCoro::Task<void> LocalDatabaseService::addToSyncQueue(QString module)
{
    const Json entry = {{"module", module.toStdString()},
                        {"timestamp", json_rules::isoDateTimeText(QDateTime::currentDateTime())}};
    // The module name is the record key, which lets getSyncQueue list the modules from the keys
    // alone.
    co_await apply([&] { _engine->put(LocalStore::syncQueue, module, entry); });
}

QCoro::Task<void> LocalDatabaseService::removeFromSyncQueue(QString module)
{
    co_await apply([&] { _engine->remove(LocalStore::syncQueue, module); });
}

QCoro::Task<QStringList> LocalDatabaseService::getSyncQueue()
{
    co_return co_await apply([&] { return _engine->keys(LocalStore::syncQueue); });
}

QCoro::Task<void> LocalDatabaseService::putStockItem(Json item)
{
    // requiredId runs before put is entered, so a record without an id throws
    // std::invalid_argument to the caller and nothing is written.
    co_await apply([&] { _engine->put(LocalStore::stockItems, requiredId(item), item); });
}

QCoro::Task<std::optional<Json>> LocalDatabaseService::getStockItem(QString id)
{
    co_return co_await apply([&] { return _engine->get(LocalStore::stockItems, id); });
}

QCoro::Task<QList<Json>> LocalDatabaseService::getStockItems()
{
    co_return co_await apply([&] { return _engine->values(LocalStore::stockItems); });
}

QCoro::Task<void> LocalDatabaseService::deleteStockItem(QString id)
{
    co_await apply([&] { _engine->remove(LocalStore::stockItems, id); });
}

QCoro::Task<void> LocalDatabaseService::putStockTxn(Json txn)
{
    co_await apply([&] { _engine->put(LocalStore::stockTxns, requiredId(txn), txn); });
}

QCoro::Task<std::optional<Json>> LocalDatabaseService::getStockTxn(QString id)
{
    co_return co_await apply([&] { return _engine->get(LocalStore::stockTxns, id); });
}

QCoro::Task<QList<Json>> LocalDatabaseService::getStockTxns()
{
    // This limit and the one in pruneStockTxns are separate literals; changing one leaves the
    // other as it was.
    co_return co_await apply([&] { return _engine->newestStockTxns(500); });
}

QCoro::Task<QList<Json>> LocalDatabaseService::getUnsyncedStockTxns()
{
    co_return co_await apply([&] { return _engine->unsyncedStockTxns(); });
}

QCoro::Task<void> LocalDatabaseService::pruneStockTxns()
{
    co_await apply([&] { _engine->pruneStockTxns(500); });
}

// Hands the item, its optional transaction and the outbox record to the engine in one call, so no
// other operation of this service comes between them.
QCoro::Task<void> LocalDatabaseService::saveStockChange(Json item, std::optional<Json> txn, Json outboxRecord)
{
    // Both ids are checked before queueing, so a bad record fails without waiting for a turn or
    // writing anything.
    const QString itemId = requiredId(item);
    const std::optional<QString> txnId = txn ? std::optional(requiredId(*txn)) : std::nullopt;
    QPointer<LocalDatabaseService> self(this);
    co_await apply(
        [&] { _engine->saveStockChange(itemId, item, txnId, txn.value_or(Json()), outboxRecord); });
    // The service may have been deleted during the wait, so the signal needs this check. A failed
    // write throws above and emits nothing.
    if (self)
        Q_EMIT outboxChanged();
}

QCoro::Task<void> LocalDatabaseService::enqueueOutbox(Json record)
{
    QPointer<LocalDatabaseService> self(this);
    co_await apply([&] { _engine->enqueueOutbox(record); });
    if (self)
        Q_EMIT outboxChanged();
}

QCoro::Task<void> LocalDatabaseService::enqueueBill(Json record, Json provisionalOrder)
{
    QPointer<LocalDatabaseService> self(this);
    // The record and its provisional order go in with one call, so they share a turn and are
    // retried together.
    co_await apply([&] { _engine->enqueueBill(record, provisionalOrder); });
    if (self)
        Q_EMIT outboxChanged();
}

QCoro::Task<BillNumbers> LocalDatabaseService::commitNumberedBill(BillNumbers floors,
                                                                  std::function<BillRows(BillNumbers)> build)
{
    QPointer<LocalDatabaseService> self(this);
    // `build` is handed over again on each try at a busy database, so it must bear being called
    // more than once and work from the numbers it is given.
    const BillNumbers taken = co_await apply([&] { return _engine->commitNumberedBill(floors, build); });
    if (self)
        Q_EMIT outboxChanged();
    co_return taken;
}

QCoro::Task<std::int64_t> LocalDatabaseService::keptInvoiceSeq()
{
    co_return co_await apply([&] { return _engine->keptInvoiceSeq(); });
}

QCoro::Task<void> LocalDatabaseService::raiseKeptInvoiceSeq(std::int64_t number)
{
    co_await apply([&] { _engine->raiseKeptInvoiceSeq(number); });
}

QCoro::Task<QList<Json>> LocalDatabaseService::getPendingOutbox()
{
    co_return co_await apply([&] { return _engine->pendingOutbox(); });
}

QCoro::Task<QMap<QString, QString>> LocalDatabaseService::getOutboxStatusByClient()
{
    co_return co_await apply([&] { return _engine->outboxStatusByClient(); });
}

QCoro::Task<std::optional<Json>> LocalDatabaseService::getOutboxRecord(QString clientId)
{
    co_return co_await apply([&] { return _engine->get(LocalStore::outbox, clientId); });
}

QCoro::Task<void> LocalDatabaseService::updateOutbox(QString clientId, QString status, OutboxUpdate update)
{
    // Emits no outboxChanged, unlike the methods that add records, so listeners of that signal do
    // not hear of a new status.
    co_await apply([&] { _engine->updateOutbox(clientId, status, update); });
}

QCoro::Task<void> LocalDatabaseService::retryOutbox(QString clientId)
{
    co_await apply([&] {
        // The status and the retry count of 0 travel in one update, so the record starts its new
        // tries with a fresh count.
        _engine->updateOutbox(
            clientId, QString::fromLatin1(OutboxStatus::pending),
            OutboxUpdate{.retryCount = 0, .serverId = std::nullopt, .lastError = std::nullopt});
    });
}

QCoro::Task<void> LocalDatabaseService::voidOutbox(QString clientId)
{
    co_await apply([&] { _engine->voidOutbox(clientId); });
}

QCoro::Task<void> LocalDatabaseService::putIdMap(QString clientId, QString serverId)
{
    // The clock is read inside the work, so after a wait for the lock the time is that of the
    // successful try.
    co_await apply([&] { _engine->putIdMap(clientId, serverId, nowMs()); });
}

QCoro::Task<std::optional<QString>> LocalDatabaseService::getServerId(QString clientId)
{
    co_return co_await apply([&] { return _engine->serverId(clientId); });
}

QCoro::Task<void> LocalDatabaseService::saveProvisionalOrder(QString clientId, Json order)
{
    // Stored under the client id, the same kind of key getOutboxRecord uses, so a bill's order and
    // its outbox record can be matched.
    co_await apply([&] { _engine->put(LocalStore::provisionalOrders, clientId, order); });
}

QCoro::Task<QList<Json>> LocalDatabaseService::getProvisionalOrders()
{
    co_return co_await apply([&] { return _engine->values(LocalStore::provisionalOrders); });
}

QCoro::Task<WaitingBillChanges> LocalDatabaseService::getWaitingBills(QHash<QString, std::int64_t> known)
{
    co_return co_await apply([&] { return _engine->waitingBills(known); });
}

QCoro::Task<WaitingBillChanges> LocalDatabaseService::getWaitingBillChanges(std::uint64_t since)
{
    // Needs only the stamp of the reader's last answer, where getWaitingBills takes a map of
    // everything the reader already holds.
    co_return co_await apply([&] { return _engine->waitingBillChanges(since); });
}

QCoro::Task<void> LocalDatabaseService::removeProvisionalOrder(QString clientId)
{
    co_await apply([&] { _engine->remove(LocalStore::provisionalOrders, clientId); });
}

QCoro::Task<void> LocalDatabaseService::pruneOutbox()
{
    co_await apply([&] { _engine->pruneOutbox(nowMs()); });
}

QCoro::Task<OutboxOwner> LocalDatabaseService::outboxOwner()
{
    co_return co_await apply([&] { return _engine->owner(); });
}

QCoro::Task<void> LocalDatabaseService::clearAll()
{
    // Changes before the rows are cleared, so copies read earlier no longer match even if clearing
    // fails.
    _generation = nextGeneration();
    co_await apply([&] { _engine->clearAll(); });
}
