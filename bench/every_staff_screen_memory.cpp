// Resident memory of the whole program with every staff screen built: the real program (as the host loads
// it) against the demo backend serving a 2,000-dish menu, signed in as the administrator; after the first
// sync, then after opening every section of the side menu, the counter's menu of a table and every settings
// section. Prints each figure beside the budget (90 MB with every screen, on an optimised build). The
// program runs once in a process, so the guest side has a benchmark program of its own.

#include "support/program_memory.h"

#include "app_services/menu_cache.h"
#include "features/admin/settings/view/settings_section.h"
#include "gui/frame/staff_sections.h"
#include "platform/translator.h"
#include "support/wait_until.h"

namespace
{

using namespace ProgramMemory;

void BM_EveryStaffScreenWithATwoThousandDishMenu(benchmark::State &state)
{
    DemoRun run;
    if (!run.start(state))
        return;
    FakeBackend &backend = run.backend;
    for (auto _ : state) {
        RunningProgram program(backend.baseUrl(), 1280, 800);
        const ScreenUser screen(20000);
        if (!RunningProgram::waitForRoute(PageRoutes::login, 15000) ||
            !screen.type(QStringLiteral("Mobile Number / Username"), QStringLiteral("demo")) ||
            !screen.type(QStringLiteral("Password"), QStringLiteral("demo1234")) ||
            !open(state, screen, QStringLiteral("Sign In"), PageRoutes::adminDashboard))
            return;
        // The first sync has downloaded every page of the menu.
        const auto menuPages = size_t((kDishes + MenuCache::pageSize - 1) / MenuCache::pageSize);
        waitUntil(
            [&] {
                return backend.requests(QStringLiteral("GET"), QStringLiteral("/api/menu")).size() >=
                       menuPages;
            },
            60000);
        QTest::qWait(1000);
        report(state, "after_sync_MB", "after sign-in and the first sync");

        for (const StaffSection &section : staffSections()) {
            if (section.labelKey &&
                !open(state, screen, trKey(QString::fromLatin1(section.labelKey)), section.route))
                return;
        }
        if (!open(state, screen, trKey(QStringLiteral("sideMenuPosBilling")), PageRoutes::manualBilling) ||
            !open(state, screen, QStringLiteral("T1"), PageRoutes::manualBillingMenu) ||
            !open(state, screen, trKey(QStringLiteral("settings")), PageRoutes::settings))
            return;
        for (const SettingsSectionInfo &info : settingsSections) {
            if (info.inSidebar && screen.click(settingsSectionTitle(info.section))) {
                std::printf("  after opening %s: %.1f MB\n", qPrintable(settingsSectionTitle(info.section)),
                            residentMegabytes());
            }
        }
        QTest::qWait(1000);
        report(state, "every_screen_MB", "with every staff screen built");
    }
}
BENCHMARK(BM_EveryStaffScreenWithATwoThousandDishMenu)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
