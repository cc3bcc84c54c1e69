// The customers tab: the tiles, "View" for the next page, the empty list, the search box, and one
// customer's sheet with progress, rewards and billed orders.

#include "loyalty_screen_fixture.h"

#include "gui/kit/icon_view.h"
#include "gui/theme/app_theme.h"
#include "platform/navigator.h"

using namespace std::chrono_literals;

namespace
{

// Shows the customers tab in real widgets below the navigator's root and works it as a user would,
// by clicks and keys, with the backend scripted. Widgets are found by object name and checked by
// their texts, icons and sizes. The usual path is to script replies, open the tab, then open a
// tile's sheet and read its labels. The window's width decides the sheet's form: a dialog of fixed
// size when wide, a panel at the bottom edge when narrow.
class LoyaltyCustomersTabTest : public LoyaltyScreenFixture
{
protected:
    void openCustomers()
    {
        QWidget *root = Navigator::instance().root();
        // The size is set before the screen opens, and is wide enough for the sheet to come up as
        // a dialog.
        root->resize(1280, 900);
        root->show();
        open();
        click("customersTabButton");
        ASSERT_TRUE(find("loyaltyCustomersTab"));
    }

    // Opens the sheet of the tile at `index` and waits for its content.
    QWidget *openTile(int index)
    {
        click("loyaltyCustomerTile", index);
        auto *dialog =
            Navigator::instance().root()->findChild<QWidget *>(QStringLiteral("loyaltyCustomerSheet"));
        // An ASSERT can't be used in a function that returns a value, so the failure is recorded
        // and null returned; callers assert on the result themselves.
        EXPECT_TRUE(dialog);
        if (!dialog)
            return nullptr;
        // The spinner's end marks the end of loading, with or without success, so this also serves
        // the test whose load fails.
        EXPECT_TRUE(
            waitUntil([&] { return !dialog->findChild<QWidget *>(QStringLiteral("loyaltySpinner")); }));
        settle();
        return dialog;
    }

