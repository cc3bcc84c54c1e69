/*
 * Checks the stored outbox through the database service, from writing a record to signing out:
 * which records are accepted, in what order they are replayed, whose they are and what a prune or
 * a sign-out leaves. Most tests enqueue records with a chosen state, time and sequence and then
 * read back the pending list, the status map or single records. The signed-in profile is shared
 * state: it sets the owner of a record when it is written and later decides which records are
 * listed. One fixture works on an engine of its own, where the time of an id mapping can be
 * chosen.
 */
#include "support/storage_test_support.h"

#include "services/local_db_service/local_db_engine.h"
#include "services/storage_service/id_gen.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

constexpr std::int64_t kHour = 60LL * 60 * 1000;

std::int64_t now()
{
    return QDateTime::currentMSecsSinceEpoch();
}

// Builds the record by hand so that a test can choose its state, time and sequence, which IdGen
// would otherwise set. The client id doubles as the idempotency key. No owner is set here; the
// service adds it on writing when a profile is saved.
Json record(const std::string &clientId, const char *status, std::int64_t createdAt, std::int64_t seq = 1,
            const char *type = "order_status")
{
    return {{"clientId", clientId},
            {"type", type},
            {"entity", "order"},
            {"payload", {{"orderId", "o1"}, {"status", "ready"}}},
            {"status", status},
            {"createdAt", createdAt},
            {"seq", seq},
            {"retryCount", 0},
            {"idempotencyKey", clientId}};
}

// Keeps the order of the records, since that order is what several tests check.
std::vector<std::string> clientIdsOf(const QList<Json> &records)
{
    std::vector<std::string> ids;
    for (const Json &r : records)
        ids.push_back(r.at("clientId").get<std::string>());
    return ids;
}

// The tests compare whole lists against the one shared service instance, so they depend on its
// database being empty when each of them starts.
class OutboxStoreTest : public testing::Test
{
protected:
    LocalDatabaseService &db = LocalDatabaseService::instance();

    bool has(const std::string &clientId)
    {
        return await(db.getOutboxRecord(QString::fromStdString(clientId))).has_value();
    }
};

TEST_F(OutboxStoreTest, RecordsFromIdGenCarryEveryField)
{
    const OutboxId id = IdGen::next();
    await(db.enqueueOutbox(makeOutboxRecord(
        id, "http", "table", Json{{"method", "DELETE"}, {"path", "/api/table/7"}}, QString("dev-x"))));
    const Json stored = *await(db.getOutboxRecord(id.id));
    // The generated id serves both as client id and as idempotency key, so the two must be equal
    // in the stored record.
    EXPECT_EQ(stored.at("clientId"), id.id.toStdString());
    EXPECT_EQ(stored.at("idempotencyKey"), id.id.toStdString());
    EXPECT_EQ(stored.at("status"), "pending");
    EXPECT_EQ(stored.at("retryCount"), 0);
    EXPECT_EQ(stored.at("createdAt"), id.createdAt);
    EXPECT_EQ(stored.at("seq"), id.seq);
    EXPECT_EQ(stored.at("dependsOn"), "dev-x");
    EXPECT_EQ(stored.at("payload").at("path"), "/api/table/7");
}

// The replay order is the device's sequence, never the clock: a clock moved back an hour between two writes
// does not put the later one first, and two writes of the same millisecond keep their sequence.
TEST_F(OutboxStoreTest, PendingRecordsInTheOrderOfTheirSequenceWhateverTheClockSays)
{
    const std::int64_t t = now();
    await(db.enqueueOutbox(record("a", "pending", t, 1)));
    await(db.enqueueOutbox(record("b", "pending", t, 2)));         // same millisecond as "a"
    await(db.enqueueOutbox(record("c", "pending", t - kHour, 3))); // the clock was moved back
    await(db.enqueueOutbox(record("s", "synced", t - 1, 4)));
    await(db.enqueueOutbox(record("f", "failed", t - 1, 5)));
    await(db.enqueueOutbox(record("u", "whatever", t - 2 * kHour, 6)));
    await(db.enqueueOutbox(record("d", "draft", t, 7))); // a state sorting before "failed"
    // Everything that is neither synced nor failed counts as pending, even a state the code does
    // not know: "u" and "d" are listed, "s" and "f" are not. Sorting by time would put "u" first,
    // as it is two hours older than "a".
    EXPECT_EQ(clientIdsOf(await(db.getPendingOutbox())), (std::vector<std::string>{"a", "b", "c", "u", "d"}));

    // The status map is narrower than the pending list: it holds only records whose state is
    // exactly pending or failed, so "u" and "d" are missing here although they would be replayed.
    const QMap<QString, QString> status = await(db.getOutboxStatusByClient());
    EXPECT_EQ(status, (QMap<QString, QString>{
                          {"a", "pending"}, {"b", "pending"}, {"c", "pending"}, {"f", "failed"}}));
}

