#include "services/local_db_service/sqlite_db.h"

#include <sqlite3.h>
#include <string>
#include <utility>

namespace
{

[[noreturn]] void throwFor(int resultCode, const std::string &message)
{
    const int code = resultCode & 0xff;
    if (code == SQLITE_BUSY || code == SQLITE_LOCKED)
        throw SqliteBusy(message, code);
    throw SqliteError(message, code);
}

[[noreturn]] void fail(sqlite3 *db, const char *what)
{
    if (!db)
        throw SqliteError(std::string(what) + ": out of memory", SQLITE_NOMEM);
    throwFor(sqlite3_extended_errcode(db), std::string(what) + ": " + sqlite3_errmsg(db));
}

} // namespace

SqliteError SqliteError::damage(const std::string &what)
{
    return SqliteError(what, SQLITE_CORRUPT);
}

bool SqliteError::isDamage() const
{
    return _code == SQLITE_CORRUPT || _code == SQLITE_NOTADB || _code == SQLITE_FORMAT ||
           _code == SQLITE_CANTOPEN;
}

SqliteStatement::SqliteStatement(sqlite3 *db, const char *sql) : _db(db)
{
    if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &_stmt, nullptr) != SQLITE_OK)
        fail(db, "prepare");
}

SqliteStatement::~SqliteStatement()
{
    sqlite3_finalize(_stmt);
}

SqliteStatement::SqliteStatement(SqliteStatement &&other) noexcept
    : _db(std::exchange(other._db, nullptr)), _stmt(std::exchange(other._stmt, nullptr))
{
}

SqliteStatement &SqliteStatement::operator=(SqliteStatement &&other) noexcept
{
    if (this != &other) {
        sqlite3_finalize(_stmt);
        _db = std::exchange(other._db, nullptr);
        _stmt = std::exchange(other._stmt, nullptr);
    }
    return *this;
}

SqliteStatement &SqliteStatement::bind(int index, const std::string &text)
{
    if (sqlite3_bind_text(_stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) !=
        SQLITE_OK)
        fail(_db, "bind");
    return *this;
}

SqliteStatement &SqliteStatement::bind(int index, const QString &text)
{
    return bind(index, text.toStdString());
}

SqliteStatement &SqliteStatement::bind(int index, std::int64_t value)
{
    if (sqlite3_bind_int64(_stmt, index, value) != SQLITE_OK)
        fail(_db, "bind");
    return *this;
}

SqliteStatement &SqliteStatement::bind(int index, const std::optional<QString> &text)
{
    if (text)
        return bind(index, *text);
    if (sqlite3_bind_null(_stmt, index) != SQLITE_OK)
        fail(_db, "bind");
    return *this;
}

SqliteStatement &SqliteStatement::bind(int index, const std::optional<std::int64_t> &value)
{
    if (value)
        return bind(index, *value);
    if (sqlite3_bind_null(_stmt, index) != SQLITE_OK)
        fail(_db, "bind");
    return *this;
}

bool SqliteStatement::step()
{
    const int rc = sqlite3_step(_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    fail(_db, "step");
}

void SqliteStatement::run()
{
    while (step()) {
    }
}

std::string SqliteStatement::utf8(int column) const
{
    const auto *data = reinterpret_cast<const char *>(sqlite3_column_text(_stmt, column));
    return data ? std::string(data, static_cast<size_t>(sqlite3_column_bytes(_stmt, column))) : std::string();
}

QString SqliteStatement::text(int column) const
{
    const auto *data = reinterpret_cast<const char *>(sqlite3_column_text(_stmt, column));
    return data ? QString::fromUtf8(data, sqlite3_column_bytes(_stmt, column)) : QString();
}

std::int64_t SqliteStatement::integer(int column) const
{
    return sqlite3_column_int64(_stmt, column);
}

void SqliteStatement::reset()
{
    sqlite3_reset(_stmt);
    sqlite3_clear_bindings(_stmt);
}

SqliteConnection::SqliteConnection(const QString &filePath)
{
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (const int rc = sqlite3_open_v2(filePath.toUtf8().constData(), &_db, flags, nullptr);
        rc != SQLITE_OK) {
        const std::string message = std::string("open: ") + (_db ? sqlite3_errmsg(_db) : "out of memory");
        sqlite3_close(_db);
        _db = nullptr;
        throwFor(rc, message);
    }
    sqlite3_extended_result_codes(_db, 1);
    // No busy handler: a locked file fails the statement at once instead of blocking the calling thread.
    sqlite3_busy_timeout(_db, 0);
}

SqliteConnection::~SqliteConnection()
{
    sqlite3_close_v2(_db);
}

void SqliteConnection::exec(const char *sql)
{
    char *error = nullptr;
    if (const int rc = sqlite3_exec(_db, sql, nullptr, nullptr, &error); rc != SQLITE_OK) {
        const std::string message = std::string("exec: ") + (error ? error : "unknown error");
        sqlite3_free(error);
        throwFor(rc, message);
    }
}

QString SqliteConnection::queryText(const char *sql)
{
    SqliteStatement statement(_db, sql);
    return statement.step() ? statement.text(0) : QString();
}

SqliteStatement SqliteConnection::prepare(const char *sql)
{
    return SqliteStatement(_db, sql);
}

SqliteTransaction::SqliteTransaction(SqliteConnection &connection) : _connection(connection)
{
    _connection.exec("BEGIN IMMEDIATE");
}

SqliteTransaction::~SqliteTransaction()
{
    if (!_done)
        sqlite3_exec(_connection.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void SqliteTransaction::commit()
{
    _connection.exec("COMMIT");
    _done = true;
}
