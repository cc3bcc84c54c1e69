// Every line of the stock activity names its item: a movement the backend lists without a name (one made on
// another device, or before this device's store was cleared at sign-out) shows under its item's name, and
// the demo backend lists an uploaded movement under its item's name.

#include "inventory_screen_fixture.h"

#include "support/fake_backend.h"

namespace
{

// The overview's activity lines as read: the texts of each tile's labels, in order.
QList<QStringList> activityLines(QWidget *screen)
{
    QList<QStringList> lines;
    for (QWidget *tile : screen->findChildren<QWidget *>(QStringLiteral("inventoryHistoryTile"))) {
        if (!tile->isVisibleTo(screen))
            continue;
        QStringList texts;
        for (QLabel *label : tile->findChildren<QLabel *>())
            if (!label->text().isEmpty())
                texts << label->text();
        lines << texts.mid(0, 2); // the name and the change
    }
    return lines;
}

} // namespace

TEST_F(InventoryScreenTest, AMovementListedWithoutANameShowsUnderItsItemsName)
{
    seedItem("stk-sugar", "Sugar", 5, "kg");
    server.reply(
        "GET", "/api/inventory/transactions",
        jsonReply(200,
                  R"({"transactions":[{"clientId":"txn-1","itemClientId":"stk-sugar",)"
                  R"("type":"OPENING_STOCK","quantity":5,"unit":"kg","previousQuantity":0,)"
                  R"("newQuantity":5,"deviceId":"other","clientCreatedAt":"2026-12-16T10:00:00.000Z"}]})"));
    open(1280);
    ASSERT_TRUE(waitUntil([&] { return !activityLines(screen).isEmpty(); }));
    EXPECT_EQ(activityLines(screen), (QList<QStringList>{{"Sugar", "Opening stock +5 kg"}}));
    ASSERT_TRUE(storedTxn("txn-1"));
    EXPECT_EQ(storedTxn("txn-1")->itemName, "Sugar");
}

TEST(InventoryOnDemoBackend, AnUploadedMovementIsListedUnderItsItemsName)
{
    FakeBackend backend;
    ASSERT_TRUE(backend.start());
    const QString token = backend.issueToken();
    ASSERT_TRUE(backend.post(QStringLiteral("/api/inventory/items"),
                             Json{{"clientId", "stk-new"}, {"name", "Jaggery"}, {"unit", "kg"}}, token));
    ASSERT_TRUE(backend.post(QStringLiteral("/api/inventory/transactions"),
                             Json{{"clientId", "txn-new"},
                                  {"itemClientId", "stk-new"},
                                  {"type", "OPENING_STOCK"},
                                  {"quantity", 5},
                                  {"unit", "kg"},
                                  {"previousQuantity", 0},
                                  {"newQuantity", 5},
                                  {"deviceId", "d1"},
                                  {"clientCreatedAt", "2026-12-16T10:00:00.000Z"}},
                             token));
    const std::optional<Json> listed = backend.get(QStringLiteral("/api/inventory/transactions"), token);
    ASSERT_TRUE(listed && listed->contains("transactions"));
    const Json &movements = (*listed)["transactions"];
    const auto uploaded = std::find_if(movements.begin(), movements.end(),
                                       [](const Json &m) { return m.value("clientId", "") == "txn-new"; });
    ASSERT_NE(uploaded, movements.end()) << movements.dump();
    EXPECT_EQ(uploaded->value("itemName", ""), "Jaggery");
}
