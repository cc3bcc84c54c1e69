/*
 * Stores JSON documents by key in one SQLite file and keeps part of the outbox in memory beside
 * it. Operations call open() first; it does nothing while a connection is held, and otherwise
 * opens, checks and migrates the file, sets a damaged one aside and carries its unsent writes
 * over. Documents are written through putRow, which files index columns with the text and brings
 * the known rows (outbox states and waiting bills of the signed-in restaurant) up to date. Those
 * rows are forgotten when a transaction does not commit, another connection commits, the owner is
 * read anew or the file is closed. Writes that belong together share one WriteTransaction.
 */
#include "services/local_db_service/local_db_engine.h"

#include "core/models/bounded_json.h"
#include "platform/damaged_file.h"
#include "platform/dev_log.h"
#include "platform/owner_only_file.h"
#include "services/local_db_service/cache_key.h"
#include "services/local_db_service/local_db_schema.h"
#include "services/local_db_service/local_db_statements.h"
#include "services/local_db_service/recovery_marker.h"
#include "services/local_db_service/sqlite_db.h"
#include "services/local_db_service/wal_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>

namespace
{

// 24 hours, 86,400,000 ms: pruneOutbox subtracts it from the current time to get the cutoff for
// synced records.
constexpr std::int64_t kSyncedKeptMs = 24LL * 60 * 60 * 1000;
constexpr int kFailedKept = 50;
constexpr int kIdMapKept = 200;
// These travel with the main file when it is set aside: the log can hold commits that the main
// file does not have yet.
const QStringList kCompanions{QStringLiteral("-wal"), QStringLiteral("-shm")};
const QString kInvoiceSeqCounter = QStringLiteral("invoice_seq");

// An empty file (a new database) or one that begins with SQLite's header.
bool looksLikeDatabase(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return true; // missing, or unreadable: SQLite's own opening tells which
    // The length is given because the header's sixteenth byte is a NUL, which a plain C string
    // would drop. A file with 1 to 15 bytes reads short, compares unequal and counts as no
    // database.
    static const QByteArray header("SQLite format 3\0", 16);
    return file.size() == 0 || file.read(header.size()) == header;
}

// None when the key is absent or holds something other than text, so a number under an expected
// text key is never converted.
std::optional<QString> textOf(const Json &record, const char *key)
{
    const auto it = record.find(key);
    if (it == record.end() || !it->is_string())
        return std::nullopt;
    return QString::fromStdString(it->get<std::string>());
}

std::optional<std::int64_t> integerOf(const Json &record, const char *key)
{
    const auto it = record.find(key);
    if (it == record.end() || !it->is_number())
        return std::nullopt;
    // A fractional number is cut toward zero: 1500.9 gives 1500.
    return it->is_number_integer() ? it->get<std::int64_t>() : static_cast<std::int64_t>(it->get<double>());
}

// The index columns of a record, by store.
struct IndexColumns {
    // indexOf fills these by position and putRow binds them as parameters 3 to 8, so swapping two
    // fields of the same type would silently file values in the wrong column.
    std::optional<QString> state;
    std::optional<std::int64_t> time;
    std::optional<std::int64_t> seq;
    std::optional<QString> kind;
    std::optional<QString> owner;
    std::optional<QString> dependsOn;
};

IndexColumns indexOf(LocalStore store, const Json &record)
{
    switch (store) {
    case LocalStore::outbox:
        // The owner is the one text column that falls back to an empty string instead of none when
        // the record lacks it.
        return {textOf(record, "status"),
                integerOf(record, "createdAt"),
                integerOf(record, "seq"),
                textOf(record, "type"),
                textOf(record, "ownerRestaurantId").value_or(QString()),
                textOf(record, "dependsOn")};
    case LocalStore::idMap:
        return {std::nullopt, integerOf(record, "ts"), std::nullopt, std::nullopt, std::nullopt,
                std::nullopt};
    case LocalStore::stockTxns:
        return {textOf(record, "syncStatus"),
                integerOf(record, "createdAt"),
                integerOf(record, "seq"),
                std::nullopt,
                std::nullopt,
                std::nullopt};
    default:
        return {};
    }
}

Json parseValue(const std::string &text)
{
    return BoundedJson::parse(text);
}

// The caller binds the parameters first, and the statement must select the document as its first
// column. The order of the list is the order of the rows.
QList<Json> collectValues(SqliteStatement &statement)
{
    QList<Json> out;
    while (statement.step())
        out.append(parseValue(statement.utf8(0)));
    return out;
}

// A transaction of the engine's writes. What they noted in the known rows is rolled back with them unless
// it commits: the known rows are then forgotten.
class WriteTransaction
{
public:
    WriteTransaction(SqliteConnection &db, KnownOutboxRows &known) : _transaction(db), _known(known) {}
    // Covers an early return as well as an exception: the known rows may already reflect writes
    // that the database is about to undo.
    ~WriteTransaction()
    {
        if (!_committed)
            _known.forget();
    }
    WriteTransaction(const WriteTransaction &) = delete;
    WriteTransaction &operator=(const WriteTransaction &) = delete;
    void commit()
    {
        // The flag is set only after the commit has returned; a commit that throws therefore still
        // makes the destructor forget the known rows.
        _transaction.commit();
        _committed = true;
    }

private:
    SqliteTransaction _transaction;
    KnownOutboxRows &_known;
    bool _committed = false;
};

// The stores whose rows decide the outbox states and the waiting bills. A write to another store
// needs no re-read of the known rows.
bool isKnownStore(LocalStore store)
{
    return store == LocalStore::outbox || store == LocalStore::provisionalOrders;
}

} // namespace

