// The business-hours and payment charts: hour texts, the peak banner, bar heights and colours of the hourly
// plot, the weekday bars, the completion ring and the payment-method shares.

#include "chart_test_support.h"

#include "features/admin/analytics/view/charts/hourly_chart_layout.h"
#include "features/admin/analytics/view/charts/payment_stats_layout.h"

#include <cmath>

namespace
{

// Feeds small JSON records through the layout functions and checks the plain values they return,
// so no widget is built or painted. The hourly half covers hour texts, the peak banner, the
// columns and the weekday rows; the payment half covers the ring, the method rows and the pending
// strip. Both halves press on the same edges: missing fields, zero totals that must not be divided
// by, and values exactly at a threshold. The fixtures add nothing to ChartTest, whose SetUp loads
// the translation table the expected texts come from.
class HourlyChartLayoutTest : public ChartTest
{
};

std::optional<hourly_trends::HourlyInsights> insights(const Json &json)
{
    return hourly_trends::HourlyInsights::fromJson(json);
}

TEST_F(HourlyChartLayoutTest, HourTextsAndPeakBanner)
{
    const QList<std::pair<int, const char *>> hours = {
        {0, "12 AM"}, {11, "11 AM"}, {12, "12 PM"}, {13, "1 PM"}};
    for (const auto &[hour, text] : hours)
        EXPECT_EQ(HourlyChartLayout::formatHour(hour), QString::fromLatin1(text));

    // The hour is turned into the 12-hour text for the headline, 19 giving 7 PM, while the pill
    // repeats only the count.
    const auto banner =
        HourlyChartLayout::peakBanner(insights({{"peakHour", {{"hour", 19}, {"orderCount", 42}}}}));
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->headline, QStringLiteral("7 PM — 42 orders"));
    EXPECT_EQ(banner->pill, QStringLiteral("42 orders"));
    // Hour 0 stands for "no peak", so even 9 orders at midnight give no banner. peakHourOf()
    // returns the same 0 when there are no insights, which lets its result go straight into
    // hourColumns().
    EXPECT_FALSE(HourlyChartLayout::peakBanner(insights({{"peakHour", {{"hour", 0}, {"orderCount", 9}}}})));
    EXPECT_FALSE(HourlyChartLayout::peakBanner(std::nullopt));
    EXPECT_EQ(HourlyChartLayout::peakHourOf(std::nullopt), 0);
}

TEST_F(HourlyChartLayoutTest, HourColumnsScaleColourAndLabel)
{
    const auto points = recordsOf<hourly_trends::HourlyDataPoint>(Json::array({
        {{"hour", 8}, {"orderCount", 10}}, // the busiest: full indigo
        {{"hour", 9}, {"orderCount", 4}},  // 40 %: count shown
        {{"hour", 10}, {"orderCount", 3}}, // 30 %: no count
        {{"hour", 19}, {"orderCount", 2}}, // the peak hour of the insights
        {{"hour", 20}, {"orderCount", 0}}, // empty: 3 pixels, palest
    }));
    // One row for each point above, in the same order. With 10 as the largest count and 100 pixels
    // as the full height, a count of 4 gives 40 pixels. The peak hour differs from the busiest one
    // on purpose: at 20 % it would lose its count by height alone, but as the peak it keeps it,
    // inside a pill.
    struct Expected {
        double height;
        const char *count;
        bool pill;
        const char *hourLabel;
        QRgb colour;
    };
    const Expected expected[] = {{100, "10", false, "8h", 0xFF6366F1},
                                 {40, "4", false, "", 0xFFAEB3F9},
                                 {30, "", false, "", 0xFFBBC0FB},
                                 {20, "2", true, "", 0xFF4F46E5},
                                 {3, "", false, "20h", 0xFFE0E7FF}};
    // The peak hour is passed in and not derived from the counts, so hour 19 is marked although
    // hour 8 has more orders.
    const auto columns = HourlyChartLayout::hourColumns(points, 19);
    ASSERT_EQ(columns.size(), 5);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(columns[i].height, expected[i].height);
        EXPECT_EQ(columns[i].valueLabel, QString::fromLatin1(expected[i].count));
        EXPECT_EQ(columns[i].valueInPill, expected[i].pill);
        EXPECT_EQ(columns[i].dayLabel, QString::fromLatin1(expected[i].hourLabel));
        EXPECT_EQ(columns[i].fillTop.rgba(), expected[i].colour);
    }
    // No peak hour: nothing is treated as the peak; all counts 0: 3-pixel bars without counts.
    const auto quiet = HourlyChartLayout::hourColumns(recordsOf<hourly_trends::HourlyDataPoint>(Json::array(
                                                          {{{"hour", 0}, {"orderCount", 0}}, {{"hour", 1}}})),
                                                      0);
    // The first point has hour 0 and the peak argument is 0 too, yet it must not be highlighted.
    // The second point has no orderCount and counts as 0, so the largest count is 0 and the
    // minimum height of 3 applies.
    for (const PlotColumn &column : quiet) {
        EXPECT_FALSE(column.highlighted);
        EXPECT_DOUBLE_EQ(column.height, 3);
        EXPECT_TRUE(column.valueLabel.isEmpty());
    }
    EXPECT_EQ(quiet[0].dayLabel, QStringLiteral("0h"));
}

