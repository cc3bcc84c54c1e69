// The stock book against a loopback backend and a temporary SQLite file: changes recorded offline with
// their outbox records, the merge with the server's data, the drain's answers, and the refresh that
// overlaps a drain.

#include "inventory_service_fixture.h"

#include "core/utils/clock.h"
#include "support/held_db_lock.h"

#include <algorithm>

namespace
{

using Type = InventoryTxnType;

// Counts POSTs only. A refresh reads the history with a GET on the same path, so the plain number
// of requests would mix reads with uploads.
qsizetype uploadsTo(const LoopbackServer &server)
{
    const QList<CapturedRequest> asked = server.requestsTo(QStringLiteral("/api/inventory/transactions"));
    return std::count_if(asked.cbegin(), asked.cend(),
                         [](const CapturedRequest &r) { return r.method == "POST"; });
}

// How a drain pass ended, for a test that goes on working while the pass runs. A null error means
// that the pass did not throw.
struct PassEnd {
    bool finished = false;
    std::exception_ptr error;
};

// Turns an exception of the pass into a value the test can look at. The coroutine holds bare
// pointers, so the drain and the PassEnd must both outlive the returned task.
QCoro::Task<void> drainPass(OutboxDrain *drain, PassEnd *end)
{
    try {
        co_await drain->drain();
    } catch (...) {
        end->error = std::current_exception();
    }
    // Set on both paths and after the error, so a test that waits for it can read the error at
    // once and does not wait in vain for a failed pass.
    end->finished = true;
}

// One change to an item called Rice. The amount is what the caller passes and moved is the
// quantity the movement records: setting 2 kg to -3 moves 2 and leaves 0.
struct ChangeCase {
    const char *name;
    const char *unit;
    double before;
    Type type;
    double amount;
    std::optional<double> moved; // none: nothing recorded
    double after;
    const char *message; // what the user is told, if anything
};

class InventoryChange : public InventoryServiceFixture, public testing::WithParamInterface<ChangeCase>
{
};

// The item is seeded before the service starts. seedItem puts it both in the database and in the
// server's list, so the start-up refresh finds it there and does not drop it.
TEST_P(InventoryChange, RecordsTheMovementWithItsOutboxRecordOrNothing)
{
    const ChangeCase &c = GetParam();
    seedItem("a", "Rice", c.before, c.unit);
    startService();

    // The reason is padded with spaces to show that it is trimmed before it is stored.
    const auto txn = await(service->applyChange(shown("a"), c.type, c.amount, QStringLiteral("  spilt  ")));

    EXPECT_DOUBLE_EQ(shown("a").currentQuantity, c.after);
    // Checked for cases without a message as well: a change that moves nothing, such as a stock-in
    // of zero, must stay silent.
    EXPECT_EQ(feedback->messages.size(), c.message ? 1 : 0);
    if (c.message) {
        EXPECT_EQ(feedback->messages.value(0), QString::fromUtf8(c.message));
        EXPECT_EQ(feedback->messageSeconds.value(0), 3);
    }
    // A refused or empty change leaves nothing to upload. The return is needed, as the checks
    // below read both the movement and c.moved.
    if (!c.moved) {
        EXPECT_FALSE(txn);
        EXPECT_TRUE(stockRecords().isEmpty());
        EXPECT_EQ(service->pendingCount(), 0);
        return;
    }
    ASSERT_TRUE(txn);
    EXPECT_EQ(txn->type, c.type);
    // The quantity is the rounded size of the movement, without a sign. Wasting 0.12345 of 1 kg
    // records 0.123 and leaves 0.877.
    EXPECT_DOUBLE_EQ(txn->quantity, *c.moved);
    EXPECT_DOUBLE_EQ(txn->newQuantity, c.after);
    EXPECT_EQ(txn->reason, "spilt");
    EXPECT_EQ(txn->syncStatus, InventorySyncState::pending);
    // Both sides are optionals, so a movement missing from the database fails the comparison and
    // is not dereferenced.
    EXPECT_EQ(storedTxn(txn->id), txn);
    EXPECT_DOUBLE_EQ(InventoryItem::fromJson(*await(db.getStockItem("a"))).currentQuantity, c.after);
    const QList<Json> records = stockRecords();
    ASSERT_EQ(records.size(), 1);
    EXPECT_EQ(records[0]["clientId"], txn->id.toStdString());
    // The dumped texts are compared because == on the values takes 2 and 2.0 as equal, while the
    // text also shows the number form and the order of keys.
    EXPECT_EQ(records[0]["payload"].dump(), Json({{"body", txn->toApi()}}).dump());
    EXPECT_EQ(service->pendingCount(), 1);
}

// Quantities are rounded to three decimals. 0.0004 rounds to 0, so wasting from it is refused as
// out of stock while the item keeps its 0.0004; 2.0004 rounds to 2, so that adjustment changes
// nothing. For an adjustment the amount is the new quantity, held at zero or above; for a stock-in
// of -2 the sign is dropped and 1 becomes 3. The case name becomes part of the googletest name, so
// it must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Inventory, InventoryChange,
    testing::Values(ChangeCase{"StockOutAboveTheStockIsRefused", "piece", 3, Type::stockOut, 5, std::nullopt,
                               3, "Not enough stock: only 3 pcs of Rice on hand"},
                    ChangeCase{"StockOutOfTheWholeStock", "piece", 3, Type::stockOut, 3, 3, 0, nullptr},
                    ChangeCase{"WastageOfAnEmptyItem", "kg", 0, Type::wastage, 1, std::nullopt, 0,
                               "Rice is already out of stock"},
                    ChangeCase{"WastageOfAlmostNothing", "kg", 0.0004, Type::wastage, 1, std::nullopt, 0.0004,
                               "Rice is already out of stock"},
                    ChangeCase{"AdjustmentToTheSameRoundedQuantity", "kg", 2, Type::adjustment, 2.0004,
                               std::nullopt, 2, nullptr},
                    ChangeCase{"NegativeAdjustmentSetsZero", "kg", 2, Type::adjustment, -3, 2, 0, nullptr},
                    ChangeCase{"NegativeStockInCountsAsStockIn", "kg", 1, Type::stockIn, -2, 2, 3, nullptr},
                    ChangeCase{"ZeroStockIn", "kg", 1, Type::stockIn, 0, std::nullopt, 1, nullptr},
                    ChangeCase{"WastageRounded", "kg", 1, Type::wastage, 0.12345, 0.123, 0.877, nullptr}),
    [](const auto &info) { return std::string(info.param.name); });

