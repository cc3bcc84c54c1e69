// The board's filter operations and today's sales figure.

#include "support/board_fixture.h"

#include "core/utils/clock.h"

namespace
{

const QDateTime kNow(QDate(2026, 12, 14), QTime(21, 0));

class BoardFilters : public BoardFixture
{
protected:
    void SetUp() override
    {
        AppClock::setNow([] { return kNow; });
        BoardFixture::SetUp();
        serveOrders(page(Json::array()));
    }
    void TearDown() override
    {
        BoardFixture::TearDown();
        AppClock::setNow({});
    }
    void settle()
    {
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

    board->selectStatusFilter(OrderStatus::pending);
    settle();
    EXPECT_FALSE(board->selectedStatus());
    EXPECT_EQ(board->filterLabel(), "All");
    EXPECT_TRUE(board->startDateFilter().isEmpty());
    EXPECT_FALSE(orderListRequests().last().query.hasQueryItem("status"));

    board->applyDateRange(QDate(2026, 12, 1), QDate(2026, 12, 3));
    settle();
    EXPECT_EQ(orderListRequests().last().query.queryItemValue("endDate", QUrl::FullyDecoded),
              "2026-12-03T23:59:59");
    board->clearDateRange();
    settle();
    EXPECT_FALSE(orderListRequests().last().query.hasQueryItem("startDate"));
}

// The sales of the page shown: every listed order that is not cancelled, whatever its day (the page is
// what the filters chose), by its grand total, else its subtotal, else its lines.
TEST_F(BoardFilters, PageSalesSumTheListedOrdersThatAreNotCancelled)
{
    const auto sale = [](const std::string &id, const std::string &status, double grandTotal,
                         QDateTime created) {
        Json o = order(id, status);
        o["charges"] = {{"grandTotal", grandTotal}};
        o["createdAt"] = created.toUTC().toString(Qt::ISODateWithMs).toStdString();
        return o;
    };
    const QDateTime yesterday = kNow.addDays(-1);
    Json itemsOnly = order("items", "ready");
    itemsOnly["items"] =
        Json::array({{{"quantity", 2}, {"priceAtOrderTime", 25.0}}, {{"priceAtOrderTime", 5.0}}});
    Json subTotalOnly = order("sub", "pending");
    subTotalOnly["charges"] = {{"subTotal", 12.5}};

    struct Case {
        const char *name;
        Json orders;
        double total;
    };
    const std::vector<Case> cases = {
        {"EveryDayButCancelled",
         Json::array({sale("a", "completed", 100, kNow.addSecs(-3600)), sale("b", "cancelled", 40, kNow),
                      sale("c", "pending", 70, yesterday), itemsOnly, subTotalOnly}),
         237.5},
        {"OnlyCancelled", Json::array({sale("b", "cancelled", 40, kNow)}), 0.0},
        {"Empty", Json::array(), 0.0},
    };
    for (const Case &c : cases) {
        board->_handleOrdersResponse(AdminOrderResponse::fromJson(page(c.orders)), false);
        EXPECT_DOUBLE_EQ(board->pageSalesTotal(), c.total) << c.name;
    }
}

} // namespace