LocalDbEngine::LocalDbEngine(QString filePath) : _filePath(std::move(filePath)) {}

LocalDbEngine::~LocalDbEngine()
{
    _sql.reset(); // statements are finalised before the connection closes
    _db.reset();
}

namespace
{

// One hook for the whole process, shared by all engines.
std::function<void(RecoveryStep)> &recoveryStepHook()
{
    static std::function<void(RecoveryStep)> hook;
    return hook;
}

// The hook runs in the middle of the recovery, so an exception thrown by it ends the recovery at
// exactly this step and leaves through open().
void reach(RecoveryStep step)
{
    if (recoveryStepHook())
        recoveryStepHook()(step);
}

} // namespace

void LocalDbEngine::setRecoveryStepHook(std::function<void(RecoveryStep)> hook)
{
    recoveryStepHook() = std::move(hook);
}

// A failure leaves no connection behind, except that the one held is closed here, so the next
// operation runs the whole opening again. Files still to be salvaged stay in _toRecover between
// such attempts.
void LocalDbEngine::open()
{
    if (_db)
        return;
    QDir().mkpath(QFileInfo(_filePath).absolutePath());
    // Read at the first opening only; afterwards _toRecover carries the names itself. Names left
    // by an earlier run are salvaged again even when the current file opens without trouble.
    if (!std::exchange(_markerRead, true))
        _toRecover = RecoveryMarker(_filePath).keptFiles(kCompanions);
    try {
        // SQLite would drop the committed writes after a damaged frame of the log without a word.
        if (inspectWal(_filePath + QStringLiteral("-wal")) == WalState::damaged)
            throw SqliteError::damage("write-ahead log damaged");
        openFile();
    } catch (const SqliteError &error) {
        // Only damage to an existing file leads to a replacement. A lock or another failure goes
        // to the caller with the file left where it is.
        if (!error.isDamage() || !QFile::exists(_filePath))
            throw;
        // The connection may already be set: openFile stores it before refreshOwner reads the
        // profile, and that read can be the one that meets the damage. It has to be closed before
        // the file is moved.
        _sql.reset();
        _db.reset();
        if (!keepAside(QString::fromUtf8(error.what())))
            throw;
        openFile();
    }
    if (_toRecover.isEmpty())
        return;
    try {
        _recovery = recoverFrom(_toRecover);
        // Only the names in memory go. The marker on disk stays until recoveryTold, so a later
        // start salvages the same files again and carry skips what the store already holds.
        _toRecover.clear();
    } catch (...) {
        // Not carried: the next operation opens the store again and tries once more.
        _sql.reset();
        _db.reset();
        throw;
    }
}