// The opening stock is a movement of its own that names the item by its id. The item's record
// therefore has to come first in the outbox, or the backend would be sent stock for an item it
// does not know yet.
TEST_F(InventoryServiceFixture, NewItemWritesItsRecordThenItsOpeningStock)
{
    startService();

    // The padded name, the blank category and the minimum of 1.00049 each test a clean-up: they
    // become "Paneer", "General" and 1.0. The last argument is the opening stock.
    const InventoryItem item = *await(service->addItem(QStringLiteral(" Paneer "), QStringLiteral("  "),
                                                       QStringLiteral("kg"), 1.00049, 320.0, 10));

    EXPECT_EQ(item.name, "Paneer");
    EXPECT_EQ(item.category, "General");
    EXPECT_DOUBLE_EQ(item.currentQuantity, 10);
    EXPECT_DOUBLE_EQ(shown(item.id).currentQuantity, 10);
    const QList<Json> records = stockRecords();
    ASSERT_EQ(records.size(), 2);
    const Json &itemRecord = records[0];
    QStringList keys;
    for (auto it = itemRecord.begin(); it != itemRecord.end(); ++it)
        keys << QString::fromStdString(it.key());
    // Only the first nine keys and their order are fixed here; a record may carry more keys after
    // them.
    EXPECT_EQ(keys.mid(0, 9), (QStringList{"clientId", "type", "entity", "payload", "status", "createdAt",
                                           "seq", "retryCount", "idempotencyKey"}));
    // The record that creates an item uses the item's own id, also as its idempotency key, so
    // sending it again names the same creation.
    EXPECT_EQ(itemRecord["clientId"], item.id.toStdString());
    EXPECT_EQ(itemRecord["idempotencyKey"], item.id.toStdString());
    EXPECT_EQ(itemRecord["type"], "inventory_item");
    const std::string itemId = item.id.toStdString();
    // The expected text is parsed and dumped again so that its layout does not count, while key
    // order and number form do. The body holds no quantity, because the 10 kg travel in the
    // movement.
    EXPECT_EQ(itemRecord["payload"].dump(),
              Json::parse(R"({"method":"POST","itemClientId":")" + itemId + R"(","body":{"clientId":")" +
                          itemId +
                          R"(","name":"Paneer","category":"General","unit":"kg","minimumQuantity":1.0,)"
                          R"("costPrice":320.0,"isActive":true}})")
                  .dump());
    const Json &txnRecord = records[1];
    EXPECT_EQ(txnRecord["type"], "inventory_txn");
    EXPECT_EQ(txnRecord["payload"]["body"]["type"], "OPENING_STOCK");
    EXPECT_EQ(txnRecord["payload"]["body"]["itemClientId"], itemId);
    // The sequence number is what puts the two records in order; their creation times could be
    // equal.
    EXPECT_GT(txnRecord["seq"].get<std::int64_t>(), itemRecord["seq"].get<std::int64_t>());
    EXPECT_EQ(service->pendingCount(), 2); // the new item and its opening movement
}

