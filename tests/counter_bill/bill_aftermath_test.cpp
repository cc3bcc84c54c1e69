// What follows a stored counter bill in the rest of the program: the tables reload (the billed table may
// have changed), the dashboard reloads its stock counts, and the order board counts the bill at once.

#include "counter_bill_fixture.h"

#include "features/admin/dashboard/controller/dashboard_controller.h"
#include "features/admin/orders/controller/admin_order_controller.h"
#include "features/admin/tables/controller/tables_controller.h"
#include "services/network/api_service.h"
#include "shell/feature_wiring.h"
#include "support/wait_until.h"

namespace
{

// Stores a counter bill with onPrintBill and watches what other features do about it. SetUp wires
// the features together, scripts the endpoints they reload from and registers the tables and
// dashboard controllers; the tests then look either at the requests that follow the bill or at the
// board's counts. The bill itself goes through the sync controller, which the second test switches
// offline first.
class BillAftermath : public CounterBillFixture
{
protected:
    void SetUp() override
    {
        CounterBillFixture::SetUp();
        wireFeatures(&_context);
        ManualBillController::setActions({}); // no printer, preview or WhatsApp after the bill
        server.reply("GET", "/api/table/", jsonReply(200, R"({"tables":[],"page":1,"totalPages":1})"));
        server.reply("GET", "/api/restaurant/inventory/",
                     jsonReply(200, R"({"totalCategories":2,"totalMenuItems":9,"totalTables":10})"));
        server.reply("GET", "/api/orders/count", jsonReply(200, R"({"counts":{"pending":1}})"));
        server.reply("POST", "/api/invoices/manual-order", jsonReply(201, R"({"success":true})"));
        registerSync(true);
        _api = std::make_unique<ApiService>(*client);
        TablesController::Options options;
        options.api = _api.get();
        // Without a load of its own at the start, table requests seen later come from the bill.
        options.loadWhenReady = false;
        Get::put(new TablesController(options), true);
        Get::put(new DashboardController(client.get()), true);
    }

    QObject _context;
    // The tables controller gets only a raw pointer to this service, so the fixture has to keep it
    // alive.
    std::unique_ptr<ApiService> _api;
};

} // namespace

TEST_F(BillAftermath, TheTablesAndTheStockCountsReload)
{
    ManualBillController &b = registerBill();
    b.setSelectedTable(table("t-1", "T1"));
    b.addItem(dish("p1", "Paneer Tikka", {variant("full", 240)}), variant("full", 240));
    // Forgets what building the bill may have requested, so the waits below count only what
    // printing it causes.
    server.clearRequests();

    await(b.onPrintBill());

    ASSERT_TRUE(waitUntil([&] {
        return !server.requestsTo("/api/table/").isEmpty() &&
               !server.requestsTo("/api/restaurant/inventory/").isEmpty();
    }));
    // Lets outstanding work finish, so an order count request that came late would still be
    // caught.
    settle();
    EXPECT_TRUE(server.requestsTo("/api/orders/count").isEmpty()) << "stock counts, not order counts";
    ASSERT_TRUE(waitUntil([&] { return Get::find<DashboardController>()->inventoryData().has_value(); }));
}

TEST_F(BillAftermath, TheBoardCountsTheBillAtOnceAlsoOffline)
{
    AdminOrderController::Options options;
    options.client = client.get();
    options.loadOnReady = false;
    auto *board = Get::put(new AdminOrderController(options));
    // Loads the starting counts while online: pending is 1 and completed is missing, which is read
    // as 0.
    await(board->fetchOrderStatusCount());
    ASSERT_TRUE(board->orderCounts());
    ASSERT_EQ(board->orderCounts()->completed.value_or(0), 0);

    Get::find<SyncController>()->applyConnectivity({QStringLiteral("none")});
    ManualBillController &b = registerBill();
    b.setSelectedTable(table("t-1", "T1"));
    b.addItem(dish("p1", "Paneer Tikka", {variant("full", 240)}), variant("full", 240));
    await(b.onPrintBill());

    // The scripted counts never mention completed, so the step from 0 to 1 can only come from the
    // bill counted locally.
    ASSERT_TRUE(waitUntil([&] { return board->orderCounts()->completed.value_or(0) == 1; }));
    EXPECT_EQ(board->orderCounts()->pending.value_or(0), 1) << "the other counts stay";
}
