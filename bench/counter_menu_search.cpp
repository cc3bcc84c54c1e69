// One search keystroke on the counter menu of a 2,000-dish restaurant, offscreen at desktop width: the
// controller filters the menu and the menu area shows the cards of the dishes left, laid out (budget:
// 16 ms per keystroke). The keystrokes type "pan", erase it again and start over.

#include "features/admin/manual_bill/controller/manual_bill_controller.h"
#include "features/admin/manual_bill/view/manual_menu_area.h"
#include "platform/dev_log.h"
#include "platform/get.h"
#include "platform/in_memory_credential_store.h"
#include "services/local_db_service/local_database_service.h"
#include "services/storage_service/key_value_container.h"
#include "support/run_to_end.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace
{

constexpr int kDishes = 2000;

Json twoThousandDishes()
{
    const char *words[] = {"paneer",    "chicken", "dal",   "masala", "tikka", "butter",  "naan",  "rice",
                           "pani puri", "kulfi",   "lassi", "dosa",   "idli",  "biryani", "korma", "pakora"};
    Json items = Json::array();
    for (int i = 0; i < kDishes; ++i) {
        const std::string name =
            std::string(words[i % 16]) + ' ' + words[(i / 16) % 16] + ' ' + std::to_string(i);
        items.push_back({{"_id", "dish-" + std::to_string(i)},
                         {"name", name},
                         {"categoryId", {{"_id", "c" + std::to_string(i % 12)}, {"name", "Category"}}},
                         {"variants", Json::array({{{"label", "half"}, {"price", 120}},
                                                   {{"label", "full"}, {"price", 220}}})},
                         {"foodType", i % 2 ? "veg" : "non_veg"},
                         {"isAvailable", true}});
    }
    return {{"menuItems", items}, {"page", 1}, {"totalPages", 1}};
}

void BM_CounterMenuSearchKeystroke(benchmark::State &state)
{
    QTemporaryDir dir;
    DevLog::setSink([](const QString &) {});
    Get::put(new KeyValueContainer(dir.path() + QStringLiteral("/settings.json")), true);
    Get::put<CredentialStore>(new InMemoryCredentialStore, true);
    auto *db = Get::put(new LocalDatabaseService(dir.path() + QStringLiteral("/tunzo_local.db")), true);
    runToEnd(db->saveCompleteMenu(twoThousandDishes()));
    auto *bill = Get::put(new ManualBillController, true);
    runToEnd(bill->reloadMenuFromCache());

    QWidget window;
    window.resize(1280, 800);
    auto *area = new ManualMenuArea(bill->bill(), false, &window);
    area->setGeometry(window.rect());
    window.show();
    QApplication::processEvents();

    const QStringList typed{QStringLiteral("p"),  QStringLiteral("pa"), QStringLiteral("pan"),
                            QStringLiteral("pa"), QStringLiteral("p"),  QString()};
    qsizetype next = 0;
    for (auto _ : state) {
        const QString text = typed.at(next);
        next = (next + 1) % typed.size();
        bill->searchController.setText(text);
        bill->onSearchChanged(text);
        QApplication::processEvents();
        benchmark::DoNotOptimize(bill->filteredMenuList().size());
    }
    state.counters["budget_ms"] = 16;
    delete area;
    Get::reset();
    DevLog::setSink(nullptr);
}
BENCHMARK(BM_CounterMenuSearchKeystroke)->Unit(benchmark::kMillisecond);

} // namespace
