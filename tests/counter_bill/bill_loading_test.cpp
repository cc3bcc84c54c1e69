// Tables, payment settings, categories and menu: the local copy first, then the backend's; search and
// category filters.

#include "counter_bill_fixture.h"

#include "support/wait_until.h"

namespace
{

// One complete page in the backend's shape, used both as a server answer and, parsed, as the
// cached copy. The number T1 gets the id t-T1, which tests that select a table by hand must
// repeat.
QByteArray tablesJson(const QStringList &numbers)
{
    // Starts as an explicit array so that an empty list of numbers is sent as [] and not as null.
    Json tables = Json::array();
    for (const QString &n : numbers)
        tables.push_back(Json{
            {"_id", "t-" + n.toStdString()}, {"tableNumber", n.toStdString()}, {"restaurantId", "rest-1"}});
    return QByteArray::fromStdString(Json{{"tables", tables}, {"page", 1}, {"totalPages", 1}}.dump());
}

// A table without a number gives an empty string instead of being left out, so the list keeps the
// length and order of the tables.
QStringList numbersOf(const QList<TableModel> &tables)
{
    QStringList out;
    for (const TableModel &t : tables)
        out << t.tableNumber.value_or(QString());
    return out;
}

// Four dishes in two categories; the lassi is not available.
Json menuJson()
{
    auto item = [](const char *id, const char *name, const char *catId, const char *catName, Json available) {
        Json j = {{"_id", id},
                  {"name", name},
                  {"categoryId", {{"_id", catId}, {"name", catName}}},
                  {"variants", Json::array({{{"label", "regular"}, {"price", 100}}})}};
        // A null argument leaves the key out altogether. Chicken 65 is built that way and still
        // counts as available; only an explicit false, as on the lassi, hides a dish.
        if (!available.is_null())
            j["isAvailable"] = available;
        return j;
    };
    return {{"menuItems", Json::array({item("m1", "Paneer Tikka", "c1", "Starters", true),
                                       item("m2", "Chicken 65", "c1", "Starters", nullptr),
                                       item("m3", "Masala Dosa", "c2", "Main Course", true),
                                       item("m4", "Mango Lassi", "c2", "Main Course", false)})},
            {"page", 1},
            {"totalPages", 1}};
}

QStringList namesOf(const QList<MenuItem> &items)
{
    QStringList out;
    for (const MenuItem &i : items)
        out << i.name.value_or(QString());
    return out;
}

class BillLoading : public CounterBillFixture
{
};

// The cache holds T1 and the backend answers T1 and T2. Ending with exactly those two shows that
// the answer replaces the cached page; appending it would give T1 twice.
TEST_F(BillLoading, TablesShowTheCachedPageThenTheBackendsAndCacheIt)
{
    await(db.saveTables(Json::parse(tablesJson({"T1"}).toStdString())));
    server.reply("GET", "/api/table/", jsonReply(200, tablesJson({"T1", "T2"})));
    // Registered before the bill, because the controller starts loading as soon as registerBill()
    // makes it.
    SyncController &sync = registerSync(true);
    ManualBillController &b = registerBill();

    ASSERT_TRUE(waitUntil([&] { return b.tableList().size() == 2; }));
    EXPECT_EQ(numbersOf(b.tableList()), (QStringList{"T1", "T2"}));
    // The cached page held one table, so two here means that the backend's answer was written over
    // it.
    EXPECT_EQ(TableResponse::fromJson(*await(db.get(CacheKey::counterTables()))).tables.size(), 2);
    EXPECT_FALSE(b.isLoading());
    EXPECT_EQ(b.defaultTable()->tableNumber, QStringLiteral("T1"));
    (void)sync;
}

// One row for a picker filled from the cache and one for an empty one. The failed request is the
// same in both; only the empty picker is worth a message.
struct DownCase {
    const char *name;
    bool cached;
    QStringList shown;
    int messages;
};

class BillTablesBackendDown : public CounterBillFixture, public testing::WithParamInterface<DownCase>
{
};

TEST_P(BillTablesBackendDown, KeepsWhatIsShownAndReportsOnlyAnEmptyPicker)
{
    if (GetParam().cached)
        await(db.saveTables(Json::parse(tablesJson({"T1"}).toStdString())));
    // Nothing listens on this port, so the request fails at the connection and not with an HTTP
    // error. The client has to be replaced before registerBill(), which starts the loading.
    client = makeClient(QStringLiteral("http://127.0.0.1:") + QString::number(LoopbackServer::closedPort()));
    SyncController &sync = registerSync(true);
    ManualBillController &b = registerBill();

    ASSERT_TRUE(waitUntil([&] { return !b.isLoading(); }));
    // Lets remaining work finish, so that a message arriving late would still be counted.
    settle();
    EXPECT_EQ(numbersOf(b.tableList()), GetParam().shown);
    EXPECT_EQ(feedback->messages.size(), GetParam().messages);
    EXPECT_EQ(sync.status(), SyncStatus::offline);
}

INSTANTIATE_TEST_SUITE_P(Counter, BillTablesBackendDown,
                         testing::Values(DownCase{"WithCachedTables", true, {"T1"}, 0},
                                         DownCase{"WithoutCachedTables", false, {}, 1}),
                         [](const auto &info) { return std::string(info.param.name); });

// The three scripted answers are used up in order: the 404 by the loading at the start, the one
// without settings by the first explicit fetch, and the one with GST by the second.
TEST_F(BillLoading, PaymentSettingsReplaceTheBillsChargesUnlessTheAnswerHasNone)
{
    server.reply("GET", "/api/table/", jsonReply(200, tablesJson({})));
    server.replySequence("GET", "/api/auth/settings/payment",
                         {jsonReply(404, R"({"message":"Not found"})"), jsonReply(200, R"({"message":"ok"})"),
                          jsonReply(200, R"({"settings":{"charges":[{"name":"GST","type":"percentage",
                                         "value":"5","isActive":true}]}})")});
    registerSync(true);
    ManualBillController &b = registerBill();
    // Added before the first answer is handled, so that there is a charge which a wrong reset
    // would lose.
    b.addCustomCharge(charge("Tip", "amount", 10, true));
    settle();
    EXPECT_EQ(b.billCharges().size(), 1) << "a 404 leaves the charges";
    // A 404 is treated as having no settings yet, so it must not be logged as an error.
    EXPECT_FALSE(logText().contains(QStringLiteral("Error fetching payment settings")));

    await(b.fetchPaymentSettings());
    EXPECT_EQ(b.billCharges().at(0).name, QStringLiteral("Tip"))
        << "an answer without settings changes nothing";

    await(b.fetchPaymentSettings());
    ASSERT_EQ(b.billCharges().size(), 1);
    // The backend's list replaces the bill's charges as a whole: Tip is gone and not kept beside
    // GST. The value arrives as the text "5".
    EXPECT_EQ(b.billCharges().at(0).name, QStringLiteral("GST"));
    EXPECT_TRUE(await(db.getPaymentSettings()).has_value());
}