// False when the name could not be recorded or the file could not be moved; open() then passes on
// the original damage error and starts no new database.
bool LocalDbEngine::keepAside(const QString &damage)
{
    const QString kept = freeDamagedFileName(_filePath, kCompanions);
    // Recorded before the move. In the other order, a program ended between the two steps would
    // leave the file aside with nothing pointing to it, and its unsent writes would not be
    // carried.
    if (!RecoveryMarker(_filePath).add(kept))
        return false;
    reach(RecoveryStep::recorded);
    if (!moveDamagedFile(_filePath, kept, kCompanions))
        return false;
    devLog(QStringLiteral("⚠️ Local database damaged (") + damage + QStringLiteral("); kept as ") + kept +
           QStringLiteral(", starting a new one"));
    reach(RecoveryStep::movedAside);
    // Appended at the end because recoverFrom reports the last name as the kept file.
    _toRecover << kept;
    return true;
}

void LocalDbEngine::recoveryTold()
{
    RecoveryMarker(_filePath).clear();
}

// Tests only that the row exists, without parsing it, so a document that cannot be parsed still
// counts as held. Needs an open connection, which carry has.
bool LocalDbEngine::holds(LocalStore store, const QString &key)
{
    StatementUse get(_sql->store(store).get);
    get->bind(1, key);
    return get->step();
}

// Adds what the store lacks and never overwrites a row it has, so carrying the same file again is
// harmless. One transaction covers the whole file: it is carried completely or not at all.
void LocalDbEngine::carry(const SalvagedWrites &found)
{
    WriteTransaction transaction(*_db, _known);
    QSet<QString> carried;
    for (const Json &record : found.outbox) {
        const QString clientId = *textOf(record, "clientId");
        if (holds(LocalStore::outbox, clientId))
            continue;
        putRow(LocalStore::outbox, clientId, record); // owner and place kept as they were
        carried.insert(clientId);
    }
    // An order follows only a record carried just now. If the store already held the record, its
    // order may have been removed since, and must not come back.
    for (const auto &[key, order] : found.provisionalOrders)
        if (carried.contains(key))
            putRow(LocalStore::provisionalOrders, key, order);
    for (const auto &[key, entry] : found.idMap)
        if (!holds(LocalStore::idMap, key))
            putRow(LocalStore::idMap, key, entry);
    for (const auto &[key, txn] : found.stockTxns)
        if (!holds(LocalStore::stockTxns, key))
            putRow(LocalStore::stockTxns, key, txn);
    // With 41 found and 0 stored, the floor 40 makes takeDeviceNumber store 41, and the next
    // number is 42. With 45 stored nothing happens, so a counter never moves back.
    for (auto it = found.deviceCounters.cbegin(); it != found.deviceCounters.cend(); ++it)
        if (deviceNumber(it.key()) < it.value())
            takeDeviceNumber(it.key(), it.value() - 1); // the counter goes on from where it stood
    transaction.commit();
}

// The list must not be empty. Files are carried one by one in their own transactions; if a later
// one fails, the retry finds the rows of the earlier ones in place and skips them.
StoreRecovery LocalDbEngine::recoverFrom(const QStringList &kept)
{
    StoreRecovery recovery{kept.last(), 0, 0, true};
    for (const QString &keptAs : kept) {
        reach(RecoveryStep::salvaging);
        const SalvagedWrites found = salvageUnsentWrites(keptAs);
        carry(found);
        // Counts what the file yielded, not what carry wrote, so a repeated recovery reports the
        // same number although the rows are already there.
        recovery.saved += static_cast<int>(found.outbox.size());
        recovery.unreadable += found.unreadable;
        recovery.countKnown = recovery.countKnown && found.countKnown;
    }
    reach(RecoveryStep::carried);
    devLog(QStringLiteral("🩹 Unsent writes carried into the new store: ") +
           QString::number(recovery.saved) + QStringLiteral(", not readable: ") +
           QString::number(recovery.unreadable) +
           (recovery.countKnown ? QString() : QStringLiteral(" or more")));
    return recovery;
}

void LocalDbEngine::checkpoint()
{
    if (!_db)
        return;
    try {
        // TRUNCATE copies the log into the main file and then cuts the log to zero bytes.
        _db->queryText("PRAGMA wal_checkpoint(TRUNCATE)");
    } catch (const SqliteBusy &) {
        // Another copy of the program is reading or writing: the next quiet moment folds the log.
    }
}

