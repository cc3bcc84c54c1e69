#pragma once
// Failures of the local database that the user is told about in words of their own.

#include "services/local_db_service/sqlite_db.h"

// Another program (another copy of this one, a backup tool) held the database's lock for longer than the
// service waits; nothing was changed.
class LocalDatabaseLocked : public SqliteBusy
{
public:
    LocalDatabaseLocked() : SqliteBusy("the local database is locked by another program") {}
};

// The file was written by a newer version of the program; it is left untouched.
class LocalDatabaseTooNew : public SqliteError
{
public:
    explicit LocalDatabaseTooNew(int version)
        : SqliteError("the local database has schema version " + std::to_string(version) +
                      ", newer than this program knows")
    {
    }
};