TEST_F(BillLoading, TheFirstTableLoadsTheMenuWithoutUnavailableDishesAndThenTheCategories)
{
    server.reply("GET", "/api/table/", jsonReply(200, tablesJson({"T1", "T2"})));
    server.reply("GET", "/api/menu/", jsonReply(200, QByteArray::fromStdString(menuJson().dump())));
    server.reply(
        "GET", "/api/category",
        jsonReply(200, R"({"categories":[{"_id":"c1","name":" starters "},{"_id":"c2","name":"Main"}]})"));
    registerSync(true);
    ManualBillController &b = registerBill();
    b.setSelectedTable(table("t-T1", "T1"));

    // The categories are requested after the menu, so once both are there the menu is loaded too.
    ASSERT_TRUE(waitUntil([&] { return b.categoryList().size() == 2; }));
    EXPECT_EQ(b.completeMenu().size(), 4);
    EXPECT_EQ(namesOf(b.filteredMenuList()), (QStringList{"Paneer Tikka", "Chicken 65", "Masala Dosa"}));
    EXPECT_EQ(b.totalMenuCount(), 3);
    // Counts the available dishes: c2 has Masala Dosa and Mango Lassi, but the lassi is not
    // available, which leaves 1. The same dish makes the difference between 4 in the complete menu
    // and 3 in the total.
    EXPECT_EQ(b.categoryItemCounts(), (QMap<QString, int>{{"c1", 2}, {"c2", 1}}));
    EXPECT_FALSE(b.isLoading());

    b.selectCategory(QStringLiteral("c1"));
    EXPECT_EQ(b.selectedCategoryDisplayName(), QStringLiteral("Starters"));
    // Choosing another table starts a new bill, which also drops the category chosen above: the
    // list grows from the 2 starters back to 3 dishes.
    b.setSelectedTable(table("t-T2", "T2"));
    EXPECT_FALSE(b.isLoading()) << "a second table reuses the loaded menu";
    EXPECT_EQ(b.filteredMenuList().size(), 3) << "the new bill shows the whole menu";
    EXPECT_EQ(server.requestsTo(QStringLiteral("/api/menu/")).size(), 1);
}

