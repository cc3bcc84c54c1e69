/*
 * Runs the menu cache against a fake paged backend and the local database, checking what is
 * downloaded, stored and handed to screens. The fixture gives the shared MenuCache instance
 * callbacks into the fake, which notes each page asked for and answers after a short wait. That
 * wait leaves room for a second caller or an edit to arrive in the middle of a download. Two
 * stored records matter throughout: the menu list, and the complete menu with the time it was
 * saved. Tests fill them directly through the database or let a download write them, then read the
 * result back through load().
 */
#include "support/storage_test_support.h"

#include "app_services/menu_cache.h"
#include "platform/dev_log.h"

#include <chrono>
#include <gtest/gtest.h>
#include <qcorotimer.h>

namespace
{

using namespace std::chrono_literals;

Json dish(const QString &id, bool available = true)
{
    return {{"_id", id.toStdString()}, {"name", "Dish " + id.toStdString()}, {"isAvailable", available}};
}

QList<QString> idsOf(const QList<MenuItem> &items)
{
    // A dish without an id gives an empty string and is not skipped, so positions in the result
    // match those in the list.
    QList<QString> ids;
    for (const MenuItem &item : items)
        ids << item.id.value_or(QString());
    return ids;
}

// A backend menu of `total` dishes served in pages of 200, answering after a short wait.
struct FakeMenuBackend {
    int total = 0;
    // Left unset, the answer has no "totalPages" at all, which is not the same as a count of zero.
    std::optional<int> totalPages;
    bool fail = false;
    QList<int> requestedPages;

    // The callbacks hold a pointer to this fake, so it must outlive their use; `online` is copied
    // and stays fixed until new sources are set.
    MenuCache::Sources sources(bool online = true)
    {
        return {.fetchPage = [this](int page) { return fetch(page); },
                .isOnline = [online] { return online; },
                .onDownloaded = [this](int count) { downloadedCount = count; }};
    }

    QCoro::Task<MenuResponse> fetch(int page)
    {
        // Noted before the wait and before a failure, so the list counts requests made, not
        // answers received.
        requestedPages << page;
        co_await QCoro::sleepFor(5ms);
        if (fail)
            throw std::runtime_error("503 Service Unavailable");
        Json items = Json::array();
        // Ids count from zero across pages: of 450 dishes page 3 holds m400 to m449, while of 400
        // it would start at 400 and stays empty.
        for (int i = (page - 1) * 200; i < std::min(total, page * 200); ++i)
            items.push_back(dish(QString("m%1").arg(i)));
        Json answer = {{"menuItems", items},
                       {"page", page},
                       {"limit", 200},
                       {"totalItems", total},
                       {"filters", {{"sortBy", "name"}, {"sortOrder", "asc"}}}};
        if (totalPages)
            answer["totalPages"] = *totalPages;
        co_return MenuResponse::fromJson(answer);
    }

    // -1 means that the callback has not run, which a real count of 0 for an empty menu could not
    // tell.
    int downloadedCount = -1;
};

class MenuCacheTest : public testing::Test
{
protected:
    FakeMenuBackend backend;
    LocalDatabaseService &db = LocalDatabaseService::instance();