// A sequence counter that starts again (its key-value copy was lost) hands out numbers the outbox already
// holds: a new record still goes behind every record kept before it, and an update keeps a record's place.
TEST_F(OutboxStoreTest, ARecordWrittenLaterNeverOvertakesOneKeptBeforeIt)
{
    const std::int64_t t = now();
    await(db.enqueueOutbox(record("old-1", "pending", t, 41)));
    await(db.enqueueOutbox(record("old-2", "pending", t, 42)));
    await(db.enqueueOutbox(record("new-1", "pending", t + 1, 1))); // the counter started again
    await(db.enqueueOutbox(record("new-2", "pending", t + 2, 2)));
    // Rewrites the oldest record after the newer ones were added. If an update gave a record a new
    // place, "old-1" would move behind "new-2".
    await(db.updateOutbox(QStringLiteral("old-1"), QStringLiteral("pending"),
                          {.retryCount = 0, .serverId = std::nullopt, .lastError = std::nullopt}));
    // Sorting by the given numbers alone would yield new-1, new-2, old-1, old-2, as 1 and 2 come
    // before 41 and 42.
    EXPECT_EQ(clientIdsOf(await(db.getPendingOutbox())),
              (std::vector<std::string>{"old-1", "old-2", "new-1", "new-2"}));
}

TEST_F(OutboxStoreTest, UpdateRetryAndVoid)
{
    await(db.enqueueOutbox(record("a", "pending", now())));
    await(db.updateOutbox("a", "failed",
                          {.retryCount = 1, .serverId = std::nullopt, .lastError = QString("400")}));
    Json stored = *await(db.getOutboxRecord("a"));
    EXPECT_EQ(stored.at("status"), "failed");
    EXPECT_EQ(stored.at("retryCount"), 1);
    EXPECT_EQ(stored.at("lastError"), "400");

    // A retry sets the state back to pending and the count to 0 but keeps the last error, so the
    // reason for the earlier failure can still be read.
    await(db.retryOutbox("a"));
    stored = *await(db.getOutboxRecord("a"));
    EXPECT_EQ(stored.at("status"), "pending");
    EXPECT_EQ(stored.at("retryCount"), 0);
    EXPECT_EQ(stored.at("lastError"), "400");

    await(db.saveProvisionalOrder("a", Json{{"id", "a"}}));
    // Voiding takes the provisional order away together with the record. An order left behind
    // would still be listed as a bill.
    await(db.voidOutbox("a"));
    EXPECT_FALSE(has("a"));
    EXPECT_TRUE(await(db.getProvisionalOrders()).isEmpty());
    // An update after the void creates nothing.
    await(db.updateOutbox("a", "synced",
                          {.retryCount = std::nullopt, .serverId = QString("srv"), .lastError = {}}));
    EXPECT_FALSE(has("a"));
}

TEST_F(OutboxStoreTest, CounterBillCommitsRecordAndProvisionalOrderTogether)
{
    const OutboxId id = IdGen::next();
    const Json order = {{"id", id.id.toStdString()},
                        {"orderNumber", IdGen::provisionalOrderNumber(id.id).toStdString()}};
    // One call writes both rows; the two checks below read them back separately, the record by its
    // client id and the order from the list of provisional orders.
    await(db.enqueueBill(makeOutboxRecord(id, "manual_billing", "order", Json::object()), order));
    EXPECT_TRUE(has(id.id.toStdString()));
    EXPECT_EQ(await(db.getProvisionalOrders()), QList<Json>{order});

    // A refused record leaves no half bill behind.
    Json bad = makeOutboxRecord(IdGen::next(), "manual_billing", "order", Json::object());
    // Without a client id the record is refused with OutboxRecordError. The count of 1 afterwards
    // is the order of the first bill, so order "x" was not written.
    bad.erase("clientId");
    EXPECT_THROW(await(db.enqueueBill(bad, Json{{"id", "x"}})), OutboxRecordError);
    EXPECT_EQ(await(db.getProvisionalOrders()).size(), 1);
}

