// A store damaged at rest: its unsent bills are carried into the fresh store as far as they can be read, the
// user is told how many were saved and how many could not be, the damaged copy is kept, and the log is
// folded into the main file at quiet moments and at the closing so that damage to it costs little.

#include "damaged_store_fixture.h"
#include "support/wait_until.h"

#include "localization/app_translations.h"
#include "platform/navigator.h"
#include "platform/translator.h"
#include "services/local_db_service/sqlite_db.h"
#include "services/storage_service/id_gen.h"
#include "services/storage_service/storage_service.h"
#include "shell/local_store_notice.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <array>
#include <gtest/gtest.h>

namespace
{

// The texts of the notice the user is shown (empty when none opens).
QString noticeShown()
{
    if (!waitUntil([] { return Navigator::instance().isDialogOpen(); }))
        return {};
    QStringList texts;
    for (QLabel *label : Navigator::instance().topDialog()->content()->findChildren<QLabel *>())
        texts << label->text();
    return texts.join(u'\n');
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

TEST(DamagedStore, BillsSpanningSeveralPagesAreReadPageByPageWhenTheSchemaIsLost)
{
    const QStringList bills = leaveBillsInTheMainFile(2, 9000);
    overwrite(dbPath(), 100, QByteArray(4096 - 100, '\xA5'));

    const Opened opened = openAgain();
    ASSERT_TRUE(opened.recovery);
    EXPECT_EQ(opened.pending, bills);
    EXPECT_EQ(opened.provisional, 2);
    EXPECT_EQ(opened.recovery->saved, 2);
    EXPECT_EQ(opened.recovery->unreadable, 0);
    EXPECT_TRUE(opened.recovery->countKnown);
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
    const QString told = noticeShown();
    EXPECT_TRUE(told.contains(keptDatabaseCopies().first())) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("Unsent writes saved: 3."))) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("could not be read: 0."))) << told.toStdString();
    // Closed from elsewhere (the top dialog closed by another screen), it is not read: told again.
    Navigator::instance().closeDialog();
    QTest::qWait(50);
    EXPECT_TRUE(QFile::exists(dbPath() + "-recovery"));
    watchLocalStoreRecovery();
    ASSERT_FALSE(noticeShown().isEmpty());
    QTest::mouseClick(
        Navigator::instance().topDialog()->content()->findChild<QPushButton *>("userDialogPrimary"),
        Qt::LeftButton);
    // Told once its OK is pressed: the next start has nothing to finish and tells nothing.
    ASSERT_TRUE(waitUntil([] { return !QFile::exists(dbPath() + "-recovery"); }));
    LocalDatabaseService next(dbPath());
    await(next.open());
    EXPECT_FALSE(next.recovery());
}

// A counter bill rung as the counter rings it: numbered in its own transaction, the settings' copies of the
// counters raised after it.
void ringNumberedBill(LocalDatabaseService &db)
{
    StorageService storage;
    const BillNumbers taken =
        await(db.commitNumberedBill({storage.outboxSeq(), storage.invoiceSeq()}, [](BillNumbers numbers) {
            const OutboxId id = IdGen::withSeq(numbers.outboxSeq);
            return BillRows{makeOutboxRecord(id, QLatin1String(OutboxType::manualBilling),
                                             QStringLiteral("order"),
                                             Json{{"idempotencyKey", id.id.toStdString()}}),
                            Json{{"_id", id.id.toStdString()}}};
        }));
    storage.raiseOutboxSeq(taken.outboxSeq);
    storage.raiseInvoiceSeq(taken.invoiceSeq);
}

// Three bills rung, the first two folded into the main file; the program killed after the third and its log
// deleted (the main file copied alone): the store no longer holds the third bill the settings numbered. The
// user is told at start, and again at each start until the notice's OK is pressed.
TEST(DamagedStore, ABillLostWithADeletedLogIsToldAtStart)
{
    Translator::instance().setTable(AppTranslations::keys());
    Translator::instance().setLocale(QStringLiteral("en"), QStringLiteral("US"));
    {
        LocalDatabaseService running(workPath());
        ringNumberedBill(running);
        ringNumberedBill(running);
        await(running.checkpoint());
        ringNumberedBill(running);
        ASSERT_TRUE(QFile::copy(workPath(), dbPath()));
    }
    auto &db = LocalDatabaseService::instance();
    ASSERT_EQ(await(db.getPendingOutbox()).size(), 2);

    watchLocalStoreRecovery();
    const QString told = noticeShown();
    EXPECT_TRUE(told.contains("up to " + IdGen::invoiceNumber(3) + " were given")) << told.toStdString();
    EXPECT_TRUE(told.contains("only up to " + IdGen::invoiceNumber(2))) << told.toStdString();
    Navigator::instance().closeDialog(); // closed from elsewhere: not read
    QTest::qWait(50);
    EXPECT_EQ(await(db.keptInvoiceSeq()), 2);

    watchLocalStoreRecovery();
    ASSERT_FALSE(noticeShown().isEmpty());
    QTest::mouseClick(
        Navigator::instance().topDialog()->content()->findChild<QPushButton *>("userDialogPrimary"),
        Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return await(db.keptInvoiceSeq()) == 3; }));
    ASSERT_TRUE(waitUntil([] { return !Navigator::instance().isDialogOpen(); }));
    watchLocalStoreRecovery();
    QTest::qWait(50);
    EXPECT_FALSE(Navigator::instance().isDialogOpen());
}

