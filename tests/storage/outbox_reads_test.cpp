// The outbox states and waiting bills the local database keeps in memory: its own writes are taken in key
// by key, a commit of another connection on the same file is seen at the next read, and a write rolled
// back leaves nothing behind. A fresh connection's read of the file is the yardstick. The prune, which
// skips the failures while none was written since the last, still sees those written by either copy.

#include "support/storage_test_support.h"

#include "services/local_db_service/local_db_engine.h"
#include "services/storage_service/id_gen.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace
{

// Checks the view of outbox states and waiting bills that the engine holds over its database file.
// Most tests write through the engine or through a second connection and then compare the engine's
// answers with those of a connection opened afresh. Increments go by stamps: a caller hands back
// the stamp of its last answer and gets the bills added, rewritten or gone since, or an answer
// marked whole when the engine cannot tell. The last test uses the same pair of connections for
// the prune. Records and orders are built from the same client id, which ties the two together.
Json billRecord(const QString &clientId, std::int64_t seq)
{
    return makeOutboxRecord(OutboxId{clientId, seq, 1765715400000 + seq},
                            QLatin1String(OutboxType::manualBilling), QStringLiteral("order"),
                            Json{{"tableId", "t-4"}});
}

Json orderOf(const QString &clientId)
{
    return {{"_id", clientId.toStdString()}, {"status", "completed"}};
}

// Keyed by client id, so two answers compare equal whatever the order of their bills.
QMap<QString, std::int64_t> versionsOf(const WaitingBillChanges &answer)
{
    QMap<QString, std::int64_t> versions;
    for (const WaitingBill &bill : answer.bills)
        versions.insert(bill.clientId, bill.version);
    return versions;
}

// Sorted, so the expected lists do not depend on the order in which the engine answers.
QStringList idsOf(const QList<WaitingBill> &bills)
{
    QStringList ids;
    for (const WaitingBill &bill : bills)
        ids.append(bill.clientId);
    ids.sort();
    return ids;
}

class OutboxReadsTest : public testing::Test
{
protected:
    QString path() const { return dir.path() + QStringLiteral("/tunzo_local.db"); }

    // What a connection that has read nothing yet finds in the file.
    void expectAsInTheFile(LocalDbEngine &engine)
    {
        LocalDbEngine fresh(path());
        EXPECT_EQ(engine.outboxStatusByClient(), fresh.outboxStatusByClient());
        EXPECT_EQ(versionsOf(engine.waitingBills({})), versionsOf(fresh.waitingBills({})));
    }

    // Must stay declared before the engine, whose initialiser calls path(). It is also destroyed
    // after it, so the folder is removed only once the database is closed.
    QTemporaryDir dir;
    LocalDbEngine engine{path()};
};

TEST_F(OutboxReadsTest, OwnWritesAreTakenInWithoutReadingEverythingAgain)
{
    engine.enqueueBill(billRecord("kept", 1), orderOf("kept"));
    // The first read loads the whole outbox and sets the count to 1. The steps below must leave
    // the count there.
    engine.outboxStatusByClient();
    ASSERT_EQ(engine.wholeOutboxReads(), 1);

    const auto failed = QString::fromLatin1(OutboxStatus::failed);
    const auto synced = QString::fromLatin1(OutboxStatus::synced);
    struct Step {
        const char *write;
        std::function<void()> apply;
        QStringList changed; // waiting bills added or rewritten
        QStringList gone;
    };
    // The steps build on each other and must keep their order: "a" is added, fails, has its order
    // rewritten and is then voided. The failure lists no changed bill, because a failed bill is
    // still waiting and its rows for the waiting list count as unchanged. The status change "s" is
    // no bill and so never shows up in either list.
    const std::vector<Step> steps{
        {"a bill", [&] { engine.enqueueBill(billRecord("a", 2), orderOf("a")); }, {"a"}, {}},
        {"a status change",
         [&] {
             engine.enqueueOutbox(makeOutboxRecord(OutboxId{"s", 3, 1}, "order_status", "order", Json{}));
         },
         {},
         {}},
        {"the bill failed", [&] { engine.updateOutbox("a", failed, {}); }, {}, {}},
        {"the status change sent", [&] { engine.updateOutbox("s", synced, {}); }, {}, {}},
        {"the bill's order rewritten",
         [&] { engine.put(LocalStore::provisionalOrders, "a", orderOf("a")); },
         {"a"},
         {}},
        {"a numbered bill",
         [&] {
             // The callback receives the numbers and returns the rows to write. Adding 10 keeps
             // the record's sequence above the 1 to 3 used by the earlier records, for any
             // outboxSeq from zero up.
             engine.commitNumberedBill({}, [](BillNumbers numbers) {
                 return BillRows{billRecord("n", numbers.outboxSeq + 10), orderOf("n")};
             });
         },
         {"n"},
         {}},
        {"the bill voided", [&] { engine.voidOutbox("a"); }, {}, {"a"}},
        {"the kept bill's order removed",
         [&] { engine.remove(LocalStore::provisionalOrders, "kept"); },
         {},
         {"kept"}},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.write);
        // Taken afresh before each step, so the later answer covers that step alone. The order
        // rewrite, for example, must report "a" again although the first step already did.
        const std::uint64_t before = engine.waitingBillChanges(0).stamp;
        step.apply();
        expectAsInTheFile(engine);
        const WaitingBillChanges changes = engine.waitingBillChanges(before);
        EXPECT_FALSE(changes.whole);
        EXPECT_EQ(idsOf(changes.bills), step.changed);
        EXPECT_EQ(changes.gone, step.gone);
        for (const WaitingBill &bill : changes.bills)
            EXPECT_EQ(bill.rows->provisionalOrder, orderOf(bill.clientId));
        // Asking again with the stamp just received must give nothing, or a caller that polls
        // would handle the same bills over and over.
        EXPECT_EQ(engine.waitingBillChanges(changes.stamp).bills.size(), 0) << "nothing since";
    }
    // Still the single read from before the steps: all eight writes were taken in from what the
    // engine wrote itself.
    EXPECT_EQ(engine.wholeOutboxReads(), 1);
}