TEST_F(OutboxStoreTest, IdMapAndProvisionalOrders)
{
    EXPECT_FALSE(await(db.getServerId("dev-1")));
    await(db.putIdMap("dev-1", "srv-1"));
    EXPECT_EQ(await(db.getServerId("dev-1")), "srv-1");
    await(db.saveProvisionalOrder("dev-1", Json{{"id", "dev-1"}}));
    await(db.removeProvisionalOrder("dev-1"));
    EXPECT_TRUE(await(db.getProvisionalOrders()).isEmpty());
}

TEST_F(OutboxStoreTest, HttpRecordsOnlyAddressTheApi)
{
    // The origin that full URLs are compared with comes from this base. Its scheme is https, so an
    // explicit port 443 is the same origin while 8443 is another.
    qputenv("TUNZO_API_BASE_URL", "https://api.example.test");
    // A method passes in lower case too, but HEAD, CONNECT and an empty one are refused. Dot
    // segments are refused even when percent-encoded, and also where the path would stay below
    // /api/, as in /api/./x.
    const struct {
        const char *method;
        const char *path;
        bool accepted;
    } cases[] = {
        {"DELETE", "/api/table/1", true},
        {"patch", "/api/menu/1/availability", true},
        {"PUT", "/api/invoices/{id}", true},
        {"GET", "https://api.example.test/api/menu/", true},
        {"POST", "https://api.example.test:443/api/x", true},
        {"PUT", "https://evil.test/api/x", false},
        {"PUT", "http://api.example.test/api/x", false}, // another scheme is another origin
        {"PUT", "https://api.example.test:8443/api/x", false},
        {"PUT", "https://user@api.example.test/api/x", false},
        {"PUT", "//evil.test/api/x", false},
        {"PUT", "/uploads/x", false},
        {"PUT", "../api/x", false},
        {"DELETE", "/api/../uploads/x", false},
        {"DELETE", "/api/%2E%2e/uploads/x", false},
        {"GET", "https://api.example.test/api/./x", false},
        {"HEAD", "/api/x", false},
        {"CONNECT", "/api/x", false},
        {"", "/api/x", false},
    };
    int n = 0;
    for (const auto &c : cases) {
        // Each case gets its own client id, so the later look-up finds a record only if this very
        // case was stored.
        const std::string clientId = "http-" + std::to_string(++n);
        Json r = record(clientId, "pending", now(), n, "http");
        r["payload"] = {{"method", c.method}, {"path", c.path}};
        if (c.accepted) {
            EXPECT_NO_THROW(await(db.enqueueOutbox(r))) << c.method << " " << c.path;
        } else {
            EXPECT_THROW(await(db.enqueueOutbox(r)), OutboxRecordError) << c.method << " " << c.path;
            // The exception alone is not enough: a refused record must not be in the outbox
            // either, or it would be replayed later.
            EXPECT_FALSE(has(clientId));
        }
    }
    // Environment variables last for the whole process, so the base is removed again before other
    // tests run.
    qunsetenv("TUNZO_API_BASE_URL");
}

// Another restaurant's records wait, unsent and uncounted, for its own sign-in.
TEST_F(OutboxStoreTest, RecordsCarryTheirOwnerAndOnlyTheSignedInRestaurantsAreSent)
{
    // Must come before the enqueue, because the owner is taken from the profile saved at the time
    // of writing.
    await(db.saveUserProfile(Json{{"user", {{"_id", "u1"}, {"restaurantId", "r1"}}}}));
    await(db.enqueueOutbox(record("mine", "pending", now(), 1)));
    const Json stored = *await(db.getOutboxRecord("mine"));
    EXPECT_EQ(stored.at("ownerRestaurantId"), "r1");
    EXPECT_EQ(stored.at("ownerUserId"), "u1");

    // This profile names its restaurant in the other accepted shape, as restaurant._id instead of
    // user.restaurantId. The owner must be found in both, or "theirs" would not be listed here.
    await(db.saveUserProfile(Json{{"user", {{"_id", "u2"}}}, {"restaurant", {{"_id", "r2"}}}}));
    await(db.enqueueOutbox(record("theirs", "pending", now(), 2)));
    EXPECT_EQ(clientIdsOf(await(db.getPendingOutbox())), std::vector<std::string>{"theirs"});
    EXPECT_EQ(await(db.getOutboxStatusByClient()).keys(), (QStringList{"theirs"}));

    // A different user, u3, signs in to r1 and still gets the record u1 wrote: the restaurant
    // decides what is listed, not the user.
    await(db.saveUserProfile(Json{{"user", {{"_id", "u3"}, {"restaurantId", "r1"}}}}));
    EXPECT_EQ(clientIdsOf(await(db.getPendingOutbox())), std::vector<std::string>{"mine"});
    EXPECT_EQ(await(db.getOutboxStatusByClient()).keys(), (QStringList{"mine"}));
}