// Damage at rest to a store holding three unsent bills. A bill can still be read when its record stands
// whole in the main file or in a frame of the log whose checksum can still be checked (a frame's checksum
// is chained from the one before it, so the frame after an overwritten first frame cannot be).
struct AtRestCase {
    const char *name;
    QStringList (*leave)();
    void (*damage)();
    int leastReadable;
    bool countKnown; // whether the file still tells how many bills it held
};

// The bills' records as stored, read from the running copy the log cases leave beside the store, or from
// the store itself before it is damaged.
QList<QByteArray> storedRecords(const QStringList &bills)
{
    LocalDatabaseService db(QFile::exists(workPath()) ? workPath() : dbPath());
    QList<QByteArray> records;
    for (const QString &bill : bills)
        records << QByteArray::fromStdString(await(db.getOutboxRecord(bill))->dump());
    db.closeNow();
    return records;
}

QStringList stillWhole(const QStringList &bills, const QList<QByteArray> &records)
{
    const QByteArray readable = bytesOf(dbPath()) + bytesOf(dbPath() + "-wal").mid(kWalHeader + 2 * kFrame);
    QStringList whole;
    for (qsizetype i = 0; i < bills.size(); ++i)
        if (readable.contains(records.at(i)))
            whole << bills.at(i);
    return whole;
}

void overwritePagesFrom(int first, int step)
{
    const qint64 pages = QFileInfo(dbPath()).size() / 4096;
    for (qint64 page = first; page <= pages; page += step)
        overwrite(dbPath(), (page - 1) * 4096, QByteArray(4096, '\xA5'));
}

qint64 walFrames()
{
    return (QFileInfo(dbPath() + "-wal").size() - kWalHeader) / kFrame;
}

TEST(DamagedStore, WhenPartOfTheFileCannotBeReadAtAllTheNoticeNeverCountsItAsNoneLost)
{
    Translator::instance().setTable(AppTranslations::keys());
    Translator::instance().setLocale(QStringLiteral("en"), QStringLiteral("US"));
    leaveTwoBillsFoldedAndOneInTheLog();
    // The log's frames, the third bill's only copy, are overwritten: nothing tells how many writes they held.
    overwrite(dbPath() + "-wal", kWalHeader, QByteArray(walFrames() * kFrame, '\xA5'));
    watchLocalStoreRecovery();
    await(LocalDatabaseService::instance().open());

    const QString told = noticeShown();
    EXPECT_TRUE(told.contains(QStringLiteral("Unsent writes saved: 2."))) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("How many more could not be read is not known")))
        << told.toStdString();
    EXPECT_FALSE(told.contains(QStringLiteral("could not be read: 0"))) << told.toStdString();
    Navigator::instance().closeDialog();
}

const std::array kAtRest{
    AtRestCase{"MainFileEveryOtherPageFromPageTwo", [] { return leaveBillsInTheMainFile(3); },
               [] { overwritePagesFrom(2, 2); }, 0, false},
    AtRestCase{"SchemaOverwritten", [] { return leaveBillsInTheMainFile(3); },
               [] { overwrite(dbPath(), 100, QByteArray(4096 - 100, '\xA5')); }, 3, true},
    AtRestCase{"EveryLogFrameOverwritten", &leaveTwoBillsFoldedAndOneInTheLog,
               [] { overwrite(dbPath() + "-wal", kWalHeader, QByteArray(walFrames() * kFrame, '\xA5')); }, 2,
               false},
    AtRestCase{"FirstLogFrameOverwritten", &leaveTwoBillsFoldedAndOneInTheLog,
               [] { overwrite(dbPath() + "-wal", kWalHeader, QByteArray(kFrame, '\xA5')); }, 2, false},
};

class DamageAtRest : public testing::TestWithParam<AtRestCase>
{
};

TEST_P(DamageAtRest, EveryReadableBillIsCarriedAndTheNoticeCountsTrue)
{
    const QStringList bills = GetParam().leave();
    const QList<QByteArray> records = storedRecords(bills);
    GetParam().damage();
    const QStringList readable = stillWhole(bills, records);
    ASSERT_GE(readable.size(), GetParam().leastReadable);

    const Opened opened = openAgain();
    ASSERT_TRUE(opened.recovery) << "the damage went unnoticed";
    EXPECT_EQ(opened.pending, readable);
    EXPECT_EQ(opened.recovery->saved, readable.size());
    EXPECT_EQ(opened.recovery->countKnown, GetParam().countKnown);
    if (GetParam().countKnown)
        EXPECT_EQ(opened.recovery->saved + opened.recovery->unreadable, bills.size());
    else
        EXPECT_LE(opened.recovery->saved + opened.recovery->unreadable, bills.size());
    EXPECT_EQ(keptDatabaseCopies().size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Stores, DamageAtRest, testing::ValuesIn(kAtRest),
                         [](const auto &info) { return std::string(info.param.name); });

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
