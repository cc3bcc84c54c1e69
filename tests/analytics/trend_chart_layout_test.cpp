// The revenue and order trend charts: the 14-day window, bar heights and their clamps, which bars carry a
// label and which are highlighted, the stacked status segments and the legends.

#include "chart_test_support.h"

#include "features/admin/analytics/view/charts/trend_chart_layout.h"

namespace
{

using namespace TrendChartLayout;

// Turns short lists of days into JSON series, runs them through revenueTrend() or orderTrend() and
// checks the resulting Chart: columns, header text and legend. The helpers revenue() and orders()
// do the parsing, so a test states only its figures and, where it needs them, the legend records.
// Both charts share the geometry checked here, with 160 pixels for the largest day, at least 4 for
// any day and at most 14 days. They differ in the header, a total for revenue and a peak for
// orders, and in the status segments that only orders stack.
Json revenueDays(std::initializer_list<double> amounts, int firstDay = 1)
{
    Json series = Json::array();
    int day = firstDay;
    for (double amount : amounts)
        series.push_back(
            {{"date", {{"year", 2026}, {"month", 3}, {"day", day++}}}, {"totalRevenue", amount}});
    return series;
}

// Builds one record for a day and status. An empty year or a null status leaves the key out
// instead of writing a null value, which is how the tests produce incomplete dates and orders
// without a status.
Json orderPoint(std::optional<int> year, int month, int day, const char *status, int count)
{
    Json date = {{"month", month}, {"day", day}};
    if (year)
        date["year"] = *year;
    Json id = {{"date", date}};
    if (status)
        id["status"] = status;
    return {{"_id", id}, {"count", count}};
}

// The methods feed only the legend; without them it stays empty, while the columns come from the
// series alone.
Chart revenue(const Json &series, const Json &methods = Json::array())
{
    return revenueTrend(recordsOf<revenue_analytics::TimeSeries>(series),
                        recordsOf<revenue_analytics::PaymentMethodRevenue>(methods));
}

Chart orders(const Json &series, const Json &statuses = Json::array())
{
    return orderTrend(recordsOf<order_analytics::OrderTimeSeries>(series),
                      recordsOf<order_analytics::StatusDistribution>(statuses));
}

class TrendChartLayoutTest : public ChartTest
{
};

TEST_F(TrendChartLayoutTest, RevenueBarsScaleLabelAndHighlightAgainstTheLargestDay)
{
    // The three lists run parallel to the columns, one entry per day in the order of the series.
    struct Case {
        const char *name;
        Json series;
        QList<double> heights;
        QStringList labels;
        QList<bool> highlighted;
        QString total;
    };
    // Heights are amount / largest * 160, raised to 4 where they fall below it: 150 of 1000 gives
    // 24, and 10 of 800 would give 2 and becomes 4. A label needs more than 32 pixels, so 200 of
    // 1000, exactly 32, has none. The highlight goes to every day equal to the largest amount,
    // unless that amount is 0.
    const Case cases[] = {
        {"scaled, small bar unlabelled",
         revenueDays({1000, 150, 500}),
         {160, 24, 80},
         {"₹1K", "", "₹500"},
         {true, false, false},
         "₹1.65K"},
        {"all zero: 4-pixel bars, nothing marked",
         revenueDays({0, 0}),
         {4, 4},
         {"", ""},
         {false, false},
         "₹0"},
        {"equal maxima both highlighted",
         revenueDays({800, 800, 10}),
         {160, 160, 4},
         {"₹800", "₹800", ""},
         {true, true, false},
         "₹1.61K"},
        {"exactly 32 pixels carries no label",
         revenueDays({1000, 200}),
         {160, 32},
         {"₹1K", ""},
         {true, false},
         "₹1.2K"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Chart chart = revenue(c.series);
        // An assertion that stops the test, because the loop below indexes the columns by the
        // expected size.
        ASSERT_EQ(chart.columns.size(), c.heights.size());
        for (qsizetype i = 0; i < c.heights.size(); ++i) {
            EXPECT_DOUBLE_EQ(chart.columns[i].height, c.heights[i]) << i;
            EXPECT_EQ(chart.columns[i].valueLabel, c.labels[i]) << i;
            EXPECT_EQ(chart.columns[i].highlighted, c.highlighted[i]) << i;
            // The day text follows the highlight, so a wrong flag shows up here as well.
            EXPECT_EQ(chart.columns[i].dayColour,
                      QColor::fromRgba(c.highlighted[i] ? 0xFF6366F1 : 0xFF9CA3AF));
        }
        EXPECT_EQ(chart.headerText, c.total);
    }
}

TEST_F(TrendChartLayoutTest, RevenueKeepsTheLast14DaysAndTheirTotalOnly)
{
    Json series = Json::array();
    for (int day = 1; day <= 20; ++day)
        series.push_back(
            {{"date", {{"year", 2026}, {"month", 3}, {"day", day}}}, {"totalRevenue", day * 100.0}});
    const Chart chart = revenue(series);
    ASSERT_EQ(chart.columns.size(), 14);
    EXPECT_EQ(chart.columns.first().dayLabel, QStringLiteral("7"));
    EXPECT_EQ(chart.columns.last().dayLabel, QStringLiteral("20"));
    EXPECT_EQ(chart.subtitle, QStringLiteral("Last 14 days"));
    // The sum is 100 * (7 + … + 20) = 100 * 189 = 18900. All 20 days would give 21000, so the
    // total must be taken after the window is cut.
    EXPECT_EQ(chart.headerText, QStringLiteral("₹18.9K")); // 700 + … + 2000
}

TEST_F(TrendChartLayoutTest, PaymentMethodLegendReadsTheMethodTable)
{
    // The three records stand for a known method, an unknown one, and one without an id. The last
    // two share the fallback colour, and the missing id leaves the label empty while its amount is
    // still listed.
    const Chart chart = revenue(revenueDays({100}), Json::array({{{"_id", "UPI"}, {"totalRevenue", 1500}},
                                                                 {{"_id", "wallet"}, {"totalRevenue", 20}},
                                                                 {{"totalRevenue", 5}}}));
    struct Expected {
        const char *label;
        const char *amount;
        QRgb colour;
    };
    const Expected expected[] = {
        {"UPI", "₹1.5K", 0xFF3B82F6}, {"WALLET", "₹20", 0xFF9E9E9E}, {"", "₹5", 0xFF9E9E9E}};
    ASSERT_EQ(chart.legend.size(), 3);
    for (int i = 0; i < 3; ++i) {
        // The expected texts hold the rupee sign, which Latin-1 lacks, so they are decoded as
        // UTF-8.
        EXPECT_EQ(chart.legend[i].label, QString::fromUtf8(expected[i].label));
        EXPECT_EQ(chart.legend[i].amount, QString::fromUtf8(expected[i].amount));
        EXPECT_EQ(chart.legend[i].colour.rgba(), expected[i].colour);
    }
    EXPECT_TRUE(revenue(revenueDays({100})).legend.isEmpty());
}

TEST_F(TrendChartLayoutTest, OrderDaysStackThePlottedStatusesInCalendarOrder)
{
    // The records arrive newest first and cross a year, so sorting by month and day alone would
    // put 1 January before 30 December. For the same day and status the later record replaces the
    // earlier one and is not added to it: preparing counts 3, not 5 or 8.
    const Chart chart = orders(Json::array({
        orderPoint(2027, 1, 1, "pending", 2),     // after the year change
        orderPoint(2026, 12, 31, "delivered", 1), //
        orderPoint(2026, 12, 31, "preparing", 5), // replaced by the later entry
        orderPoint(2026, 12, 31, "preparing", 3), //
        orderPoint(2026, 12, 30, "cancelled", 9), // stored, not plotted
        orderPoint(2026, 12, 30, nullptr, 4),     // "Unknown": not plotted
    }));
    ASSERT_EQ(chart.columns.size(), 3);
    const QStringList days = {chart.columns[0].dayLabel, chart.columns[1].dayLabel,
                              chart.columns[2].dayLabel};
    EXPECT_EQ(days, QStringList({"30", "31", "1"}));
    // 31 December has 3 preparing and 1 delivered. The 9 cancelled and 4 unknown orders of the day
    // before are larger but do not count towards the peak.
    EXPECT_EQ(chart.headerText, QStringLiteral("Peak: 4"));

    // The day keeps its column although none of its orders are plotted; it falls to the minimum
    // height with no segments.
    const PlotColumn &empty = chart.columns[0];
    EXPECT_DOUBLE_EQ(empty.height, 4);
    EXPECT_TRUE(empty.valueLabel.isEmpty());
    EXPECT_TRUE(empty.segments.isEmpty());

    const PlotColumn &peak = chart.columns[1];
    EXPECT_DOUBLE_EQ(peak.height, 160);
    EXPECT_TRUE(peak.highlighted);
    EXPECT_EQ(peak.valueLabel, QStringLiteral("4"));
    EXPECT_EQ(peak.valueColour.rgba(), 0xFF059669);
    // Segments follow a fixed status order, not the order of the records: delivered came first in
    // the input but stands second here.
    const QList<PlotSegment> stacked{{3, QColor::fromRgba(0xFF3B82F6)}, {1, QColor::fromRgba(0xFF6366F1)}};
    EXPECT_EQ(peak.segments, stacked);
    // The column height is split by count, so 3 and 1 of 4 orders take 120 and 40 of the 160
    // pixels.
    EXPECT_EQ(PlotGeometry::segmentHeights(peak.segments, peak.height), QList<double>({120, 40}));

    // 2 orders against the peak of 4 give half of 160.
    EXPECT_DOUBLE_EQ(chart.columns[2].height, 80);
    EXPECT_FALSE(chart.columns[2].highlighted);
}

TEST_F(TrendChartLayoutTest, OrderDaysWithoutPlottedOrdersShowNoPeak)
{
    // The third record has neither date nor status and gets no column, which leaves two. The
    // statuses of the other two are not plotted, so every day totals 0 and there is no peak to
    // name.
    const Chart chart = orders(Json::array(
        {orderPoint(2026, 3, 9, "ready", 3), orderPoint(2026, 3, 10, "cancelled", 1), Json{{"count", 7}}}));
    ASSERT_EQ(chart.columns.size(), 2);
    EXPECT_TRUE(chart.headerText.isEmpty());
    for (const PlotColumn &column : chart.columns) {
        EXPECT_DOUBLE_EQ(column.height, 4);
        EXPECT_FALSE(column.highlighted);
        EXPECT_TRUE(column.valueLabel.isEmpty());
    }
}

TEST_F(TrendChartLayoutTest, OrderWindowKeepsTheLast14DaysAndDatesMissingAFieldSortFirst)
{
    Json series = Json::array();
    for (int day = 20; day >= 1; --day)
        series.push_back(orderPoint(2026, 3, day, "completed", day));
    // A date without a year sorts before all complete ones. With 21 days in the series it is among
    // the first 7 that the window drops; sorted by month and day it would have come last and shown
    // "25".
    series.push_back(orderPoint(std::nullopt, 3, 25, "completed", 1));
    const Chart chart = orders(series);
    ASSERT_EQ(chart.columns.size(), 14);
    EXPECT_EQ(chart.columns.first().dayLabel, QStringLiteral("7"));
    EXPECT_EQ(chart.columns.last().dayLabel, QStringLiteral("20"));
    EXPECT_EQ(chart.headerText, QStringLiteral("Peak: 20"));
}

TEST_F(TrendChartLayoutTest, StatusLegendTakesTheFirstFiveNamedStatuses)
{
    // The record with an empty id is skipped without using up one of the five places, so the list
    // runs on to "cancelled" and only "ready" is left out. The pending order in the series adds no
    // entry, since the legend reads the status records alone.
    const Chart chart = orders(Json::array({orderPoint(2026, 3, 1, "pending", 1)}),
                               Json::array({{{"_id", ""}},
                                            {{"_id", "out_for_delivery"}},
                                            {{"_id", "preparing"}},
                                            {{"_id", "completed"}},
                                            {{"_id", "DELIVERED"}},
                                            {{"_id", "cancelled"}},
                                            {{"_id", "ready"}}}));
    QStringList labels;
    QList<QRgb> colours;
    for (const auto &entry : chart.legend) {
        labels << entry.label;
        colours << entry.colour.rgba();
    }
    // Known statuses get short names, others have their underscores replaced and words
    // capitalised. "DELIVERED" keeps its spelling as a label, yet its colour is found regardless
    // of case.
    EXPECT_EQ(labels, QStringList({"Out For Delivery", "Prep", "Done", "DELIVERED", "Cancelled"}));
    EXPECT_EQ(colours, QList<QRgb>({0xFF9E9E9E, 0xFF3B82F6, 0xFF059669, 0xFF6366F1, 0xFFEF4444}));
    EXPECT_EQ(statusLabel(QString()), QString());
}

} // namespace