TEST_F(HourlyChartLayoutTest, WeekdayRowsShortenNamesAndMarkTheBusiestDays)
{
    // The records cover a full name, a three-letter name, a shorter one that must stay as it is,
    // and a missing one that gives an empty text. Monday and "Su" tie at 8 orders, and both are
    // marked as peak.
    const auto rows = HourlyChartLayout::weekdayRows(recordsOf<hourly_trends::DayOfWeekData>(Json::array({
        {{"dayName", "Monday"}, {"orderCount", 8}, {"totalRevenue", 2400}},
        {{"dayName", "Tue"}, {"orderCount", 2}},
        {{"dayName", "Su"}, {"orderCount", 8}},
        {{"orderCount", 0}},
    })));
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0].name, QStringLiteral("Mon"));
    EXPECT_EQ(rows[1].name, QStringLiteral("Tue"));
    EXPECT_EQ(rows[2].name, QStringLiteral("Su"));
    EXPECT_EQ(rows[3].name, QString());
    EXPECT_EQ(QList<bool>({rows[0].peak, rows[1].peak, rows[2].peak, rows[3].peak}),
              QList<bool>({true, false, true, false}));
    // 2 orders against the largest count of 8.
    EXPECT_DOUBLE_EQ(rows[1].ratio, 0.25);
    EXPECT_EQ(rows[0].amount, QStringLiteral("₹2.4K"));
    EXPECT_EQ(rows[0].textColour.rgba(), 0xFF059669);
    // A tolerance is used because QColor stores alpha as an integer, so 0.6 does not come back
    // exactly.
    EXPECT_NEAR(rows[0].fillFrom.alphaF(), 1.0, 0.01); // the peak opaque, the others faded
    EXPECT_NEAR(rows[1].fillFrom.alphaF(), 0.6, 0.01);

    const auto idle = HourlyChartLayout::weekdayRows(
        recordsOf<hourly_trends::DayOfWeekData>(Json::array({{{"dayName", "Wed"}, {"orderCount", 0}}})));
    // With a largest count of 0 the only day equals the maximum, but a day without orders is no
    // peak and its ratio is 0 instead of 0/0.
    EXPECT_FALSE(idle[0].peak);
    EXPECT_DOUBLE_EQ(idle[0].ratio, 0);
    EXPECT_EQ(idle[0].count, QStringLiteral("0"));
}

TEST_F(HourlyChartLayoutTest, CardsStandSideBySideOnlyAbove768)
{
    EXPECT_FALSE(HourlyChartLayout::sideBySide(768));
    EXPECT_TRUE(HourlyChartLayout::sideBySide(769));
}

class PaymentStatsLayoutTest : public ChartTest
{
};