// QList copies share one buffer until one of them is changed. With no dish to leave out, the
// complete, available and filtered lists can be one buffer, and the test guards that a large menu
// is not held three times.
TEST_F(BillLoading, AMenuOfAvailableDishesIsHeldOnceUntilAFilterLeavesDishesOut)
{
    Json menu = menuJson();
    menu["menuItems"].erase(3); // the lassi, the one dish not available
    await(db.saveCompleteMenu(menu));
    ManualBillController &b = registerBill();
    await(b.reloadMenuFromCache());
    ASSERT_EQ(b.filteredMenuList().size(), 3);
    EXPECT_TRUE(b.availableMenuList().isSharedWith(b.completeMenu()));
    EXPECT_TRUE(b.filteredMenuList().isSharedWith(b.completeMenu()));

    b.onSearchChanged(QStringLiteral("dosa"));
    EXPECT_EQ(namesOf(b.filteredMenuList()), QStringList{"Masala Dosa"});
    b.onSearchChanged(QString());
    EXPECT_EQ(namesOf(b.filteredMenuList()), (QStringList{"Paneer Tikka", "Chicken 65", "Masala Dosa"}));
    // The search needed a list of its own with one dish. Clearing it must go back to sharing the
    // complete menu, not build an equal copy, which the comparison of names alone would not
    // notice.
    EXPECT_TRUE(b.filteredMenuList().isSharedWith(b.completeMenu()));
}

// The search is typed first and then the chips are tapped in order; shown is the complete result
// in menu order.
struct FilterCase {
    const char *name;
    const char *search;
    QList<const char *> categoryTaps; // chips chosen in order
    QStringList shown;
};

class BillMenuFilters : public CounterBillFixture, public testing::WithParamInterface<FilterCase>
{
};

// Fills the menu from the local cache, so no server answer is needed.
TEST_P(BillMenuFilters, NarrowTheAvailableMenu)
{
    await(db.saveCompleteMenu(menuJson()));
    ManualBillController &b = registerBill();
    await(b.reloadMenuFromCache());
    b.onSearchChanged(QString::fromUtf8(GetParam().search));
    for (const char *tap : GetParam().categoryTaps)
        b.selectCategory(QString::fromUtf8(tap));
    EXPECT_EQ(namesOf(b.filteredMenuList()), GetParam().shown);
}

// The search looks at category names as well as dish names. With "a" and chip c1, Chicken 65 has
// no "a" in its name but stays because its category is Starters; "START" finds both starters the
// same way. "dosa " finds nothing, since Masala Dosa has no space after it. Tapping the chosen
// chip again removes the filter.
INSTANTIATE_TEST_SUITE_P(
    Counter, BillMenuFilters,
    testing::Values(
        FilterCase{"SearchInCapitalsFindsNames", "PANEER", {}, {"Paneer Tikka"}},
        FilterCase{"SearchFindsEveryDishOfAMatchingCategory", "START", {}, {"Paneer Tikka", "Chicken 65"}},
        FilterCase{"SearchIsNotTrimmed", "dosa ", {}, {}},
        FilterCase{"CategoryChip", "", {"c2"}, {"Masala Dosa"}},
        FilterCase{"SameChipTwiceShowsAll", "", {"c2", "c2"}, {"Paneer Tikka", "Chicken 65", "Masala Dosa"}},
        FilterCase{"SearchAndChipTogether", "a", {"c1"}, {"Paneer Tikka", "Chicken 65"}}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