// The id holds a slash, which would split the request path in two unless it is sent as %2F.
TEST_F(InventoryServiceFixture, EditedItemIsSentByItsOwnRecordOnAPercentEncodedPath)
{
    seedItem("a/b", "Rice", 4);
    startService();
    InventoryItem item = shown("a/b");
    // seedItem sets no cost price, so one is written to the database and loaded. Without it the
    // edit below would have nothing to clear.
    item.costPrice = 40;
    await(db.putStockItem(item.toJson()));
    await(service->loadLocal());

    // An empty price together with clearCostPrice has to reach the server as an explicit null, as
    // the expected body shows.
    await(service->updateItem(shown("a/b"), QStringLiteral("Basmati"), QStringLiteral(" Grains "),
                              QStringLiteral("kg"), 2, std::nullopt, /*clearCostPrice=*/true,
                              /*isActive=*/false));

    const QList<Json> records = stockRecords();
    ASSERT_EQ(records.size(), 1);
    // An edit gets a record id of its own, as the item's id is what the creating record uses.
    EXPECT_NE(records[0]["clientId"], "a/b");
    EXPECT_EQ(
        records[0]["payload"].dump(),
        Json::parse(R"({"method":"PUT","itemClientId":"a/b","body":{"name":"Basmati","category":"Grains",)"
                    R"("unit":"kg","minimumQuantity":2.0,"costPrice":null,"isActive":false}})")
            .dump());
    EXPECT_EQ(shown("a/b").syncStatus, InventorySyncState::pending);
    // An edit does not touch the stock: the quantity stays at 4 and is not part of the body sent.
    EXPECT_DOUBLE_EQ(shown("a/b").currentQuantity, 4);

    // The answer is registered under the encoded path and the requests are counted under it, so a
    // plain slash in the request would fail the test.
    server.reply("PUT", "/api/inventory/items/a%2Fb", jsonReply(200, R"({})"));
    runDrain();
    EXPECT_EQ(server.requestsTo("/api/inventory/items/a%2Fb").size(), 1);
    // Read from the database, since that is where the drain has to leave its mark for the next
    // start.
    EXPECT_EQ(InventoryItem::fromJson(*await(db.getStockItem("a/b"))).syncStatus, InventorySyncState::synced);
}

