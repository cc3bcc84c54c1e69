// The inventory page's controller over a signed-in stock book: the delayed search, the checks before a
// change or a save, the stored wastage reason, and a change made offline that the outbox later uploads.

#include "inventory_service_fixture.h"

#include "features/admin/inventory/controller/inventory_controller.h"
#include "platform/connectivity_monitor.h"
#include "support/recording_user_feedback.h"
#include "sync/sync_controller.h"

namespace
{

using Type = InventoryTxnType;

// Drives an InventoryController over the fixture's service and checks what reaches the service's
// items and movements, the recorded feedback messages and the controller's own lists. Tests seed
// the items they need, start the service, make any direct service changes, and only then call
// startController. The controller's answers are awaited where the call gives a task; the delayed
// search and the one-tap change are polled with waitUntil instead. The parameterized classes reuse
// the same setup and run one test body over a table of cases.
class InventoryControllerTest : public InventoryServiceFixture
{
protected:
    void SetUp() override { InventoryServiceFixture::SetUp(); }
    // The controller is released before the base teardown, because it works over the fixture's
    // service. The feedback handler and the translator's locale are shared by the whole process,
    // so both are put back here; otherwise a locale chosen by one test would change the messages
    // the next one compares.
    void TearDown() override
    {
        controller.reset();
        UserFeedback::install(nullptr);
        Translator::instance().setLocale(QStringLiteral("en"), QStringLiteral("US"));
        InventoryServiceFixture::TearDown();
    }

    // The 50 ms search delay keeps the tests quick, yet is long enough to check the state before
    // the search applies. Without an argument the controller runs with no sync controller.
    void startController(SyncController *sync = nullptr)
    {
        InventoryController::Options options;
        options.service = service;
        options.sync = sync;
        options.searchDelay = std::chrono::milliseconds(50);
        controller = std::make_unique<InventoryController>(options);
    }

    // Goes straight to the service, so it works before startController. updateItem takes the whole
    // set of editable fields, so the item's present name, category, unit and minimum are handed
    // back along with the new active flag.
    void setActive(const char *id, bool active)
    {
        InventoryItem item = shown(QString::fromLatin1(id));
        await(service->updateItem(item, item.name, item.category, item.unit, item.minimumQuantity,
                                  std::nullopt, true, active));
    }

    // Keeps the controller's order, so comparing the result with a list checks the sorting as well
    // as the contents.
    QStringList visibleNames() const
    {
        QStringList names;
        for (const InventoryItem &item : controller->visibleItems())
            names << item.name;
        return names;
    }

