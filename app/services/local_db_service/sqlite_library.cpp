/*
 * Builds a table of SQLite function pointers at run time and shares one copy with the whole
 * process. loadSqliteLibrary throws at the first symbol it cannot resolve, so a table it returns
 * is complete. sqliteLibrary calls it once, keeps either the table or the error, and answers later
 * calls from what it kept.
 */
#include "services/local_db_service/sqlite_library.h"

#include "platform/dev_log.h"
#include "platform/library_function.h"
#include "services/local_db_service/sqlite_db.h"

#include <QLibrary>
#include <variant>

namespace
{

// F is taken from the field passed in, so the compiler cannot tell whether `symbol` names the
// function that field is declared for; the two must be kept matching by hand.
template <class F> void resolveInto(QLibrary &library, F &function, const char *symbol)
{
    if (!resolveLibraryFunction(library, function, symbol))
        throw SqliteError("the SQLite library " + library.fileName().toStdString() + " has no " + symbol);
}

} // namespace

SqliteLibrary loadSqliteLibrary(const QString &name, int version)
{
    // Never unloaded: connections and statements keep using its functions until the program ends.
    QLibrary library(name, version);
    if (!library.load())
        throw SqliteError("the SQLite library could not be loaded: " + library.errorString().toStdString());
    SqliteLibrary sqlite;
    // A field added to SqliteLibrary needs its own line here, or it stays null and calling it
    // crashes.
    resolveInto(library, sqlite.openV2, "sqlite3_open_v2");
    resolveInto(library, sqlite.close, "sqlite3_close");
    resolveInto(library, sqlite.closeV2, "sqlite3_close_v2");
    resolveInto(library, sqlite.extendedResultCodes, "sqlite3_extended_result_codes");
    resolveInto(library, sqlite.busyTimeout, "sqlite3_busy_timeout");
    resolveInto(library, sqlite.errmsg, "sqlite3_errmsg");
    resolveInto(library, sqlite.extendedErrcode, "sqlite3_extended_errcode");
    resolveInto(library, sqlite.exec, "sqlite3_exec");
    resolveInto(library, sqlite.free, "sqlite3_free");
    resolveInto(library, sqlite.prepareV3, "sqlite3_prepare_v3");
    resolveInto(library, sqlite.finalize, "sqlite3_finalize");
    resolveInto(library, sqlite.bindText, "sqlite3_bind_text");
    resolveInto(library, sqlite.bindInt64, "sqlite3_bind_int64");
    resolveInto(library, sqlite.bindNull, "sqlite3_bind_null");
    resolveInto(library, sqlite.step, "sqlite3_step");
    resolveInto(library, sqlite.columnText, "sqlite3_column_text");
    resolveInto(library, sqlite.columnBytes, "sqlite3_column_bytes");
    resolveInto(library, sqlite.columnInt64, "sqlite3_column_int64");
    resolveInto(library, sqlite.reset, "sqlite3_reset");
    resolveInto(library, sqlite.clearBindings, "sqlite3_clear_bindings");
    return sqlite;
}

const SqliteLibrary &sqliteLibrary()
{
    // A function-local static is initialised once, the other threads waiting for it.
    static const std::variant<SqliteLibrary, SqliteError> loaded =
        []() -> std::variant<SqliteLibrary, SqliteError> {
        // An exception leaving the initialiser would leave the static uninitialised, and the next
        // call would load and log again. Returning the error as a value makes the failure final.
        try {
            return loadSqliteLibrary(QStringLiteral("sqlite3"), 0);
        } catch (const SqliteError &error) {
            devLog(QStringLiteral("⚠️ ") + QString::fromStdString(error.what()));
            return error;
        }
    }();
    // Throws a copy, so the stored error serves later calls too.
    if (const auto *failure = std::get_if<SqliteError>(&loaded))
        throw *failure;
    return std::get<SqliteLibrary>(loaded);
}