void LocalDbEngine::close()
{
    if (!_db)
        return;
    try {
        // A failed checkpoint does not prevent closing: the commits remain in the log, and SQLite
        // reads them from there at the next opening.
        checkpoint();
    } catch (const SqliteError &error) {
        devLog(QStringLiteral("💾 Local database not checkpointed at closing: ") +
               QString::fromUtf8(error.what()));
    }
    _sql.reset();
    _db.reset();
    _known.forget();
    _dataVersion.reset();
    _failuresToPrune = true;
}

void LocalDbEngine::openFile()
{
    _sql.reset();
    _db.reset();
    _known.forget();
    // SQLite's data version can be compared only within one connection, so the number seen by the
    // previous one means nothing to the next.
    _dataVersion.reset();
    _failuresToPrune = true;
    // Done before SQLite opens the path, because SQLite would otherwise create a missing file
    // itself.
    if (!makeOwnerOnlyFile(_filePath, kCompanions))
        throw SqliteError("open: cannot create " + _filePath.toStdString());
    // SQLite deletes the log of a file that is no database when it closes it; such a file is recognised
    // before SQLite opens it, so that its log is kept with it.
    if (!looksLikeDatabase(_filePath))
        throw SqliteError::damage("file is not a database");
    // Connection and statements stay in locals until every check and the migration have passed. An
    // exception before that leaves _db empty, and open() does not take a half-prepared file for an
    // open one.
    auto db = std::make_unique<SqliteConnection>(_filePath);
    db->exec("PRAGMA journal_mode = WAL");
    // Every commit syncs the WAL: a bill the screen reported as saved survives a power cut, not only a
    // crash of the program.
    db->exec("PRAGMA synchronous = FULL");
    db->exec("PRAGMA foreign_keys = OFF");
    // Comes before the migration so that no schema change is written into a damaged file. A file
    // without faults answers with the single word "ok".
    if (const QString check = db->queryText("PRAGMA quick_check"); check != QLatin1String("ok"))
        throw SqliteError::damage("integrity check: " + check.toStdString());
    migrateLocalDb(*db);
    auto statements = std::make_unique<LocalDbStatements>(*db);
    _db = std::move(db);
    _sql = std::move(statements);
    // Reads the profile through _sql, so it has to come after the statements are in place.
    refreshOwner();
}

// Writes the row as given: no validation, owner stamp or new sequence number, which are
// writeOutbox's part. The connection must be open already.
void LocalDbEngine::putRow(LocalStore store, const QString &key, const Json &record)
{
    const IndexColumns index = indexOf(store, record);
    StatementUse put(_sql->store(store).put);
    put->bind(1, key)
        .bind(2, record.dump())
        .bind(3, index.state)
        .bind(4, index.time)
        .bind(5, index.seq)
        .bind(6, index.kind)
        .bind(7, index.owner)
        .bind(8, index.dependsOn);
    put->run();
    // Reads the row back inside the caller's transaction, where the new state is already visible.
    // Should that transaction not commit, WriteTransaction forgets the result.
    if (isKnownStore(store))
        readKnownKey(key);
    // A failed counter bill is never pruned: only other failures make the prune keep fewer.
    if (store == LocalStore::outbox && index.state == QLatin1String(OutboxStatus::failed) &&
        index.kind != QLatin1String(OutboxType::manualBilling))
        _failuresToPrune = true;
}

void LocalDbEngine::put(LocalStore store, const QString &key, const Json &record)
{
    open();
    // The `key` argument is not used for the outbox: writeOutbox files the record under its own
    // clientId.
    if (store == LocalStore::outbox) {
        writeOutbox(record);
        return;
    }
    if (store == CacheKey::userProfile().store && key == CacheKey::userProfile().key) {
        // The sign-in answer without its token: the token lives in the protected credential storage.
        Json profile = record;
        if (profile.is_object())
            profile.erase("token");
        putRow(store, key, profile);
        // Outbox records are stamped from _owner, so it must follow the stored profile at once, or
        // the next write would carry the previous restaurant.
        refreshOwner();
        return;
    }
    putRow(store, key, record);
}