    std::unique_ptr<InventoryController> controller;
};

// The second keystroke arrives within the delay, so neither text has been applied yet: the query
// is still empty and all three items show. After the pause the query is "oil", which matches
// "Mustard OIL" whatever its case, while searchText keeps "Oil " exactly as typed.
TEST_F(InventoryControllerTest, SearchAppliesTrimmedAndLowerCasedOnlyAfterThePause)
{
    seedItem("a", "Mustard OIL", 2);
    seedItem("b", "Sugar", 4);
    seedItem("c", "Ghee", 1);
    startService();
    startController();

    controller->onSearchChanged(QStringLiteral("Oi"));
    controller->onSearchChanged(QStringLiteral("Oil "));
    EXPECT_EQ(controller->query(), "");
    EXPECT_EQ(visibleNames().size(), 3);

    ASSERT_TRUE(waitUntil([&] { return controller->query() == "oil"; }));
    EXPECT_EQ(controller->searchText(), "Oil ");
    EXPECT_EQ(visibleNames(), QStringList{"Mustard OIL"});

    controller->onSearchChanged(QStringLiteral("sugar"));
    controller->onClose(); // a pending search dies with the controller
    // 120 ms is more than twice the 50 ms delay, so a search that outlived onClose would have
    // turned the query into "sugar" by now.
    QTest::qWait(120);
    EXPECT_EQ(controller->query(), "oil");
}

// A category lasts only as long as the choice that named it: setFilter without one clears it, and
// so does openItemsWith, which also moves to the items tab. Only the controller's state is
// checked, so no items are seeded.
TEST_F(InventoryControllerTest, FilterCategoryAndTabChoices)
{
    startService();
    startController();

    controller->setFilter(InventoryFilter::all, QStringLiteral("Dairy"));
    EXPECT_EQ(controller->category(), "Dairy");
    controller->setFilter(InventoryFilter::low);
    EXPECT_EQ(controller->filter(), InventoryFilter::low);
    EXPECT_FALSE(controller->category());

    controller->setFilter(InventoryFilter::all, QStringLiteral("Dairy"));
    controller->openItemsWith(InventoryFilter::out);
    EXPECT_EQ(controller->tab(), InventoryTab::items);
    EXPECT_EQ(controller->filter(), InventoryFilter::out);
    EXPECT_FALSE(controller->category());
}

TEST_F(InventoryControllerTest, CountsAndListsIgnoreInactiveItems)
{
    seedItem("a", "Atta", 1, "kg");
    seedItem("b", "Besan", 0, "kg");
    seedItem("c", "Chana", 5, "kg");
    startService();
    // Raises Atta's minimum to 2, so its 1 kg counts as low stock. Besan at 0 counts as out of
    // stock, and the low count of 1 shows that no item is counted in both.
    await(service->updateItem(shown("a"), "Atta", "Dry", "kg", 2, std::nullopt, true, true));
    setActive("c", false);
    startController();

    EXPECT_EQ(controller->totalItems(), 2);
    EXPECT_EQ(controller->lowStockCount(), 1);
    EXPECT_EQ(controller->outOfStockCount(), 1);
    EXPECT_EQ(visibleNames(), QStringList({"Atta", "Besan"}));

    // Showing inactive items widens the list only; the total still leaves Chana out.
    controller->setShowInactive(true);
    EXPECT_EQ(visibleNames(), QStringList({"Atta", "Besan", "Chana"}));
    EXPECT_EQ(controller->totalItems(), 2);
}

// The sign picks the type and the stored quantity is positive: -0.5 becomes a stock out of 0.5,
// and 1 becomes a stock in. quickChange is not awaited, so the test waits for the number of
// movements to grow. The newest movement is at index 0, and the stock ends at 2 - 0.5 + 1 = 2.5.
TEST_F(InventoryControllerTest, QuickChangeRecordsTheSignedAmountAsStockInOrOut)
{
    seedItem("a", "Rice", 2, "kg");
    startService();
    startController();

    controller->quickChange(shown("a"), -0.5);
    ASSERT_TRUE(waitUntil([&] { return service->txns().size() == 1; }));
    EXPECT_EQ(service->txns()[0].type, Type::stockOut);
    EXPECT_DOUBLE_EQ(service->txns()[0].quantity, 0.5);

    controller->quickChange(shown("a"), 1);
    ASSERT_TRUE(waitUntil([&] { return service->txns().size() == 2; }));
    EXPECT_EQ(service->txns()[0].type, Type::stockIn);
    EXPECT_DOUBLE_EQ(shown("a").currentQuantity, 2.5);
}

// One stock form entry against an item holding 4 kg; `after` is the quantity expected afterwards,
// so a refused entry has 4 there.
struct AdjustCase {
    const char *name;
    Type type;
    double quantity;
    bool accepted;
    double after;
};

class InventoryAdjust : public InventoryControllerTest, public testing::WithParamInterface<AdjustCase>
{
};

// An adjustment replaces the quantity with the counted one, so 7.25 gives 7.25 and 0 is a valid
// count, while a stock out subtracts: 4 - 1.5 = 2.5. A stock in of 0 or a negative count is
// refused with a message and leaves the stock alone.
TEST_P(InventoryAdjust, AcceptsOnlyQuantitiesTheTypeAllows)
{
    const AdjustCase &c = GetParam();
    seedItem("a", "Rice", 4, "kg");
    startService();
    startController();

    EXPECT_EQ(await(controller->adjust(shown("a"), c.type, QStringLiteral("Received"), c.quantity)),
              c.accepted);

    EXPECT_DOUBLE_EQ(shown("a").currentQuantity, c.after);
    EXPECT_EQ(feedback->messages, c.accepted ? QStringList() : QStringList{"Please enter a valid quantity"});
}

INSTANTIATE_TEST_SUITE_P(Types, InventoryAdjust,
                         testing::Values(AdjustCase{"ExactZero", Type::adjustment, 0, true, 0},
                                         AdjustCase{"ExactCount", Type::adjustment, 7.25, true, 7.25},
                                         AdjustCase{"StockInZero", Type::stockIn, 0, false, 4},
                                         AdjustCase{"Negative", Type::adjustment, -1, false, 4},
                                         AdjustCase{"StockOut", Type::stockOut, 1.5, true, 2.5}),
                         [](const auto &info) { return std::string(info.param.name); });

// Taking out more than is on hand (stock out, wastage or a one-tap change) records nothing and says what is
// on hand; taking out all of it is a movement like any other.
TEST_F(InventoryControllerTest, RemovingMoreThanIsOnHandIsRefusedNamingWhatIs)
{
    seedItem("a", "Milk", 3, "litre");
    startService();
    startController();
    // The item's unit is stored as "litre" but the message shows it as "L".
    const QString refused = QStringLiteral("Not enough stock: only 3 L of Milk on hand");
    const struct {
        const char *what;
        std::function<void()> change;
    } cases[] = {
        {"stock out", [&] { await(controller->stockOut(shown("a"), 5)); }},
        {"the stock form", [&] { await(controller->adjust(shown("a"), Type::stockOut, std::nullopt, 3.5)); }},
        {"wastage", [&] { await(controller->recordWastage(shown("a"), 4, std::nullopt)); }},
        {"a one-tap change",
         [&] {
             controller->quickChange(shown("a"), -5);
             // The one-tap change gives nothing to await, so its message is polled for. A failed
             // ASSERT here leaves only the lambda, and the checks in the loop below still run.
             ASSERT_TRUE(waitUntil([&] { return !feedback->messages.isEmpty(); }));
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Messages pile up across cases, so they are cleared to compare each refusal alone. No
        // case changes the stock, so each one starts from the same 3 litres.
        feedback->messages.clear();
        c.change();
        EXPECT_EQ(feedback->messages, QStringList{refused});
        EXPECT_DOUBLE_EQ(shown("a").currentQuantity, 3);
        EXPECT_TRUE(service->txns().isEmpty());
    }

    feedback->messages.clear();
    // The limit itself is allowed: 3 out of 3 leaves exactly 0 and gives no message.
    ASSERT_TRUE(await(controller->stockOut(shown("a"), 3)));
    EXPECT_DOUBLE_EQ(shown("a").currentQuantity, 0);
    EXPECT_TRUE(feedback->messages.isEmpty());
}

// With no reason the default "Spoiled" is stored, a known key such as "invExpired" is stored as
// its translation, and free text is stored as typed.
TEST_F(InventoryControllerTest, WastageStoresTheReasonInTheCurrentLanguage)
{
    seedItem("a", "Milk", 10, "litre");
    startService();
    startController();
    struct Case {
        const char *language;
        std::optional<QString> reason;
        QString stored;
    };
    const QList<Case> cases = {{"en", std::nullopt, "Spoiled"},
                               {"en", QStringLiteral("invExpired"), "Expired"},
                               {"en", QStringLiteral("left out overnight"), "left out overnight"},
                               {"hi", std::nullopt, QStringLiteral("खराब हो गया")}};
    for (const Case &c : cases) {
        // The reason is turned into text when the wastage is recorded, so the language has to be
        // set before each call.
        Translator::instance().setLocale(QString::fromLatin1(c.language), QStringLiteral("IN"));
        const auto txn = await(controller->recordWastage(shown("a"), 0.25, c.reason));
        ASSERT_TRUE(txn);
        EXPECT_EQ(txn->type, Type::wastage);
        EXPECT_EQ(txn->reason, c.stored);
    }
    // Four cases of 0.25 litre each take 1 from the opening 10.
    EXPECT_DOUBLE_EQ(shown("a").currentQuantity, 9);
}

// One press of save on the item form; `messages` is empty when no complaint is expected.
struct SaveCase {
    const char *name;
    bool editRice; // else a new item
    const char *itemName;
    double minimum;
    double opening;
    QStringList messages;
    bool saved;
};

class InventorySave : public InventoryControllerTest, public testing::WithParamInterface<SaveCase>
{
};

TEST_P(InventorySave, ChecksNameQuantitiesAndActiveDuplicates)
{
    const SaveCase &c = GetParam();
    seedItem("rice", "Rice", 4, "kg");
    seedItem("sugar", "sugar", 1, "kg");
    seedItem("old", "old jaggery", 1, "kg");
    startService();
    // Deactivating "old jaggery" frees its name, which the InactiveNameIsFree case then takes for
    // a new item.
    setActive("old", false);
    startController();
    const std::optional<InventoryItem> editing = c.editRice ? std::optional(shown("rice")) : std::nullopt;

    const bool saved = await(controller->saveItem(editing, QString::fromUtf8(c.itemName), "Dry", "kg",
                                                  c.minimum, c.opening, std::nullopt, true));

    EXPECT_EQ(saved, c.saved);
    EXPECT_EQ(feedback->messages, c.messages);
    // Three items are seeded and only a saved new item adds a fourth; an edit or a refused save
    // leaves three.
    const int expectedCount = 3 + (c.saved && !c.editRice ? 1 : 0);
    EXPECT_EQ(service->items().size(), expectedCount);
}

// Names are compared trimmed and without regard to case, so "  Sugar " clashes with the seeded
// "sugar", and the message quotes the trimmed entry. An edited item is not compared with itself:
// Rice may become "rice", but not "SUGAR".
INSTANTIATE_TEST_SUITE_P(
    Checks, InventorySave,
    testing::Values(
        SaveCase{"BlankName", false, "   ", 0, 0, {"Please enter item name"}, false},
        SaveCase{"NegativeMinimum", false, "Salt", -1, 0, {"Please enter a valid quantity"}, false},
        SaveCase{"NegativeOpening", false, "Salt", 0, -2, {"Please enter a valid quantity"}, false},
        SaveCase{"ActiveDuplicate", false, "  Sugar ", 0, 0, {"\"Sugar\" already exists"}, false},
        SaveCase{"InactiveNameIsFree", false, "Old Jaggery", 0, 3, {}, true},
        SaveCase{"EditKeepsItsOwnName", true, "rice", 2, 0, {}, true},
        SaveCase{"EditToAnotherActiveName", true, "SUGAR", 2, 0, {"\"SUGAR\" already exists"}, false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(InventoryControllerTest, SavingAnEditWithoutCostRemovesTheCostPrice)
{
    seedItem("rice", "Rice", 4, "kg");
    startService();
    await(service->updateItem(shown("rice"), "Rice", "Dry", "kg", 1, 55.5, false, true));
    // Makes sure a price is there to begin with; without this the last check could pass on an item
    // that never had one.
    ASSERT_EQ(shown("rice").costPrice, 55.5);
    startController();

    // An absent cost means "no cost price" here, not "leave it as it is".
    ASSERT_TRUE(await(controller->saveItem(shown("rice"), "Rice", "Dry", "kg", 1, 0, std::nullopt, true)));

    EXPECT_FALSE(shown("rice").costPrice);
}

TEST_F(InventoryControllerTest, StockInOfflineWaitsInTheOutboxThenSyncs)
{
    seedItem("a", "Rice", 4, "kg");
    ManualConnectivityMonitor monitor({QStringLiteral("none")});
    SyncController::Options syncOptions;
    syncOptions.client = client.get();
    syncOptions.monitor = &monitor;
    // Replaces the sync controller's waiting with a task that finishes at once, so no delay takes
    // real time.
    syncOptions.wait = [](std::chrono::milliseconds) -> QCoro::Task<void> { co_return; };
    SyncController sync(syncOptions);
    sync.onInit();
    startService();
    startController(&sync);

    // While offline the change still succeeds locally: the quantity goes from 4 to 6 at once, the
    // movement is pending, and one outbox record carries the movement's id as its clientId.
    const auto txn = await(controller->stockIn(shown("a"), 2));

    ASSERT_TRUE(txn);
    EXPECT_EQ(controller->syncBadge(), InventorySyncBadge::offline);
    EXPECT_EQ(txn->syncStatus, InventorySyncState::pending);
    EXPECT_DOUBLE_EQ(shown("a").currentQuantity, 6);
    ASSERT_EQ(stockRecords().size(), 1);
    EXPECT_EQ(stockRecords()[0]["clientId"], txn->id.toStdString());

    // The replies are set only after the offline checks. The server's item list has to say 6 as
    // well, so that a reload after the upload agrees with the local quantity.
    server.reply("POST", "/api/inventory/transactions",
                 jsonReply(201, R"({"transaction":{"previousQuantity":4,"newQuantity":6}})"));
    serverItems[0]["currentQuantity"] = 6;
    server.reply("GET", "/api/inventory/items",
                 jsonReply(200, QByteArray::fromStdString(Json{{"items", serverItems}}.dump())));
    runDrain();
    monitor.setKinds({QStringLiteral("wifi")});
    settle();

    // The upload has removed the outbox record and marked the same stored movement as synced, and
    // the quantity is still 6, so the change was not counted twice.
    EXPECT_TRUE(stockRecords().isEmpty());
    EXPECT_EQ(storedTxn(txn->id)->syncStatus, InventorySyncState::synced);
    ASSERT_TRUE(waitUntil([&] { return controller->syncBadge() == InventorySyncBadge::synced; }));
    EXPECT_DOUBLE_EQ(shown("a").currentQuantity, 6);
}

// Ten stock outs of 1 take 40 down to 30. The newest movement comes first, so the front one
// carries 30 even when the list is cut to eight.
TEST_F(InventoryControllerTest, RecentTxnsAnswersAtMostEightByDefault)
{
    seedItem("a", "Rice", 40, "kg");
    startService();
    startController();
    for (int i = 0; i < 10; ++i)
        await(controller->stockOut(shown("a"), 1));

    EXPECT_EQ(controller->recentTxns().size(), 8);
    EXPECT_EQ(controller->recentTxns(10).size(), 10);
    EXPECT_DOUBLE_EQ(controller->recentTxns().front().newQuantity, 30);
}

} // namespace
