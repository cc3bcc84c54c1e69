// The guest menu: the loading steps (cache, first page, whole menu) with the backend fast, slow, down or
// closed; the filters on the device as a table; the backend's filters; answers of fast typing out of order.

#include "guest_visit_fixture.h"

#include "platform/guarded_zone.h"
#include "services/local_db_service/local_database_service.h"
#include "support/wait_until.h"
#include "sync/sync_controller.h"

#include <gtest/gtest.h>

namespace
{

QByteArray dish(int n, const char *category = "c1")
{
    return QByteArrayLiteral(R"({"_id":"m)") + QByteArray::number(n) + R"(","name":"Dish )" +
           QByteArray::number(n) + R"(","categoryId":{"_id":")" + category +
           R"("},"variants":[{"label":"full","price":100}]})";
}

// `count` dishes of a menu of `total` (none: no pagination), with one category chip.
QByteArray menuAnswer(int count, std::optional<int> total, const char *extra = "")
{
    QList<QByteArray> dishes;
    for (int n = 1; n <= count; ++n)
        dishes << dish(n);
    QByteArray body = R"({"data":[)" + dishes.join(',') + R"(],"categoryList":[{"_id":"c1","name":"Mains"}])";
    if (total)
        body += R"(,"pagination":{"total":)" + QByteArray::number(*total) +
                R"(,"page":1,"limit":30,"totalPages":1})";
    return body + extra + "}";
}

class GuestMenuTest : public GuestVisitFixture
{
protected:
    void replyMenu(QList<ScriptedReply> replies)
    {
        server.replySequence("POST", QStringLiteral("/api/user/get-menu"), std::move(replies));
    }

    QList<Json> menuBodies() const
    {
        QList<Json> bodies;
        for (const CapturedRequest &request : server.requestsTo(QStringLiteral("/api/user/get-menu")))
            bodies << Json::parse(request.body.toStdString());
        return bodies;
    }

    void cacheMenu(const char *restaurant, int count)
    {
        await(db.saveUserMenu(Json::parse(menuAnswer(count, count).toStdString()),
                              QString::fromLatin1(restaurant)));
    }

    int cachedCount(const char *restaurant)
    {
        const auto cached = await(db.getUserMenu(QString::fromLatin1(restaurant)));
        return cached ? int(UserMenuResponse::fromJson(*cached).data.size()) : -1;
    }
};

// Each case starts a new visit at its own restaurant, so the cache of one case is not another's.
TEST_F(GuestMenuTest, LoadingSteps)
{
    struct Case {
        const char *name;
        int cached; // dishes in the cache before; 0: none
        bool online;
        QList<ScriptedReply> replies;
        QList<int> limits; // of the requests sent, in order
        int shown;
        bool complete;
        SyncStatus status;
        int cachedAfter; // -1: nothing cached
    };
    const Case cases[] = {
        {"a 12-dish menu fits the first page",
         0,
         true,
         {jsonReply(200, menuAnswer(12, 12))},
         {30},
         12,
         true,
         SyncStatus::synced,
         12},
        {"a 45-dish menu: first page, then the whole menu",
         0,
         true,
         {jsonReply(200, menuAnswer(30, 45)), jsonReply(200, menuAnswer(45, 45))},
         {30, 1000},
         45,
         true,
         SyncStatus::synced,
         45},
        {"a cached copy, then one request for the whole menu",
         5,
         true,
         {jsonReply(200, menuAnswer(7, 7))},
         {1000},
         7,
         true,
         SyncStatus::synced,
         7},
        {"an answer without pagination is the whole menu",
         0,
         true,
         {jsonReply(200, menuAnswer(3, {}))},
         {30},
         3,
         true,
         SyncStatus::synced,
         3},
        {"more than 1,000 dishes stay incomplete",
         0,
         true,
         {jsonReply(200, menuAnswer(30, 1500)), jsonReply(200, menuAnswer(40, 1500))},
         {30, 1000},
         40,
         false,
         SyncStatus::synced,
         40},
        {"backend down: the cached copy stays",
         5,
         true,
         {jsonReply(500, R"({"message":"down"})")},
         {1000},
         5,
         true,
         SyncStatus::offline,
         5},
        {"backend down and nothing cached",
         0,
         true,
         {jsonReply(503, R"({"message":"down"})")},
         {30},
         0,
         false,
         SyncStatus::offline,
         -1},
        {"offline: the cached copy only", 5, false, {}, {}, 5, true, SyncStatus::partiallySynced, 5},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray restaurant = "r" + QByteArray::number(++n);
        server.clearRequests();
        replyMenu(c.replies);
        if (c.cached)
            cacheMenu(restaurant.constData(), c.cached);
        c.online ? goOnline() : goOffline();
        Get::remove<UserOrderController>(true);
        visitAt(restaurant.constData());
        await(visit->getMenuList());

        QList<int> limits;
        for (const Json &body : menuBodies())
            limits << body.value("limit", 0);
        EXPECT_EQ(limits, c.limits);
        EXPECT_EQ(visit->menuList.value().size(), c.shown);
        EXPECT_EQ(visit->displayedMenuList.value().size(), c.shown);
        EXPECT_EQ(visit->isMenuComplete.value(), c.complete);
        EXPECT_EQ(sync->status(), c.status);
        EXPECT_FALSE(visit->isLoading.value());
        EXPECT_EQ(cachedCount(restaurant.constData()), c.cachedAfter);
    }
    EXPECT_TRUE(logText().contains(QStringLiteral("❌ Error fetching menu list: ")));
}

