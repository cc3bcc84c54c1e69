// The database file at the opening: a damaged one is kept aside and replaced (the user is told), the schema
// version is set and migrated step by step, and the file with its companions is readable by its user only.

#include "db_file_bytes.h"
#include "support/storage_test_support.h"

#include "services/local_db_service/local_db_errors.h"
#include "services/local_db_service/local_db_schema.h"
#include "services/local_db_service/sqlite_db.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <array>
#include <gtest/gtest.h>

namespace
{

// ReadWrite keeps what the file already holds, so only the bytes from `at` onward are replaced and
// the rest stays. With an empty array the call just makes sure that the file exists.
void writeBytes(const QString &path, const QByteArray &bytes, qint64 at = 0)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.seek(at);
    file.write(bytes);
}

// The files beside the database that a damaged one was kept as.
QStringList keptFiles()
{
    // The closing star also matches the companions of a kept copy, such as its "-wal", so an empty
    // list means that neither a database nor a log was put aside.
    return QDir(QFileInfo(dbPath()).absolutePath())
        .entryList({QStringLiteral("tunzo_local-damaged-*")}, QDir::Files, QDir::Name);
}

// The owner needs both read and write, and a single group or other bit is enough to fail: 0600
// passes, 0644 does not. Execute bits are not looked at.
bool ownerOnly(const QString &path)
{
    const auto rights = QFile::permissions(path);
    return rights.testFlags(QFileDevice::ReadOwner | QFileDevice::WriteOwner) &&
           !(rights & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther |
                       QFileDevice::WriteOther));
}

int userVersion(const QString &path)
{
    SqliteConnection connection(path);
    return connection.queryText("PRAGMA user_version").toInt();
}

// A database of this program with enough cached records to span many pages.
void makeFilledDatabase()
{
    // Sixty records of 2000 characters make at least 120000 bytes, about 29 pages of 4096, so
    // damage written a few pages in lands on pages in use. The keys run from "0" to "59".
    LocalDatabaseService db(dbPath());
    for (int i = 0; i < 60; ++i)
        await(db.saveOrders(Json{{"padding", std::string(2000, 'x')}}, QString::number(i)));
}

// The damage is a plain function pointer, so its lambdas cannot capture anything. The name becomes
// part of the test's name and must be unique, of letters, digits and underscores.
struct DamageCase {
    const char *name;
    void (*damage)();
};

const std::array kDamages{
    DamageCase{
        "NotADatabase",
        [] { writeBytes(dbPath(), QByteArray("these are not the bytes of a database ").repeated(40)); }},
    DamageCase{"OverwrittenPages",
               [] {
                   makeFilledDatabase();
                   // Skips 16384 bytes, the first four pages, and spoils the fifth and sixth. The
                   // header on page one stays valid, so a look at the header alone would not find
                   // this damage.
                   writeBytes(dbPath(), QByteArray(8192, '\xA5'), 4096 * 4);
               }},
    DamageCase{"DamagedWithItsLog",
               [] {
                   writeBytes(dbPath(), QByteArray("garbage").repeated(100));
                   writeBytes(dbPath() + "-wal", QByteArray("log of unsent bills"));
               }},
};

class DamagedDatabase : public testing::TestWithParam<DamageCase>
{
};

