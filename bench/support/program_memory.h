#pragma once
// What the whole-program memory benchmarks share: the resident size of this process, a private home for the
// program's files, and opening a page as a user does while printing the memory it then holds.

#include <benchmark/benchmark.h>

#include "running_program.h"

#include "support/fake_backend.h"
#include "support/resident_memory.h"
#include "support/screen_user.h"

#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

namespace ProgramMemory
{

inline constexpr int kDishes = 2000;
inline constexpr double kBudgetMegabytes = 90;

inline void report(benchmark::State &state, const char *counter, const char *when)
{
    const double megabytes = residentMegabytes();
    state.counters[counter] = megabytes;
    std::printf("resident memory %s: %.1f MB (budget %.0f MB)\n", when, megabytes, kBudgetMegabytes);
}

// Clicks the control named `name` and waits for `route`; false (with the reason skipped) when it failed.
// Prints what the program holds once the page is there, so that the screen that costs most shows.
inline bool open(benchmark::State &state, const ScreenUser &screen, const QString &name, const QString &route)
{
    if (screen.click(name) && RunningProgram::waitForRoute(route)) {
        QTest::qWait(300);
        std::printf("  after opening %s: %.1f MB (anonymous %.1f, files %.1f)\n", qPrintable(name),
                    residentMegabytes(), statusMegabytes("RssAnon:"), statusMegabytes("RssFile:"));
        return true;
    }
    state.SkipWithError(qPrintable(QStringLiteral("could not open ") + name));
    return false;
}

// Points the program's files (settings, the local database, caches) at `home`, as on a new machine, and
// away from the user's own.
inline void useHome(const QTemporaryDir &home)
{
    for (const char *name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
        qputenv(name, home.path().toUtf8());
}

// One run against the demo: a private home for the program's files and the demo backend serving the
// 2,000-dish menu.
struct DemoRun {
    QTemporaryDir home;
    FakeBackend backend{{.menuDishes = kDishes}};

    // Points the program at the home and starts the backend; false (the run skipped) when it did not start.
    bool start(benchmark::State &state)
    {
        state.SetLabel("budget 90 MB");
        useHome(home);
        if (backend.start())
            return true;
        state.SkipWithError("the demo backend did not start");
        return false;
    }
};

} // namespace ProgramMemory