TEST_F(PaymentStatsLayoutTest, RingColourSweepAndText)
{
    // An empty rate leaves paymentCompletionRate out of the JSON altogether, which must look the
    // same as a rate of 0.
    struct Case {
        std::optional<double> rate;
        QRgb colour;
        const char *text;
        double progress;
    };
    // The colour is chosen from the unrounded rate: 79.96 prints as 80.0% but still gets the
    // colour of rates below 80. Only the progress is clamped to 0..1; the text keeps 120.0% and
    // -5.0% as they came.
    const Case cases[] = {
        {80, 0xFF059669, "80.0%", 0.8},        {79.96, 0xFFF59E0B, "80.0%", 0.7996},
        {120, 0xFF059669, "120.0%", 1},        {-5, 0xFFF59E0B, "-5.0%", 0},
        {std::nullopt, 0xFFF59E0B, "0.0%", 0}, {87.5, 0xFF059669, "87.5%", 0.875},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        Json metrics = Json::object();
        if (c.rate)
            metrics["paymentCompletionRate"] = *c.rate;
        const auto ring =
            PaymentStatsLayout::completionRing(payment_stats::PaymentMetrics::fromJson(metrics));
        EXPECT_EQ(ring.colour.rgba(), c.colour);
        EXPECT_EQ(ring.rateText, QString::fromLatin1(c.text));
        EXPECT_NEAR(ring.progress, c.progress, 1e-9);
        // Qt measures arcs in sixteenths of a degree, so a full circle is 360 * 16 = 5760, and a
        // negative span runs clockwise. A progress of 0.8 gives -4608.
        EXPECT_EQ(PaymentStatsLayout::ringSpanAngle(ring.progress), -int(std::lround(c.progress * 5760)));
    }
    EXPECT_EQ(PaymentStatsLayout::completionRing(std::nullopt).rateText, QStringLiteral("0.0%"));
    // The circle is inset by 5 on each side of the 120 square.
    EXPECT_EQ(PaymentStatsLayout::ringCircle(QSizeF(120, 120)), QRectF(5, 5, 110, 110));
    // Qt counts angles from three o'clock, so 90 degrees starts the ring at the top.
    EXPECT_EQ(PaymentStatsLayout::ringStartAngle(), 90 * 16);
}

TEST_F(PaymentStatsLayoutTest, MethodRowsShareTheTotalAndPendingStripNeedsACount)
{
    const auto rows = PaymentStatsLayout::methodRows(recordsOf<payment_stats::PaymentMethodStat>(Json::array({
        {{"method", "cash"}, {"count", 12}, {"totalAmount", 3000}, {"avgTransactionValue", 250}},
        {{"method", "upi"}, {"count", 4}, {"totalAmount", 1000}},
        {{"count", 1}},
    })));
    ASSERT_EQ(rows.size(), 3);
    // Shares come from the amounts, not the counts: 3000 of 4000 is 0.75, while 12 of 17
    // transactions would be about 0.71. The third record has no amount and gets 0.
    EXPECT_DOUBLE_EQ(rows[0].share, 0.75);
    EXPECT_DOUBLE_EQ(rows[1].share, 0.25);
    EXPECT_DOUBLE_EQ(rows[2].share, 0);
    EXPECT_EQ(rows[0].amount, QStringLiteral("₹3K"));
    EXPECT_EQ(rows[0].average, QStringLiteral("avg ₹250"));
    EXPECT_EQ(rows[0].count, QStringLiteral("12 txn"));
    EXPECT_EQ(rows[0].colour.rgba(), 0xFF059669);
    EXPECT_EQ(rows[1].colour.rgba(), 0xFF3B82F6);
    EXPECT_EQ(rows[2].label, QStringLiteral("UNKNOWN"));
    EXPECT_EQ(rows[2].colour.rgba(), 0xFF9E9E9E);

    const auto zero = PaymentStatsLayout::methodRows(
        recordsOf<payment_stats::PaymentMethodStat>(Json::array({{{"method", "card"}, {"totalAmount", 0}}})));
    // The amounts add up to 0 here, and the share must be 0 rather than the result of 0/0.
    EXPECT_DOUBLE_EQ(zero[0].share, 0);
    EXPECT_EQ(PaymentStatsLayout::methodsCaption(1), QStringLiteral("1 payment methods"));

    const auto metrics = [](int count, double amount) {
        return payment_stats::PaymentMetrics::fromJson(
            Json{{"pendingPayments", {{"count", count}, {"totalAmount", amount}}}});
    };
    const auto strip = PaymentStatsLayout::pendingStrip(metrics(3, 1200));
    ASSERT_TRUE(strip);
    EXPECT_EQ(strip->count, QStringLiteral("3 pending payments"));
    EXPECT_EQ(strip->amount, QStringLiteral("₹1.2K"));
    // The count alone decides: an amount of 500 with no pending payment shows no strip.
    EXPECT_FALSE(PaymentStatsLayout::pendingStrip(metrics(0, 500)));
    EXPECT_FALSE(PaymentStatsLayout::pendingStrip(std::nullopt));
}

} // namespace