// Each item stands for one rule of the merge: a waiting stock-out, a waiting adjustment, a waiting
// edit, an item the server no longer lists, and one it has not been sent yet.
TEST_F(InventoryServiceFixture, RefreshKeepsWhatWaitsForUploadAndTakesTheRest)
{
    seedItem("out", "Oil", 10, "litre");
    seedItem("adj", "Dal", 10, "kg");
    seedItem("edit", "Old name", 1);
    seedItem("gone", "Deleted elsewhere", 1);
    // Seeded as pending, so seedItem leaves it out of the server's list. The refresh must not take
    // its absence there for a deletion.
    seedItem("new", "Made here", 0, "piece", InventorySyncState::pending);
    startService();
    await(service->applyChange(shown("out"), Type::stockOut, 2));
    const auto adjust = await(service->applyChange(shown("adj"), Type::adjustment, 4));
    await(service->updateItem(shown("edit"), QStringLiteral("New name"), {}, QStringLiteral("piece"), 0,
                              std::nullopt, false, true));
    // From here on the server lists neither "gone" nor "new". Only their sync state tells the
    // refresh which of the two to remove.
    server.reply("GET", "/api/inventory/items", jsonReply(200, R"({"items":[
        {"clientId":"out","name":"Oil","unit":"litre","currentQuantity":7},
        {"clientId":"adj","name":"Dal","unit":"kg","currentQuantity":9},
        {"clientId":"edit","name":"Server name","currentQuantity":6}]})"));
    // The history repeats the adjustment still waiting here with another result, 99, to show
    // whether the server's copy replaces the local one.
    server.reply("GET", "/api/inventory/transactions",
                 jsonReply(200, QByteArray(R"({"hasMore":true,"transactions":[{"clientId":")") +
                                    adjust->id.toUtf8() +
                                    R"(","itemClientId":"adj","type":"ADJUSTMENT","newQuantity":99}]})"));

    await(service->refreshFromServer());

    EXPECT_DOUBLE_EQ(shown("out").currentQuantity, 5); // 7 on the server, 2 out here
    EXPECT_DOUBLE_EQ(shown("adj").currentQuantity, 4); // the adjustment wins until uploaded
    // The two halves of an edited item are merged apart: the server's quantity of 6 is taken,
    // while the name waits for its upload.
    EXPECT_DOUBLE_EQ(shown("edit").serverQuantity, 6);
    EXPECT_EQ(shown("edit").name, "New name");
    EXPECT_DOUBLE_EQ(shown("new").currentQuantity, 0);
    QStringList names;
    for (const InventoryItem &item : service->items())
        names << item.name;
    // The items come sorted by the names shown, so the locally edited name decides the place of
    // its item.
    EXPECT_EQ(names, (QStringList{"Dal", "Made here", "New name", "Oil"}));
    // A synced item missing from the server's answer is removed from the database as well as from
    // the list.
    EXPECT_FALSE(await(db.getStockItem("gone")));
    EXPECT_DOUBLE_EQ(storedTxn(adjust->id)->newQuantity, 4); // the pending copy is not overwritten
    EXPECT_TRUE(service->hasMoreHistory());
    EXPECT_TRUE(service->isOnline());
}

