// The order board end to end: the seeded orders on the board, a status changed from the desktop table and
// one from a narrow card; the backend gets each change once. A counter bill printed from its invoice after
// the outbox sent it completes the backend's order.

#include "counter_bill_road.h"
#include "road_fixture.h"
#include "support/network_printer_listener.h"

#include <algorithm>

namespace
{

// The ids of the orders whose status was set to `status`.
QStringList ordersSetTo(const Json &requests, const char *status)
{
    QStringList ids;
    for (const Json &request : requests) {
        if (request.value("body", Json::object()).value("status", std::string()) == status)
            ids << QString::fromStdString(request["path"].get<std::string>()).section(u'/', -1);
    }
    return ids;
}

// How many times the board's list was loaded.
size_t boardLoads(const Json &requests)
{
    return size_t(std::count_if(requests.begin(), requests.end(),
                                [](const Json &request) { return request["path"] == "/api/orders"; }));
}

TEST_F(Road, OrdersStatusChangesFromTheTableAndANarrowCardReachTheBackendOnce)
{
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_NO_FATAL_FAILURE(signInAsAdmin());
    ASSERT_NO_FATAL_FAILURE(openFromSideMenu(QStringLiteral("Orders"), PageRoutes::orders));
    for (const char *guest : {"Asha", "Vikram", "Meera"})
        EXPECT_TRUE(screen.waitUntilShown(QString::fromUtf8(guest))) << guest;

    // The desktop table: Asha's pending order becomes preparing.
    ASSERT_TRUE(screen.clickCell(QStringLiteral("Orders"), QStringLiteral("Asha"), QStringLiteral("STATUS")))
        << ScreenUser::describeScreen().toStdString();
    // On this desktop a combo box is named by the entry it shows.
    ASSERT_TRUE(screen.clickControl(QStringLiteral("Pending"), QAccessible::ComboBox))
        << ScreenUser::describeScreen().toStdString();
    ASSERT_TRUE(screen.clickIn(QStringLiteral("Pending"), QStringLiteral("Preparing")))
        << ScreenUser::describeScreen().toStdString();
    const size_t loadsAtFirstChange =
        boardLoads(requestsTo(QStringLiteral("GET"), QStringLiteral("/api/orders")));
    ASSERT_TRUE(waitForRequests(QStringLiteral("PUT"), QStringLiteral("/api/orders/status/"), 1));
    // The board reloads after the change, as a user sees before going on.
    EXPECT_TRUE(screen.waitUntil([&] {
        return boardLoads(requestsTo(QStringLiteral("GET"), QStringLiteral("/api/orders"))) >
               loadsAtFirstChange;
    }));
    QTest::qWait(300);

    // A narrow window shows cards: Vikram's preparing order becomes ready.
    program->resize(800, 800);
    ASSERT_TRUE(screen.clickBeside(QStringLiteral("Vikram"), QStringLiteral("Preparing")))
        << ScreenUser::describeScreen().toStdString();
    const size_t loadsBefore = boardLoads(requestsTo(QStringLiteral("GET"), QStringLiteral("/api/orders")));
    ASSERT_TRUE(screen.clickIn(QStringLiteral("Preparing"), QStringLiteral("Ready")))
        << ScreenUser::describeScreen().toStdString();
    ASSERT_TRUE(waitForRequests(QStringLiteral("PUT"), QStringLiteral("/api/orders/status/"), 2));
    EXPECT_TRUE(screen.waitUntilShown(QStringLiteral("Vikram")));
    // The board reloads after the change: anything sent twice would have gone out by then.
    EXPECT_TRUE(screen.waitUntil([&] {
        return boardLoads(requestsTo(QStringLiteral("GET"), QStringLiteral("/api/orders"))) > loadsBefore;
    }));

    // Nothing more follows: each change went out once.
    const Json changes = requestsTo(QStringLiteral("PUT"), QStringLiteral("/api/orders/status/"));
    EXPECT_EQ(changes.size(), 2u) << changes.dump();
    EXPECT_EQ(ordersSetTo(changes, "preparing").size(), 1) << changes.dump();
    EXPECT_EQ(ordersSetTo(changes, "ready").size(), 1) << changes.dump();
}

TEST_F(Road, PrintingACounterBillsInvoiceAfterItWasSentCompletesTheBackendsOrder)
{
    NetworkPrinterListener printer;
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_NO_FATAL_FAILURE(signInAsAdmin());
    ASSERT_NO_FATAL_FAILURE(openFromSideMenu(QStringLiteral("POS Billing"), PageRoutes::manualBilling));
    ASSERT_NO_FATAL_FAILURE(CounterBillRoad::fillBillAtT1(screen, printer.port()));
    ASSERT_TRUE(screen.click(QStringLiteral("View Invoice")));
    ASSERT_TRUE(RunningProgram::waitForRoute(PageRoutes::invoicePreview));
    // The outbox sends the bill; the backend's answer names its own order.
    ASSERT_TRUE(waitForRequests(QStringLiteral("POST"), CounterBillRoad::billsPath, 1))
        << ScreenUser::describeScreen().toStdString();
    QTest::qWait(1000);

    ASSERT_TRUE(screen.click(QStringLiteral("Print Invoice"))) << ScreenUser::describeScreen().toStdString();
    ASSERT_TRUE(waitForRequests(QStringLiteral("PUT"), QStringLiteral("/api/orders/status/"), 1))
        << ScreenUser::describeScreen().toStdString();
    const Json changes = requestsTo(QStringLiteral("PUT"), QStringLiteral("/api/orders/status/"));
    ASSERT_EQ(changes.size(), 1u) << changes.dump();
    const QString orderId = QString::fromStdString(changes[0]["path"].get<std::string>()).section(u'/', -1);
    EXPECT_EQ(orderId.size(), 24) << "the bill's own identifier on this device: " << orderId.toStdString();
    EXPECT_EQ(ordersSetTo(changes, "completed"), QStringList{orderId}) << changes.dump();
}

} // namespace
