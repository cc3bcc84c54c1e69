// Work done offline survives a hard kill: a counter bill and a stock movement stored while the backend is
// unreachable, the program ended with SIGKILL right after, started again with the backend back: each reaches
// the backend exactly once. The program runs in a child process (a phase test below) so it can be killed.

#include "counter_bill_road.h"
#include "program_process.h"

#include "support/folder_credential_store.h"
#include "support/network_printer_listener.h"
#include "support/wait_until.h"

#include <QFile>
#include <QRegularExpression>

namespace
{

const QString kStockMovements = QStringLiteral("/api/inventory/transactions");

// The phases run only as the child of a road.
class RoadPhase : public testing::Test
{
protected:
    void SetUp() override
    {
        if (!ProgramProcess::isChild())
            GTEST_SKIP() << "runs as the child process of a road";
        ProgramProcess::adoptRoadHome();
        // The session outlives a kill in the keyring, as on a desktop: a second start opens signed in.
        program = std::make_unique<RunningProgram>(
            qEnvironmentVariable("TUNZO_API_BASE_URL"), 1280, 720,
            new FolderCredentialStore(ProgramProcess::signalFile(QStringLiteral("keyring"))));
        ASSERT_TRUE(program->isOpen());
        ASSERT_TRUE(screen.waitUntil([] {
            return RunningProgram::route() == PageRoutes::login ||
                   RunningProgram::route() == PageRoutes::adminDashboard;
        })) << RunningProgram::route().toStdString();
        if (RunningProgram::route() == PageRoutes::adminDashboard)
            return;
        ASSERT_TRUE(screen.type(QStringLiteral("Mobile Number / Username"), QStringLiteral("demo")));
        ASSERT_TRUE(screen.type(QStringLiteral("Password"), QStringLiteral("demo1234")));
        ASSERT_TRUE(screen.click(QStringLiteral("Remember me"))); // kept for the start after the kill
        ASSERT_TRUE(screen.click(QStringLiteral("Sign In")));
        ASSERT_TRUE(RunningProgram::waitForRoute(PageRoutes::adminDashboard, 15000));
    }

    void TearDown() override { program.reset(); }

    void openFromSideMenu(const QString &entry, const QString &route)
    {
        ASSERT_TRUE(screen.click(entry));
        ASSERT_TRUE(RunningProgram::waitForRoute(route));
    }

    // Tells the road it is ready for the backend to go, and waits until it went.
    void waitForTheBackendToGo() const
    {
        ProgramProcess::announce(QStringLiteral("online"));
        ASSERT_TRUE(screen.waitUntil([] { return QFile::exists(ProgramProcess::signalFile("offline")); }));
    }

