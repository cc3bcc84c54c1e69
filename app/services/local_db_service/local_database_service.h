#pragma once
// The local document database: one SQLite file "tunzo_local.db" in the user's documents folder with eight
// stores (LocalStore). One process-wide instance, reached through instance(). Every operation returns a task
// that completes once the database has applied it; operations are applied in the order they are called.
//
//   auto &db = LocalDatabaseService::instance();
//   co_await db.saveTables(response.toJson());
//   std::optional<Json> cached = co_await db.getTables();
//
// The work runs on the UI thread and completes at once unless another program holds the file's lock: then
// the operation (and every one called after it) waits on the event loop, never blocking it, and tries again
// until lockWait() has passed; after that it fails with LocalDatabaseLocked, having changed nothing.
//
// Failures of the database arrive as exceptions (SqliteError, OutboxRecordError) at the co_await.
// A damaged file found at the opening is kept aside and replaced by a fresh one that receives what can be
// read of its unsent writes; damagedFileKept tells where it went and how many writes were saved.
//
// Two seconds after the last operation (a quiet moment) and when the application quits, the write-ahead log
// is folded into the main file, so the log never grows into the only copy of many writes.

#include "core/models/json_value.h"
#include "core/utils/async_lock.h"
#include "services/local_db_service/cache_key.h"
#include "services/local_db_service/local_db_salvage.h"
#include "services/local_db_service/outbox_record.h"

#include <QDateTime>
#include <QHash>
#include <QList>

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <qcorotask.h>
#include <type_traits>

class CrossProcessLock;
class LocalDbEngine;
class QTimer;

// The stored complete menu with the time of its last download (the epoch when an edit created it).
struct CompleteMenu {
    Json data;
    QDateTime savedAt;
};

class LocalDatabaseService : public QObject
{
    Q_OBJECT
public:
    // The registered instance, created on first use on the default file.
    static LocalDatabaseService &instance();
    // "tunzo_local.db" in the documents folder.
    static QString defaultFilePath();

    explicit LocalDatabaseService(QString filePath = defaultFilePath(), QObject *parent = nullptr);
    ~LocalDatabaseService() override;
    QString filePath() const { return _filePath; }

    // How long an operation waits for a lock held by another program (5 s).
    std::chrono::milliseconds lockWait() const { return _lockWait; }
    void setLockWait(std::chrono::milliseconds wait) { _lockWait = wait; }

    // Opens the database (first caller) or waits for the same opening.
    QCoro::Task<void> open();
    // What the opening did with a damaged database, or none.
    std::optional<StoreRecovery> recovery() const { return _recovery; }
    std::optional<QString> keptDamagedFile() const
    {
        return _recovery ? std::optional(_recovery->keptAs) : std::nullopt;
    }
    // The user was told of the recovery (the notice was shown and closed). Until then every start carries
    // what the kept file holds and the store does not, and tells again: a kill never hides a recovery.
    void recoveryTold();
    // Folds the write-ahead log into the main file now (in the operations' turn).
    QCoro::Task<void> checkpoint();
    // Checkpoints and closes the file at once (the application is quitting); a later operation reopens it.
    void closeNow();

    // Held by the outbox drain for one pass: one pass at a time among all copies of the program that share
    // this file. Waits on the event loop while another copy drains, calling `whileHeldElsewhere` once then.
    QCoro::Task<std::unique_ptr<CrossProcessLock>>
    lockOutboxDrain(std::function<void()> whileHeldElsewhere = {});

    // Any cached record by its key: a save replaces the whole record; a get gives a copy, or none.
    QCoro::Task<void> save(CacheKey key, Json record);
    QCoro::Task<std::optional<Json>> get(CacheKey key);