TEST_P(DamagedDatabase, IsKeptAsideAndAFreshOneTakesItsPlace)
{
    GetParam().damage();
    // Both files are read before the service opens them, because the opening moves them away and
    // puts a new database at the same path.
    const QByteArray damaged = bytesOf(dbPath());
    const QByteArray damagedLog = bytesOf(dbPath() + "-wal");

    LocalDatabaseService db(dbPath());
    // The file is opened by the first awaited operation, not by the constructor, so a spy
    // connected here still sees the signal.
    QSignalSpy told(&db, &LocalDatabaseService::damagedFileKept);
    await(db.addToSyncQueue(QStringLiteral("menu")));

    EXPECT_EQ(await(db.getSyncQueue()), QStringList{QStringLiteral("menu")});
    ASSERT_EQ(told.count(), 1);
    const QString kept = told.at(0).at(0).value<StoreRecovery>().keptAs;
    EXPECT_EQ(db.keptDamagedFile(), kept);
    EXPECT_TRUE(QFileInfo(kept).fileName().startsWith(QStringLiteral("tunzo_local-damaged-")));
    EXPECT_TRUE(kept.endsWith(QStringLiteral(".db")));
    EXPECT_EQ(bytesOf(kept), damaged); // never deleted, never changed
    if (!damagedLog.isEmpty()) {
        // The log keeps its suffix behind the new name (x.db goes with x.db-wal), the name under
        // which SQLite looks for it when the copy is opened.
        EXPECT_EQ(bytesOf(kept + "-wal"), damagedLog);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedDatabase, testing::ValuesIn(kDamages),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(LocalDbFile, AHealthyDatabaseIsLeftInPlace)
{
    makeFilledDatabase();
    LocalDatabaseService db(dbPath());
    QSignalSpy told(&db, &LocalDatabaseService::damagedFileKept);
    // "59" is the last record the helper wrote, so finding it shows that the contents survived,
    // not merely the file.
    EXPECT_TRUE(await(db.getOrders(QStringLiteral("59"))));
    EXPECT_EQ(told.count(), 0);
    EXPECT_TRUE(keptFiles().isEmpty());
}

TEST(LocalDbFile, SchemaVersionIsSetOnFreshAndOlderFiles)
{
    // Takes the last step as the newest, which holds only while the list is in ascending order and
    // not empty.
    const int latest = localDbSchemaSteps().back().version;
    {
        LocalDatabaseService fresh(dbPath());
        // Opening alone has to set the version; no record is written first.
        await(fresh.open());
    }
    EXPECT_EQ(userVersion(dbPath()), latest);

    // A file from before versioning: the tables are there, the version is 0; its records stay.
    const QString older = QFileInfo(dbPath()).absolutePath() + "/older.db";
    {
        LocalDatabaseService db(older);
        await(db.addToSyncQueue(QStringLiteral("menu")));
    }
    // The temporary connection is gone at the end of this statement, before the service opens the
    // file. From version 0 the steps run again, so they must cope with tables that already exist
    // and keep their rows.
    SqliteConnection(older).exec("PRAGMA user_version = 0");
    LocalDatabaseService reopened(older);
    EXPECT_EQ(await(reopened.getSyncQueue()), QStringList{QStringLiteral("menu")});
    EXPECT_EQ(userVersion(older), latest);
}

TEST(LocalDbFile, AFileFromANewerProgramIsRefusedUntouched)
{
    {
        LocalDatabaseService db(dbPath());
        await(db.addToSyncQueue(QStringLiteral("menu")));
    }
    // The number only has to be above the latest schema version; if the steps ever reached it,
    // this file would no longer count as newer.
    SqliteConnection(dbPath()).exec("PRAGMA user_version = 99");
    const QByteArray before = bytesOf(dbPath());

    LocalDatabaseService db(dbPath());
    EXPECT_THROW(await(db.getSyncQueue()), LocalDatabaseTooNew);
    EXPECT_EQ(bytesOf(dbPath()), before);
    EXPECT_TRUE(keptFiles().isEmpty());
}

// Steps of a later program: the next version adds a column, the one after it fails half-way.
void addColumn(SqliteConnection &db)
{
    // SQLite refuses a second column of the same name, so running this step twice would throw and
    // not pass unnoticed.
    db.exec("ALTER TABLE sync_queue ADD COLUMN note TEXT");
}
void failHalfWay(SqliteConnection &db)
{
    // The row is deleted before the throw, so that the step has done real work which must be
    // undone.
    db.exec("DELETE FROM sync_queue");
    throw SqliteError("step failed");
}

TEST(LocalDbFile, MigrationRunsEachNewStepOnceAndAFailedStepChangesNothing)
{
    {
        LocalDatabaseService db(dbPath());
        await(db.addToSyncQueue(QStringLiteral("menu")));
    }
    std::vector<LocalDbSchemaStep> steps(localDbSchemaSteps().begin(), localDbSchemaSteps().end());
    const int next = steps.back().version + 1;
    steps.push_back({next, &addColumn});
    SqliteConnection connection(dbPath());
    migrateLocalDb(connection, steps);
    migrateLocalDb(connection, steps); // nothing left to do: the column is not added twice
    EXPECT_EQ(connection.queryText("PRAGMA user_version"), QString::number(next));

    // Only this step is pending now. If the program's last version were 3, addColumn would have
    // brought the file to 4, and the failing step 5 must leave it at 4.
    steps.push_back({next + 1, &failHalfWay});
    EXPECT_THROW(migrateLocalDb(connection, steps), SqliteError);
    EXPECT_EQ(connection.queryText("PRAGMA user_version"), QString::number(next));
    // The row is back only if the DELETE and the version are rolled back together.
    EXPECT_EQ(connection.queryText("SELECT key FROM sync_queue"), QStringLiteral("menu"));
}

TEST(LocalDbFile, TheFileAndItsCompanionsAreReadableByTheUserOnly)
{
    LocalDatabaseService db(dbPath());
    await(db.addToSyncQueue(QStringLiteral("menu"))); // a write, so the log file exists
    // Checked while the service is open, because SQLite normally removes the log and the shared
    // memory file when the last connection closes.
    for (const QString &path : QStringList{dbPath(), dbPath() + "-wal", dbPath() + "-shm"}) {
        ASSERT_TRUE(QFile::exists(path)) << path.toStdString();
        EXPECT_TRUE(ownerOnly(path)) << path.toStdString();
    }
}

TEST(LocalDbFile, AnOlderFileWithWiderRightsIsNarrowed)
{
    // SQLite takes a file of zero length as an empty database, so the opening goes on with this
    // very file and its rights.
    writeBytes(dbPath(), QByteArray());
    QFile::setPermissions(dbPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                        QFileDevice::ReadGroup | QFileDevice::ReadOther);
    LocalDatabaseService db(dbPath());
    await(db.open());
    EXPECT_TRUE(ownerOnly(dbPath()));
}

} // namespace