// The first request asks for the categories; once they are known the whole-menu request does not, and the
// categories of the first page are cached with the whole menu that came without them.
TEST_F(GuestMenuTest, RequestBodiesAndCategories)
{
    replyMenu(
        {jsonReply(200, menuAnswer(30, 45)),
         jsonReply(200, R"({"data":[)" + dish(1) + R"(],"categoryList":[],"pagination":{"total":1}})")});
    visitAt("r1");
    await(visit->getMenuList());
    const QList<Json> bodies = menuBodies();
    ASSERT_EQ(bodies.size(), 2);
    EXPECT_EQ(bodies[0].dump(), R"({"restaurantId":"r1","page":1,"limit":30,"isCategoryListRequired":true})");
    EXPECT_EQ(bodies[1].dump(),
              R"({"restaurantId":"r1","page":1,"limit":1000,"isCategoryListRequired":false})");
    ASSERT_EQ(visit->categoryList.value().size(), 1) << "an empty category list keeps the known one";
    const auto cached = await(db.getUserMenu(QStringLiteral("r1")));
    ASSERT_TRUE(cached.has_value());
    EXPECT_EQ(UserMenuResponse::fromJson(*cached).categoryList.size(), 1);
}

// With the backend slow, what is known shows before its answer: the cached copy, or the first page.
TEST_F(GuestMenuTest, SlowBackendShowsWhatIsKnownFirst)
{
    cacheMenu("r1", 5);
    ScriptedReply slow = jsonReply(200, menuAnswer(8, 8));
    slow.delayMs = 400;
    replyMenu({slow});
    visitAt("r1");
    GuardedZone::spawn(visit->getMenuList());
    ASSERT_TRUE(waitUntil([&] { return requestsTo("/api/user/get-menu") == 1; }));
    EXPECT_EQ(visit->displayedMenuList.value().size(), 5)
        << "the cached copy shows while the backend is slow";
    EXPECT_FALSE(visit->isLoading.value());
    EXPECT_TRUE(waitUntil([&] { return visit->displayedMenuList.value().size() == 8; }));

    ScriptedReply slowWhole = jsonReply(200, menuAnswer(45, 45));
    slowWhole.delayMs = 400;
    replyMenu({jsonReply(200, menuAnswer(30, 45)), slowWhole});
    server.clearRequests();
    Get::remove<UserOrderController>(true);
    visitAt("r2");
    GuardedZone::spawn(visit->getMenuList());
    ASSERT_TRUE(waitUntil([&] { return requestsTo("/api/user/get-menu") == 2; }));
    EXPECT_EQ(visit->displayedMenuList.value().size(), 30) << "the first page shows while the rest loads";
    EXPECT_FALSE(visit->isLoading.value());
    EXPECT_TRUE(waitUntil([&] { return visit->displayedMenuList.value().size() == 45; }));
    EXPECT_TRUE(waitUntil([&] { return sync->status() == SyncStatus::synced; }));
}

