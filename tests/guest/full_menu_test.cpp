// The guest's full menu table: the cached table first, then the backend's (kept only when it says success),
// failures keeping what is shown, no load without the table's restaurant, and the table's bands and rows
// driven through the page, the variant chip opening the sheet to add a dish, the rows of a long table
// built as they come near the part shown.

#include "guest_visit_fixture.h"

#include "features/tunzo_user/controller/full_menu_controller.h"
#include "features/tunzo_user/view/full_menu_screen.h"
#include "features/tunzo_user/widgets/full_menu_table.h"
#include "shell/guest_wiring.h"
#include "support/fake_backend.h"
#include "support/wait_until.h"
#include "support/widget_test_support.h"

#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <algorithm>
#include <gtest/gtest.h>

using WidgetTest::named;

namespace
{

const QString kFullMenu = QStringLiteral("/api/user/full-menu");

QByteArray menuAnswer(const char *categories, const char *success = "true")
{
    return QByteArrayLiteral(R"({"success":)") + success + R"(,"data":)" + categories +
           R"(,"pagination":{"page":1,"limit":100,"total":1,"totalPages":1}})";
}

const char *kCached = R"([{"categoryId":"c0","categoryName":"Cached","items":[{"_id":"d0","name":"Old Dosa",
    "variants":[{"label":"plain","price":60}]}]}])";
const char *kFresh =
    R"([{"categoryId":"c1","categoryName":"Starters","items":[{"_id":"d1","name":"Paneer Tikka",
    "variants":[{"label":"half","quantityDesc":"6 pcs","price":140},{"label":"full","price":240}]}]},
    {"categoryId":"c2","categoryName":"Drinks","items":[{"_id":"d2","name":"Tea",
    "variants":[{"label":"cup","price":20}]}]}])";

QStringList categoryNames(const QList<MenuCategory> &categories)
{
    QStringList names;
    for (const MenuCategory &category : categories)
        names << category.categoryName.value_or(QString());
    return names;
}

QStringList bandsShown(const QWidget *screen)
{
    QStringList names;
    for (const auto *band : screen->findChildren<FullMenuCategoryHeader *>())
        names << band->accessibleName();
    return names;
}

// `categories` categories of `dishes` dishes each, the dish ids "c<category>d<dish>".
QByteArray longTable(int categories, int dishes)
{
    QByteArray json = "[";
    for (int c = 0; c < categories; ++c) {
        json += (c ? "," : "") + QStringLiteral(R"({"categoryName":"Category %1","items":[)").arg(c).toUtf8();
        for (int d = 0; d < dishes; ++d)
            json += (d ? "," : "") +
                    QStringLiteral(
                        R"({"_id":"c%1d%2","name":"Dish %2","variants":[{"label":"plate","price":90}]})")
                        .arg(c)
                        .arg(d)
                        .toUtf8();
        json += "]}";
    }
    return json + "]";
}

// The rows built under `screen` (bands by their name, dishes by their id), top to bottom.
QStringList rowsBuilt(const QWidget *screen)
{
    QList<const QWidget *> rows;
    for (const QWidget *row : screen->findChildren<FullMenuCategoryHeader *>())
        rows << row;
    for (const QWidget *row : screen->findChildren<FullMenuItemRow *>())
        rows << row;
    std::sort(rows.begin(), rows.end(), [screen](const QWidget *a, const QWidget *b) {
        return a->mapTo(screen, QPoint()).y() < b->mapTo(screen, QPoint()).y();
    });
    QStringList names;
    for (const QWidget *row : rows)
        names << (qobject_cast<const FullMenuItemRow *>(row) ? row->objectName().section(u'_', 1)
                                                             : row->accessibleName());
    return names;
}

class FullMenuTest : public GuestVisitFixture
{
protected:
    void SetUp() override
    {
        GuestVisitFixture::SetUp();
        visitAt("r1");
        goOnline();
    }

    void TearDown() override
    {
        delete screen;
        Get::remove<FullMenuController>(true);
        GuestVisitFixture::TearDown();
    }

