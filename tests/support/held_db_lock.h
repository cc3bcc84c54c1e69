#pragma once
// Another program holding the local database's write lock (as a second copy in the middle of a write, or a
// database browser with an open transaction would), until release() or the end of the scope.

#include "services/local_db_service/sqlite_db.h"

#include <QString>
#include <memory>

class HeldDbLock
{
public:
    explicit HeldDbLock(const QString &dbPath) : _connection(std::make_unique<SqliteConnection>(dbPath))
    {
        _connection->exec("BEGIN IMMEDIATE");
    }
    ~HeldDbLock() { release(); }
    HeldDbLock(const HeldDbLock &) = delete;
    HeldDbLock &operator=(const HeldDbLock &) = delete;

    void release()
    {
        if (_connection)
            _connection->exec("ROLLBACK");
        _connection.reset();
    }

private:
    std::unique_ptr<SqliteConnection> _connection;
};