    // The texts of all labels with this name below `root`, in the order of the widget tree;
    // repeated rows therefore give a list that can be compared as a whole.
    static QStringList labelsIn(QWidget *root, const char *name)
    {
        QStringList all;
        for (QLabel *label : root->findChildren<QLabel *>(QString::fromLatin1(name)))
            all << label->text();
        return all;
    }
};

TEST_F(LoyaltyCustomersTabTest, TilesShowNameProgressAndReadyRewards)
{
    openCustomers();
    // The second customer has no name: the initial becomes "#" and the title "NA".
    EXPECT_EQ(texts("customerInitial"), (QStringList{"A", "#"}));
    EXPECT_EQ(texts("customerTitle"),
              (QStringList{QStringLiteral("asha · 9800000001"), QStringLiteral("NA · 9800000002")}));
    // The next reward needs both the milestone and the orders to it.
    EXPECT_EQ(texts("customerProgress"), (QStringList{QStringLiteral("4 orders counted · Next: ₹50 off in 1"),
                                                      QStringLiteral("0 orders counted")}));
    // One chip for two tiles, since a customer without ready rewards gets none.
    EXPECT_EQ(texts("customerRewardsChip"), QStringList{QStringLiteral("🎁 3")});
}

TEST_F(LoyaltyCustomersTabTest, ViewLoadsTheNextPageUntilTheLast)
{
    server.replySequence(
        "GET", "/api/loyalty/customers",
        {jsonReply(200, firstCustomers()), jsonReply(200, customersPage({"9800000003"}, 2, 2))});
    openCustomers();
    EXPECT_EQ(find<QAbstractButton>("moreCustomers")->text(), QStringLiteral("View"));
    click("moreCustomers");
    // Two tiles from the first page and one from the second: the new page is appended.
    ASSERT_TRUE(waitUntil([&] { return findAll("loyaltyCustomerTile").size() == 3; }));
    settle();
    // Page 2 of 2 is the last, so the button goes.
    EXPECT_FALSE(find("moreCustomers"));
    EXPECT_EQ(requestsTo("/api/loyalty/customers").last().query.queryItemValue(QStringLiteral("page")), "2");
    click("programTabButton"); // leaving and coming back keeps the list
    click("customersTabButton");
    EXPECT_EQ(findAll("loyaltyCustomerTile").size(), 3);
}

TEST_F(LoyaltyCustomersTabTest, NoCustomersShowsTheEmptyListAndTheSearchAsksAgain)
{
    server.reply("GET", "/api/loyalty/customers", jsonReply(200, customersPage({}, 1, 0)));
    openCustomers();
    ASSERT_TRUE(find("noLoyaltyCustomers"));
    EXPECT_EQ(find<IconView>("noLoyaltyCustomersIcon")->icon(), AppIcon::people);
    EXPECT_FALSE(find("moreCustomers"));

    auto *search = find<QLineEdit>("loyaltyCustomerSearch");
    EXPECT_EQ(search->placeholderText(), QStringLiteral("Search by mobile or name"));
    // The reply changes only after the empty list was shown, so the tiles below can come from the
    // search alone.
    server.reply("GET", "/api/loyalty/customers", jsonReply(200, firstCustomers()));
    // The trailing space is typed on purpose: the request carries "98".
    QTest::keyClicks(search, QStringLiteral("98 "));
    // Completes the search delay on the test clock; without it no request would be sent.
    clock->advance(400ms);
    ASSERT_TRUE(waitUntil([&] { return findAll("loyaltyCustomerTile").size() == 2; }));
    EXPECT_EQ(requestsTo("/api/loyalty/customers").last().query.queryItemValue(QStringLiteral("search")),
              "98");
}

TEST_F(LoyaltyCustomersTabTest, TheSheetShowsProgressRewardsInOrderAndBilledOrders)
{
    const Json reward = {{"rewardType", "amount"}, {"value", 50}};
    // The three recent orders cover the label's cases: a billing date, only an order number, and
    // neither. The last two don't say whether they counted and are shown as below the minimum.
    server.reply(
        "GET", "/api/loyalty/customers/9800000001",
        jsonReply(
            200,
            dataReply(
                {{"totalOrders", 9},
                 {"ordersInCycle", 4},
                 {"ordersToNext", 1},
                 {"nextOrderMinValue", 200},
                 {"nextMilestone", {{"afterOrders", 5}, {"rewardType", "amount"}, {"value", 50}}},
                 {"availableRewards", Json::array({{{"title", "Ready one"}}})},
                 {"reservedRewards", Json::array({{{"title", "Held one"}}})},
                 {"redeemedRewards", Json::array({{{"title", "Used one"}}})},
                 {"recentOrders",
                  Json::array({{{"billedAt", "2025-03-05T20:00:00.000Z"}, {"bill", 250}, {"counted", true}},
                               {{"orderNumber", "ORD-7"}, {"bill", 99.5}},
                               {{"bill", 10}}})}})));
    openCustomers();
    QWidget *sheet = openTile(0);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(labelsIn(sheet, "customerHeading"), QStringList{"asha"});
    EXPECT_EQ(labelsIn(sheet, "customerMobile"), QStringList{"9800000001"});
    // The line takes the total of 9 orders and the 1 still to go; the 4 orders in the cycle don't
    // appear in it.
    EXPECT_EQ(labelsIn(sheet, "loyaltyProgressLine"),
              QStringList{QStringLiteral("9 orders · 1 more for ₹50 off")});
    // Ready rewards come first, then reserved, then redeemed. The status comes from the list a
    // reward arrived in, as the rewards themselves carry only a title.
    EXPECT_EQ(labelsIn(sheet, "rewardTitle"), (QStringList{"Ready one", "Held one", "Used one"}));
    EXPECT_EQ(labelsIn(sheet, "rewardStatus"), (QStringList{"Ready", "On an open order", "Used"}));
    EXPECT_EQ(labelsIn(sheet, "billedOrderState"),
              (QStringList{"Counted", "Below minimum", "Below minimum"}));
    for (QWidget *row : sheet->findChildren<QWidget *>(QStringLiteral("loyaltyRewardRow"))) {
        auto *gift = row->findChild<IconView *>();
        ASSERT_TRUE(gift);
        EXPECT_EQ(gift->icon(), AppIcon::loyalty);
    }
    // A green check for a counted order, a grey minus for one below the minimum.
    const auto markOf = [](const IconView *mark) {
        if (mark && mark->icon() == AppIcon::checkCircle && mark->colour() == AppTheme::green)
            return QStringLiteral("check");
        if (mark && mark->icon() == AppIcon::removeCircle && mark->colour() == AppTheme::grey)
            return QStringLiteral("minus");
        // Reached when the mark is missing or its icon and colour don't match, so a wrong mark
        // shows up in the row comparison below.
        return QStringLiteral("?");
    };
    QStringList rows;
    for (QWidget *row : sheet->findChildren<QWidget *>(QStringLiteral("billedOrderRow"))) {
        // Joins the mark and the row's labels with bars. An order with neither date nor number
        // keeps its empty label, hence the double bar in `minus||₹10`. Amounts show two decimals
        // only when they aren't whole: ₹250, but ₹99.50.
        QStringList parts{markOf(row->findChild<IconView *>(QStringLiteral("billedOrderMark")))};
        for (QLabel *label : row->findChildren<QLabel *>())
            parts << label->text();
        rows << parts.join(u'|');
    }
    // The UTC day as it is stored (it is already the 6th in India), the number without a date, else nothing.
    EXPECT_EQ(rows, (QStringList{QStringLiteral("check|05/03/2025|₹250|Counted"),
                                 QStringLiteral("minus|ORD-7|₹99.50|Below minimum"),
                                 QStringLiteral("minus||₹10|Below minimum")}));
    EXPECT_EQ(sheet->size(), QSize(520, 640));
}

TEST_F(LoyaltyCustomersTabTest, ASheetWithoutNameNextMilestoneOrRewards)
{
    server.reply("GET", "/api/loyalty/customers/9800000002", jsonReply(200, dataReply({{"totalOrders", 0}})));
    openCustomers();
    QWidget *sheet = openTile(1);
    ASSERT_TRUE(sheet);
    // The answer has no name, so the mobile number takes the heading's place.
    EXPECT_EQ(labelsIn(sheet, "customerHeading"), QStringList{"9800000002"});
    // Without a next milestone there is nothing to measure progress against, so the bar is left
    // out.
    EXPECT_FALSE(sheet->findChild<QWidget *>(QStringLiteral("loyaltyProgressBar")));
    EXPECT_EQ(labelsIn(sheet, "noRewardReady"), QStringList{QStringLiteral("No reward ready yet")});
}

TEST_F(LoyaltyCustomersTabTest, AFailedSheetStaysEmptyAfterTheError)
{
    openCustomers(); // no script for the customer: the backend answers 404
    QWidget *sheet = openTile(0);
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(labelsIn(sheet, "customerHeading").isEmpty());
    // Exactly one message: the failure is reported once, and the sheet stays open without content.
    EXPECT_EQ(feedback->messages.size(), 1);
}

TEST_F(LoyaltyCustomersTabTest, ANarrowWindowOpensTheSheetOverMostOfItsHeight)
{
    server.reply("GET", "/api/loyalty/customers/9800000002", jsonReply(200, dataReply({{"totalOrders", 0}})));
    QWidget *root = Navigator::instance().root();
    root->resize(800, 1000);
    root->show();
    open(800);
    click("customersTabButton");
    QWidget *sheet = openTile(1);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->width(), 800);
    // Between 80 and 95 percent of the window's 1000 pixels, so a strip of the screen stays
    // visible above the sheet.
    EXPECT_GE(sheet->height(), 800);
    EXPECT_LE(sheet->height(), 950);
    // QRect::bottom() is the last row inside the rectangle, so a sheet flush with its parent's
    // lower edge ends at height - 1.
    EXPECT_EQ(sheet->geometry().bottom(), sheet->parentWidget()->height() - 1);
}

// Esc closes the customer's sheet as it closes every dialog, as a dialog on a wide window and as a sheet on a
// narrow one.
TEST_F(LoyaltyCustomersTabTest, EscClosesTheCustomerSheet)
{
    server.reply("GET", "/api/loyalty/customers/9800000002", jsonReply(200, dataReply({{"totalOrders", 0}})));
    QWidget *root = Navigator::instance().root();
    root->show();
    for (const int width : {1280, 800}) {
        SCOPED_TRACE(width);
        root->resize(width, 1000);
        // The earlier screen goes before one is opened for the new width, so the two don't stand
        // side by side.
        delete screen;
        open(width);
        click("customersTabButton");
        QWidget *sheet = openTile(1);
        ASSERT_TRUE(sheet);
        // Shows that a dialog was open to begin with; otherwise the check after Esc would prove
        // nothing.
        ASSERT_TRUE(Navigator::instance().isDialogOpen());
        QTest::keyClick(sheet, Qt::Key_Escape);
        settle();
        EXPECT_FALSE(Navigator::instance().isDialogOpen());
    }
}

} // namespace