TEST_F(OutboxStoreTest, PruneDropsOldSyncedRecordsAndKeepsTheNewestFailures)
{
    const std::int64_t t = now();
    // The two synced records lie on either side of the age limit: at 23 hours one stays, at 25
    // hours the other goes. The pending record is far older than both and stays, since age does
    // not remove unsent work.
    await(db.enqueueOutbox(record("synced-23h", "synced", t - 23 * kHour)));
    await(db.enqueueOutbox(record("synced-25h", "synced", t - 25 * kHour)));
    await(db.enqueueOutbox(record("pending-old", "pending", t - 1000 * kHour)));
    // Each failure is one millisecond newer than the one before, so "failed-0" is the oldest. At
    // about 100 hours they are all well past the limit for synced records, which shows that
    // failures are cut by number and not by age.
    for (int i = 0; i < 51; ++i)
        await(db.enqueueOutbox(record("failed-" + std::to_string(i), "failed", t - 100 * kHour + i)));
    // The oldest failure of all, so a cut that ignored the type would take it first.
    await(db.enqueueOutbox(record("failed-bill", "failed", t - 900 * kHour, 1, "manual_billing")));

    await(db.pruneOutbox());
    EXPECT_TRUE(has("synced-23h"));
    EXPECT_FALSE(has("synced-25h"));
    EXPECT_TRUE(has("pending-old"));
    EXPECT_FALSE(has("failed-0")); // the oldest of 51
    EXPECT_TRUE(has("failed-1"));
    EXPECT_TRUE(has("failed-50"));
    EXPECT_TRUE(has("failed-bill")); // money: only a void removes it

    await(db.pruneOutbox()); // 50 left: none goes
    EXPECT_TRUE(has("failed-1"));
}

// The engine's putIdMap takes the time of the entry, which the service call does not, so the
// entries can be given a known order of age. The folder is declared before the engine because the
// engine's path is built from it.
class IdMapPruneTest : public testing::Test
{
protected:
    QTemporaryDir dir;
    LocalDbEngine engine{dir.path() + "/tunzo_local.db"};
};

TEST_F(IdMapPruneTest, KeepsThe200NewestAndEveryEntryAnUnsentRecordNeeds)
{
    // The times run from 1000 to 1200, which makes 201 entries. The prune keeps the 200 newest, so
    // only "bill-0" goes.
    for (int i = 0; i < 201; ++i)
        engine.putIdMap(QString("bill-%1").arg(i), "srv", 1000 + i);
    engine.pruneOutbox(now());
    EXPECT_FALSE(engine.serverId("bill-0"));
    EXPECT_TRUE(engine.serverId("bill-1"));
    EXPECT_TRUE(engine.serverId("bill-200"));

    // From here on an unsent record depends on "bill-1". Its mapping must outlast the prune, as
    // the record still needs the server id behind it.
    Json waiting = record("status-change", "pending", now());
    waiting["dependsOn"] = "bill-1";
    engine.enqueueOutbox(waiting);
    // Adds 99 entries to the 200 left, 299 in all. The 200 newest are now "bill-100" to
    // "bill-299", so "bill-1" stays only because of the waiting record, while "bill-2", next in
    // age, goes.
    for (int i = 201; i < 300; ++i)
        engine.putIdMap(QString("bill-%1").arg(i), "srv", 1000 + i);
    engine.pruneOutbox(now());
    EXPECT_TRUE(engine.serverId("bill-1"));
    EXPECT_FALSE(engine.serverId("bill-2"));
}