TEST_F(OutboxReadsTest, AnotherConnectionsCommitIsSeenAtTheNextRead)
{
    engine.enqueueBill(billRecord("mine", 1), orderOf("mine"));
    const std::uint64_t stamp = engine.waitingBills({}).stamp;
    LocalDbEngine otherCopy(path());

    otherCopy.enqueueBill(billRecord("theirs", 2), orderOf("theirs"));
    EXPECT_TRUE(engine.waitingBillChanges(stamp).whole) << "the changes of another copy are not known";
    // The argument maps client ids to the versions the caller already holds. A bill whose version
    // is current stays in the list all the same, so "mine" is expected beside "theirs".
    const WaitingBillChanges all =
        engine.waitingBills({{"mine", versionsOf(engine.waitingBills({})).value("mine")}});
    EXPECT_EQ(idsOf(all.bills), (QStringList{"mine", "theirs"}));
    expectAsInTheFile(engine);

    otherCopy.updateOutbox("theirs", QString::fromLatin1(OutboxStatus::failed), {});
    EXPECT_EQ(engine.outboxStatusByClient().value("theirs"), "failed");
    otherCopy.voidOutbox("theirs");
    expectAsInTheFile(engine);
    EXPECT_FALSE(engine.outboxStatusByClient().contains("theirs"));
}

TEST_F(OutboxReadsTest, AWriteRolledBackLeavesNothingBehind)
{
    engine.enqueueBill(billRecord("kept", 1), orderOf("kept"));
    // Loads the state into memory before the failing write. Without this the next read would come
    // fresh from the file and could not show a leftover of "lost".
    engine.outboxStatusByClient();
    // The order cannot be written (text that is no UTF-8) after the record was: the bill is rolled back.
    Json unwritable = orderOf("lost");
    unwritable["note"] = std::string("\xff\xfe");
    EXPECT_ANY_THROW(engine.enqueueBill(billRecord("lost", 2), unwritable));
    EXPECT_FALSE(engine.outboxStatusByClient().contains("lost"));
    expectAsInTheFile(engine);
}

TEST(OutboxPrune, FailuresWrittenSinceTheLastPruneAreCutAtTheNext)
{
    for (const bool byAnotherCopy : {false, true}) {
        SCOPED_TRACE(byAnotherCopy ? "written by another copy" : "written by this copy");
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/tunzo_local.db");
        const std::int64_t now = QDateTime::currentMSecsSinceEpoch();
        LocalDbEngine engine(path);
        // Pruning the still empty outbox comes first, so that the 51 failures below are written
        // after a prune and the next one may not skip them.
        engine.pruneOutbox(now);
        LocalDbEngine otherCopy(path);
        LocalDbEngine &writer = byAnotherCopy ? otherCopy : engine;
        // Creation times run from now - 1000 to now - 950 milliseconds, so "failed-0" is the
        // oldest. All are about a second old, which means the limit of 50 decides here and not
        // their age.
        for (int i = 0; i < 51; ++i) {
            const OutboxId id{QStringLiteral("failed-%1").arg(i), i + 1, now - 1000 + i};
            Json failure =
                makeOutboxRecord(id, QLatin1String(OutboxType::orderStatus), "order", Json::object());
            failure["status"] = OutboxStatus::failed;
            writer.enqueueOutbox(failure);
        }

        engine.pruneOutbox(now);
        EXPECT_FALSE(engine.get(LocalStore::outbox, "failed-0")) << "the oldest of 51";
        EXPECT_TRUE(engine.get(LocalStore::outbox, "failed-1"));
    }
}

} // namespace