TEST_F(InventoryServiceFixture, RefreshWithoutAConnectionGoesOfflineAndKeepsTheLists)
{
    seedItem("a", "Rice", 3);
    startService();
    const std::unique_ptr<HttpClient> offline =
        makeClient(QStringLiteral("http://127.0.0.1:%1").arg(LoopbackServer::closedPort()));
    // Built directly and not registered, so the fixture's service stays in place for the second
    // half of the test. Both read the same local database.
    InventoryService::Options options;
    options.client = offline.get();
    InventoryService unreachable(options);
    // Loaded before the refresh, so that there is a list which the failure could wrongly empty.
    await(unreachable.loadLocal());

    await(unreachable.refreshFromServer());
    EXPECT_FALSE(unreachable.isOnline());
    EXPECT_EQ(unreachable.items().size(), 1);
    EXPECT_TRUE(logText().contains("Inventory refresh failed: "));

    // The second half uses the service that can reach the backend, to tell an error answer from a
    // missing connection.
    server.reply("GET", "/api/inventory/items", jsonReply(500, R"({})"));
    await(service->refreshFromServer());
    EXPECT_TRUE(service->isOnline()); // an answer with an error status says nothing about the connection
    EXPECT_EQ(service->items().size(), 1);
}

// The first item is good and would set the quantity to 9; the second has a number for an id. The
// quantity staying at 3 shows that the whole answer is read before anything is merged.
TEST_F(InventoryServiceFixture, UnreadableServerItemStopsTheRefreshBeforeAnyMerge)
{
    seedItem("a", "Rice", 3);
    startService();
    server.reply("GET", "/api/inventory/items",
                 jsonReply(200, R"({"items":[{"clientId":"a","currentQuantity":9},{"clientId":5}]})"));

    await(service->refreshFromServer());

    EXPECT_DOUBLE_EQ(shown("a").currentQuantity, 3);
    EXPECT_TRUE(logText().contains("Inventory refresh failed: "));
}

// One answer of the backend to an uploaded stock-out of 2 kg, with the state it leaves in the
// outbox and on the movement.
struct AnswerCase {
    const char *name;
    ScriptedReply reply;
    std::string outboxStatus;
    InventorySyncState txnState;
    // Kept apart from the sync state: a movement in conflict has still been accepted and counts as
    // synced.
    bool conflict;
    QStringList messages;
};

class InventoryUploadAnswer : public InventoryServiceFixture, public testing::WithParamInterface<AnswerCase>
{
};

TEST_P(InventoryUploadAnswer, MarksTheMovementAndTellsTheUserOnce)
{
    const AnswerCase &c = GetParam();
    seedItem("a", "Rice", 10, "kg");
    startService();
    const auto txn = await(service->applyChange(shown("a"), Type::stockOut, 2));
    server.reply("POST", "/api/inventory/transactions", c.reply);
    // Forgets the start-up refresh, whose history read would otherwise be counted at the end.
    server.clearRequests();

    runDrain();

    EXPECT_EQ(statusOf(txn->id), c.outboxStatus);
    const auto stored = storedTxn(txn->id);
    EXPECT_EQ(stored->syncStatus, c.txnState);
    EXPECT_EQ(stored->conflict, c.conflict);
    QStringList shownTexts;
    // Joins each text with its display time, so that one comparison covers the wording, the
    // seconds and the number of messages.
    for (qsizetype i = 0; i < feedback->messages.size(); ++i)
        shownTexts << feedback->messages[i] +
                          QStringLiteral(" (%1 s)").arg(feedback->messageSeconds.value(i));
    EXPECT_EQ(shownTexts, c.messages);
    // The upload is one request to this path. Once the movement is settled, as synced or failed, a
    // refresh adds its history read; while it still waits, none follows.
    EXPECT_EQ(server.requestsTo("/api/inventory/transactions").size(),
              1 + (c.outboxStatus == "pending" ? 0 : 1));
}

