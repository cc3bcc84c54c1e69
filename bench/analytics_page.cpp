// The analytics page for a month of figures (30 days of revenue and orders by status, 24 hours, 7 weekdays,
// 8 dishes, 6 categories, 4 payment methods), offscreen: one frame re-lays out and paints the whole page
// body after a resize, or after another month's figures arrive (a new range); building the page anew from
// the controller's records is measured apart (budget: 16 ms per frame).

#include <benchmark/benchmark.h>

#include "features/admin/analytics/controller/analytics_controller.h"
#include "features/admin/analytics/view/analytics_widget.h"
#include "platform/get.h"
#include "support/widget_test_support.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollArea>
#include <QTemporaryDir>

namespace
{

// `month` shifts every figure, so that another month's figures differ from the first's.
Json monthOfFigures(const char *what, int month = 0)
{
    const std::string kind = what;
    const char *statuses[] = {"completed", "delivered", "pending", "preparing", "cancelled"};
    const char *methods[] = {"cash", "upi", "card", "online"};
    Json data = Json::object();
    if (kind == "dashboard") {
        data["period"] = {{"start", "2026-03-01T00:00:00.000Z"}, {"end", "2026-03-30T23:59:59.999Z"}};
        data["summary"] = {
            {"totalRevenue", 482000.5 + month * 1000},
            {"totalOrders", 1204},
            {"avgOrderValue", 400.3},
            {"revenueBreakdown",
             {{"subTotal", 440000}, {"taxes", 22000}, {"serviceCharge", 20000}, {"discount", 3000}}}};
        data["comparison"] = {{"revenueChange", 12.4}, {"ordersChange", -3.1}};
        for (const char *s : statuses)
            data["statusDistribution"].push_back({{"_id", s}, {"count", 120}});
        for (const char *s : {"paid", "pending", "failed"})
            data["paymentStatus"].push_back({{"_id", s}, {"count", 300}});
        data["topItems"].push_back({{"itemName", "Paneer Tikka"}, {"totalRevenue", 52000}});
    } else if (kind == "revenue") {
        for (int day = 1; day <= 30; ++day)
            data["timeSeries"].push_back({{"date", {{"year", 2026}, {"month", 3}, {"day", day}}},
                                          {"totalRevenue", 9000 + (day + month) * 331 % 7000}});
        for (const char *m : methods)
            data["paymentMethodRevenue"].push_back({{"_id", m}, {"totalRevenue", 120000}});
    } else if (kind == "orders") {
        for (int day = 1; day <= 30; ++day)
            for (const char *s : statuses)
                data["timeSeries"].push_back(
                    {{"_id", {{"date", {{"year", 2026}, {"month", 3}, {"day", day}}}, {"status", s}}},
                     {"count", 3 + (day + month) * 7 % 11}});
        for (const char *s : statuses)
            data["statusDistribution"].push_back({{"_id", s}, {"count", 240}});
    } else if (kind == "menu") {
        for (int i = 0; i < 8; ++i)
            data["topItems"].push_back({{"itemName", "Dish " + std::to_string(i)},
                                        {"totalQuantity", 90 - i + month},
                                        {"totalRevenue", 30000 - i * 2000}});
        for (int i = 0; i < 6; ++i)
            data["categoryPerformance"].push_back({{"categoryName", "Category " + std::to_string(i)},
                                                   {"totalQuantity", 300},
                                                   {"totalRevenue", 80000 - i * 9000}});
    } else if (kind == "payments") {
        for (const char *m : methods)
            data["paymentMethodStats"].push_back(
                {{"method", m}, {"count", 300}, {"totalAmount", 120000}, {"avgTransactionValue", 400}});
        data["metrics"] = {{"paymentCompletionRate", 91.5},
                           {"pendingPayments", {{"count", 4}, {"totalAmount", 1600}}}};
    } else {
        for (int hour = 0; hour < 24; ++hour)
            data["hourlyData"].push_back({{"hour", hour}, {"orderCount", (hour + month) * 13 % 60}});
        for (const char *d : {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"})
            data["dayOfWeekData"].push_back({{"dayName", d}, {"orderCount", 170}, {"totalRevenue", 68000}});
        data["insights"] = {{"peakHour", {{"hour", 20}, {"orderCount", 59}}}};
    }
    return Json{{"success", true}, {"data", data}};
}

// A registered analytics controller holding the month, its own start-up loads finished (offline, on an
// empty local database in a temporary home).
class MonthOnScreen
{
public:
    MonthOnScreen()
    {
        qputenv("HOME", _home.path().toUtf8());
        qputenv("XDG_DATA_HOME", _home.path().toUtf8());
        WidgetTest::putSyncController();
        auto *analytics = Get::put(new AnalyticsController, true);
        QElapsedTimer waited;
        waited.start();
        while ((analytics->isDashboardLoading() || analytics->isMenuLoading() ||
                analytics->isRevenueLoading() || analytics->isOrderLoading() ||
                analytics->isPaymentLoading() || analytics->isHourlyLoading()) &&
               waited.elapsed() < 5000)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        _analytics = analytics;
        showMonth(0);
        WidgetTest::windowOfWidth(1280, 900);
    }
    ~MonthOnScreen() { Get::reset(); }

    // The figures of another month arrive, every dataset at once, as after a new range is chosen.
    void showMonth(int month)
    {
        _analytics->bindableDashboardData().setValue(
            AnalyticsDashboardResponse::fromJson(monthOfFigures("dashboard", month)));
        _analytics->bindableRevenueAnalytics().setValue(
            RevenueAnalytics::fromJson(monthOfFigures("revenue", month)));
        _analytics->bindableOrderAnalytics().setValue(
            OrderAnalytics::fromJson(monthOfFigures("orders", month)));
        _analytics->bindableMenuPerformance().setValue(MenuAnalysis::fromJson(monthOfFigures("menu", month)));
        _analytics->bindablePaymentStats().setValue(
            PaymentStats::fromJson(monthOfFigures("payments", month)));
        _analytics->bindableHourlyTrends().setValue(HourlyTrends::fromJson(monthOfFigures("hourly", month)));
    }

private:
    QTemporaryDir _home;
    AnalyticsController *_analytics = nullptr;
};

// The page's whole scrolling body, laid out at `width` and painted.
void paintBody(AnalyticsWidget &page, int width)
{
    page.resize(width, 900);
    QWidget *body = page.findChild<QScrollArea *>(QStringLiteral("analyticsScroll"))->widget();
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    benchmark::DoNotOptimize(body->grab());
}

// The event loop's turn between two frames, left out of the measured time: what the frame posted (update and
// polish requests, deferred deletions) is handled, as the program's loop does after every frame, so the
// queue of posted events does not grow from frame to frame.
void betweenFrames(benchmark::State &state)
{
    state.PauseTiming();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.ResumeTiming();
}

void layOutAndPaintAnalyticsPage(benchmark::State &state)
{
    state.SetLabel("budget 16 ms (one frame)");
    MonthOnScreen month;
    AnalyticsWidget page;
    page.show();
    int width = 1280;
    for (auto _ : state) {
        width = width == 1280 ? 1279 : 1280; // a new width: every row lays out again
        paintBody(page, width);
        betweenFrames(state);
    }
}
BENCHMARK(layOutAndPaintAnalyticsPage)->Unit(benchmark::kMillisecond);

void buildAndPaintAnalyticsPage(benchmark::State &state)
{
    state.SetLabel("budget 16 ms (one frame)");
    MonthOnScreen month;
    for (auto _ : state) {
        {
            AnalyticsWidget page;
            page.show();
            paintBody(page, 1280);
        }
        betweenFrames(state);
    }
}
BENCHMARK(buildAndPaintAnalyticsPage)->Unit(benchmark::kMillisecond);

// A new range on the open page: the six datasets of another month arrive together, the cards that show
// them follow, and the page is painted.
void newRangeAndPaintAnalyticsPage(benchmark::State &state)
{
    state.SetLabel("budget 16 ms (one frame)");
    MonthOnScreen month;
    AnalyticsWidget page;
    page.show();
    paintBody(page, 1280);
    int shown = 0;
    for (auto _ : state) {
        shown = shown == 0 ? 1 : 0;
        month.showMonth(shown);
        paintBody(page, 1280);
        betweenFrames(state);
    }
}
BENCHMARK(newRangeAndPaintAnalyticsPage)->Unit(benchmark::kMillisecond);

} // namespace