    // The named cache records.
    QCoro::Task<void> saveBanners(Json r) { return save(CacheKey::banners(), std::move(r)); }
    QCoro::Task<std::optional<Json>> getBanners() { return get(CacheKey::banners()); }
    // The sign-in answer without its token (the token is kept in the protected credential storage).
    QCoro::Task<void> saveUserProfile(Json r) { return save(CacheKey::userProfile(), std::move(r)); }
    QCoro::Task<std::optional<Json>> getUserProfile() { return get(CacheKey::userProfile()); }
    QCoro::Task<void> savePaymentSettings(Json r) { return save(CacheKey::paymentSettings(), std::move(r)); }
    QCoro::Task<std::optional<Json>> getPaymentSettings() { return get(CacheKey::paymentSettings()); }
    QCoro::Task<void> saveInventory(Json r) { return save(CacheKey::inventory(), std::move(r)); }
    QCoro::Task<std::optional<Json>> getInventory() { return get(CacheKey::inventory()); }
    QCoro::Task<void> saveOrderCounts(Json r) { return save(CacheKey::orderCounts(), std::move(r)); }
    QCoro::Task<std::optional<Json>> getOrderCounts() { return get(CacheKey::orderCounts()); }
    QCoro::Task<void> saveOrders(Json r, std::optional<QString> status = std::nullopt)
    {
        return save(CacheKey::orders(status), std::move(r));
    }
    QCoro::Task<std::optional<Json>> getOrders(std::optional<QString> status = std::nullopt)
    {
        return get(CacheKey::orders(status));
    }
    QCoro::Task<void> saveCategories(Json r) { return save(CacheKey::categories(), std::move(r)); }
    QCoro::Task<std::optional<Json>> getCategories() { return get(CacheKey::categories()); }
    QCoro::Task<void> saveTables(Json r) { return save(CacheKey::tables(), std::move(r)); }
    QCoro::Task<std::optional<Json>> getTables() { return get(CacheKey::tables()); }
    QCoro::Task<void> saveMenu(Json r) { return save(CacheKey::menu(), std::move(r)); }
    QCoro::Task<std::optional<Json>> getMenu() { return get(CacheKey::menu()); }
    QCoro::Task<void> saveFeedback(Json r) { return save(CacheKey::feedback(), std::move(r)); }
    QCoro::Task<std::optional<Json>> getFeedback() { return get(CacheKey::feedback()); }
    QCoro::Task<void> saveNotifications(Json r, QString mobile)
    {
        return save(CacheKey::notifications(mobile), std::move(r));
    }
    QCoro::Task<std::optional<Json>> getNotifications(QString mobile)
    {
        return get(CacheKey::notifications(mobile));
    }
    QCoro::Task<void> saveNotificationCount(Json r, QString mobile)
    {
        return save(CacheKey::notificationCount(mobile), std::move(r));
    }
    QCoro::Task<std::optional<Json>> getNotificationCount(QString mobile)
    {
        return get(CacheKey::notificationCount(mobile));
    }
    QCoro::Task<void> saveUserInvoices(Json r, QString mobile)
    {
        return save(CacheKey::userInvoices(mobile), std::move(r));
    }
    QCoro::Task<std::optional<Json>> getUserInvoices(QString mobile)
    {
        return get(CacheKey::userInvoices(mobile));
    }
    QCoro::Task<void> saveInvoiceDetails(Json r, QString invoiceId)
    {
        return save(CacheKey::invoiceDetails(invoiceId), std::move(r));
    }
    QCoro::Task<std::optional<Json>> getInvoiceDetails(QString invoiceId)
    {
        return get(CacheKey::invoiceDetails(invoiceId));
    }
    QCoro::Task<void> saveQrInfo(Json r, QString tablePayload)
    {
        return save(CacheKey::qrInfo(tablePayload), std::move(r));
    }
    QCoro::Task<std::optional<Json>> getQrInfo(QString tablePayload)
    {
        return get(CacheKey::qrInfo(tablePayload));
    }
    QCoro::Task<void> saveUserMenu(Json r, QString restaurantId)
    {
        return save(CacheKey::userMenu(restaurantId), std::move(r));
    }
    QCoro::Task<std::optional<Json>> getUserMenu(QString restaurantId)
    {
        return get(CacheKey::userMenu(restaurantId));
    }
    QCoro::Task<void> saveFullMenu(Json r, QString restaurantId)
    {
        return save(CacheKey::fullMenu(restaurantId), std::move(r));
    }
    QCoro::Task<std::optional<Json>> getFullMenu(QString restaurantId)
    {
        return get(CacheKey::fullMenu(restaurantId));
    }
    QCoro::Task<void> saveOrderHistory(Json r, QString restaurantId)
    {
        return save(CacheKey::orderHistory(restaurantId), std::move(r));
    }
    QCoro::Task<std::optional<Json>> getOrderHistory(QString restaurantId)
    {
        return get(CacheKey::orderHistory(restaurantId));
    }
    QCoro::Task<void> saveAnalyticsDashboard(Json r)
    {
        return save(CacheKey::analyticsDashboard(), std::move(r));
    }
    QCoro::Task<std::optional<Json>> getAnalyticsDashboard() { return get(CacheKey::analyticsDashboard()); }
    QCoro::Task<void> saveTodayAnalyticsDashboard(Json r)
    {
        return save(CacheKey::todayAnalyticsDashboard(), std::move(r));
    }
    QCoro::Task<std::optional<Json>> getTodayAnalyticsDashboard()
    {
        return get(CacheKey::todayAnalyticsDashboard());
    }
    QCoro::Task<void> saveMenuPerformance(Json r) { return save(CacheKey::menuPerformance(), std::move(r)); }
    QCoro::Task<std::optional<Json>> getMenuPerformance() { return get(CacheKey::menuPerformance()); }
    QCoro::Task<void> saveRevenueAnalytics(Json r)
    {
        return save(CacheKey::revenueAnalytics(), std::move(r));
    }
    QCoro::Task<std::optional<Json>> getRevenueAnalytics() { return get(CacheKey::revenueAnalytics()); }
    QCoro::Task<void> saveOrderAnalytics(Json r) { return save(CacheKey::orderAnalytics(), std::move(r)); }
    QCoro::Task<std::optional<Json>> getOrderAnalytics() { return get(CacheKey::orderAnalytics()); }
    QCoro::Task<void> savePaymentStats(Json r) { return save(CacheKey::paymentStats(), std::move(r)); }
    QCoro::Task<std::optional<Json>> getPaymentStats() { return get(CacheKey::paymentStats()); }
    QCoro::Task<void> saveHourlyTrends(Json r) { return save(CacheKey::hourlyTrends(), std::move(r)); }
    QCoro::Task<std::optional<Json>> getHourlyTrends() { return get(CacheKey::hourlyTrends()); }