TEST_F(OutboxStoreTest, SignOutKeepsExactlyTheUnsentWrites)
{
    const std::int64_t t = now();
    await(db.saveTables(Json::object()));
    await(db.saveRevenueAnalytics(Json::object()));
    // Saved before the records are written, so that they belong to r1. The last checks of this
    // test rely on that.
    await(db.saveUserProfile(Json{{"user", {{"_id", "u1"}, {"restaurantId", "r1"}}}}));
    await(db.addToSyncQueue("menu"));
    // A stock item is dropped at sign-out even though its syncStatus is pending, in contrast to
    // the pending stock transaction further down, which is kept.
    await(db.putStockItem(Json{{"id", "item-1"}, {"syncStatus", "pending"}}));

    // Bills: one sent, one waiting, one rejected; each with its provisional order.
    for (const auto &[id, status] :
         {std::pair{"bill-sent", "synced"}, {"bill-waiting", "pending"}, {"bill-rejected", "failed"}}) {
        await(db.enqueueOutbox(record(id, status, t, 1, "manual_billing")));
        await(db.saveProvisionalOrder(id, Json{{"id", id}}));
    }
    // A provisional order without any outbox record: nothing is left to send for it, so the
    // sign-out must remove it.
    await(db.saveProvisionalOrder("orphan", Json{{"id", "orphan"}}));
    // A status change waits for an order whose bill was sent; another bill's mapping is not needed.
    Json change = record("change", "pending", t, 2);
    change["dependsOn"] = "bill-old";
    await(db.enqueueOutbox(change));
    // Needed by "change", which names "bill-old" in dependsOn. The mapping of "bill-sent" has no
    // kept record that depends on it and goes.
    await(db.putIdMap("bill-old", "srv-old"));
    await(db.putIdMap("bill-sent", "srv-sent"));
    await(db.putStockTxn(Json{{"id", "txn-pending"}, {"syncStatus", "pending"}, {"createdAt", 1}}));
    await(db.putStockTxn(Json{{"id", "txn-synced"}, {"syncStatus", "synced"}, {"createdAt", 2}}));

    await(db.clearAll());

    EXPECT_FALSE(await(db.getTables()));
    EXPECT_FALSE(await(db.getRevenueAnalytics()));
    EXPECT_FALSE(await(db.getUserProfile()));
    EXPECT_TRUE(await(db.getSyncQueue()).isEmpty());
    EXPECT_TRUE(await(db.getStockItems()).isEmpty());
    EXPECT_FALSE(has("bill-sent"));
    // Both the waiting and the rejected bill stay, since neither has reached the server; only the
    // sent one may go.
    EXPECT_TRUE(has("bill-waiting"));
    EXPECT_TRUE(has("bill-rejected"));
    EXPECT_TRUE(has("change"));
    EXPECT_EQ(await(db.getServerId("bill-old")), "srv-old");
    EXPECT_FALSE(await(db.getServerId("bill-sent")));
    std::vector<std::string> orders;
    for (const Json &o : await(db.getProvisionalOrders()))
        orders.push_back(o.at("id").get<std::string>());
    // The orders come back by id and not in the order they were saved, where "bill-waiting" came
    // before "bill-rejected". "bill-sent" and "orphan" are gone.
    EXPECT_EQ(orders, (std::vector<std::string>{"bill-rejected", "bill-waiting"}));
    EXPECT_TRUE(await(db.getStockTxn("txn-pending")));
    EXPECT_FALSE(await(db.getStockTxn("txn-synced")));

    // The kept records are still the signing-out restaurant's, so the next restaurant does not send them.
    await(db.saveUserProfile(Json{{"user", {{"_id", "u9"}, {"restaurantId", "r9"}}}}));
    EXPECT_TRUE(await(db.getPendingOutbox()).isEmpty());
    // Signing in to r1 again brings its work back. "bill-rejected" is still stored but not listed,
    // because a failed record is not pending until it is retried.
    await(db.saveUserProfile(Json{{"user", {{"_id", "u1"}, {"restaurantId", "r1"}}}}));
    EXPECT_EQ(clientIdsOf(await(db.getPendingOutbox())),
              (std::vector<std::string>{"bill-waiting", "change"}));
}

} // namespace
