#pragma once
// The local database's operations, synchronous, on one SQLite connection (WAL, every commit synced to disk).
// LocalDatabaseService runs them one after another on the UI thread; nothing else touches the connection.
// An operation never waits for a lock: when another connection holds it, the operation fails with SqliteBusy
// having changed nothing, and may simply be run again.
//
// Opening checks the file. A file that is no database, fails SQLite's integrity check or has a damaged
// write-ahead log (wal_file.h) is kept aside under a dated name (platform/damaged_file.h) and a fresh one
// takes its place; what can still be read of its unsent writes is carried into the fresh one
// (local_db_salvage.h), and takeRecovery() tells where the file went and how many writes were saved.
// The kept name is recorded before the file moves (recovery_marker.h) and forgotten only by
// recoveryTold(): a recovery cut short by a kill at any step is finished by the next opening, which
// carries what the fresh store does not hold yet and tells again.
// The file and its "-wal" and "-shm" companions are readable by their user only.
//
// The log is folded into the main file (checkpoint) when the owner finds a quiet moment and when the store
// is closed, so that a damaged log can only cost the writes since then.

#include "core/models/json_value.h"
#include "services/local_db_service/known_outbox_rows.h"
#include "services/local_db_service/local_db_salvage.h"
#include "services/local_db_service/local_store.h"
#include "services/local_db_service/outbox_record.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

class SqliteConnection;
class LocalDbStatements;

// The steps of a recovery, in their order (see setRecoveryStepHook).
enum class RecoveryStep { recorded, movedAside, salvaging, carried };

class LocalDbEngine
{
public:
    explicit LocalDbEngine(QString filePath);
    ~LocalDbEngine();

    // Opens the file on first use (later calls do nothing).
    void open();
    // What the opening did with a damaged file, once; none otherwise.
    std::optional<StoreRecovery> takeRecovery() { return std::exchange(_recovery, std::nullopt); }
    // The user was told of the recovery: the next opening no longer finishes it.
    void recoveryTold();
    // Called as a recovery reaches each step; a test's hook throws to stop it there as a kill would.
    static void setRecoveryStepHook(std::function<void(RecoveryStep)> hook);
    // Folds the write-ahead log into the main file and empties it (nothing when another connection reads).
    void checkpoint();
    // Checkpoints and closes the file; the next operation opens it again.
    void close();

    void put(LocalStore store, const QString &key, const Json &record);
    std::optional<Json> get(LocalStore store, const QString &key);
    void remove(LocalStore store, const QString &key);
    QStringList keys(LocalStore store);
    QList<Json> values(LocalStore store);

    // Outbox. The owner of a new record is the restaurant and user of the stored "user_profile".
    void enqueueOutbox(Json record);
    // A counter bill: its outbox record and provisional order in one transaction.
    void enqueueBill(Json record, const Json &provisionalOrder);
    // A numbered counter bill in one transaction: the device's next outbox and invoice sequence numbers (each
    // above its floor), then the rows `build` makes with them. Nothing is kept, the numbers included, when a
    // step fails.
    BillNumbers commitNumberedBill(BillNumbers floors, const std::function<BillRows(BillNumbers)> &build);
    // The last invoice sequence number a bill kept here took (0 before the first), and raising it: a later
    // bill's number goes on after it.
    std::int64_t keptInvoiceSeq();
    void raiseKeptInvoiceSeq(std::int64_t number);
    QList<Json> pendingOutbox();
    // The outbox states and waiting bills below are read from the file once, then kept in memory (see
    // known_outbox_rows.h): another connection's commit is seen at the next read.
    QMap<QString, QString> outboxStatusByClient();
    // The signed-in restaurant's counter bills that have a provisional order, by client identifier (a whole
    // answer); the rows of those not in `known` at their version.
    WaitingBillChanges waitingBills(const QHash<QString, std::int64_t> &known);
    // The waiting bills changed since the stamp of an earlier answer, with their rows.
    WaitingBillChanges waitingBillChanges(std::uint64_t since);
    // How many times the outbox states and waiting bills were read whole from the file (for tests).
    int wholeOutboxReads() const { return _known.wholeReads(); }
    // False when no record has that key (nothing is written then).
    bool updateOutbox(const QString &clientId, const QString &status, const OutboxUpdate &update);
    void voidOutbox(const QString &clientId);
    void putIdMap(const QString &clientId, const QString &serverId, std::int64_t nowMs);
    std::optional<QString> serverId(const QString &clientId);
    void pruneOutbox(std::int64_t nowMs);
    OutboxOwner owner();

    // Stock transactions.
    QList<Json> newestStockTxns(int limit);
    QList<Json> unsyncedStockTxns();
    void pruneStockTxns(int kept);
    // The item, the movement (when txnId is given) and the outbox record in one transaction.
    void saveStockChange(const QString &itemId, const Json &item, const std::optional<QString> &txnId,
                         const Json &txn, Json outboxRecord);

    // Sign-out: empties every store but keeps what has not reached the backend.
    void clearAll();

private:
    void openFile();
    // Moves the damaged file aside, its kept name recorded first; false when it could not be moved.
    bool keepAside(const QString &damage);
    // Carries what can be read of the kept files' unsent writes into the fresh store, each record that it
    // does not hold yet (an interrupted recovery may have carried it, and the sender sent it since).
    StoreRecovery recoverFrom(const QStringList &kept);
    void carry(const SalvagedWrites &found);
    bool holds(LocalStore store, const QString &key);
    void putRow(LocalStore store, const QString &key, const Json &record);
    // Stores the record; a new one gets a `seq` above every kept record's, its place in the replay order.
    void writeOutbox(Json record);
    std::int64_t replayPosition(std::int64_t seq);
    void refreshOwner();
    // Brings the outbox states and waiting bills kept in memory up to date: all read again when none are
    // kept or another connection has committed since the last read.
    void readKnown();
    // Another connection's commit since the last look: what is known of the outbox is read again, and the
    // failures are pruned at the next prune.
    void noteOtherCommits();
    // Reads one key's outbox state and waiting bill again after this connection wrote it.
    void readKnownKey(const QString &key);
    BillRows billRows(const QString &clientId);
    std::int64_t totalChanges();
    // The device counter's next number above both its stored value and `floor`, stored (inside a
    // transaction).
    std::int64_t takeDeviceNumber(const QString &counter, std::int64_t floor);
    std::int64_t deviceNumber(const QString &counter); // 0 when none was taken

    QString _filePath;
    std::unique_ptr<SqliteConnection> _db;
    std::unique_ptr<LocalDbStatements> _sql;
    OutboxOwner _owner;
    std::optional<StoreRecovery> _recovery;
    bool _markerRead = false;
    QStringList _toRecover; // kept files whose writes are still to be carried
    KnownOutboxRows _known;
    std::optional<std::int64_t> _dataVersion; // as last read, for the commits of other connections
    bool _failuresToPrune = true;             // a failure was written since the last prune: it may keep fewer
};