    // The complete menu ("menu_complete"): a copy of `record` with `_savedAt` = savedAt (now when none).
    QCoro::Task<void> saveCompleteMenu(Json record, std::optional<QDateTime> savedAt = std::nullopt);
    QCoro::Task<std::optional<CompleteMenu>> getCompleteMenu();

    // Modules whose refresh failed.
    QCoro::Task<void> addToSyncQueue(QString module);
    QCoro::Task<void> removeFromSyncQueue(QString module);
    QCoro::Task<QStringList> getSyncQueue(); // ascending

    // Stock items and transactions (keyed by their `id`).
    QCoro::Task<void> putStockItem(Json item);
    QCoro::Task<std::optional<Json>> getStockItem(QString id);
    QCoro::Task<QList<Json>> getStockItems();
    QCoro::Task<void> deleteStockItem(QString id);
    QCoro::Task<void> putStockTxn(Json txn);
    QCoro::Task<std::optional<Json>> getStockTxn(QString id);
    QCoro::Task<QList<Json>> getStockTxns();         // the 500 newest by createdAt
    QCoro::Task<QList<Json>> getUnsyncedStockTxns(); // "pending", by createdAt then seq
    QCoro::Task<void> pruneStockTxns();              // keeps the 500 newest that are not pending
    // A stock change: the item, its movement (when there is one) and the outbox record that uploads it,
    // committed together, so that no movement is ever counted without being sent.
    QCoro::Task<void> saveStockChange(Json item, std::optional<Json> txn, Json outboxRecord);

