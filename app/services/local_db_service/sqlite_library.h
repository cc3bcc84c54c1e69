#pragma once
// The SQLite functions the local database calls, resolved from the system's SQLite library when the first
// connection opens (after the first page is painted) instead of loading the library with the program.

#include <QString>
#include <sqlite3.h>

struct SqliteLibrary {
    decltype(&sqlite3_open_v2) openV2 = nullptr;
    decltype(&sqlite3_close) close = nullptr;
    decltype(&sqlite3_close_v2) closeV2 = nullptr;
    decltype(&sqlite3_extended_result_codes) extendedResultCodes = nullptr;
    decltype(&sqlite3_busy_timeout) busyTimeout = nullptr;
    decltype(&sqlite3_errmsg) errmsg = nullptr;
    decltype(&sqlite3_extended_errcode) extendedErrcode = nullptr;
    decltype(&sqlite3_exec) exec = nullptr;
    decltype(&sqlite3_free) free = nullptr;
    decltype(&sqlite3_prepare_v3) prepareV3 = nullptr;
    decltype(&sqlite3_finalize) finalize = nullptr;
    decltype(&sqlite3_bind_text) bindText = nullptr;
    decltype(&sqlite3_bind_int64) bindInt64 = nullptr;
    decltype(&sqlite3_bind_null) bindNull = nullptr;
    decltype(&sqlite3_step) step = nullptr;
    decltype(&sqlite3_column_text) columnText = nullptr;
    decltype(&sqlite3_column_bytes) columnBytes = nullptr;
    decltype(&sqlite3_column_int64) columnInt64 = nullptr;
    decltype(&sqlite3_reset) reset = nullptr;
    decltype(&sqlite3_clear_bindings) clearBindings = nullptr;
};

// The functions of the library `name` of major `version` (as QLibrary finds it: "sqlite3", 0 is
// libsqlite3.so.0, or sqlite3.dll on Windows, which has no version). Throws SqliteError naming the library,
// or the first function it lacks, when either is missing; the library stays loaded.
SqliteLibrary loadSqliteLibrary(const QString &name, int version);

// The system's SQLite, loaded by the first call only (also when several threads make it at once). Throws
// SqliteError, the same on every call, when the library or one of its functions is missing (logged once).
const SqliteLibrary &sqliteLibrary();
