#pragma once
// A thin RAII layer over libsqlite3: one connection, prepared statements with bound parameters, transactions.
// Values from outside always travel as bound parameters; SQL text is fixed at compile time.
// A connection never waits for a lock: a statement that finds the file locked by another connection fails at
// once with SqliteBusy, and the caller decides when to try again.

#include <QString>
#include <cstdint>
#include <optional>
#include <stdexcept>

struct sqlite3;
struct sqlite3_stmt;

class SqliteError : public std::runtime_error
{
public:
    // `code` is SQLite's primary result code (SQLITE_CORRUPT, …); 0 when the failure is not SQLite's own.
    explicit SqliteError(const std::string &what, int code = 0) : std::runtime_error(what), _code(code) {}
    // A damaged file found by a check of the program's own (SQLITE_CORRUPT).
    static SqliteError damage(const std::string &what);
    int code() const { return _code; }
    // The file is no database or is damaged (SQLITE_CORRUPT, SQLITE_NOTADB, SQLITE_FORMAT, SQLITE_CANTOPEN).
    bool isDamage() const;
    // The file or its folder may not be written (SQLITE_READONLY, SQLITE_PERM).
    bool isReadOnly() const;
    // The disk is full (SQLITE_FULL).
    bool isDiskFull() const;

private:
    int _code;
};

// Another connection holds the lock the statement needs (SQLITE_BUSY, SQLITE_LOCKED). Nothing was changed.
class SqliteBusy : public SqliteError
{
public:
    using SqliteError::SqliteError;
};

class SqliteStatement
{
public:
    SqliteStatement() = default;
    SqliteStatement(sqlite3 *db, const char *sql);
    ~SqliteStatement();
    SqliteStatement(SqliteStatement &&other) noexcept;
    SqliteStatement &operator=(SqliteStatement &&other) noexcept;
    SqliteStatement(const SqliteStatement &) = delete;
    SqliteStatement &operator=(const SqliteStatement &) = delete;

    // Parameters are numbered from 1.
    SqliteStatement &bind(int index, const QString &text);
    SqliteStatement &bind(int index, const std::string &text);
    SqliteStatement &bind(int index, std::int64_t value);
    SqliteStatement &bind(int index, const std::optional<QString> &text); // none binds NULL
    SqliteStatement &bind(int index, const std::optional<std::int64_t> &value);

    // Advances to the next row; false when done. Throws SqliteError on failure.
    bool step();
    // Runs a statement that returns no rows.
    void run();
    QString text(int column) const;
    std::string utf8(int column) const;
    std::int64_t integer(int column) const;

    // Clears the bindings and rewinds the statement for its next use.
    void reset();

private:
    sqlite3 *_db = nullptr;
    sqlite3_stmt *_stmt = nullptr;
};

// Resets a kept statement when the scope ends, also on an exception.
class StatementUse
{
public:
    explicit StatementUse(SqliteStatement &statement) : _statement(statement) {}
    ~StatementUse() { _statement.reset(); }
    SqliteStatement *operator->() { return &_statement; }
    SqliteStatement &operator*() { return _statement; }

private:
    SqliteStatement &_statement;
};

class SqliteConnection
{
public:
    // Opens (creating when missing) the database file.
    explicit SqliteConnection(const QString &filePath);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection &) = delete;
    SqliteConnection &operator=(const SqliteConnection &) = delete;

    // Runs fixed SQL text (schema, pragmas) without parameters.
    void exec(const char *sql);
    // The first column of the first row of fixed SQL text (a pragma's answer), as text.
    QString queryText(const char *sql);
    SqliteStatement prepare(const char *sql);
    sqlite3 *handle() const { return _db; }

private:
    sqlite3 *_db = nullptr;
};

// BEGIN IMMEDIATE … COMMIT; rolls back when the scope ends without commit().
class SqliteTransaction
{
public:
    explicit SqliteTransaction(SqliteConnection &connection);
    ~SqliteTransaction();
    void commit();

private:
    SqliteConnection &_connection;
    bool _done = false;
};