    // Outbox (see outbox_record.h). Pending records are the signed-in restaurant's; the status map lists all.
    QCoro::Task<void> enqueueOutbox(Json record);
    // A counter bill's outbox record and provisional order, committed together.
    QCoro::Task<void> enqueueBill(Json record, Json provisionalOrder);
    // A counter bill committed together with its numbers: the device's next outbox and invoice sequence
    // numbers (each above its floor, the highest number handed out elsewhere) are given to `build`, whose
    // rows are written in the same transaction; one flush to disk keeps the bill and its numbers. A failure
    // keeps nothing, so the device's invoice numbers have no gap. Returns the numbers used.
    QCoro::Task<BillNumbers> commitNumberedBill(BillNumbers floors,
                                                std::function<BillRows(BillNumbers)> build);
    // The last invoice sequence number a counter bill kept here took (0 before the first). Below the
    // key-value copy of the counter, the bills above it were handed out but are not in the store.
    QCoro::Task<std::int64_t> keptInvoiceSeq();
    // Raises it to `number`: the user was told of the bills missing below it.
    QCoro::Task<void> raiseKeptInvoiceSeq(std::int64_t number);
    // By the device's sequence (`seq`), never by the clock: a record enqueued later replays later.
    QCoro::Task<QList<Json>> getPendingOutbox();
    QCoro::Task<QMap<QString, QString>> getOutboxStatusByClient();
    QCoro::Task<std::optional<Json>> getOutboxRecord(QString clientId);
    QCoro::Task<void> updateOutbox(QString clientId, QString status, OutboxUpdate update = {});
    QCoro::Task<void> retryOutbox(QString clientId);
    QCoro::Task<void> voidOutbox(QString clientId);
    QCoro::Task<void> putIdMap(QString clientId, QString serverId);
    QCoro::Task<std::optional<QString>> getServerId(QString clientId);
    QCoro::Task<void> saveProvisionalOrder(QString clientId, Json order);
    QCoro::Task<QList<Json>> getProvisionalOrders();
    // The signed-in restaurant's counter bills waiting with a provisional order (the owner rule of the outbox
    // states above), by client identifier; both rows of each bill not in `known` at its version. A whole
    // answer, with its stamp.
    QCoro::Task<WaitingBillChanges> getWaitingBills(QHash<QString, std::int64_t> known = {});
    // The waiting bills added, rewritten (with both rows) or gone since the stamp of an earlier answer; a
    // whole answer without bills when that is no longer known (then ask getWaitingBills). Kept in memory,
    // such a read costs what changed, not what waits.
    QCoro::Task<WaitingBillChanges> getWaitingBillChanges(std::uint64_t since);
    QCoro::Task<void> removeProvisionalOrder(QString clientId);
    QCoro::Task<void> pruneOutbox();
    // The restaurant and user that new outbox records are stamped with.
    QCoro::Task<OutboxOwner> outboxOwner();

    // Sign-out: empties the eight stores, keeping the writes not yet sent (outbox records that are not
    // synced, the id-map entries and provisional orders they rely on, pending stock transactions).
    QCoro::Task<void> clearAll();
    // Changes whenever this database may hold other records than a copy read from it before: on opening and
    // emptying it, and for every new instance; a copy kept in memory is valid while this stays the same.
    quint64 generation() const { return _generation; }

Q_SIGNALS:
    // The file could not be read and was kept at `recovery.keptAs`; a fresh database took its place with
    // `recovery.saved` of the unsent writes, `recovery.unreadable` could not be read.
    void damagedFileKept(const StoreRecovery &recovery);
    // A new outbox record was committed (a write, a counter bill, a stock change): the sender may go.
    void outboxChanged();

private:
    // Runs `work` on the engine in its turn, waiting out another program's lock (see the top).
    template <class Work> QCoro::Task<std::invoke_result_t<Work &>> apply(Work work);
    void reportKeptDamagedFile();
    // Restarts the wait for a quiet moment.
    void noteActivity();

    QString _filePath;
    std::unique_ptr<LocalDbEngine> _engine;
    quint64 _generation;
    AsyncLock _turn{this};
    std::chrono::milliseconds _lockWait{5000};
    std::optional<StoreRecovery> _recovery;
    QTimer *_quiet;
};
