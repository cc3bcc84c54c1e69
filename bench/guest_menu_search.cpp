// One search keystroke on the guest's menu search of a 2,000-dish restaurant, offscreen at desktop width:
// the visit filters the complete menu on the device and the search page shows the first cards of the
// dishes left, laid out (budget: 16 ms per keystroke).

#include "features/tunzo_user/controller/user_order_controller.h"
#include "platform/dev_log.h"
#include "platform/get.h"
#include "support/guest_search_page.h"

#include <QApplication>
#include <QTest>
#include <benchmark/benchmark.h>

namespace
{

constexpr int kDishes = 2000;

QList<MenuItem> twoThousandDishes()
{
    const char *words[] = {"paneer",    "chicken", "dal",   "masala", "tikka", "butter",  "naan",  "rice",
                           "pani puri", "kulfi",   "lassi", "dosa",   "idli",  "biryani", "korma", "pakora"};
    QList<MenuItem> dishes;
    for (int i = 0; i < kDishes; ++i) {
        MenuItem dish;
        dish.id = QStringLiteral("dish-%1").arg(i);
        dish.name = QStringLiteral("%1 %2 %3")
                        .arg(QLatin1String(words[i % 16]), QLatin1String(words[(i / 16) % 16]))
                        .arg(i);
        Category category;
        category.id = QStringLiteral("c%1").arg(i % 12);
        dish.categoryId = category;
        dish.foodType = i % 2 ? QStringLiteral("veg") : QStringLiteral("non_veg");
        dish.variants = {MenuVariants{QStringLiteral("half"), QString(), 120},
                         MenuVariants{QStringLiteral("full"), QString(), 220}};
        dish.isAvailable = true;
        dishes.append(dish);
    }
    return dishes;
}

void BM_GuestMenuSearchKeystroke(benchmark::State &state)
{
    DevLog::setSink([](const QString &) {});
    UserOrderController::Options options;
    options.tablePayload = QStringLiteral("bench-table");
    options.followApplicationState = false;
    options.loadWhenReady = false;
    options.showUnavailable = [](const QString &) {};
    auto *visit = Get::put(new UserOrderController(options), true);
    visit->menuList = twoThousandDishes();
    visit->filteredMenuList = visit->menuList.value();
    visit->isMenuComplete = true;
    visit->isLoading = false;

    QWidget window;
    const auto [page, field] = GuestSearchPage::show(window, visit);
    const QList<Qt::Key> &keys = GuestSearchPage::keystrokes;
    qsizetype next = 0;
    for (auto _ : state) {
        QTest::keyClick(field, keys.at(next));
        next = (next + 1) % keys.size();
        QApplication::processEvents();
        benchmark::DoNotOptimize(visit->filteredMenuList.value().size());
    }
    state.SetLabel("budget 16 ms");
    delete page;
    Get::reset();
    DevLog::setSink(nullptr);
}
BENCHMARK(BM_GuestMenuSearchKeystroke)->Unit(benchmark::kMillisecond);

} // namespace
