// A recovery of a damaged store killed at any step: the next start finishes it from the kept file, carries
// the unsent bills the fresh store does not hold yet and tells the user; once told, it is not told again.

#include "damaged_store_fixture.h"

#include "services/local_db_service/local_db_engine.h"

#include <array>
#include <gtest/gtest.h>

namespace
{

// Stands for the kill: nothing of the recovery after the step runs.
struct Killed {
};

struct KillCase {
    const char *name;
    RecoveryStep step;
};

const std::array kKills{
    KillCase{"AfterTheKeptNameWasRecorded", RecoveryStep::recorded},
    KillCase{"RightAfterTheFilesWereMovedAside", RecoveryStep::movedAside},
    KillCase{"AtTheStartOfTheSalvage", RecoveryStep::salvaging},
    KillCase{"AfterTheBillsWereCarriedBeforeTheNotice", RecoveryStep::carried},
};

// Starts the program on the damaged store and kills it when the recovery reaches `step`.
void startAndKillAt(RecoveryStep step)
{
    LocalDbEngine::setRecoveryStepHook([step](RecoveryStep reached) {
        if (reached == step)
            throw Killed{};
    });
    {
        LocalDatabaseService db(dbPath());
        EXPECT_THROW(await(db.open()), Killed);
    }
    LocalDbEngine::setRecoveryStepHook({});
}

class KilledRecovery : public testing::TestWithParam<KillCase>
{
};

TEST_P(KilledRecovery, TheNextStartCarriesTheBillsAndTellsTheUser)
{
    const QStringList bills = leaveBillsInTheMainFile(3);
    overwrite(dbPath(), 0, QByteArray("garbage garbage!"));
    startAndKillAt(GetParam().step);

    const Opened next = openAgain();
    ASSERT_TRUE(next.recovery) << "the interrupted recovery was not finished";
    EXPECT_EQ(next.recovery->saved, 3);
    EXPECT_EQ(next.recovery->unreadable, 0);
    EXPECT_EQ(next.pending, bills);
    EXPECT_EQ(next.provisional, 3);
    EXPECT_EQ(keptDatabaseCopies().size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Steps, KilledRecovery, testing::ValuesIn(kKills),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(KilledRecovery, UntilTheUserIsToldEveryStartTellsAgainWithoutBringingBackWhatWasSent)
{
    const QStringList bills = leaveBillsInTheMainFile(3);
    overwrite(dbPath(), 0, QByteArray("garbage garbage!"));
    {
        LocalDatabaseService db(dbPath());
        await(db.open());
        ASSERT_TRUE(db.recovery());
        // The sender gets the first bill through before the notice is shown; then the program is killed.
        await(db.updateOutbox(bills.at(0), QString::fromLatin1(OutboxStatus::synced)));
        await(db.removeProvisionalOrder(bills.at(0)));
    }
    const Opened again = openAgain();
    ASSERT_TRUE(again.recovery);
    EXPECT_EQ(again.recovery->saved, 3);
    EXPECT_EQ(again.pending, bills.mid(1)); // the sent bill stays sent
    EXPECT_EQ(again.provisional, 2);
    {
        LocalDatabaseService db(dbPath());
        await(db.open());
        db.recoveryTold(); // the notice was shown and closed
    }
    const Opened told = openAgain();
    EXPECT_FALSE(told.recovery);
    EXPECT_EQ(told.pending, bills.mid(1));
}

TEST(KilledRecovery, ALogLeftBehindByAMoveCutShortFollowsItsFile)
{
    const QStringList bills = leaveBillsInTheLog();
    overwrite(dbPath(), 0, QByteArray("garbage garbage!"));
    startAndKillAt(RecoveryStep::recorded);
    // The kill came after the main file moved and before its log did.
    const QString marker = QString::fromUtf8(bytesOf(dbPath() + "-recovery")).trimmed();
    ASSERT_FALSE(marker.isEmpty());
    ASSERT_TRUE(QFile::rename(dbPath(), QFileInfo(dbPath()).absolutePath() + u'/' + marker));

    const Opened next = openAgain();
    ASSERT_TRUE(next.recovery);
    EXPECT_EQ(next.recovery->saved, kBills);
    EXPECT_EQ(next.pending, bills);
}

} // namespace
