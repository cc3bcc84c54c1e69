// Resident memory of the whole program with every guest screen built: the real program in customer mode at
// a table of the demo backend, which serves a 2,000-dish menu; after the home; after two dishes in the cart,
// four searches of the menu, the order's progress and the payment page; then with every page of the guest's
// drawer built too. Prints each figure beside the budget (90 MB, on an optimised build).

#include "support/program_memory.h"

#include "platform/navigator.h"
#include "platform/page_routes.h"

namespace
{

using namespace ProgramMemory;

// Opens the guest page `route` as its menu entry does and waits for it.
bool openGuestPage(benchmark::State &state, const QString &route)
{
    Navigator::instance().to(route);
    if (!RunningProgram::waitForRoute(route)) {
        state.SkipWithError(qPrintable(QStringLiteral("could not open ") + route));
        return false;
    }
    QTest::qWait(300);
    std::printf("  after opening %s: %.1f MB\n", qPrintable(route), residentMegabytes());
    return true;
}

void BM_EveryGuestScreenWithATwoThousandDishMenu(benchmark::State &state)
{
    DemoRun run;
    if (!run.start(state))
        return;
    FakeBackend &backend = run.backend;
    const QString tableT1 = QStringLiteral("665f00000000000000000201");
    for (auto _ : state) {
        RunningProgram program(backend.baseUrl(), 1280, 800, nullptr,
                               {backend.baseUrl() + QStringLiteral("/?data=") + tableT1});
        const ScreenUser screen(20000);
        if (!RunningProgram::waitForRoute(PageRoutes::customerHome, 15000) ||
            !screen.waitFor(QStringLiteral("Add Masala Dosa"), true)) {
            state.SkipWithError("the guest's home did not show the menu");
            return;
        }
        QTest::qWait(1000);
        report(state, "home_MB", "with the guest's home");
        if (!screen.click(QStringLiteral("Add Masala Dosa")) ||
            !screen.click(QStringLiteral("Add Cold Coffee")) ||
            !open(state, screen, QStringLiteral("2 Items Added"), PageRoutes::myCart))
            return;
        if (!openGuestPage(state, PageRoutes::searchMenu))
            return;
        // Four searches as a guest types them, each answered before the next.
        for (const QString &text : {QStringLiteral("paneer"), QStringLiteral("dal"),
                                    QStringLiteral("masala ti"), QStringLiteral("")}) {
            if (!screen.type(QStringLiteral("Search Menu"), text)) {
                state.SkipWithError("the search page has no search field");
                return;
            }
            QTest::qWait(500);
        }
        std::printf("  after four searches: %.1f MB\n", residentMegabytes());
        for (const QString &route : {PageRoutes::orderProgress, PageRoutes::userPayment}) {
            if (!openGuestPage(state, route))
                return;
        }
        QTest::qWait(1000);
        report(state, "visit_MB",
               "with the home, the cart, four searches, the progress and the payment page");
        for (const QString &route : {PageRoutes::fullMenu, PageRoutes::myRewards, PageRoutes::feedback,
                                     PageRoutes::userNotifications, PageRoutes::userInvoices}) {
            if (!openGuestPage(state, route))
                return;
        }
        QTest::qWait(1000);
        report(state, "every_screen_MB", "with every guest screen built");
    }
}
BENCHMARK(BM_EveryGuestScreenWithATwoThousandDishMenu)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
