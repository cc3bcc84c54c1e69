// A store damaged at rest: its unsent bills are carried into the fresh store as far as they can be read, the
// user is told how many were saved and how many could not be, the damaged copy is kept, and the log is
// folded into the main file at quiet moments and at the closing so that damage to it costs little.

#include "db_file_bytes.h"
#include "support/storage_test_support.h"
#include "support/wait_until.h"

#include "localization/app_translations.h"
#include "platform/navigator.h"
#include "platform/translator.h"
#include "services/local_db_service/sqlite_db.h"
#include "services/storage_service/id_gen.h"
#include "shell/local_store_notice.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace
{

constexpr int kBills = 12;
constexpr qint64 kWalHeader = 32;
constexpr qint64 kFrame = 24 + 4096;

QString workPath()
{
    return QFileInfo(dbPath()).absolutePath() + QStringLiteral("/running.db");
}

void overwrite(const QString &path, qint64 at, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.seek(at));
    file.write(bytes);
}

// A counter bill as counter billing stores it: its outbox record and its provisional order.
QString enqueueBill(LocalDatabaseService &db, int number)
{
    const OutboxId id = IdGen::next();
    Json payload{{"user", {{"name", "Guest " + std::to_string(number)}}},
                 {"items", Json::array({{{"menuItemId", "m1"}, {"quantity", number}}})},
                 {"note", std::string(900, 'n')},
                 {"idempotencyKey", id.id.toStdString()}};
    await(db.enqueueBill(makeOutboxRecord(id, QLatin1String(OutboxType::manualBilling),
                                          QStringLiteral("order"), std::move(payload)),
                         Json{{"_id", id.id.toStdString()}, {"orderNumber", number}}));
    return id.id;
}

// The files of a running program's store as a kill -9 leaves them: the main file and its uncheckpointed log.
QStringList leaveBillsInTheLog()
{
    QStringList bills;
    LocalDatabaseService running(workPath());
    for (int i = 1; i <= kBills; ++i)
        bills << enqueueBill(running, i);
    EXPECT_GT(QFileInfo(workPath() + "-wal").size(), kWalHeader + 4 * kFrame);
    QFile::copy(workPath(), dbPath());
    QFile::copy(workPath() + "-wal", dbPath() + "-wal");
    return bills;
}

// The same bills, all folded into the main file by a clean closing.
QStringList leaveBillsInTheMainFile(int count)
{
    QStringList bills;
    {
        LocalDatabaseService running(dbPath());
        for (int i = 1; i <= count; ++i)
            bills << enqueueBill(running, i);
        running.closeNow();
    }
    EXPECT_FALSE(QFileInfo(dbPath() + "-wal").size() > 0);
    return bills;
}

QStringList keptDatabaseCopies()
{
    return QDir(QFileInfo(dbPath()).absolutePath())
        .entryList({QStringLiteral("tunzo_local-damaged-*.db")}, QDir::Files, QDir::Name);
}

struct Opened {
    std::optional<StoreRecovery> recovery;
    QStringList pending;
    int provisional = 0;
};

Opened openAgain()
{
    LocalDatabaseService db(dbPath());
    Opened out;
    const auto pending = await(db.getPendingOutbox());
    for (const Json &record : pending)
        out.pending << QString::fromStdString(record.at("clientId").get<std::string>());
    out.provisional = static_cast<int>(await(db.getProvisionalOrders()).size());
    out.recovery = db.recovery();
    return out;
}

TEST(DamagedStore, ALogDamagedInTheMiddleGivesBackTheBillsCommittedAfterTheDamage)
{
    const QStringList bills = leaveBillsInTheLog();
    // A stray write in the third frame: SQLite alone would stop reading the log there.
    overwrite(dbPath() + "-wal", kWalHeader + 2 * kFrame + 24 + 1000, QByteArray(64, '\xA5'));
    const QByteArray damagedLog = bytesOf(dbPath() + "-wal");

    const Opened opened = openAgain();
    ASSERT_TRUE(opened.recovery) << "the damaged log went unnoticed";
    EXPECT_TRUE(opened.recovery->countKnown);
    EXPECT_EQ(opened.recovery->saved + opened.recovery->unreadable, kBills);
    EXPECT_GE(opened.recovery->saved, kBills - 2);
    EXPECT_EQ(opened.pending.size(), opened.recovery->saved);
    EXPECT_TRUE(opened.pending.contains(bills.last())) << "the newest bill was lost";
    EXPECT_EQ(opened.provisional, opened.recovery->saved);
    ASSERT_EQ(keptDatabaseCopies().size(), 1);
    const QString kept = QFileInfo(dbPath()).absolutePath() + u'/' + keptDatabaseCopies().first();
    EXPECT_EQ(bytesOf(kept + "-wal"), damagedLog); // the copy is kept as it was
}