// A 400 is final, while a 503 leaves the movement waiting for a later drain. In the conflict the
// server counted 9 and not 10, so taking 2 out gives 7. A duplicate answer still stores the
// conflict but is not announced again, since the first answer already was.
INSTANTIATE_TEST_SUITE_P(
    Inventory, InventoryUploadAnswer,
    testing::Values(
        AnswerCase{"Accepted",
                   jsonReply(201, R"({"transaction":{"previousQuantity":10,"newQuantity":8}})"),
                   "synced",
                   InventorySyncState::synced,
                   false,
                   {}},
        AnswerCase{"Conflict",
                   jsonReply(201, R"({"transaction":{"previousQuantity":9,"newQuantity":7,"conflict":true,
                                      "conflictNote":"Counted 9 at the bar"},"duplicate":false})"),
                   "synced",
                   InventorySyncState::synced,
                   true,
                   {"⚠️ Stock changed on another device — Rice: Counted 9 at the bar (6 s)"}},
        AnswerCase{"DuplicateConflictIsNotShownAgain",
                   jsonReply(200, R"({"transaction":{"conflict":true,"conflictNote":"n"},"duplicate":true})"),
                   "synced",
                   InventorySyncState::synced,
                   true,
                   {}},
        AnswerCase{"Rejected",
                   jsonReply(400, R"({"message":"bad"})"),
                   "failed",
                   InventorySyncState::failed,
                   false,
                   {"Inventory change could not be saved on the server: Rice (3 s)"}},
        AnswerCase{
            "ServerDownWaits", jsonReply(503, R"({})"), "pending", InventorySyncState::pending, false, {}}),
    [](const auto &info) { return std::string(info.param.name); });

// The danger is an answer from before the upload that arrives after it. By then no movement waits,
// so merging the old 10 would undo the stock-out shown as 8.
TEST_F(InventoryServiceFixture, RefreshOverlappingADrainDoesNotUndoTheUpload)
{
    seedItem("a", "Rice", 10, "kg");
    ScriptedReply stale =
        jsonReply(200, R"({"items":[{"clientId":"a","name":"Rice","unit":"kg","currentQuantity":10}]})");
    ScriptedReply fresh =
        jsonReply(200, R"({"items":[{"clientId":"a","name":"Rice","unit":"kg","currentQuantity":8}]})");
    ScriptedReply slowStale = stale;
    slowStale.delayMs = 400;
    // The three answers go in turn to the start-up refresh, to the one that overlaps the drain,
    // and to the repeat that must follow it.
    server.replySequence("GET", "/api/inventory/items", {stale, slowStale, fresh});
    startService();
    await(service->applyChange(shown("a"), Type::stockOut, 2));
    server.reply("POST", "/api/inventory/transactions",
                 jsonReply(201, R"({"transaction":{"newQuantity":8}})"));

    // The refresh reads the items before the upload and gets its answer after the drain has ended.
    auto refreshing = service->refreshFromServer();
    // The first request came from the start-up, so the second is the overlapping one. Waiting for
    // it makes sure that the read was asked for before the upload starts; its 400 ms delay leaves
    // time for the drain.
    ASSERT_TRUE(waitUntil([&] { return server.requestsTo("/api/inventory/items").size() == 2; }));
    runDrain();
    await(std::move(refreshing));
    // The repeated refresh may still be running when the first task ends.
    settle();

    EXPECT_DOUBLE_EQ(shown("a").currentQuantity, 8);
    EXPECT_DOUBLE_EQ(InventoryItem::fromJson(*await(db.getStockItem("a"))).currentQuantity, 8);
    // The third read is the repeat that brings the quantity after the upload.
    EXPECT_EQ(server.requestsTo("/api/inventory/items").size(), 3);
}

// Calls made during a refresh are gathered into one more run, so late callers get fresh data
// without a request for each call.
TEST_F(InventoryServiceFixture, RefreshAskedForWhileOneRunsRunsOnceMore)
{
    startService();
    ScriptedReply slow = jsonReply(200, R"({"items":[]})");
    slow.delayMs = 200;
    server.reply("GET", "/api/inventory/items", slow);
    server.clearRequests();

    // A QCoro task starts when it is called, so this refresh is already waiting for its slow
    // answer when the next two calls come.
    auto first = service->refreshFromServer();
    await(service->refreshFromServer());
    await(service->refreshFromServer());
    await(std::move(first));

    // Three calls make two reads: the one that was running and a single repeat for both later
    // calls.
    EXPECT_EQ(server.requestsTo("/api/inventory/items").size(), 2);
    EXPECT_FALSE(service->isRefreshing());
}