std::optional<Json> LocalDbEngine::get(LocalStore store, const QString &key)
{
    open();
    StatementUse get(_sql->store(store).get);
    get->bind(1, key);
    if (!get->step())
        return std::nullopt;
    return parseValue(get->utf8(0));
}

void LocalDbEngine::remove(LocalStore store, const QString &key)
{
    open();
    StatementUse remove(_sql->store(store).remove);
    remove->bind(1, key);
    remove->run();
    // Deleting either row of a bill can end its waiting, so the key is read again for both stores.
    // A key that was not there simply deletes nothing.
    if (isKnownStore(store))
        readKnownKey(key);
    if (store == CacheKey::userProfile().store && key == CacheKey::userProfile().key)
        refreshOwner();
}

QStringList LocalDbEngine::keys(LocalStore store)
{
    open();
    StatementUse keys(_sql->store(store).keys);
    QStringList out;
    while (keys->step())
        out.append(keys->text(0));
    return out;
}

QList<Json> LocalDbEngine::values(LocalStore store)
{
    open();
    StatementUse values(_sql->store(store).values);
    return collectValues(*values);
}

void LocalDbEngine::refreshOwner()
{
    _known.forget(); // they are the owner's
    // Emptied first: a missing profile, or one without a `user` object, leaves no owner instead of
    // the previous one.
    _owner = {};
    StatementUse get(_sql->store(CacheKey::userProfile().store).get);
    get->bind(1, CacheKey::userProfile().key);
    if (!get->step())
        return;
    const Json profile = BoundedJson::parseOrDiscard(get->utf8(0));
    const auto user = profile.is_object() ? profile.find("user") : profile.end();
    if (user == profile.end() || !user->is_object())
        return;
    _owner.userId = textOf(*user, "_id").value_or(QString());
    _owner.restaurantId = textOf(*user, "restaurantId").value_or(QString());
    // Falls back to the restaurant beside the user:
    // {"user":{"_id":"u1"},"restaurant":{"_id":"r9"}} gives user u1 and restaurant r9.
    if (_owner.restaurantId.isEmpty()) {
        const auto restaurant = profile.find("restaurant");
        if (restaurant != profile.end() && restaurant->is_object())
            _owner.restaurantId = textOf(*restaurant, "_id").value_or(QString());
    }
}

OutboxOwner LocalDbEngine::owner()
{
    open();
    return _owner;
}

// Validation comes first, so a refused record has changed nothing by itself; inside a larger
// transaction its exception also undoes the rows written before it.
void LocalDbEngine::writeOutbox(Json record)
{
    validateOutboxRecord(record);
    // The two owner fields go together: a record that brings ownerRestaurantId keeps its owner as
    // it is, and no user is added.
    if (!record.contains("ownerRestaurantId")) {
        record["ownerRestaurantId"] = _owner.restaurantId.toStdString();
        record["ownerUserId"] = _owner.userId.toStdString();
    }
    const QString clientId = *textOf(record, "clientId");
    // Only a record new to the store gets a place. Rewriting a kept one leaves the `seq` it
    // brings, so it does not move behind later records.
    if (!get(LocalStore::outbox, clientId))
        record["seq"] = replayPosition(integerOf(record, "seq").value_or(0));
    putRow(LocalStore::outbox, clientId, record);
}

std::int64_t LocalDbEngine::replayPosition(std::int64_t seq)
{
    // A new record goes behind every record already kept, whatever its number says: the key-value copy
    // of the counter may have been lost or restored from an older file, and then hands out numbers again.
    StatementUse highest(_sql->highestOutboxSeq);
    const std::int64_t kept = highest->step() ? highest->integer(0) : 0;
    // With 12 as the highest kept number, 15 stays 15, while 12, 3 or a missing number (0) becomes
    // 13.
    return seq > kept ? seq : kept + 1;
}

void LocalDbEngine::enqueueOutbox(Json record)
{
    open();
    WriteTransaction transaction(*_db, _known);
    writeOutbox(std::move(record));
    transaction.commit();
}