TEST(DamagedStore, AnIntactLogIsReadAsItIs)
{
    const QStringList bills = leaveBillsInTheLog();
    const Opened opened = openAgain();
    EXPECT_FALSE(opened.recovery);
    EXPECT_EQ(opened.pending, bills);
    EXPECT_TRUE(keptDatabaseCopies().isEmpty());
}

TEST(DamagedStore, AnOverwrittenHeaderLosesNoBill)
{
    const QStringList bills = leaveBillsInTheMainFile(kBills);
    overwrite(dbPath(), 0, QByteArray("garbage garbage!"));

    const Opened opened = openAgain();
    ASSERT_TRUE(opened.recovery);
    EXPECT_EQ(opened.recovery->saved, kBills);
    EXPECT_EQ(opened.recovery->unreadable, 0);
    EXPECT_EQ(opened.pending, bills); // in their order
    EXPECT_EQ(opened.provisional, kBills);
}

TEST(DamagedStore, ADamagedPageLosesOnlyTheBillsItHeldAndTheirNumberIsKnown)
{
    constexpr int many = 60;
    const QStringList bills = leaveBillsInTheMainFile(many);
    const qint64 size = QFileInfo(dbPath()).size();
    // One page in the middle of the file.
    overwrite(dbPath(), (size / 4096 / 2) * 4096, QByteArray(4096, '\xA5'));

    const Opened opened = openAgain();
    ASSERT_TRUE(opened.recovery);
    EXPECT_TRUE(opened.recovery->countKnown);
    EXPECT_GE(opened.recovery->saved, many - 10);
    EXPECT_EQ(opened.recovery->saved + opened.recovery->unreadable, many);
    for (const QString &saved : opened.pending)
        EXPECT_TRUE(bills.contains(saved));
}

TEST(DamagedStore, TheUserIsToldHowManyBillsWereSavedAndHowManyNot)
{
    Translator::instance().setTable(AppTranslations::keys());
    Translator::instance().setLocale(QStringLiteral("en"), QStringLiteral("US"));
    leaveBillsInTheMainFile(3);
    overwrite(dbPath(), 0, QByteArray("garbage garbage!"));
    watchLocalStoreRecovery();
    await(LocalDatabaseService::instance().open());

    ASSERT_EQ(keptDatabaseCopies().size(), 1);
    ASSERT_TRUE(waitUntil([] { return Navigator::instance().isDialogOpen(); }));
    QStringList texts;
    for (QLabel *label : Navigator::instance().topDialog()->content()->findChildren<QLabel *>())
        texts << label->text();
    const QString told = texts.join(u'\n');
    EXPECT_TRUE(told.contains(keptDatabaseCopies().first())) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("Unsent writes saved: 3."))) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("could not be read: 0."))) << told.toStdString();
    Navigator::instance().closeDialog();
}

TEST(LogCheckpoint, TheClosingFoldsTheLogIntoTheMainFile)
{
    LocalDatabaseService db(dbPath());
    for (int i = 1; i <= 5; ++i)
        enqueueBill(db, i);
    ASSERT_GT(QFileInfo(dbPath() + "-wal").size(), 0);
    db.closeNow();
    EXPECT_EQ(QFileInfo(dbPath() + "-wal").size(), 0);
    // Nothing but the main file is needed to read the bills back.
    QFile::remove(dbPath() + "-wal");
    QFile::remove(dbPath() + "-shm");
    EXPECT_EQ(await(LocalDatabaseService(dbPath()).getPendingOutbox()).size(), 5);
}

TEST(LogCheckpoint, AQuietMomentFoldsTheLogWhileTheStoreStaysOpen)
{
    LocalDatabaseService db(dbPath());
    for (int i = 1; i <= 5; ++i)
        enqueueBill(db, i);
    ASSERT_GT(QFileInfo(dbPath() + "-wal").size(), 0);
    EXPECT_TRUE(waitUntil([] { return QFileInfo(dbPath() + "-wal").size() == 0; }, 10000));
    enqueueBill(db, 6); // still open
    EXPECT_EQ(await(db.getPendingOutbox()).size(), 6);
}

} // namespace
