// The menu list controller: loading from the menu cache, replace or append by window width, search and
// selections, and deleting or switching an item online, offline through the outbox, and on failure.

#include "menu/menu_fixture.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace
{

// Builds dishes m1 to m<count>, with odd numbers in category c1 and even ones in c2: a count of 3
// gives m1 in c1, m2 in c2 and m3 in c1. The id and name are kept in local variables because
// constData() points into them.
QList<MenuItem> numberedMenu(int count)
{
    QList<MenuItem> items;
    for (int i = 1; i <= count; ++i) {
        const QByteArray id = "m" + QByteArray::number(i);
        const QByteArray name = "Dish " + QByteArray::number(i);
        items.append(menuItem(id.constData(), name.constData(), i % 2 ? "c1" : "c2"));
    }
    return items;
}

// Adds nothing to the fixture; it gives the tests below a suite name of their own.
class AppMenuControllerTest : public MenuFixture
{
};

// One window width and the number of rows the list must hold after the second page has loaded. The
// name becomes part of the test's name, so it may contain only letters, digits and underscores.
struct WidthCase {
    const char *name;
    int width;
    int rowsAfterNextPage;
};

class MenuPageByWidth : public MenuFixture, public testing::WithParamInterface<WidthCase>
{
};

TEST_P(MenuPageByWidth, NarrowWindowsAppendLaterPagesWideOnesReplace)
{
    windowWidth = GetParam().width;
    storeMenu(numberedMenu(30));
    startController();
    // 30 dishes in pages of 20 make two pages, and the second holds the remaining 10. The first
    // page is the same at both widths.
    ASSERT_EQ(controller->menuList().size(), 20);
    EXPECT_EQ(controller->totalPageCount.value(), 2);
    EXPECT_EQ(controller->allMenuCount.value(), 30);

    await(controller->loadNextPage());

    // A narrow window adds the second page to the first, 20 + 10 = 30 rows, while a wide one shows
    // the 10 new rows alone. The list and the model behind the view must agree.
    EXPECT_EQ(controller->menuList().size(), GetParam().rowsAfterNextPage);
    EXPECT_EQ(controller->menuModel()->rowCount(), GetParam().rowsAfterNextPage);
    EXPECT_EQ(controller->currentPage.value(), 2);
}

// The two widths lie on either side of the limit: 1023 still appends and 1024 already replaces.
INSTANTIATE_TEST_SUITE_P(Menu, MenuPageByWidth,
                         testing::Values(WidthCase{"Narrow1023", 1023, 30}, WidthCase{"Wide1024", 1024, 10}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(AppMenuControllerTest, SearchReloadsFromTwoCharactersAndKeepsTheAllCount)
{
    storeMenu({menuItem("m1", "Paneer Tikka"), menuItem("m2", "Dal Fry"), menuItem("m3", "Papad")});
    startController();
    // Forgets the requests made while starting, so the last check sees only what searching caused.
    server.clearRequests();

    controller->onSearch(QStringLiteral("p"));
    settle();
    EXPECT_EQ(idsOf(controller->menuList()), (QStringList{"m1", "m2", "m3"}))
        << "one character loads nothing";

    controller->onSearch(QStringLiteral("pa"));
    settle();
    EXPECT_EQ(idsOf(controller->menuList()), (QStringList{"m1", "m3"}));
    EXPECT_EQ(controller->allMenuCount.value(), 3);

    // An empty text is shorter than two characters but still reloads, otherwise clearing the
    // search would leave the old result on show.
    controller->onSearch(QString());
    settle();
    EXPECT_EQ(controller->menuList().size(), 3);
    EXPECT_TRUE(server.requestsTo(QStringLiteral("/api/menu/")).isEmpty()) << "filtering stays on the client";
}

TEST_F(AppMenuControllerTest, SearchTypedWhileTheFirstLoadRunsIsApplied)
{
    // No stored menu: the first load downloads it from a slow backend.
    ScriptedReply slow = jsonReply(
        200, R"({"menuItems":[{"_id":"m1","name":"Paneer"},{"_id":"m2","name":"Dal"}],"totalPages":1})");
    slow.delayMs = 150;
    server.reply("GET", "/api/menu/", slow);
    // The controller is built by hand here, because the test has to act while the first load is
    // still running.
    AppMenuController::Options options;
    options.api = api.get();
    options.windowWidth = [] { return 1280; };
    controller = Get::put(new AppMenuController(options), true);
    // If the load had already finished, the search below would be an ordinary one and the test
    // would pass without covering the overlap.
    ASSERT_TRUE(controller->isMenuLoading());

    controller->onSearch(QStringLiteral("dal"));
    settle();

    // The answer holds m1 and m2, but the text typed in the meantime must be applied to it, which
    // leaves m2.
    EXPECT_EQ(idsOf(controller->menuList()), QStringList{"m2"});
}

TEST_F(AppMenuControllerTest, SelectionsAreSingleAndFilterThePage)
{
    storeMenu(
        {menuItem("m1", "A", "c1", true), menuItem("m2", "B", "c2", false), menuItem("m3", "C", "c2", true)});
    startController();
    const Category mains{.id = QStringLiteral("c2")};

    controller->toggleCategory(Category{.id = QStringLiteral("c1")});
    // Choosing a second category replaces the first, so one is left and the page shows m2 and m3.
    // The category is matched by id; mains has no name.
    controller->toggleCategory(mains);
    settle();
    ASSERT_EQ(controller->selectedCategories.value().size(), 1);
    EXPECT_EQ(idsOf(controller->menuList()), (QStringList{"m2", "m3"}));

    controller->toggleAvailability(AppMenuController::availableText());
    controller->toggleAvailability(AppMenuController::unavailableText());
    settle();
    // Availability is a single choice too, and it works together with the category: of m2 and m3
    // in c2, only m2 is not available.
    EXPECT_EQ(controller->selectedAvailability.value(), QStringList{AppMenuController::unavailableText()});
    EXPECT_EQ(idsOf(controller->menuList()), QStringList{"m2"});
    EXPECT_EQ(controller->allMenuCount.value(), 3) << "a filtered page leaves the All count";

    // Toggling a choice that is already selected takes it away, so after both calls no filter is
    // left.
    controller->toggleCategory(mains);
    controller->toggleAvailability(AppMenuController::unavailableText());
    settle();
    EXPECT_FALSE(controller->hasActiveFilters());
    EXPECT_EQ(controller->menuList().size(), 3);
}

TEST_F(AppMenuControllerTest, CategoriesComeFromTheStoreThenTheBackend)
{
    CategoriesResponse stored;
    stored.categories = {Category{.id = QStringLiteral("old"), .name = QStringLiteral("old")}};
    await(db.saveCategories(stored.toJson()));
    storeMenu({});
    startController();
    // The store holds one category and the backend sends two, so a size of 2 means that the
    // backend's answer has replaced the stored one.
    ASSERT_TRUE(waitUntil([&] { return controller->categoryList.value().size() == 2; }));

    // The answer must also be written back to the store, so that the next start begins with the
    // new list.
    const auto saved = CategoriesResponse::fromJson(await(db.getCategories()).value());
    EXPECT_EQ(saved.categories.size(), 2);
    EXPECT_EQ(sync->status(), SyncStatus::synced);
}

// ---- delete and availability ----------------------------------------------------------------------------

enum class Backend { answers, offline, serverError, noAnswer };

// One way the backend can behave and what must follow. changeKept tells whether the user's change
// stays on this device, and queued whether it waits in the outbox to be sent.
struct WriteCase {
    const char *name;
    Backend backend;
    bool changeKept;
    const char *message; // what the user is told, or "" for an error
    bool queued;
};

class MenuWrites : public MenuFixture, public testing::WithParamInterface<WriteCase>
{
protected:
    // Starts the controller with two dishes while the backend still works, and only then brings in
    // the behaviour under test, so the first load is not affected. The scripted reply covers just
    // the given method and path.
    void prepare(const QByteArray &method, const QString &path, const QByteArray &okBody)
    {
        storeMenu({menuItem("m1", "Paneer", "c1", true), menuItem("m2", "Dal", "c1", true)});
        startController();
        switch (GetParam().backend) {
        case Backend::answers:
            server.reply(method, path, jsonReply(200, okBody));
            break;
        case Backend::offline:
            goOffline();
            break;
        case Backend::serverError:
            server.reply(method, path, jsonReply(500, R"({"message":"boom"})"));
            break;
        case Backend::noAnswer: {
            ScriptedReply late = jsonReply(200, okBody);
            // The reply is a good one but comes too late, so the controller has to treat it as no
            // answer at all.
            late.delayMs = noAnswerMs;
            server.reply(method, path, late);
            break;
        }
        }
    }

    // The user must be told exactly once: either one error and no message, or the one expected
    // message and no error.
    void expectTold(const QString &expected)
    {
        if (expected.isEmpty()) {
            EXPECT_EQ(feedback->errors.size(), 1u);
            EXPECT_TRUE(feedback->messages.isEmpty()) << feedback->messages.join(u'|').toStdString();
        } else {
            EXPECT_TRUE(feedback->errors.empty());
            EXPECT_EQ(feedback->messages, QStringList{expected});
        }
    }
};

TEST_P(MenuWrites, DeleteOnlineOfflineOrRefused)
{
    const WriteCase &c = GetParam();
    prepare("DELETE", QStringLiteral("/api/menu/m1"), R"({"message":"Deleted"})");

    await(controller->deleteMenu(controller->menuList().at(0)));
    settle();

    // Here a kept change means that m1 is gone; otherwise it is back in its place. The list on
    // show and the cached menu must tell the same story.
    const QStringList expectedIds = c.changeKept ? QStringList{"m2"} : QStringList{"m1", "m2"};
    EXPECT_EQ(idsOf(controller->menuList()), expectedIds);
    EXPECT_EQ(idsOf(cachedMenu()), expectedIds);
    expectTold(QString::fromUtf8(c.message));
    const QList<Json> records = menuRecords();
    // The size is asserted because the lines below read the first record.
    ASSERT_EQ(records.size(), c.queued ? 1 : 0);
    if (c.queued) {
        EXPECT_EQ(records.at(0)["type"], "http");
        EXPECT_EQ(records.at(0)["payload"]["method"], "DELETE");
        EXPECT_EQ(records.at(0)["payload"]["path"], "/api/menu/m1");
    }
    // The busy overlay must be hidden as often as it was shown, on failure as well, or it would
    // stay over the screen.
    EXPECT_EQ(feedback->busyShown, feedback->busyHidden);
}

TEST_P(MenuWrites, AvailabilityMovesAtOnceAndIsSavedQueuedOrPutBack)
{
    const WriteCase &c = GetParam();
    prepare("PATCH", QStringLiteral("/api/menu/m1/availability"), R"({"message":"ok"})");
    // The spy is created before the switch, so that it also catches the row update made before the
    // answer.
    QSignalSpy rowChanged(controller->menuModel(), &QAbstractItemModel::dataChanged);

    auto switching = controller->updateMenuAvailability(controller->menuList().at(0));
    // The call has run only as far as its first wait, yet the row must already show the new value.
    EXPECT_FALSE(controller->menuList().at(0).isAvailable.value()) << "the switch moves before the answer";
    await(std::move(switching));

    // The dish starts as available, so a kept change ends in false and one that is put back ends
    // in true.
    const bool expected = !c.changeKept;
    EXPECT_EQ(controller->menuList().at(0).isAvailable, expected);
    EXPECT_EQ(cachedMenu().at(0).isAvailable, expected);
    EXPECT_GE(rowChanged.size(), 1);
    // The table's text for the online case belongs to deleting, so switching needs its own. The
    // other cases share their message with the delete test.
    const QString message = c.backend == Backend::answers ? QStringLiteral("Marked as Not Available")
                                                          : QString::fromUtf8(c.message);
    expectTold(message);
    const QList<Json> records = menuRecords();
    ASSERT_EQ(records.size(), c.queued ? 1 : 0);
    if (c.queued) {
        EXPECT_EQ(records.at(0)["payload"]["method"], "PATCH");
        EXPECT_EQ(records.at(0)["payload"]["path"], "/api/menu/m1/availability");
        EXPECT_EQ(records.at(0)["payload"]["body"], (Json{{"isAvailable", false}}));
    }
    if (c.changeKept) {
        // Searching loads the page again, which shows that the switched value is in the record
        // itself and not only in the row that was on show.
        controller->onSearch(QStringLiteral("paneer"));
        settle();
        EXPECT_EQ(controller->menuList().at(0).isAvailable, false) << "later pages see the switched record";
    }
}

// A late answer is handled like being offline: the change is kept and queued. A server error is a
// real refusal, so the change is put back and nothing is queued.
INSTANTIATE_TEST_SUITE_P(
    Menu, MenuWrites,
    testing::Values(WriteCase{"Online", Backend::answers, true, "Deleted", false},
                    WriteCase{"Offline", Backend::offline, true,
                              "Saved offline \u2014 will sync when you're back online", true},
                    WriteCase{"ServerError", Backend::serverError, false, "", false},
                    WriteCase{"ReceiveTimeout", Backend::noAnswer, true,
                              "Saved offline \u2014 will sync when you're back online", true}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(AppMenuControllerTest, SwitchingAnItemNotOnShowDoesNothing)
{
    storeMenu({menuItem("m1", "Paneer")});
    startController();

    // The id "zz" is not in the list, so the call must finish without a request, a message or a
    // queued record.
    await(controller->updateMenuAvailability(menuItem("zz", "Gone")));

    EXPECT_TRUE(server.requestsTo(QStringLiteral("/api/menu/zz/availability")).isEmpty());
    EXPECT_TRUE(feedback->messages.isEmpty());
    EXPECT_TRUE(menuRecords().isEmpty());
}

} // namespace
