// The board's filter operations and the sales figure of its toolbar.

#include "support/board_fixture.h"

#include "core/utils/clock.h"
#include "features/admin/orders/widgets/order_search_bar.h"

#include <QLabel>

namespace
{

// Drives the order board against canned server pages with the clock held at 21:00 on 14 December
// 2026. The filter tests change the status, dates or kitchen mode, wait for the board to stop
// being busy, then compare its own state with the query of the last list request, so a filter has
// to be right in both places. The sales test swaps the served page under one toolbar and reads the
// figure after each load. The served page does not depend on the query, so it is the requests that
// show what was asked for.
const QDateTime kNow(QDate(2026, 12, 14), QTime(21, 0));

class BoardFilters : public BoardFixture
{
protected:
    void SetUp() override
    {
        // The clock is held before the base set-up runs, so whatever that builds already sees 14
        // December as today.
        AppClock::setNow([] { return kNow; });
        BoardFixture::SetUp();
        serveOrders(page(Json::array()));
    }
    void TearDown() override
    {
        // The base is taken down while the clock is still held; the empty function then keeps this
        // time from reaching later tests.
        BoardFixture::TearDown();
        AppClock::setNow({});
    }
    void settle()
    {
        // A failed wait ends only this helper: the failure is recorded and the calling test goes
        // on.
        ASSERT_TRUE(waitUntil([&] { return !board->isPageBusy.value(); }));
    }
};

TEST_F(BoardFilters, StartsOnTodayAndClearingKeepsKitchenMode)
{
    EXPECT_EQ(board->startDateFilter(), "2026-12-14T00:00:00.000");
    EXPECT_EQ(board->endDateFilter(), "2026-12-14T23:59:59.999");
    EXPECT_EQ(board->filterLabel(), "All");

    board->toggleKitchenMode();
    settle();
    board->setSearchQuery(QStringLiteral("T4"));
    board->clearAllFilters(false);
    EXPECT_TRUE(board->isKitchenMode());
    EXPECT_EQ(board->filterLabel(), "All");
    EXPECT_TRUE(board->searchQuery().isEmpty());
    EXPECT_TRUE(board->startDateFilter().isEmpty() && board->endDateFilter().isEmpty());

    board->toggleKitchenMode(); // off: every status, the dates as they are
    settle();
    EXPECT_FALSE(board->isKitchenMode());
    EXPECT_EQ(board->filterLabel(), "All");
}

TEST_F(BoardFilters, ChoosingTheActiveStatusAgainShowsEveryStatusOfEveryDate)
{
    board->selectStatusFilter(OrderStatus::pending);
    settle();
    EXPECT_EQ(board->filterLabel(), "Pending");
    EXPECT_FALSE(board->startDateFilter().isEmpty());
    EXPECT_EQ(orderListRequests().last().query.queryItemValue("status", QUrl::FullyDecoded), "pending");

    // Choosing Pending a second time works as a toggle: it drops the status and also the start
    // date that the first choice had kept.
    board->selectStatusFilter(OrderStatus::pending);
    settle();
    EXPECT_FALSE(board->selectedStatus());
    EXPECT_EQ(board->filterLabel(), "All");
    EXPECT_TRUE(board->startDateFilter().isEmpty());
    EXPECT_FALSE(orderListRequests().last().query.hasQueryItem("status"));

    // The last day counts in full: an end of 3 December is sent as 23:59:59 of that day.
    board->applyDateRange(QDate(2026, 12, 1), QDate(2026, 12, 3));
    settle();
    EXPECT_EQ(orderListRequests().last().query.queryItemValue("endDate", QUrl::FullyDecoded),
              "2026-12-03T23:59:59");
    board->clearDateRange();
    settle();
    EXPECT_FALSE(orderListRequests().last().query.hasQueryItem("startDate"));
}

// The toolbar's sales figure is the sum of the listed orders that are not cancelled, and says so: "Sales"
// while the whole filter is listed, "Sales on this page" once the filter runs over several pages, never a
// page's part passed off as the whole.
TEST_F(BoardFilters, TheSalesFigureSumsTheListedOrdersAndSaysWhenItIsOnlyThePages)
{
    Translator::instance().setTable(AppTranslations::keys());
    const auto sale = [](const std::string &id, const std::string &status, double grandTotal,
                         QDateTime created) {
        Json o = order(id, status);
        o["charges"] = {{"grandTotal", grandTotal}};
        o["createdAt"] = created.toUTC().toString(Qt::ISODateWithMs).toStdString();
        return o;
    };
    // With no grand total given here, the order counts by its items, and a missing quantity counts
    // as one: 2 x 25 + 5 = 55.
    Json itemsOnly = order("items", "ready");
    itemsOnly["items"] =
        Json::array({{{"quantity", 2}, {"priceAtOrderTime", 25.0}}, {{"priceAtOrderTime", 5.0}}});
    // 100 + 70 + 55 = 225: the cancelled 40 is left out, while yesterday's 70 counts because it is
    // listed.
    const Json listed =
        Json::array({sale("a", "completed", 100, kNow.addSecs(-3600)), sale("b", "cancelled", 40, kNow),
                     sale("c", "pending", 70, kNow.addDays(-1)), itemsOnly});
    OrderSearchBar toolbar(board, /*wide=*/true);
    auto *figure = toolbar.findChild<QLabel *>("listedSales");
    ASSERT_TRUE(figure);

    struct Case {
        const char *name;
        Json answer;
        QString shown;
    };
    const std::vector<Case> cases = {
        {"WholeFilter", page(listed), "Sales: ₹225"},
        {"FirstOfTwoPages", page(listed, 1, 2, 24), "Sales on this page: ₹225"},
        {"LastPage", page(Json::array({sale("d", "ready", 30, kNow)}), 2, 2, 24), "Sales on this page: ₹30"},
        {"Empty", page(Json::array()), "Sales: ₹0"},
    };
    for (const Case &c : cases) {
        serveOrders(c.answer);
        load(false);
        EXPECT_EQ(figure->text(), c.shown) << c.name;
        EXPECT_EQ(figure->accessibleName(), c.shown) << c.name;
    }

    // The figure follows the list: an order cancelled on the board leaves it.
    serveOrders(page(listed));
    load(false);
    // No reload happens here: the local change alone takes the 100 off, 225 - 100 = 125.
    board->_applyLocalStatus(QStringLiteral("a"), OrderStatus::cancelled);
    EXPECT_EQ(figure->text(), "Sales: ₹125");
}

} // namespace
