#include "services/local_db_service/local_db_schema.h"

#include "services/local_db_service/local_db_errors.h"
#include "services/local_db_service/local_store.h"
#include "services/local_db_service/sqlite_db.h"

#include <QByteArray>
#include <QString>
#include <array>

namespace
{

// Each store is a table of the same shape; local_db_statements.h tells what the index columns hold.
constexpr auto kCreateStoreTable = R"(CREATE TABLE IF NOT EXISTS "%1" (
    key TEXT PRIMARY KEY NOT NULL,
    value TEXT NOT NULL,
    state TEXT,
    time INTEGER,
    seq INTEGER,
    kind TEXT,
    owner TEXT,
    depends_on TEXT))";

// Version 1: the eight stores and their indexes.
void createStores(SqliteConnection &db)
{
    for (LocalStore store : kAllLocalStores)
        db.exec(QString::fromLatin1(kCreateStoreTable)
                    .arg(QString::fromLatin1(storeName(store)))
                    .toUtf8()
                    .constData());
    db.exec("CREATE INDEX IF NOT EXISTS outbox_order ON outbox (state, owner, time, seq)");
    db.exec("CREATE INDEX IF NOT EXISTS id_map_time ON id_map (time)");
    db.exec("CREATE INDEX IF NOT EXISTS stock_txns_order ON stock_txns (state, time, seq)");
}

// Version 2: the device's own counters (the counter bill's invoice sequence), outside the stores so that
// a sign-out never empties them.
void createDeviceCounters(SqliteConnection &db)
{
    db.exec("CREATE TABLE IF NOT EXISTS device_counters (name TEXT PRIMARY KEY NOT NULL, value INTEGER NOT "
            "NULL)");
}

// Version 3: the outbox is replayed by its sequence numbers, which this index keeps in order.
void indexOutboxSequence(SqliteConnection &db)
{
    db.exec("CREATE INDEX IF NOT EXISTS outbox_seq ON outbox (seq)");
}

constexpr std::array kSteps{LocalDbSchemaStep{1, &createStores}, LocalDbSchemaStep{2, &createDeviceCounters},
                            LocalDbSchemaStep{3, &indexOutboxSequence}};

} // namespace

std::span<const LocalDbSchemaStep> localDbSchemaSteps()
{
    return kSteps;
}

void migrateLocalDb(SqliteConnection &db, std::span<const LocalDbSchemaStep> steps)
{
    const int latest = steps.empty() ? 0 : steps.back().version;
    int version = db.queryText("PRAGMA user_version").toInt();
    if (version > latest)
        throw LocalDatabaseTooNew(version);
    for (const LocalDbSchemaStep &step : steps) {
        if (step.version <= version)
            continue;
        SqliteTransaction transaction(db);
        step.apply(db);
        // The version is a number of this program's, never outside text.
        const QByteArray setVersion = "PRAGMA user_version = " + QByteArray::number(step.version);
        db.exec(setVersion.constData());
        transaction.commit();
        version = step.version;
    }
}