// A closed restaurant's menu answer empties the lists, reaches the table information (the home banner and
// the order refusal read it) and caches nothing.
TEST_F(GuestMenuTest, ClosedRestaurantEmptiesTheMenu)
{
    cacheMenu("r1", 5);
    replyMenu(
        {jsonReply(200, menuAnswer(5, 5, R"(,"availability":{"isAvailable":false,"message":"Closed"})"))});
    visitAt("r1");
    await(visit->getMenuList());
    EXPECT_TRUE(visit->menuList.value().isEmpty());
    EXPECT_TRUE(visit->displayedMenuList.value().isEmpty());
    EXPECT_TRUE(visit->categoryList.value().isEmpty());
    ASSERT_TRUE(visit->qrResponse.value()->availability.has_value());
    EXPECT_EQ(visit->qrResponse.value()->availability->isAvailable, false);
    EXPECT_EQ(visit->restaurantId(), QStringLiteral("r1")) << "the table information keeps its table";
    EXPECT_EQ(sync->status(), SyncStatus::synced);
}

class GuestMenuFilters : public GuestMenuTest
{
protected:
    // The whole menu loaded: four dishes in three categories.
    void loadWholeMenu(bool withCategories = true)
    {
        const QByteArray category = withCategories ? R"("categoryId":{"_id":"c1"},)" : "";
        const QByteArray category2 = withCategories ? R"("categoryId":{"_id":"c2"},)" : "";
        const QByteArray category3 = withCategories ? R"("categoryId":{"_id":"c3"},)" : "";
        replyMenu({jsonReply(
            200, R"({"data":[{"_id":"m1","name":"Paneer Tikka","description":"Smoky cheese",)" + category +
                     R"("foodType":"veg"},{"_id":"m2","name":"Chicken Curry","description":"Hot gravy",)" +
                     category2 + R"("foodType":"non_veg"},{"_id":"m3","name":"Masala Dosa",)" +
                     R"("description":"With PANEER filling",)" + category2 + R"("foodType":null},)" +
                     R"({"_id":"m4","name":"Cold Coffee",)" + category3 +
                     R"("foodType":"veg"}],"pagination":{"total":4}})")});
        visitAt("r1");
        await(visit->getMenuList());
        ASSERT_TRUE(visit->isMenuComplete.value());
        server.clearRequests();
    }
};

TEST_F(GuestMenuFilters, OnTheDevice)
{
    loadWholeMenu();
    struct Case {
        QString category, search, foodType;
        QStringList shown;
    };
    const Case cases[] = {
        {"", "", "all", {"m1", "m2", "m3", "m4"}},
        {"c2", "", "all", {"m2", "m3"}},
        {"", "  PANEER ", "all", {"m1", "m3"}}, // name or description, any case, blanks ignored
        {"c2", "paneer", "all", {"m3"}},
        {"", "gravy", "all", {"m2"}},
        {"", "", "veg", {"m1", "m3", "m4"}}, // a dish without a food type is veg
        {"", "", "non_veg", {"m2"}},
        {"c1", "", "non_veg", {}},
        {"c3", "coffee", "veg", {"m4"}},
        {"", "biryani", "all", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QString(c.category + u'|' + c.search + u'|' + c.foodType).toStdString());
        visit->clearFilter();
        visit->onSearch(c.search);
        if (!c.category.isEmpty())
            await(visit->filterByCategory(c.category));
        visit->foodTypeFilter = c.foodType;
        EXPECT_EQ(idsOf(visit->displayedMenuList.value()), c.shown);
    }
    EXPECT_EQ(requestsTo("/api/user/get-menu"), 0) << "the whole menu is filtered on the device";
}

// A second choice of the same category deselects it, leaving the search text alone; clearing the category
// shows the whole menu until the next keystroke applies the search text again.
TEST_F(GuestMenuFilters, DeselectAndClear)
{
    loadWholeMenu();
    visit->onSearch(QStringLiteral("paneer"));
    await(visit->filterByCategory(QStringLiteral("c1")));
    EXPECT_EQ(idsOf(visit->displayedMenuList.value()), QStringList{"m1"});
    await(visit->filterByCategory(QStringLiteral("c1")));
    EXPECT_EQ(visit->selectedCategoryId.value(), QString());
    EXPECT_EQ(idsOf(visit->displayedMenuList.value()), (QStringList{"m1", "m3"}));

    await(visit->filterByCategory(QStringLiteral("c2")));
    visit->clearFilter();
    EXPECT_EQ(idsOf(visit->displayedMenuList.value()), (QStringList{"m1", "m2", "m3", "m4"}));
    visit->onSearch(QStringLiteral("panee"));
    EXPECT_EQ(idsOf(visit->displayedMenuList.value()), (QStringList{"m1", "m3"}));
}