void LocalDbEngine::enqueueBill(Json record, const Json &provisionalOrder)
{
    open();
    WriteTransaction transaction(*_db, _known);
    // Copied before the record is moved away. It is dereferenced only after writeOutbox has
    // validated the record.
    const std::optional<QString> clientId = textOf(record, "clientId");
    writeOutbox(std::move(record));
    putRow(LocalStore::provisionalOrders, *clientId, provisionalOrder);
    transaction.commit();
}

std::int64_t LocalDbEngine::deviceNumber(const QString &counter)
{
    StatementUse stored(_sql->deviceCounter);
    stored->bind(1, counter);
    return stored->step() ? stored->integer(0) : 0;
}

// Takes the number after the higher of floor and stored value: floor 7 with 5 stored gives 8,
// floor 3 with 5 stored gives 6. Run inside the caller's transaction, a rollback gives the number
// back.
std::int64_t LocalDbEngine::takeDeviceNumber(const QString &counter, std::int64_t floor)
{
    const std::int64_t number = std::max(floor, deviceNumber(counter)) + 1;
    StatementUse keep(_sql->setDeviceCounter);
    keep->bind(1, counter).bind(2, number);
    keep->run();
    return number;
}

BillNumbers LocalDbEngine::commitNumberedBill(BillNumbers floors,
                                              const std::function<BillRows(BillNumbers)> &build)
{
    open();
    WriteTransaction transaction(*_db, _known);
    BillNumbers numbers;
    numbers.outboxSeq = takeDeviceNumber(QStringLiteral("outbox_seq"), floors.outboxSeq);
    numbers.invoiceSeq = takeDeviceNumber(kInvoiceSeqCounter, floors.invoiceSeq);
    // Runs while the transaction is open, so an exception from `build` also undoes both counters.
    // It has to put the numbers into the rows itself; writeOutbox may still move the record's
    // `seq` higher to keep it last.
    BillRows rows = build(numbers);
    const std::optional<QString> clientId = textOf(rows.outboxRecord, "clientId");
    writeOutbox(std::move(rows.outboxRecord));
    putRow(LocalStore::provisionalOrders, *clientId, rows.provisionalOrder);
    transaction.commit();
    return numbers;
}

std::int64_t LocalDbEngine::keptInvoiceSeq()
{
    open();
    return deviceNumber(kInvoiceSeqCounter);
}

void LocalDbEngine::raiseKeptInvoiceSeq(std::int64_t number)
{
    open();
    WriteTransaction transaction(*_db, _known);
    // With 17 kept, raising to 20 passes the floor 19 and stores exactly 20; raising to 15 changes
    // nothing.
    if (deviceNumber(kInvoiceSeqCounter) < number)
        takeDeviceNumber(kInvoiceSeqCounter, number - 1);
    transaction.commit();
}

QList<Json> LocalDbEngine::pendingOutbox()
{
    open();
    StatementUse pending(_sql->pendingOutbox);
    pending->bind(1, _owner.restaurantId);
    return collectValues(*pending);
}

// Reads both maps in full only when they are not in memory. The check for other commits has to
// come first, or rows changed by another copy of the program would be answered from the old maps.
void LocalDbEngine::readKnown()
{
    open();
    noteOtherCommits();
    if (_known.isRead())
        return;
    QMap<QString, QString> states;
    {
        StatementUse status(_sql->outboxStatusByClient);
        status->bind(1, _owner.restaurantId);
        while (status->step())
            states.insert(status->text(0), status->text(1));
    }
    QMap<QString, std::int64_t> waiting;
    {
        StatementUse bills(_sql->waitingBills);
        bills->bind(1, _owner.restaurantId);
        while (bills->step())
            waiting.insert(bills->text(0), bills->integer(1));
    }
    _known.setRead(std::move(states), std::move(waiting));
}

void LocalDbEngine::noteOtherCommits()
{
    StatementUse dataVersion(_sql->dataVersion);
    dataVersion->step();
    const std::int64_t version = dataVersion->integer(0);
    // The data version moves when another connection commits, not for this connection's own
    // writes, which readKnownKey follows. The first call after opening has nothing to compare with
    // and counts as a change.
    if (std::exchange(_dataVersion, version) == version)
        return;
    _known.forget();
    _failuresToPrune = true;
}