    // The instance is shared by all tests but the backend is new for each, so the sources are set
    // again at every call. Calling cache(false) later in a test takes the same cache offline.
    MenuCache &cache(bool online = true)
    {
        MenuCache &c = MenuCache::instance();
        c.setSources(backend.sources(online));
        return c;
    }
};

TEST_F(MenuCacheTest, OfflineWithoutCopiesGivesNothingAndAsksNobody)
{
    const MenuLoad menu = await(cache(false).load());
    EXPECT_FALSE(menu.isFresh);
    EXPECT_TRUE(menu.items.isEmpty());
    EXPECT_TRUE(backend.requestedPages.isEmpty());
}

TEST_F(MenuCacheTest, OfflineFallsBackToTheMenuList)
{
    await(db.saveMenu(Json{{"menuItems", {dish("a"), dish("b")}}}));
    const MenuLoad menu = await(cache(false).load());
    EXPECT_FALSE(menu.isFresh);
    EXPECT_EQ(idsOf(menu.items), (QList<QString>{"a", "b"}));
}

TEST_F(MenuCacheTest, DownloadsPageByPage)
{
    const struct {
        int total;
        std::optional<int> totalPages;
        QList<int> pages;
    } cases[] = {
        {450, 3, {1, 2, 3}}, {200, 1, {1}}, {200, std::nullopt, {1}}, // no page count: one page
        {400, 5, {1, 2, 3}},                                          // the third page is empty
        {0, 1, {1}},
    };
    for (const auto &c : cases) {
        backend.total = c.total;
        backend.totalPages = c.totalPages;
        backend.requestedPages.clear();
        // A refresh asks the backend even though the previous case left a stored copy.
        await(cache().refreshCompleteMenu());
        EXPECT_EQ(backend.requestedPages, c.pages) << c.total;
        EXPECT_EQ(backend.downloadedCount, c.total);
    }
}

TEST_F(MenuCacheTest, DownloadSavesBothRecordsAndLoadIsFresh)
{
    backend.total = 450;
    backend.totalPages = 3;
    const MenuLoad menu = await(cache().load()); // missing and online: downloads
    EXPECT_TRUE(menu.isFresh);
    EXPECT_EQ(menu.items.size(), 450);

    const Json list = *await(db.getMenu());
    // The saved list is described as one page holding everything: the backend's limit of 200 and
    // its 3 pages become a limit of 450 and 1 page.
    EXPECT_EQ(list.at("page"), 1);
    EXPECT_EQ(list.at("limit"), 450);
    EXPECT_EQ(list.at("totalItems"), 450);
    EXPECT_EQ(list.at("totalPages"), 1);
    EXPECT_EQ(list.at("filters").at("sortBy"), "name");
    EXPECT_FALSE(list.contains("_savedAt"));
    EXPECT_GT(await(db.getCompleteMenu())->savedAt.toMSecsSinceEpoch(), 0);
}

TEST_F(MenuCacheTest, CallersDuringADownloadShareItsResultOrItsFailure)
{
    backend.total = 10;
    MenuCache &c = cache();
    int finished = 0;
    // The coroutine reaches its captures through the lambda object, so the lambda is kept in a
    // variable that outlives the tasks it starts.
    auto first = [&]() -> QCoro::Task<void> {
        co_await c.refreshCompleteMenu();
        ++finished;
    };
    // A task runs at once up to its first real wait, so the first call is already inside the
    // backend's pause when the second one joins it.
    auto one = first();
    auto two = first();
    EXPECT_TRUE(c.isDownloading());
    await(c.refreshCompleteMenu());
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(backend.requestedPages, QList<int>{1});

    backend.fail = true;
    QStringList log;
    DevLog::setSink([&](const QString &line) { log << line; });
    int failures = 0;
    auto failing = [&]() -> QCoro::Task<void> {
        try {
            co_await c.refreshCompleteMenu();
        } catch (const std::runtime_error &) {
            ++failures;
        }
    };
    auto three = failing();
    EXPECT_THROW(await(c.refreshCompleteMenu()), std::runtime_error);
    DevLog::setSink(nullptr);
    EXPECT_EQ(failures, 1);
    // One more request for two callers: the failure is shared just as the result was, and nobody
    // tries again by themselves.
    EXPECT_EQ(backend.requestedPages, (QList<int>{1, 1}));
    EXPECT_TRUE(log.contains("Sync Menu Error: 503 Service Unavailable"));
    // The failed download left the earlier copy.
    EXPECT_EQ(await(c.load()).items.size(), 10);
}

TEST_F(MenuCacheTest, EditsChangeTheCopyInPlace)
{
    await(db.saveCompleteMenu(Json{{"menuItems", {dish("a"), dish("b"), dish("a")}}},
                              QDateTime::fromMSecsSinceEpoch(1000)));
    MenuCache &c = cache(false);

    MenuItem renamed = MenuItem::fromJson(dish("b"));
    renamed.name = "Renamed";
    await(c.upsert(renamed));
    await(c.upsert(MenuItem::fromJson(dish("new"))));
    // The list goes from a, b, a to new, a, b, a: a known id is replaced where it stands, an
    // unknown one goes to the front. The switch then reaches index 1 and leaves the other "a" at
    // index 3.
    await(c.setAvailability("a", false));
    MenuLoad menu = await(c.load());
    EXPECT_EQ(idsOf(menu.items), (QList<QString>{"new", "a", "b", "a"}));
    EXPECT_EQ(menu.items[2].name, "Renamed");
    EXPECT_EQ(menu.items[1].isAvailable, false);
    EXPECT_EQ(menu.items[3].isAvailable, true); // only the first match

    // Unlike the availability switch, removal takes out both dishes with this id, so four become
    // two and the stored counts follow.
    await(c.remove("a"));
    menu = await(c.load());
    EXPECT_EQ(idsOf(menu.items), (QList<QString>{"new", "b"}));
    const auto stored = *await(db.getCompleteMenu());
    EXPECT_EQ(stored.savedAt.toMSecsSinceEpoch(), 1000); // never fresher than the download
    EXPECT_EQ(stored.data.at("totalItems"), 2);
    EXPECT_EQ(stored.data.at("limit"), 2);
}

TEST_F(MenuCacheTest, OfflineEditBuildsTheCopyFromTheMenuListAsNotFresh)
{
    await(db.saveMenu(Json{{"menuItems", {dish("a")}}}));
    await(cache(false).upsert(MenuItem::fromJson(dish("b"))));
    const auto stored = await(db.getCompleteMenu());
    ASSERT_TRUE(stored);
    // A zero time marks a copy that never came from a download, which keeps it from passing as
    // fresh.
    EXPECT_EQ(stored->data.at("_savedAt"), 0);
    const MenuLoad menu = await(cache(false).load());
    EXPECT_FALSE(menu.isFresh);
    EXPECT_EQ(idsOf(menu.items), (QList<QString>{"b", "a"}));
}

TEST_F(MenuCacheTest, AnEditDuringADownloadIsNotLost)
{
    backend.total = 3;
    await(db.saveCompleteMenu(Json{{"menuItems", {dish("m0")}}}));
    MenuCache &c = cache();
    auto download = c.refreshCompleteMenu(); // waits for the backend
    auto edit = c.upsert(MenuItem::fromJson(dish("added-meanwhile")));
    // The edit was made during the download but lands on its result: the new dish stands before m0
    // to m2, not before the old single-dish copy.
    await(std::move(download));
    await(std::move(edit));
    EXPECT_EQ(idsOf(await(c.load()).items), (QList<QString>{"added-meanwhile", "m0", "m1", "m2"}));
}

TEST_F(MenuCacheTest, ScreensShareOneListUntilTheDatabaseIsEmptied)
{
    backend.total = 5;
    MenuCache &c = cache();
    const MenuLoad first = await(c.load());
    const MenuLoad second = await(c.load());
    ASSERT_EQ(second.items.size(), 5);
    // Equal data pointers show that both lists share one buffer; constData() is used because it
    // never detaches a QList.
    EXPECT_EQ(first.items.constData(), second.items.constData()); // one list, not a copy per screen

    await(c.upsert(MenuItem::fromJson(dish("added"))));
    const MenuLoad edited = await(c.load());
    EXPECT_EQ(edited.items.size(), 6);
    EXPECT_EQ(edited.items.constData(), await(c.load()).items.constData());
    EXPECT_EQ(first.items.size(), 5); // a screen's earlier list stays as it was

    await(db.clearAll()); // sign-out
    // Loaded offline, so the dishes cannot come back from the backend: an empty result shows that
    // the list held in memory was dropped as well.
    EXPECT_TRUE(await(cache(false).load()).items.isEmpty());
}

} // namespace