// The delay is the fixture's 500 ms. With a second change at 100 ms, the one refresh is due at
// about 600 ms.
TEST_F(InventoryServiceFixture, RemoteChangesWithinTheDelayRefreshOnce)
{
    startService();
    server.clearRequests();

    service->onRemoteChange();
    QTest::qWait(100);
    service->onRemoteChange(); // starts the delay again
    EXPECT_TRUE(server.requestsTo("/api/inventory/items").isEmpty());

    ASSERT_TRUE(waitUntil([&] { return server.requestsTo("/api/inventory/items").size() == 1; }));
    // Longer than the delay, so a refresh left over from either change would show up before the
    // count.
    QTest::qWait(700);
    settle();
    EXPECT_EQ(server.requestsTo("/api/inventory/items").size(), 1);
}

TEST_F(InventoryServiceFixture, OlderHistoryIsAppendedOnceAndNotStored)
{
    // The server says there is more, so what holds back the first call is the empty list and not
    // the end of the history.
    server.reply("GET", "/api/inventory/transactions",
                 jsonReply(200, R"({"transactions":[],"hasMore":true})"));
    startService();
    server.clearRequests();
    await(service->loadMoreHistory()); // nothing shown yet: nothing to page from
    EXPECT_TRUE(server.requests().isEmpty());

    // Seeded after the start and loaded from the database, so no refresh is needed to show the
    // item.
    seedItem("a", "Rice", 10, "kg");
    await(service->loadLocal());
    // A fixed time for the movement, because its creation time becomes the paging mark checked
    // below.
    AppClock::setNow([] { return QDateTime(QDate(2026, 3, 5), QTime(9, 0)); });
    const auto newest = await(service->applyChange(shown("a"), Type::stockOut, 1));
    AppClock::setNow({});
    // The page repeats the movement already shown, as a page may overlap the list, and adds one
    // older movement.
    server.reply("GET", "/api/inventory/transactions",
                 jsonReply(200, QByteArray(R"({"hasMore":false,"transactions":[{"clientId":")") +
                                    newest->id.toUtf8() +
                                    R"(","itemClientId":"a"},{"clientId":"old","itemClientId":"a"}]})"));

    await(service->loadMoreHistory());

    const QList<CapturedRequest> asked = server.requestsTo("/api/inventory/transactions");
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].query.queryItemValue("limit"), "100");
    // Paging starts from the oldest movement shown, sent in UTC. Its 09:00 is local time and
    // becomes 03:30, so the check holds in a zone five and a half hours ahead of UTC.
    EXPECT_EQ(asked[0].query.queryItemValue("before", QUrl::FullyDecoded), "2026-03-05T03:30:00.000Z");
    // Two and not three: the repeated movement is recognised by its id.
    ASSERT_EQ(service->txns().size(), 2);
    EXPECT_EQ(service->txns()[1].id, "old");
    EXPECT_FALSE(await(db.getStockTxn("old")));
    EXPECT_FALSE(service->hasMoreHistory());

    // The last page said there is no more, so a further call must not reach the server.
    await(service->loadMoreHistory());
    EXPECT_EQ(server.requestsTo("/api/inventory/transactions").size(), 1);
}

TEST_F(InventoryServiceFixture, CategoriesOfActiveItemsTrimmedAndSorted)
{
    startService();
    for (const auto &[name, category, active] :
         std::vector<std::tuple<const char *, const char *, bool>>{{"a", " Dairy ", true},
                                                                   {"b", "dairy", true},
                                                                   {"c", "Dairy", true},
                                                                   {"d", "  ", true},
                                                                   {"e", "Spices", false}}) {
        // Added with a category that no check expects, so what is listed must come from the update
        // below, which is also the call that can switch an item off.
        const InventoryItem item =
            *await(service->addItem(name, QStringLiteral("x"), QStringLiteral("piece"), 0, std::nullopt, 0));
        await(service->updateItem(item, name, category, QStringLiteral("piece"), 0, std::nullopt, false,
                                  active));
    }
    // " Dairy " and "Dairy" become one entry, but "dairy" stays apart because case counts, and it
    // sorts after the capitals. The blank category becomes "General", and "Spices" is left out
    // with its inactive item.
    EXPECT_EQ(service->categories(), (QStringList{"Dairy", "General", "dairy"}));
}