void LocalDbEngine::readKnownKey(const QString &key)
{
    // With nothing in memory there is nothing to correct: the next readKnown reads everything
    // anyway.
    if (!_known.isRead())
        return;
    std::optional<QString> state;
    {
        StatementUse stateOf(_sql->outboxStateOf);
        stateOf->bind(1, _owner.restaurantId).bind(2, key);
        if (stateOf->step())
            state = stateOf->text(0);
    }
    std::optional<std::int64_t> version;
    {
        StatementUse waitingOf(_sql->waitingBillOf);
        waitingOf->bind(1, _owner.restaurantId).bind(2, key);
        if (waitingOf->step())
            version = waitingOf->integer(0);
    }
    // An empty state or version tells the known rows that the key no longer belongs there, because
    // it is gone or does not match the owner.
    _known.setKey(key, state, version);
}

QMap<QString, QString> LocalDbEngine::outboxStatusByClient()
{
    readKnown();
    return _known.states();
}

// A row that is missing becomes a null Json, so the caller gets a pair in either case.
BillRows LocalDbEngine::billRows(const QString &clientId)
{
    std::optional<Json> order = get(LocalStore::provisionalOrders, clientId);
    std::optional<Json> record = get(LocalStore::outbox, clientId);
    return {record.value_or(Json()), order.value_or(Json())};
}

WaitingBillChanges LocalDbEngine::waitingBills(const QHash<QString, std::int64_t> &known)
{
    readKnown();
    WaitingBillChanges answer{_known.stamp(), true, {}, {}};
    const QMap<QString, std::int64_t> &waiting = _known.waiting();
    answer.bills.reserve(waiting.size());
    for (auto it = waiting.cbegin(); it != waiting.cend(); ++it) {
        WaitingBill bill{it.key(), it.value(), std::nullopt};
        // With A at 3 and B at 5 known, and A at 3, B at 6 and C waiting, A is listed without rows
        // and B and C with them. A known bill that no longer waits is just absent from the answer.
        const auto seen = known.constFind(bill.clientId);
        if (seen == known.constEnd() || *seen != bill.version)
            bill.rows = billRows(bill.clientId);
        answer.bills.append(std::move(bill));
    }
    return answer;
}

WaitingBillChanges LocalDbEngine::waitingBillChanges(std::uint64_t since)
{
    readKnown();
    WaitingBillChanges answer{_known.stamp(), false, {}, {}};
    const std::optional<QStringList> changed = _known.waitingChangedSince(since);
    // The stamp is too old or unknown to tell the changes from, so the answer is marked whole but
    // carries no bills; the caller then turns to waitingBills.
    if (!changed) {
        answer.whole = true;
        return answer;
    }
    for (const QString &clientId : *changed) {
        const auto version = _known.waiting().constFind(clientId);
        // A changed bill that is no longer among the waiting ones has left them; otherwise it is
        // new or rewritten and goes out with both rows.
        if (version == _known.waiting().cend())
            answer.gone.append(clientId);
        else
            answer.bills.append({clientId, *version, billRows(clientId)});
    }
    return answer;
}

bool LocalDbEngine::updateOutbox(const QString &clientId, const QString &status, const OutboxUpdate &update)
{
    open();
    WriteTransaction transaction(*_db, _known);
    std::optional<Json> record = get(LocalStore::outbox, clientId);
    // Nothing was written, yet the uncommitted transaction forgets the known rows; this costs one
    // full read later and no data.
    if (!record)
        return false;
    (*record)["status"] = status.toStdString();
    if (update.retryCount)
        (*record)["retryCount"] = *update.retryCount;
    if (update.serverId)
        (*record)["serverId"] = update.serverId->toStdString();
    if (update.lastError)
        (*record)["lastError"] = update.lastError->toStdString();
    // Written with putRow, not writeOutbox, so owner and `seq` stay as stored. Fields the update
    // leaves empty keep their earlier values.
    putRow(LocalStore::outbox, clientId, *record);
    transaction.commit();
    return true;
}

void LocalDbEngine::voidOutbox(const QString &clientId)
{
    open();
    WriteTransaction transaction(*_db, _known);
    // Both rows go in one transaction, so no provisional order is left behind without the record
    // that would send it.
    remove(LocalStore::outbox, clientId);
    remove(LocalStore::provisionalOrders, clientId);
    transaction.commit();
}