    void cache(const char *categories)
    {
        await(db.saveFullMenu(Json::parse(menuAnswer(categories).toStdString()), QStringLiteral("r1")));
    }

    // Registers the controller (which starts its load) and records every table it shows.
    FullMenuController *startMenu()
    {
        menu = Get::put(new FullMenuController(api.get()));
        shown << categoryNames(menu->categories.value()).join(u',');
        notifier = menu->categories.addNotifier(
            [this] { shown << categoryNames(menu->categories.value()).join(u','); });
        return menu;
    }

    FullMenuScreen *openScreen()
    {
        screen = new FullMenuScreen(*menu, *visit, GuestWiring::guestReach());
        WidgetTest::showIn(screen, 1280, 900);
        return screen;
    }

    FullMenuController *menu = nullptr;
    QPropertyNotifier notifier;
    QStringList shown;
    QPointer<FullMenuScreen> screen;
};

// The cached table shows while the backend answers; the backend's table then replaces it and is cached.
TEST_F(FullMenuTest, CacheThenNetwork)
{
    cache(kCached);
    server.reply("GET", kFullMenu, {.status = 200, .body = menuAnswer(kFresh), .delayMs = 300});
    startMenu();
    openScreen();
    ASSERT_TRUE(waitUntil([&] { return bandsShown(screen) == QStringList{"Cached"}; }));
    EXPECT_FALSE(menu->isLoading.value());
    ASSERT_TRUE(waitUntil([&] { return bandsShown(screen) == (QStringList{"Starters", "Drinks"}); }));
    shown.removeAll(QString()); // the empty table before the cache read, when that read had to wait
    EXPECT_EQ(shown, (QStringList{"Cached", "Starters,Drinks"}));

    const auto requests = server.requestsTo(kFullMenu);
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests.first().query.queryItemValue(QStringLiteral("restaurantId")), QStringLiteral("r1"));
    EXPECT_EQ(requests.first().query.queryItemValue(QStringLiteral("limit")), QStringLiteral("100"));
    const std::optional<Json> stored = await(db.getFullMenu(QStringLiteral("r1")));
    ASSERT_TRUE(stored);
    EXPECT_EQ(categoryNames(GetFullMenuResponse::fromJson(*stored).data),
              (QStringList{"Starters", "Drinks"}));
    EXPECT_EQ(sync->status(), SyncStatus::synced);
}