    ListeningScreenReader reader;
    ScreenUser screen{15000};
    std::unique_ptr<RunningProgram> program;
};

// The invoice number a receipt prints, empty when it prints none.
QString invoiceNumberOn(const QByteArray &receipt)
{
    // The receipt's header line: "#ACAG-000001" beside the date.
    static const QRegularExpression number(QStringLiteral("#([A-Za-z0-9/_]+-[0-9]+)"));
    return number.match(QString::fromUtf8(receipt)).captured(1);
}

TEST_F(RoadPhase, StoreBillOffline)
{
    NetworkPrinterListener printer;
    ASSERT_NO_FATAL_FAILURE(openFromSideMenu(QStringLiteral("POS Billing"), PageRoutes::manualBilling));
    ASSERT_NO_FATAL_FAILURE(CounterBillRoad::connectNetworkPrinter(screen, printer.port()));
    ASSERT_TRUE(screen.click(QStringLiteral("T1")));
    ASSERT_TRUE(RunningProgram::waitForRoute(PageRoutes::manualBillingMenu));
    ASSERT_NO_FATAL_FAILURE(waitForTheBackendToGo());
    ASSERT_NO_FATAL_FAILURE(CounterBillRoad::fillBill(screen));
    ASSERT_TRUE(screen.click(QStringLiteral("Print")));
    ASSERT_TRUE(screen.waitUntil([&] {
        return printer.bytes().contains(CounterBillRoad::customItem.toUtf8());
    })) << printer.bytes().toStdString();
    ProgramProcess::tell(QStringLiteral("invoice"), invoiceNumberOn(printer.bytes()));
    ProgramProcess::announce(QStringLiteral("stored"));
    ProgramProcess::stayUntilKilled();
}

TEST_F(RoadPhase, AddStockOffline)
{
    ASSERT_NO_FATAL_FAILURE(openFromSideMenu(QStringLiteral("Inventory"), PageRoutes::inventory));
    ASSERT_TRUE(screen.waitUntilShown(QStringLiteral("Basmati Rice")));
    ASSERT_NO_FATAL_FAILURE(waitForTheBackendToGo());
    ASSERT_TRUE(screen.click(QStringLiteral("Items")));
    // The item's card and its step button.
    ASSERT_TRUE(screen.clickIn(QStringLiteral("Basmati Rice"), QStringLiteral("+1 kg")))
        << ScreenUser::describeScreen().toStdString();
    ASSERT_TRUE(screen.waitUntilShown(QStringLiteral("25.5"))) << ScreenUser::describeScreen().toStdString();
    ProgramProcess::announce(QStringLiteral("stored"));
    ProgramProcess::stayUntilKilled();
}

// Starts again (signed in from the keyring) and opens the page of the work that waits to be sent.
TEST_F(RoadPhase, BackOnline)
{
    const QString page = qEnvironmentVariable("TUNZO_ROAD_PAGE");
    if (page == QLatin1String("Orders"))
        ASSERT_NO_FATAL_FAILURE(openFromSideMenu(page, PageRoutes::orders));
    else
        ASSERT_NO_FATAL_FAILURE(openFromSideMenu(page, PageRoutes::inventory));
    ProgramProcess::announce(QStringLiteral("back"));
    ProgramProcess::stayUntilKilled();
}

class RestartRoad : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(backend.start()); }

    // Runs `phase` until it stored its work offline, then kills it.
    void storeOfflineAndKill(ProgramProcess &phase)
    {
        ASSERT_TRUE(phase.start());
        ASSERT_TRUE(phase.waitForStage(QStringLiteral("online"))) << phase.output().toStdString();
        backend.stop();
        QFile signal(ProgramProcess::signalFile(QStringLiteral("offline")));
        ASSERT_TRUE(signal.open(QIODevice::WriteOnly));
        signal.close();
        ASSERT_TRUE(phase.waitForStage(QStringLiteral("stored"))) << phase.output().toStdString();
        phase.killHard();
    }

    // Starts the program again with the backend back, on `page`.
    std::unique_ptr<ProgramProcess> startAgainOnline(const QString &page)
    {
        QFile::remove(ProgramProcess::signalFile(QStringLiteral("offline")));
        EXPECT_TRUE(backend.start());
        qputenv("TUNZO_ROAD_PAGE", page.toUtf8());
        auto again =
            std::make_unique<ProgramProcess>(QStringLiteral("RoadPhase.BackOnline"), backend.baseUrl());
        EXPECT_TRUE(again->start());
        return again;
    }

    FakeBackend backend;
};

TEST_F(RestartRoad, BillStoredOfflineReachesTheBackendOnceAfterAKillWithItsInvoiceNumber)
{
    ProgramProcess first(QStringLiteral("RoadPhase.StoreBillOffline"), backend.baseUrl());
    ASSERT_NO_FATAL_FAILURE(storeOfflineAndKill(first));
    const QString invoice = first.valueOf(QStringLiteral("invoice"));
    ASSERT_FALSE(invoice.isEmpty()) << first.output().toStdString();

    auto again = startAgainOnline(QStringLiteral("Orders"));
    ASSERT_TRUE(again->waitForStage(QStringLiteral("back"))) << again->output().toStdString();
    ASSERT_TRUE(waitUntil(
        [&] { return !backend.requests(QStringLiteral("POST"), CounterBillRoad::billsPath).empty(); },
        20000));
    // The board's reload after the bill went out: nothing is sent twice before it.
    ASSERT_TRUE(waitUntil(
        [&] { return backend.requests(QStringLiteral("GET"), QStringLiteral("/api/orders")).size() >= 2; },
        20000));
    const Json bills = backend.requests(QStringLiteral("POST"), CounterBillRoad::billsPath);
    ASSERT_EQ(bills.size(), 1u) << bills.dump();
    EXPECT_EQ(QString::fromStdString(bills[0]["body"].value("invoiceNumber", std::string())), invoice);
}

TEST_F(RestartRoad, StockAddedOfflineReachesTheBackendOnceAfterAKill)
{
    ProgramProcess first(QStringLiteral("RoadPhase.AddStockOffline"), backend.baseUrl());
    ASSERT_NO_FATAL_FAILURE(storeOfflineAndKill(first));

    auto again = startAgainOnline(QStringLiteral("Inventory"));
    ASSERT_TRUE(again->waitForStage(QStringLiteral("back"))) << again->output().toStdString();
    ASSERT_TRUE(
        waitUntil([&] { return !backend.requests(QStringLiteral("POST"), kStockMovements).empty(); }, 20000));
    const Json movements = backend.requests(QStringLiteral("POST"), kStockMovements);
    ASSERT_EQ(movements.size(), 1u) << movements.dump();
    EXPECT_EQ(movements[0]["body"].value("itemClientId", std::string()), "stk-rice");
    EXPECT_EQ(movements[0]["body"].value("type", std::string()), "STOCK_IN");
}

} // namespace
