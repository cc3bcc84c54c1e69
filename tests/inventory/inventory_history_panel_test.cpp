// The history tab at desktop and mobile widths follows the history model row by row: a live change
// touches one tile while the other tiles stay the same widgets, "Load more" appends the older movements,
// and the empty state and the footer are right after each change without the panel being built again.

#include "inventory_screen_fixture.h"

#include "core/utils/clock.h"

#include <QFrame>
#include <QLayout>
#include <QPushButton>

namespace
{

using Type = InventoryTxnType;

// Checks which widgets of the history tab survive a change, at the window width given as the
// parameter. openHistory shows the tab and remembers its panel, and record makes a movement at a
// set time and lets the page catch up. The tests hold tiles in QPointers and compare them with the
// widgets found later, so an updated page is told apart from a rebuilt one. Changes made outside
// record need settleUi before the widgets are looked at.
class InventoryHistoryPanel : public InventoryScreenTest, public testing::WithParamInterface<int>
{
protected:
    void TearDown() override
    {
        // record replaces the clock for the whole process, so it is reset here or later tests
        // would run at the fixed time.
        AppClock::setNow({});
        InventoryScreenTest::TearDown();
    }

    void openHistory()
    {
        open(GetParam());
        tap("tab_invHistory");
        panel = WidgetTest::named(screen, "inventoryHistoryPanel");
    }

    // The server lists no movements yet says there are more, so the tab starts empty but can offer
    // "Load more" as soon as one movement is shown.
    void seedRiceWithOlderMovementsOnTheServer()
    {
        seedItem("rice", "Rice", 10, "kg");
        server.reply("GET", "/api/inventory/transactions",
                     jsonReply(200, R"({"transactions":[],"hasMore":true})"));
    }

    // Valid only after openHistory. The QPointer turns null when its panel is deleted, so a
    // rebuilt panel does not match.
    bool panelIsTheFirstOneBuilt() const
    {
        return WidgetTest::named(screen, "inventoryHistoryPanel") == panel.data();
    }

    // Records a movement at 9:00 plus `minute`, so the history's order is the order of the calls.
    InventoryTxn record(const char *item, Type type, double quantity, int minute)
    {
        // Minute 1, for example, stamps the movement 9:01, above one recorded at minute 0.
        AppClock::setNow([minute] { return QDateTime(QDate(2026, 3, 5), QTime(9, minute)); });
        const auto txn = await(service->applyChange(shown(item), type, quantity));
        settleUi();
        EXPECT_TRUE(txn);
        // EXPECT does not stop the test, so a failed change gives an empty movement instead of
        // reading a missing value.
        return txn.value_or(InventoryTxn{});
    }

    // The panel's rows, top to bottom.
    QList<QWidget *> rows() const
    {
        QList<QWidget *> found;
        QLayout *list = screen->findChild<QWidget *>("inventoryHistoryList")->layout();
        for (int i = 0; i < list->count(); ++i)
            found << list->itemAt(i)->widget();
        return found;
    }

    QWidget *row(const InventoryTxn &txn) const { return WidgetTest::named(screen, "historyRow_" + txn.id); }

    // Each row's divider, top to bottom: only the first row has none.
    QList<bool> dividersShown() const
    {
        QList<bool> shown;
        // isHidden looks at the divider's own state; isVisible would also be false whenever a
        // parent is not on screen.
        for (QWidget *r : rows())
            shown << !r->findChild<QFrame *>("historyDivider")->isHidden();
        return shown;
    }

    // A button that does not exist and one that is hidden both count as not shown.
    bool loadMoreShown() const
    {
        auto *more = screen->findChild<QPushButton *>("inventoryLoadMore");
        return more && more->isVisible();
    }