// Offline, an answer without success and a failing backend all keep the cached table; a failure is logged
// and sets the sync status offline. With nothing cached and no connection the page says so.
TEST_F(FullMenuTest, WhatIsShownStays)
{
    struct Case {
        const char *name;
        bool online;
        ScriptedReply reply;
        const char *cached;
        QStringList bands;
        int requests;
    };
    const QList<Case> cases = {
        {"offline", false, jsonReply(200, menuAnswer(kFresh)), kCached, {"Cached"}, 0},
        {"success false", true, jsonReply(200, menuAnswer(kFresh, "false")), kCached, {"Cached"}, 1},
        {"backend fails", true, jsonReply(500, R"({"message":"down"})"), kCached, {"Cached"}, 1},
        {"offline without cache", false, jsonReply(200, menuAnswer(kFresh)), nullptr, {}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        server.clearRequests();
        c.online ? goOnline() : goOffline();
        await(db.clearAll());
        if (c.cached)
            cache(c.cached);
        server.reply("GET", kFullMenu, c.reply);
        startMenu();
        ASSERT_TRUE(waitUntil([&] { return !menu->isLoading.value(); }));
        ASSERT_TRUE(waitUntil([&] { return server.requestsTo(kFullMenu).size() == c.requests; }));
        openScreen();
        QApplication::processEvents();
        EXPECT_EQ(bandsShown(screen), c.bands);
        EXPECT_EQ(named(screen, QStringLiteral("fullMenuEmpty"))->isVisible(), c.bands.isEmpty());
        delete screen;
        Get::remove<FullMenuController>(true);
    }
    EXPECT_TRUE(logText().contains(QStringLiteral("Error fetching full menu: ")));
}

// Without the table's restaurant nothing is requested and the page shows its empty text.
TEST_F(FullMenuTest, NoRestaurantNoLoad)
{
    Get::remove<UserOrderController>(true);
    startMenu();
    EXPECT_FALSE(menu->isLoading.value());
    EXPECT_TRUE(
        logText().contains(QStringLiteral("❌ Error: Restaurant ID not found in UserOrderController")));
    openScreen();
    EXPECT_TRUE(named(screen, QStringLiteral("fullMenuEmpty"))->isVisible());
    EXPECT_EQ(server.requestsTo(kFullMenu).size(), 0);
}

// Bands take their colour from the category's position (an empty category is skipped but counts); a row
// shows its first portion plainly, or in a chip that opens the variant sheet when there are several; a
// dish without portions shows "-", an unavailable one a grey row with an inert chip and "Out of Stock".
TEST_F(FullMenuTest, TableRowsAndBands)
{
    server.reply("GET", kFullMenu, jsonReply(200, menuAnswer(R"([
        {"categoryName":"A","items":[{"_id":"one","name":"Lassi","variants":[{"label":"half","quantityDesc":"250 ml","price":120}]}]},
        {"categoryName":"Empty","items":[]},
        {"categoryName":"C","items":[{"_id":"two","name":"Paneer","variants":[{"label":"half","price":140},{"label":"full","price":240}]}]},
        {"categoryName":"D","items":[{"_id":"none","name":"Water","variants":[]}]},
        {"categoryName":"E","items":[{"_id":"off","name":"Fish","isAvailable":false,"variants":[{"label":"small","price":300},{"label":"large","price":500}]}]}
    ])")));
    startMenu();
    openScreen();
    ASSERT_TRUE(waitUntil([&] { return bandsShown(screen).size() == 4; }));
    QList<QColor> colours;
    for (auto *band : screen->findChildren<FullMenuCategoryHeader *>())
        colours << band->grab().toImage().pixelColor(2, 2);
    EXPECT_EQ(colours,
              (QList<QColor>{FullMenuCategoryHeader::colourAt(0), FullMenuCategoryHeader::colourAt(2),
                             FullMenuCategoryHeader::colourAt(3), FullMenuCategoryHeader::colourAt(0)}));

    QWidget *one = named(screen, QStringLiteral("fullMenuRow_one"));
    EXPECT_EQ(named<QLabel>(one, QStringLiteral("fullMenuVariant"))->text(), QStringLiteral("Half / 250 ml"));
    EXPECT_EQ(named<QLabel>(one, QStringLiteral("fullMenuPrice"))->text(), QStringLiteral("₹ 120.0"));
    QWidget *none = named(screen, QStringLiteral("fullMenuRow_none"));
    EXPECT_EQ(named<QLabel>(none, QStringLiteral("fullMenuVariant"))->text(), QStringLiteral("-"));
    EXPECT_EQ(named<QLabel>(none, QStringLiteral("fullMenuPrice"))->text(), QStringLiteral("-"));
    QWidget *off = named(screen, QStringLiteral("fullMenuRow_off"));
    EXPECT_FALSE(named<QToolButton>(off, QStringLiteral("fullMenuVariantChip"))->isEnabled());
    EXPECT_NE(WidgetTest::child(off, QStringLiteral("addItemOutOfStock")), nullptr);

    QWidget *two = named(screen, QStringLiteral("fullMenuRow_two"));
    auto *chip = named<QToolButton>(two, QStringLiteral("fullMenuVariantChip"));
    EXPECT_EQ(chip->text(), QStringLiteral("Half"));
    EXPECT_EQ(named<QLabel>(two, QStringLiteral("fullMenuPrice"))->text(), QStringLiteral("₹ 140.0"));
    QTest::mouseClick(chip, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([] { return Navigator::instance().isDialogOpen(); }));
    const auto options = Navigator::instance().topDialog()->content()->findChildren<QRadioButton *>(
        QStringLiteral("variantOption"));
    ASSERT_EQ(options.size(), 2);
    EXPECT_FALSE(options[0]->isChecked() || options[1]->isChecked()) << "adding: nothing marked";
    QTest::mouseClick(options[1], Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return visit->cartItems().size() == 1; }));
    EXPECT_DOUBLE_EQ(visit->cartItems().first().price, 240);
}