// After a restart nothing may have opened the stock page: the drain sends a stock change without a
// registered stock book, and marks it synced locally.
TEST_F(InventoryServiceFixture, AChangeIsSentAtTheFirstDrainWithoutAStockBookRegistered)
{
    seedItem("a", "Rice", 10, "kg");
    startService();
    const auto txn = await(service->applyChange(shown("a"), Type::stockOut, 2));
    ASSERT_TRUE(txn);
    Get::remove<InventoryService>(true);
    // The pointer does not own the service. After the removal, settle() and shown() must not be
    // called, as both dereference it.
    service = nullptr;
    server.reply("POST", "/api/inventory/transactions",
                 jsonReply(201, R"({"transaction":{"previousQuantity":10,"newQuantity":8}})"));

    runDrain();

    EXPECT_EQ(uploadsTo(server), 1);
    EXPECT_EQ(statusOf(txn->id), "synced");
    EXPECT_EQ(storedTxn(txn->id)->syncStatus, InventorySyncState::synced);
}

// The local writes come only after the backend accepted the movement; when they fail (another copy holds
// the database) the next pass repeats them and never sends the movement a second time.
TEST_F(InventoryServiceFixture, ALocalWriteFailingAfterTheUploadNeverSendsItAgain)
{
    seedItem("a", "Rice", 10, "kg");
    startService();
    const auto txn = await(service->applyChange(shown("a"), Type::stockOut, 2));
    ASSERT_TRUE(txn);
    // The server's reading, 9 to 7, differs from the local 10 to 8, so the last check can tell
    // which of the two was stored.
    ScriptedReply slow = jsonReply(201, R"({"transaction":{"previousQuantity":9,"newQuantity":7}})");
    // Gives the test time to take the database lock while the answer is still on its way.
    slow.delayMs = 300;
    server.reply("POST", "/api/inventory/transactions", slow);
    OutboxDrain drain(*client, [] { return true; }, {});

    PassEnd first;
    // A short lock wait makes the blocked write fail soon.
    db.setLockWait(std::chrono::milliseconds(50));
    QCoro::Task<void> running = drainPass(&drain, &first);
    // The lock is taken only once the backend has the movement, so the failure falls on the writes
    // that follow the answer.
    ASSERT_TRUE(waitUntil([&] { return uploadsTo(server) == 1; }));
    {
        // Held for this block only; the second pass needs the database free again.
        HeldDbLock otherCopy(db.filePath());
        ASSERT_TRUE(waitUntil([&] { return first.finished; }));
    }
    EXPECT_TRUE(first.error) << "the pass ends with the database's failure";
    EXPECT_EQ(storedTxn(txn->id)->syncStatus, InventorySyncState::pending);

    // The same drain object runs again, now without the lock, and has only the local writes left
    // to do.
    PassEnd second;
    QCoro::Task<void> again = drainPass(&drain, &second);
    ASSERT_TRUE(waitUntil([&] { return second.finished; }));
    EXPECT_FALSE(second.error);
    EXPECT_EQ(uploadsTo(server), 1);
    EXPECT_EQ(statusOf(txn->id), "synced");
    const auto stored = storedTxn(txn->id);
    EXPECT_EQ(stored->syncStatus, InventorySyncState::synced);
    // 7 is the backend's figure from the first pass; the local calculation gave 8.
    EXPECT_DOUBLE_EQ(stored->newQuantity, 7) << "the server's reading is kept";
}

} // namespace
