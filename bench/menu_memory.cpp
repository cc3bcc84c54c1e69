// Resident memory once a 2,000-dish menu is loaded as the first sync loads it: downloaded page by page into
// the local database, then read by the four screens that need every dish (menu, counter bill, invoices,
// loyalty), each holding what it read. Prints the resident size and the menu's share of it beside the
// program's budget (90 MB with every screen built, on an optimised build).

#include <benchmark/benchmark.h>

#include "support/resident_memory.h"
#include "support/run_to_end.h"

#include "app_services/menu_cache.h"
#include "platform/get.h"
#include "services/local_db_service/local_database_service.h"

#include <QTemporaryDir>
#include <cstdio>

namespace
{

constexpr int kDishes = 2000;

// A dish as the backend lists it: two variants, two pictures, a category and a description.
MenuItem dish(int i)
{
    MenuItem item;
    item.id = QStringLiteral("65f0a1b2c3d4e5f6a7b8%1").arg(i, 4, 10, QLatin1Char('0'));
    item.restaurantId = QStringLiteral("65f0a1b2c3d4e5f6a7b80000");
    item.name = QStringLiteral("Dish number %1").arg(i);
    item.description =
        QStringLiteral("Slow-cooked with whole spices, finished with cream and fresh herbs (%1)").arg(i);
    for (const char *size : {"Half", "Full"}) {
        MenuVariants variant;
        variant.label = QString::fromLatin1(size);
        variant.price = 120 + i % 300;
        item.variants.append(variant);
    }
    item.imageUrls = {QStringLiteral("https://img.example.com/menu/%1-a.jpg").arg(i),
                      QStringLiteral("https://img.example.com/menu/%1-b.jpg").arg(i)};
    item.isAvailable = true;
    item.preparationTime = 10 + i % 25;
    return item;
}

QCoro::Task<MenuResponse> pageOf(int page)
{
    MenuResponse response;
    const int first = (page - 1) * MenuCache::pageSize;
    for (int i = first; i < std::min(kDishes, first + MenuCache::pageSize); ++i)
        response.menuItems.append(dish(i));
    response.page = page;
    response.totalItems = kDishes;
    response.totalPages = (kDishes + MenuCache::pageSize - 1) / MenuCache::pageSize;
    co_return response;
}

void loadTwoThousandDishes(benchmark::State &state)
{
    QTemporaryDir home;
    Get::put(new LocalDatabaseService(home.filePath(QStringLiteral("tunzo_local.db"))), true);
    QList<MenuLoad> held;
    double before = 0;
    double after = 0;
    for (auto _ : state) {
        before = residentMegabytes();
        MenuCache cache({[](int page) { return pageOf(page); }, [] { return true; }, {}});
        runToEnd(cache.refreshCompleteMenu());
        for (int screen = 0; screen < 4; ++screen)
            runToEnd([&]() -> QCoro::Task<void> { held.append(co_await cache.load()); }());
        after = residentMegabytes();
    }
    benchmark::DoNotOptimize(held);
    state.counters["resident_MB"] = after;
    state.counters["menu_MB"] = after - before;
    state.SetLabel("budget: the whole program 90 MB");
    std::printf("resident after loading %d dishes: %.1f MB (the menu %.1f MB); budget: the whole program "
                "with every screen 90 MB\n",
                kDishes, after, after - before);
    Get::reset();
}
BENCHMARK(loadTwoThousandDishes)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