// The backend filters when the menu is incomplete, or when a category is chosen and no loaded dish names
// one; the search text goes as typed, without page, limit or category flag. A failure empties the list.
TEST_F(GuestMenuFilters, OnTheBackend)
{
    replyMenu({jsonReply(200, menuAnswer(30, 1500)), jsonReply(200, menuAnswer(40, 1500)),
               jsonReply(200, R"({"data":[)" + dish(7, "c2") + "]}"),
               jsonReply(200, R"({"data":[)" + dish(8, "c2") + "," + dish(9, "c2") + "]}"),
               jsonReply(500, R"({"message":"down"})")});
    visitAt("r1");
    await(visit->getMenuList());
    ASSERT_FALSE(visit->isMenuComplete.value());
    server.clearRequests();

    await(visit->filterByCategory(QStringLiteral("c2")));
    EXPECT_EQ(idsOf(visit->displayedMenuList.value()), QStringList{"m7"});
    visit->onSearch(QStringLiteral(" Dish "));
    ASSERT_TRUE(waitUntil([&] { return visit->displayedMenuList.value().size() == 2; }));
    const QList<Json> bodies = menuBodies();
    ASSERT_EQ(bodies.size(), 2);
    EXPECT_EQ(bodies[0].dump(), R"({"restaurantId":"r1","categoryId":"c2"})");
    EXPECT_EQ(bodies[1].dump(), R"({"restaurantId":"r1","categoryId":"c2","query":" Dish "})");

    visit->onSearch(QStringLiteral(" Dis"));
    ASSERT_TRUE(waitUntil([&] { return visit->displayedMenuList.value().isEmpty(); }));
    EXPECT_TRUE(waitUntil([&] { return !visit->isLoading.value(); }));

    // Emptying the box with no category shows the loaded menu again without downloading it.
    server.clearRequests();
    visit->clearFilter();
    visit->onSearch(QString());
    EXPECT_EQ(visit->displayedMenuList.value().size(), 40);
    EXPECT_EQ(requestsTo("/api/user/get-menu"), 0);
    EXPECT_FALSE(visit->isLoading.value());
}

TEST_F(GuestMenuFilters, CategoryWithoutCategorisedDishesGoesToTheBackend)
{
    loadWholeMenu(false);
    replyMenu({jsonReply(200, R"({"data":[)" + dish(7, "c2") + "]}")});
    await(visit->filterByCategory(QStringLiteral("c2")));
    ASSERT_EQ(requestsTo("/api/user/get-menu"), 1);
    EXPECT_EQ(idsOf(visit->displayedMenuList.value()), QStringList{"m7"});
}

// Fast typing on an incomplete menu: the answer to "p" arrives after the answer to "pa" and is dropped, so
// the list shows what the newest text found; the busy flag ends with the last answer.
TEST_F(GuestMenuFilters, OutOfOrderSearchAnswers)
{
    ScriptedReply stale = jsonReply(200, R"({"data":[)" + dish(1) + "," + dish(2) + "," + dish(3) + "]}");
    stale.delayMs = 1500; // well after the newer answer, even on a busy machine
    replyMenu({jsonReply(200, menuAnswer(30, 1500)), jsonReply(200, menuAnswer(40, 1500)), stale,
               jsonReply(200, R"({"data":[)" + dish(2) + "]}")});
    visitAt("r1");
    await(visit->getMenuList());
    server.clearRequests();

    visit->onSearch(QStringLiteral("p"));
    ASSERT_TRUE(waitUntil([&] { return requestsTo("/api/user/get-menu") == 1; }));
    visit->onSearch(QStringLiteral("pa"));
    ASSERT_TRUE(waitUntil([&] { return idsOf(visit->displayedMenuList.value()) == QStringList{"m2"}; }));
    EXPECT_TRUE(visit->isLoading.value()) << "the slower request is still out";
    ASSERT_TRUE(waitUntil([&] { return !visit->isLoading.value(); }));
    EXPECT_EQ(idsOf(visit->displayedMenuList.value()), QStringList{"m2"}) << "the older answer is dropped";
}

} // namespace
