// One search keystroke on the guest's menu search of a 2,000-dish restaurant whose menu the visit holds only
// in part (its whole-menu request brings 1,000 dishes), so each keystroke asks the demo backend: the longest
// time the window is held at once, from the key until the answer's first batch of cards is placed and laid
// out (budget: 16 ms per keystroke). The wait for the backend holds nothing: the window keeps turning
// meanwhile.

#include "core/models/request_model/users/user_menu_request.h"
#include "features/tunzo_user/controller/guest_menu.h"
#include "features/tunzo_user/controller/user_order_controller.h"
#include "features/tunzo_user/widgets/food_card_list.h"
#include "platform/dev_log.h"
#include "platform/get.h"
#include "services/network/api_service.h"
#include "services/network/http_client.h"
#include "support/fake_backend.h"
#include "support/guest_search_page.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>

namespace
{

constexpr int kDishes = 2000;
const QString kDemoRestaurant = QStringLiteral("665f00000000000000000001");

// The longest stretch between two turns of the window's event loop while it runs, in milliseconds: a timer
// that fires on every turn notes the time since the turn before.
class LongestStall
{
public:
    LongestStall()
    {
        _beat.setInterval(0);
        QObject::connect(&_beat, &QTimer::timeout, [this] {
            _longest = std::max(_longest, double(_sinceLastTurn.nsecsElapsed()) / 1e6);
            _sinceLastTurn.restart();
        });
    }
    void start()
    {
        _longest = 0;
        _sinceLastTurn.start();
        _beat.start();
    }
    double stop()
    {
        _beat.stop();
        return _longest;
    }

private:
    QTimer _beat;
    QElapsedTimer _sinceLastTurn;
    double _longest = 0;
};

void BM_GuestMenuServerSearchKeystroke(benchmark::State &state)
{
    DevLog::setSink([](const QString &) {});
    FakeBackend backend({.menuDishes = kDishes});
    if (!backend.start()) {
        state.SkipWithError("the demo backend did not start");
        return;
    }
    HttpClient client({.baseUrl = backend.baseUrl()});
    ApiService api(client);
    UserOrderController::Options options;
    options.api = &api;
    options.tablePayload = QStringLiteral("665f00000000000000000201");
    options.followApplicationState = false;
    options.loadWhenReady = false;
    options.showUnavailable = [](const QString &) {};
    auto *visit = Get::put(new UserOrderController(options), true);
    visit->qrResponse = QrInfoResponse::fromJson(
        Json::parse(R"({"table":{"_id":"t1","tableNumber":"1","restaurant":{"_id":")" +
                    kDemoRestaurant.toStdString() + R"(","name":"Demo Bistro"}}})"));
    // What the visit's whole-menu request brings.
    UserMenuRequest request;
    request.restaurantId = kDemoRestaurant;
    request.page = 1;
    request.limit = UserOrderController::wholeMenu;
    visit->menu().show(QCoro::waitFor(api.userGetMenu(request)));
    visit->isLoading = false;
    if (visit->isMenuComplete.value() || visit->menuList.value().isEmpty()) {
        state.SkipWithError("the visit was to hold the menu in part");
        return;
    }

    QWidget window;
    const auto [page, field] = GuestSearchPage::show(window, visit);
    const FoodCardList *cards = page->findChild<FoodCardList *>();
    const auto batchPlaced = [cards] {
        return cards->builtCount() >= std::min(cards->itemCount(), FoodCardList::batch);
    };
    const QList<Qt::Key> &keys = GuestSearchPage::keystrokes;
    qsizetype next = 0;
    double stalls = 0;
    double worst = 0;
    LongestStall stall;
    for (auto _ : state) {
        QElapsedTimer key;
        key.start();
        QTest::keyClick(field, keys.at(next));
        const double keyMs = double(key.nsecsElapsed()) / 1e6;
        next = (next + 1) % keys.size();
        // The answer is applied once the busy flag ends; its cards are placed and laid out on the turns
        // after.
        stall.start();
        QElapsedTimer waited;
        waited.start();
        while ((visit->isLoading.value() || !batchPlaced()) && waited.elapsed() < 10000)
            QApplication::processEvents();
        QApplication::processEvents();
        const double held = std::max(keyMs, stall.stop());
        stalls += held;
        worst = std::max(worst, held);
    }
    state.counters["held_ms"] = benchmark::Counter(stalls / double(state.iterations()));
    state.counters["worst_held_ms"] = benchmark::Counter(worst);
    state.SetLabel("budget 16 ms of held_ms");
    delete page;
    Get::reset();
    DevLog::setSink(nullptr);
}
BENCHMARK(BM_GuestMenuServerSearchKeystroke)->Iterations(30)->Unit(benchmark::kMillisecond);

} // namespace