    QPointer<QWidget> panel;
};

TEST_P(InventoryHistoryPanel, ALiveChangeTouchesOnlyItsOwnTile)
{
    seedItem("rice", "Rice", 10, "kg");
    seedItem("sugar", "Sugar", 10, "kg");
    server.reply("POST", "/api/inventory/transactions", jsonReply(201, R"({"transaction":{}})"));
    startService();
    const InventoryTxn first = record("rice", Type::stockOut, 1, 0);
    // Uploading the first movement now leaves the second as the only one the later drain can
    // change.
    runDrain(); // the first movement is uploaded before the page opens
    settle();
    openHistory();
    const QPointer<QWidget> firstRow = row(first);
    ASSERT_TRUE(firstRow);

    const InventoryTxn second = record("sugar", Type::stockIn, 2, 1);
    const QPointer<QWidget> secondRow = row(second);
    EXPECT_EQ(rows(), (QList<QWidget *>{secondRow, firstRow})) << "the new movement is put on top";
    // The older tile gains a divider because it is no longer on top, yet it stays the same widget.
    EXPECT_EQ(dividersShown(), (QList<bool>{false, true}));

    runDrain(); // only the second movement changes: pending to synced
    settle();
    settleUi();

    EXPECT_EQ(row(first), firstRow.data()) << "the other tile stays the same widget";
    QWidget *uploaded = row(second);
    ASSERT_NE(uploaded, nullptr);
    EXPECT_NE(uploaded, secondRow.data()) << "the changed movement's tile is built again";
    EXPECT_EQ(rows(), (QList<QWidget *>{uploaded, firstRow}));
    EXPECT_EQ(dividersShown(), (QList<bool>{false, true}));
    EXPECT_TRUE(panelIsTheFirstOneBuilt());
}

TEST_P(InventoryHistoryPanel, LoadMoreAppendsTheOlderMovementsBelowTheShownOnes)
{
    seedRiceWithOlderMovementsOnTheServer();
    startService();
    const InventoryTxn newest = record("rice", Type::stockOut, 1, 0);
    openHistory();
    const QPointer<QWidget> newestRow = row(newest);
    ASSERT_TRUE(newestRow);
    ASSERT_TRUE(loadMoreShown());
    // Replaces the empty page only after the tab is open, so the older movement can arrive through
    // the button alone. Its clientId "old" becomes the tile's name, and hasMore false takes the
    // button away.
    server.reply("GET", "/api/inventory/transactions",
                 jsonReply(200, R"({"hasMore":false,"transactions":[{"clientId":"old","itemClientId":"rice",
                                    "itemName":"Rice","type":"STOCK_IN","quantity":4}]})"));

    tap("inventoryLoadMore");
    ASSERT_TRUE(waitUntil([&] { return service->txns().size() == 2; }));
    settleUi();

    ASSERT_EQ(rows().size(), 2);
    EXPECT_EQ(rows()[0], newestRow.data());
    EXPECT_EQ(rows()[1]->objectName(), "historyRow_old");
    EXPECT_EQ(dividersShown(), (QList<bool>{false, true}));
    EXPECT_FALSE(loadMoreShown()) << "the server has no older movements";
    EXPECT_TRUE(panelIsTheFirstOneBuilt());
}

// The list and the empty note swap places with each change: on the first movement, under a filter
// that matches nothing, and when the filter is cleared.
TEST_P(InventoryHistoryPanel, EmptyStateAndFooterFollowTheListedMovements)
{
    seedRiceWithOlderMovementsOnTheServer();
    openHistory();
    const QPointer<QWidget> none = WidgetTest::named(screen, "historyEmpty");
    const QPointer<QWidget> list = WidgetTest::named(screen, "inventoryHistoryList");
    EXPECT_TRUE(none->isVisible());
    EXPECT_FALSE(list->isVisible());
    EXPECT_FALSE(loadMoreShown()) << "nothing shown: nothing to page from";

    const InventoryTxn txn = record("rice", Type::stockOut, 1, 0);
    EXPECT_FALSE(none->isVisible());
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(rows(), QList<QWidget *>{row(txn)});
    EXPECT_TRUE(loadMoreShown());

    // The only movement is a stock out, so the wastage filter empties the list without removing
    // the movement itself.
    controller->setHistoryType(Type::wastage);
    settleUi();
    EXPECT_TRUE(none->isVisible()) << "no wastage listed";
    EXPECT_FALSE(list->isVisible());

    controller->setHistoryType(std::nullopt);
    settleUi();
    EXPECT_FALSE(none->isVisible());
    EXPECT_EQ(rows().size(), 1);
    EXPECT_TRUE(panelIsTheFirstOneBuilt());
}

// 1280 gives the desktop layout and 600 the mobile one.
INSTANTIATE_TEST_SUITE_P(DesktopAndMobile, InventoryHistoryPanel, testing::Values(1280, 600));

} // namespace
