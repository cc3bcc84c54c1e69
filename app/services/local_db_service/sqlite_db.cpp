/*
 * Wraps SQLite's C interface in owning objects and turns its result codes into exceptions. A
 * connection prepares statements; each is bound, stepped, read and then reset before it is used
 * again. Failures go through throwFor, which separates a busy database from other errors.
 * Connections are opened without SQLite's own mutex, so a connection and its statements must not
 * be used by two threads at once.
 */
#include "services/local_db_service/sqlite_db.h"

#include "services/local_db_service/sqlite_library.h"

#include <sqlite3.h>
#include <string>
#include <utility>

namespace
{

[[noreturn]] void throwFor(int resultCode, const std::string &message)
{
    // Extended codes keep the primary code in the low byte: 517 (a busy snapshot) & 0xff is 5,
    // SQLITE_BUSY.
    const int code = resultCode & 0xff;
    if (code == SQLITE_BUSY || code == SQLITE_LOCKED)
        throw SqliteBusy(message, code);
    throw SqliteError(message, code);
}

// Call it right after the failing call: the code and message are those of the connection's latest
// call.
[[noreturn]] void fail(sqlite3 *db, const char *what)
{
    if (!db)
        throw SqliteError(std::string(what) + ": out of memory", SQLITE_NOMEM);
    const SqliteLibrary &sqlite = sqliteLibrary();
    throwFor(sqlite.extendedErrcode(db), std::string(what) + ": " + sqlite.errmsg(db));
}

// Only a prepared statement holds one, so the library is loaded then.
void finalizeStatement(sqlite3_stmt *stmt)
{
    if (stmt)
        sqliteLibrary().finalize(stmt);
}

} // namespace

SqliteError SqliteError::damage(const std::string &what)
{
    return SqliteError(what, SQLITE_CORRUPT);
}

// A file that cannot be opened counts as damage too, so true does not prove that its bytes are
// corrupt.
bool SqliteError::isDamage() const
{
    return _code == SQLITE_CORRUPT || _code == SQLITE_NOTADB || _code == SQLITE_FORMAT ||
           _code == SQLITE_CANTOPEN;
}

bool SqliteError::isReadOnly() const
{
    return _code == SQLITE_READONLY || _code == SQLITE_PERM;
}

bool SqliteError::isDiskFull() const
{
    return _code == SQLITE_FULL;
}

SqliteStatement::SqliteStatement(sqlite3 *db, const char *sql) : _db(db)
{
    // The persistent flag tells SQLite that the statement will be kept and reused for long.
    if (sqliteLibrary().prepareV3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &_stmt, nullptr) != SQLITE_OK)
        fail(db, "prepare");
}

SqliteStatement::~SqliteStatement()
{
    finalizeStatement(_stmt);
}

SqliteStatement::SqliteStatement(SqliteStatement &&other) noexcept
    : _db(std::exchange(other._db, nullptr)), _stmt(std::exchange(other._stmt, nullptr))
{
}

SqliteStatement &SqliteStatement::operator=(SqliteStatement &&other) noexcept
{
    // Without this test, a self-move would finalize the statement and then keep the dead pointer.
    if (this != &other) {
        finalizeStatement(_stmt);
        _db = std::exchange(other._db, nullptr);
        _stmt = std::exchange(other._stmt, nullptr);
    }
    return *this;
}

SqliteStatement &SqliteStatement::bind(int index, const std::string &text)
{
    // Parameters count from 1. SQLITE_TRANSIENT makes SQLite copy the bytes, so the temporary
    // string of the QString overload may go at once.
    if (sqliteLibrary().bindText(_stmt, index, text.data(), static_cast<int>(text.size()),
                                 SQLITE_TRANSIENT) != SQLITE_OK)
        fail(_db, "bind");
    return *this;
}

SqliteStatement &SqliteStatement::bind(int index, const QString &text)
{
    return bind(index, text.toStdString());
}

SqliteStatement &SqliteStatement::bind(int index, std::int64_t value)
{
    if (sqliteLibrary().bindInt64(_stmt, index, value) != SQLITE_OK)
        fail(_db, "bind");
    return *this;
}

SqliteStatement &SqliteStatement::bind(int index, const std::optional<QString> &text)
{
    // Only an empty optional binds NULL; an empty or null QString inside it binds "".
    if (text)
        return bind(index, *text);
    if (sqliteLibrary().bindNull(_stmt, index) != SQLITE_OK)
        fail(_db, "bind");
    return *this;
}

