// The charts' motion: a card built anew for changed figures moves its bars (heights of the trend and
// hourly plots, widths of the weekday bars) from what the card it replaced showed; a first card shows its
// figures at once.

#include "analytics/chart_test_support.h"
#include "support/widget_test_support.h"

#include "features/admin/analytics/widgets/bar_plot.h"
#include "features/admin/analytics/widgets/chart_parts.h"
#include "features/admin/analytics/widgets/dataset_slot.h"
#include "features/admin/analytics/widgets/hourly_trends_widget.h"
#include "features/admin/analytics/widgets/trend_chart_cards.h"

namespace
{

// Builds chart cards inside a DatasetSlot, changes the figures behind them and compares the bars
// before, during and after the motion. The build callbacks read the test's local figures by
// reference, so assigning a new value and calling refresh() yields a card with other figures. The
// bars are read on the first card, again right after refresh(), when they must still look like the
// old card, and once more after finishAnimations(), when they must have reached their targets.
class ChartMotion : public ChartTest
{
protected:
    // A slot that always shows the card `build` makes.
    static DatasetSlot *slotOf(std::function<QWidget *()> build)
    {
        // Neither loading nor empty, which leaves the slot only the card to show. The caller owns
        // the slot, and whatever `build` captures by reference must outlive it; the tests
        // therefore declare their figures before the slot.
        return new DatasetSlot(
            {.loading = [] { return false; }, .empty = [] { return false; }, .card = build});
    }
};

QList<double> shownHeights(const QWidget *within)
{
    QList<double> heights;
    for (const BarPlot *plot : within->findChildren<BarPlot *>())
        for (int i = 0; i < plot->columns().size(); ++i)
            heights << plot->shownHeight(i);
    return heights;
}

QList<double> targetHeights(const QWidget *within)
{
    QList<double> heights;
    for (const BarPlot *plot : within->findChildren<BarPlot *>())
        for (const PlotColumn &column : plot->columns())
            heights << column.height;
    return heights;
}

// A row without a ShareBar adds nothing to the list, so a caller that needs one value per weekday
// checks the size first.
QList<double> weekdayFractions(const QWidget *within, bool shown)
{
    QList<double> fractions;
    for (const QWidget *row : within->findChildren<QWidget *>(QStringLiteral("weekdayRow")))
        if (const auto *bar = row->findChild<ShareBar *>())
            fractions << (shown ? bar->shownFraction() : bar->fraction());
    return fractions;
}

Json revenueDays(int first, int second)
{
    return Json::array({{{"date", {{"day", 1}}}, {"totalRevenue", first}},
                        {{"date", {{"day", 2}}}, {"totalRevenue", second}}});
}

TEST_F(ChartMotion, TrendBarsMoveFromTheHeightsTheReplacedCardShowed)
{
    Json days = revenueDays(1000, 500);
    std::unique_ptr<DatasetSlot> slot(
        slotOf([&] { return new RevenueTrendWidget(recordsOf<revenue_analytics::TimeSeries>(days), {}); }));
    const QList<double> before = shownHeights(slot.get());
    EXPECT_EQ(before, (QList<double>{160, 80})) << "a first card shows its heights at once";

    days = revenueDays(500, 1000);
    slot->refresh();
    // Read before the event loop runs again: the new card already aims at 80 and 160 but must
    // still show 160 and 80.
    EXPECT_EQ(shownHeights(slot.get()), before);
    WidgetTest::finishAnimations(slot.get());
    EXPECT_EQ(shownHeights(slot.get()), (QList<double>{80, 160}));
    EXPECT_EQ(shownHeights(slot.get()), targetHeights(slot.get()));
}

TEST_F(ChartMotion, HourlyBarsAndWeekdayWidthsMoveFromWhatWasShown)
{
    int busiest = 10;
    std::unique_ptr<DatasetSlot> slot(slotOf([&] {
        return new HourlyTrendsWidget(
            recordsOf<hourly_trends::HourlyDataPoint>(
                Json::array({{{"hour", 8}, {"orderCount", 5}}, {{"hour", 9}, {"orderCount", busiest}}})),
            recordsOf<hourly_trends::DayOfWeekData>(
                Json::array({{{"dayName", "Monday"}, {"orderCount", 5}},
                             {{"dayName", "Tuesday"}, {"orderCount", busiest}}})),
            std::nullopt);
    }));
    const QList<double> heights = shownHeights(slot.get());
    const QList<double> widths = weekdayFractions(slot.get(), true);
    ASSERT_EQ(widths.size(), 2);

    // The largest count moves from the second entry (5 against 10) to the first (5 against 2), so
    // both plots get new targets.
    busiest = 2;
    slot->refresh();
    EXPECT_EQ(shownHeights(slot.get()), heights);
    EXPECT_EQ(weekdayFractions(slot.get(), true), widths);
    WidgetTest::finishAnimations(slot.get());
    EXPECT_EQ(shownHeights(slot.get()), targetHeights(slot.get()));
    EXPECT_EQ(weekdayFractions(slot.get(), true), weekdayFractions(slot.get(), false));
    // Without this check the test would also pass if refresh() had rebuilt the card with the same
    // figures and nothing had to move.
    EXPECT_NE(weekdayFractions(slot.get(), false), widths) << "the figures did change";
}

} // namespace