// A table of 900 dishes builds the rows of the first screens, in the menu's order under their bands and
// one under the other; scrolled to the end it builds and shows the last rows, the ones between staying
// unbuilt.
TEST_F(FullMenuTest, LongTableBuildsTheRowsNearThePartShown)
{
    server.reply("GET", kFullMenu, jsonReply(200, menuAnswer(longTable(3, 300))));
    startMenu();
    openScreen();
    ASSERT_TRUE(waitUntil([&] { return !bandsShown(screen).isEmpty(); }));
    QApplication::processEvents();
    const QStringList first = rowsBuilt(screen);
    ASSERT_GT(first.size(), 10);
    EXPECT_LT(first.size(), 100);
    EXPECT_EQ(first.first(), QStringLiteral("Category 0"));
    for (int i = 1; i < first.size(); ++i)
        EXPECT_EQ(first.at(i), QStringLiteral("c0d%1").arg(i - 1));
    QWidget *previous = nullptr;
    for (QWidget *row : screen->findChildren<FullMenuItemRow *>()) {
        if (previous) {
            EXPECT_EQ(row->y(), previous->geometry().bottom() + 1) << row->objectName().toStdString();
        }
        previous = row;
    }

    auto *scroll = named<QScrollArea>(screen, QStringLiteral("fullMenuScroll"));
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    QWidget *last = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        last = WidgetTest::child(screen, QStringLiteral("fullMenuRow_c2d299"));
        return last && last->isVisible();
    }));
    QApplication::processEvents();
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    QApplication::processEvents();
    const QRect seen = scroll->viewport()->rect();
    EXPECT_TRUE(seen.contains(QRect(last->mapTo(scroll->viewport(), QPoint()), last->size())));
    const QStringList built = rowsBuilt(screen);
    EXPECT_EQ(built.last(), QStringLiteral("c2d299"));
    EXPECT_LT(built.size(), 3 * first.size());
    EXPECT_EQ(WidgetTest::child(screen, QStringLiteral("fullMenuRow_c1d150")), nullptr);
    EXPECT_EQ(bandsShown(screen), QStringList{"Category 0"});
}

// The demo backend's full menu: its categories in order, each dish under its own category, read by the
// same controller the page uses.
TEST_F(FullMenuTest, DemoBackendGroupsTheMenu)
{
    FakeBackend backend;
    if (!backend.start())
        GTEST_SKIP() << "the fake backend did not start";
    std::unique_ptr<HttpClient> demoClient = makeClient(backend.baseUrl());
    ApiService demoApi(*demoClient);
    const QrInfoResponse info = await(demoApi.getTableInfo(QStringLiteral("665f00000000000000000201")));
    visit->qrResponse = info;
    menu = Get::put(new FullMenuController(&demoApi));
    ASSERT_TRUE(waitUntil([&] { return !menu->categories.value().isEmpty() && !menu->isLoading.value(); }));
    const QList<MenuCategory> categories = menu->categories.value();
    EXPECT_EQ(categoryNames(categories), (QStringList{"starters", "mains", "beverages"}));
    for (const MenuCategory &category : categories)
        for (const MenuItem &dish : category.items)
            EXPECT_EQ(dish.categoryId->id, category.categoryId) << dish.name->toStdString();
    EXPECT_EQ(categories.first().items.first().name, QStringLiteral("Paneer Tikka"));
    Get::remove<FullMenuController>(true);
    demoClient.reset();
    QTest::qWait(50);
}

} // namespace