SqliteStatement &SqliteStatement::bind(int index, const std::optional<std::int64_t> &value)
{
    if (value)
        return bind(index, *value);
    if (sqliteLibrary().bindNull(_stmt, index) != SQLITE_OK)
        fail(_db, "bind");
    return *this;
}

bool SqliteStatement::step()
{
    const int rc = sqliteLibrary().step(_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    fail(_db, "step");
}

void SqliteStatement::run()
{
    // Rows the statement returns are discarded.
    while (step()) {
    }
}

std::string SqliteStatement::utf8(int column) const
{
    const SqliteLibrary &sqlite = sqliteLibrary();
    // The text is fetched before its length, because fetching it may convert the value and change
    // the byte count. NULL reads as an empty string.
    const auto *data = reinterpret_cast<const char *>(sqlite.columnText(_stmt, column));
    return data ? std::string(data, static_cast<size_t>(sqlite.columnBytes(_stmt, column))) : std::string();
}

QString SqliteStatement::text(int column) const
{
    const SqliteLibrary &sqlite = sqliteLibrary();
    const auto *data = reinterpret_cast<const char *>(sqlite.columnText(_stmt, column));
    return data ? QString::fromUtf8(data, sqlite.columnBytes(_stmt, column)) : QString();
}

std::int64_t SqliteStatement::integer(int column) const
{
    // NULL reads as 0, so the highest seq of an empty outbox comes back as 0.
    return sqliteLibrary().columnInt64(_stmt, column);
}

void SqliteStatement::reset()
{
    const SqliteLibrary &sqlite = sqliteLibrary();
    // The result is ignored because it repeats the last step's error. Resetting alone would keep
    // the old bindings, and a parameter left unbound would reuse its previous value.
    sqlite.reset(_stmt);
    sqlite.clearBindings(_stmt);
}

SqliteConnection::SqliteConnection(const QString &filePath)
{
    // The first connection loads the library; a missing one fails the opening like any other failure.
    const SqliteLibrary &sqlite = sqliteLibrary();
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (const int rc = sqlite.openV2(filePath.toUtf8().constData(), &_db, flags, nullptr); rc != SQLITE_OK) {
        // A failed open can still leave a handle. It is closed here, after its message was copied,
        // because the destructor does not run when a constructor throws.
        const std::string message = std::string("open: ") + (_db ? sqlite.errmsg(_db) : "out of memory");
        sqlite.close(_db);
        _db = nullptr;
        throwFor(rc, message);
    }
    sqlite.extendedResultCodes(_db, 1);
    // No busy handler: a locked file fails the statement at once instead of blocking the calling thread.
    sqlite.busyTimeout(_db, 0);
}

SqliteConnection::~SqliteConnection()
{
    // closeV2 puts off the actual closing until the last remaining statement is finalized.
    if (_db)
        sqliteLibrary().closeV2(_db);
}

void SqliteConnection::exec(const char *sql)
{
    const SqliteLibrary &sqlite = sqliteLibrary();
    char *error = nullptr;
    if (const int rc = sqlite.exec(_db, sql, nullptr, nullptr, &error); rc != SQLITE_OK) {
        // The message belongs to SQLite, so it is copied before it is freed and the exception
        // leaves.
        const std::string message = std::string("exec: ") + (error ? error : "unknown error");
        sqlite.free(error);
        throwFor(rc, message);
    }
}

QString SqliteConnection::queryText(const char *sql)
{
    SqliteStatement statement(_db, sql);
    // No row and a NULL value both give a null QString.
    return statement.step() ? statement.text(0) : QString();
}

SqliteStatement SqliteConnection::prepare(const char *sql)
{
    return SqliteStatement(_db, sql);
}

SqliteTransaction::SqliteTransaction(SqliteConnection &connection) : _connection(connection)
{
    // IMMEDIATE takes the write lock now, so a competing writer shows up here as SqliteBusy and
    // not halfway through the writes.
    _connection.exec("BEGIN IMMEDIATE");
}

SqliteTransaction::~SqliteTransaction()
{
    // Calls the library directly and ignores the result, since exec could throw out of a
    // destructor.
    if (!_done)
        sqliteLibrary().exec(_connection.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void SqliteTransaction::commit()
{
    _connection.exec("COMMIT");
    // Set only after COMMIT succeeded; if it throws, the destructor still rolls back.
    _done = true;
}