void LocalDbEngine::putIdMap(const QString &clientId, const QString &serverId, std::int64_t nowMs)
{
    open();
    // `ts` becomes the time column of the entry through indexOf.
    putRow(LocalStore::idMap, clientId, Json{{"serverId", serverId.toStdString()}, {"ts", nowMs}});
}

std::optional<QString> LocalDbEngine::serverId(const QString &clientId)
{
    const std::optional<Json> entry = get(LocalStore::idMap, clientId);
    return entry ? textOf(*entry, "serverId") : std::nullopt;
}

void LocalDbEngine::pruneOutbox(std::int64_t nowMs)
{
    open();
    noteOtherCommits();
    WriteTransaction transaction(*_db, _known);
    // The difference from this count shows whether the two outbox prunes removed a row. The id map
    // is pruned after the comparison, since its rows are not part of the known ones.
    const std::int64_t changesBefore = totalChanges();
    {
        StatementUse synced(_sql->pruneSyncedOutbox);
        synced->bind(1, nowMs - kSyncedKeptMs);
        synced->run();
    }
    // Skipped while no prunable failure has been written since the last completed prune and no
    // other connection has committed.
    if (_failuresToPrune) {
        StatementUse failed(_sql->pruneFailedOutbox);
        failed->bind(1, std::int64_t{kFailedKept});
        failed->run();
    }
    // Only a prune that removed an outbox record changes what is known of the outbox.
    if (totalChanges() != changesBefore)
        _known.forget();
    {
        StatementUse idMap(_sql->pruneIdMap);
        idMap->bind(1, std::int64_t{kIdMapKept});
        idMap->run();
    }
    transaction.commit();
    // Lowered only after the commit, so a prune that fails is tried again in full.
    _failuresToPrune = false;
}

std::int64_t LocalDbEngine::totalChanges()
{
    StatementUse changes(_sql->totalChanges);
    changes->step();
    return changes->integer(0);
}

QList<Json> LocalDbEngine::newestStockTxns(int limit)
{
    open();
    StatementUse newest(_sql->newestStockTxns);
    newest->bind(1, std::int64_t{limit});
    return collectValues(*newest);
}

QList<Json> LocalDbEngine::unsyncedStockTxns()
{
    open();
    StatementUse unsynced(_sql->unsyncedStockTxns);
    return collectValues(*unsynced);
}

void LocalDbEngine::pruneStockTxns(int kept)
{
    open();
    StatementUse prune(_sql->pruneStockTxns);
    prune->bind(1, std::int64_t{kept});
    prune->run();
}

void LocalDbEngine::saveStockChange(const QString &itemId, const Json &item,
                                    const std::optional<QString> &txnId, const Json &txn, Json outboxRecord)
{
    open();
    WriteTransaction transaction(*_db, _known);
    putRow(LocalStore::stockItems, itemId, item);
    // Without an identifier there is no movement, and `txn` is ignored.
    if (txnId)
        putRow(LocalStore::stockTxns, *txnId, txn);
    // Comes last, but a record refused here still takes the item and the movement back with it.
    writeOutbox(std::move(outboxRecord));
    transaction.commit();
}

void LocalDbEngine::clearAll()
{
    open();
    WriteTransaction transaction(*_db, _known);
    // In the stores' order; the outbox goes before the id map and provisional orders that rely on it.
    for (LocalStore store : kAllLocalStores) {
        SqliteStatement *statement = nullptr;
        switch (store) {
        case LocalStore::outbox:
            statement = &_sql->clearSentOutbox;
            break;
        case LocalStore::idMap:
            statement = &_sql->clearUnusedIdMap;
            break;
        case LocalStore::provisionalOrders:
            statement = &_sql->clearUnusedProvisionalOrders;
            break;
        case LocalStore::stockTxns:
            statement = &_sql->clearSentStockTxns;
            break;
        // The other stores are emptied completely, with no regard to what is unsent.
        default:
            statement = &_sql->store(store).clear;
        }
        StatementUse use(*statement);
        use->run();
    }
    transaction.commit();
    // These deletes bypass remove(), so the known rows were not corrected key by key. Reading the
    // owner again forgets them and takes the owner from the store as it now stands.
    refreshOwner();
}
