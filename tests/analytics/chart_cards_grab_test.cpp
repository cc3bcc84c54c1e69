// Each analytics card built from records, shown at a desktop and a mobile width and grabbed: the ink of its
// bars, rings and cards falls where the chart's geometry says, in the colour the chart decided.

#include "chart_test_support.h"

#include "features/admin/analytics/view/charts/payment_stats_layout.h"
#include "features/admin/analytics/widgets/bar_plot.h"
#include "features/admin/analytics/widgets/chart_parts.h"
#include "features/admin/analytics/widgets/completion_ring.h"
#include "features/admin/analytics/widgets/distribution_cards.h"
#include "features/admin/analytics/widgets/hourly_trends_widget.h"
#include "features/admin/analytics/widgets/menu_performance_cards.h"
#include "features/admin/analytics/widgets/metrics_cards_widget.h"
#include "features/admin/analytics/widgets/payment_stats_widget.h"
#include "features/admin/analytics/widgets/trend_chart_cards.h"
#include "gui/theme/app_theme_accents.h"
#include "support/widget_test_support.h"

#include <QLabel>
#include <memory>

namespace
{

using WidgetTest::named;

constexpr int kDesktop = 1280;
constexpr int kMobile = 600;

class ChartCardsGrab : public ChartTest, public testing::WithParamInterface<int>
{
protected:
    void TearDown() override
    {
        _shown.reset();
        Navigator::instance().reset();
    }

    // Shows the card alone in a window of the test's width and grabs that window.
    template <class W> W *show(W *card)
    {
        _shown.reset(card);
        WidgetTest::showIn(card, GetParam(), 1400);
        _image = Navigator::instance().root()->grab().toImage();
        return card;
    }

    // The colour painted at a point of `w`.
    QColor inkAt(const QWidget *w, QPointF at) const
    {
        const QPoint p = w->mapTo(Navigator::instance().root(), at.toPoint());
        return _image.pixelColor(p);
    }

    static bool near(const QColor &a, QRgb b, int tolerance = 28)
    {
        const QColor c = QColor::fromRgb(b);
        return std::abs(a.red() - c.red()) <= tolerance && std::abs(a.green() - c.green()) <= tolerance &&
               std::abs(a.blue() - c.blue()) <= tolerance;
    }

    std::unique_ptr<QWidget> _shown;
    QImage _image;
};

std::string colourText(const QColor &c)
{
    return c.name().toStdString();
}

TEST_P(ChartCardsGrab, KpiCardsPaintTheirAccentWhereTheFormPutsThem)
{
    KpiCardsLayout::Inputs inputs;
    inputs.totalRevenue = 1500;
    inputs.comparison = analytics_dashboard_res::Comparison::fromJson(Json{{"revenueChange", 4.5}});
    auto *cards = show(new MetricsCardsWidget(inputs));
    const bool desktop = GetParam() >= 1024;
    EXPECT_EQ(cards->isDesktop(), desktop);
    for (int i = 0; i < 4; ++i) {
        const QRectF box = cards->cardRect(i);
        const QRgb accent = cards->cards()[i].from.rgb();
        if (desktop) {
            // The gradient bar along the top starts in the accent; the body is white.
            EXPECT_TRUE(near(inkAt(cards, {box.left() + 24, box.top() + 2}), accent)) << i;
            EXPECT_TRUE(near(inkAt(cards, {box.center().x(), box.bottom() - 6}), 0xFFFFFFFF)) << i;
        } else {
            // The whole card is the gradient, starting in the accent at the top left.
            EXPECT_TRUE(near(inkAt(cards, {box.left() + 8, box.top() + 40}), accent, 40))
                << i << " " << colourText(inkAt(cards, {box.left() + 8, box.top() + 40}));
        }
    }
    // Two per row on a narrow window, one row of four on a wide one.
    EXPECT_EQ(cards->cardRect(2).top() > 0, !desktop);
}

TEST_P(ChartCardsGrab, RevenueBarsStandOnTheBaselineAtTheirHeights)
{
    auto *card = show(new RevenueTrendWidget(recordsOf<revenue_analytics::TimeSeries>(Json::array(
                                                 {{{"date", {{"day", 1}}}, {"totalRevenue", 1000}},
                                                  {{"date", {{"day", 2}}}, {"totalRevenue", 0}}})),
                                             recordsOf<revenue_analytics::PaymentMethodRevenue>(
                                                 Json::array({{{"_id", "cash"}, {"totalRevenue", 1000}}}))));
    BarPlot *plot = card->plot();
    const QRectF tall = plot->barRect(0);
    EXPECT_DOUBLE_EQ(tall.height(), 160);
    EXPECT_TRUE(near(inkAt(plot, tall.center()), 0xFF6E73F3, 40)) << colourText(inkAt(plot, tall.center()));
    EXPECT_TRUE(near(inkAt(plot, {tall.center().x(), tall.top() - 30}), 0xFFFFFFFF));
    // The empty day: a faint 4-pixel bar, white above it.
    const QRectF flat = plot->barRect(1);
    EXPECT_DOUBLE_EQ(flat.height(), 4);
    EXPECT_FALSE(near(inkAt(plot, flat.center()), 0xFFFFFFFF, 8));
    EXPECT_TRUE(near(inkAt(plot, {flat.center().x(), flat.top() - 20}), 0xFFFFFFFF));
    EXPECT_EQ(named<QLabel>(card, "revenueTotal")->text(), QStringLiteral("₹1K"));
    EXPECT_NE(card->findChild<QWidget *>("legend"), nullptr);
}

TEST_P(ChartCardsGrab, OrderBarsStackTheirStatusColours)
{
    const auto point = [](const char *status, int count) {
        return Json{{"_id", {{"date", {{"year", 2026}, {"month", 3}, {"day", 9}}}, {"status", status}}},
                    {"count", count}};
    };
    auto *card = show(new OrderTrendWidget(recordsOf<order_analytics::OrderTimeSeries>(
                                               Json::array({point("preparing", 3), point("delivered", 1)})),
                                           {}));
    const QRectF bar = card->plot()->barRect(0);
    EXPECT_TRUE(near(inkAt(card->plot(), {bar.center().x(), bar.top() + 60}), 0xFF3B82F6));
    EXPECT_TRUE(near(inkAt(card->plot(), {bar.center().x(), bar.bottom() - 20}), 0xFF6366F1));
    EXPECT_EQ(named<QLabel>(card, "orderPeak")->text(), QStringLiteral("Peak: 4"));
    EXPECT_EQ(card->findChild<QWidget *>("legend"), nullptr);
}

TEST_P(ChartCardsGrab, HourlyPeakColumnIsDeepIndigoAndTheCardsFollowTheWidth)
{
    auto *block = show(new HourlyTrendsWidget(
        recordsOf<hourly_trends::HourlyDataPoint>(
            Json::array({{{"hour", 18}, {"orderCount", 5}}, {{"hour", 19}, {"orderCount", 10}}})),
        recordsOf<hourly_trends::DayOfWeekData>(Json::array({{{"dayName", "Monday"}, {"orderCount", 3}}})),
        hourly_trends::HourlyInsights::fromJson(Json{{"peakHour", {{"hour", 19}, {"orderCount", 10}}}})));
    auto *plot = named<BarPlot>(block, "barPlot");
    EXPECT_TRUE(near(inkAt(plot, plot->barRect(1).center()), 0xFF4F46E5, 12));
    EXPECT_TRUE(near(inkAt(plot, plot->barRect(0).center()), 0xFFA2A7F8, 12))
        << colourText(inkAt(plot, plot->barRect(0).center()));
    EXPECT_EQ(named<QLabel>(block, "peakHeadline")->text(), QStringLiteral("7 PM — 10 orders"));
    const QWidget *hourly = named<QWidget>(block, "hourlyPatternCard");
    const QWidget *weekly = named<QWidget>(block, "dayOfWeekCard");
    EXPECT_EQ(block->isSideBySide(), GetParam() > 768);
    EXPECT_EQ(hourly->geometry().top() == weekly->geometry().top(), GetParam() > 768);
}

TEST_P(ChartCardsGrab, PaymentRingSweepsItsRateAndTheStripWarnsOfPending)
{
    auto *card = show(new PaymentStatsWidget(
        recordsOf<payment_stats::PaymentMethodStat>(Json::array(
            {{{"method", "cash"}, {"totalAmount", 3000}}, {{"method", "upi"}, {"totalAmount", 1000}}})),
        payment_stats::PaymentMetrics::fromJson(Json{
            {"paymentCompletionRate", 50}, {"pendingPayments", {{"count", 3}, {"totalAmount", 1200}}}})));
    auto *ring = named<CompletionRing>(card, "completionRing");
    // Half a circle from the top, clockwise: the right side is amber, the left side the grey track.
    EXPECT_TRUE(near(inkAt(ring, {115, 60}), 0xFFF59E0B));
    EXPECT_TRUE(near(inkAt(ring, {5, 60}), 0xFFF1F5F9, 12));
    EXPECT_EQ(named<QLabel>(card, "pendingText")->text().contains(QStringLiteral("3 pending payments")),
              true);
    EXPECT_EQ(card->isSideBySide(), GetParam() >= 1024);
    const QWidget *list = named<QWidget>(card, "paymentMethodRow");
    // Stacked, the ring ends above the first method row; side by side, it reaches past the row's top.
    EXPECT_EQ(ring->mapTo(card, QPoint(0, ring->height())).y() < list->mapTo(card, QPoint(0, 0)).y(),
              GetParam() < 1024);

    // The cash row's share bar is filled to three quarters in green.
    const auto bars = named<QWidget>(card, "paymentMethodRow")->findChildren<ShareBar *>();
    const ShareBar *share = bars.last();
    EXPECT_TRUE(near(inkAt(share, {share->width() * 0.7, 2}), 0xFF059669));
    EXPECT_TRUE(near(inkAt(share, {share->width() * 0.85, 2}), 0xFFF1F5F9, 12));
}

TEST_P(ChartCardsGrab, DistributionAndBreakdownCardsFillTheirBars)
{
    auto *card = show(new DistributionCardWidget(
        QStringLiteral("orderStatusCard"), QStringLiteral("Order Status"), AppIcon::receipt,
        {{QStringLiteral("Pending"), 3, QColor::fromRgba(0xFFF59E0B)},
         {QStringLiteral("Done"), 1, Qt::blue}}));
    const auto rows = card->findChildren<QWidget *>("distributionRow");
    ASSERT_EQ(rows.size(), 2);
    const ShareBar *bar = rows[0]->findChildren<ShareBar *>().last();
    EXPECT_TRUE(near(inkAt(bar, {bar->width() * 0.7, 4}), 0xFFF59E0B));
    EXPECT_TRUE(near(inkAt(bar, {bar->width() * 0.85, 4}), 0xFFF1F5F9, 12));
    EXPECT_EQ(named<QLabel>(card, "distributionTotal")->text(), QStringLiteral("Total: 4"));

    auto *breakdown = show(new RevenueBreakdownCardWidget(analytics_dashboard_res::RevenueBreakdown::fromJson(
        Json{{"subTotal", 1000}, {"taxes", 50}, {"discount", 100}})));
    QStringList amounts;
    for (const QLabel *amount : breakdown->findChildren<QLabel *>("breakdownAmount"))
        amounts << amount->text();
    EXPECT_EQ(amounts, QStringList({"₹1K", "₹50", "₹0", "-₹100"}));
    EXPECT_EQ(named<QLabel>(breakdown, "breakdownTotal")->text(), QStringLiteral("₹1.05K"));
}

// The distribution row gives its cards the tallest one's height: a shorter card keeps its header and rows
// at its top instead of spreading the spare height between them.
TEST_P(ChartCardsGrab, ATallerDistributionCardKeepsItsHeaderAndRowsAtTheTop)
{
    auto *card =
        show(new DistributionCardWidget(QStringLiteral("paymentStatusCard"), QStringLiteral("Payment Status"),
                                        AppIcon::receipt, {{QStringLiteral("Paid"), 3, Qt::green}}));
    const int titleTop = named<QLabel>(card, "cardTitle")->mapTo(card, QPoint(0, 0)).y();
    const int rowTop = card->findChild<QWidget *>("distributionRow")->mapTo(card, QPoint(0, 0)).y();
    card->resize(card->width(), card->height() + 300);
    QApplication::processEvents();
    EXPECT_EQ(named<QLabel>(card, "cardTitle")->mapTo(card, QPoint(0, 0)).y(), titleTop);
    EXPECT_EQ(card->findChild<QWidget *>("distributionRow")->mapTo(card, QPoint(0, 0)).y(), rowTop);
}

TEST_P(ChartCardsGrab, MenuCardsDrawBarsRelativeToTheBest)
{
    auto *items = show(new TopSellingItemsWidget(recordsOf<menu_analysis::TopItem>(Json::array(
        {{{"itemName", "Tea"}, {"totalRevenue", 400}}, {{"itemName", "Dosa"}, {"totalRevenue", 800}}}))));
    const auto rows = items->findChildren<QWidget *>("topItemRow");
    ASSERT_EQ(rows.size(), 2);
    const ShareBar *half = rows[0]->findChild<ShareBar *>();
    EXPECT_DOUBLE_EQ(half->fraction(), 0.5);
    EXPECT_TRUE(near(inkAt(half, {half->width() * 0.1, 2}), 0xFFF59E0B, 20));
    EXPECT_TRUE(near(inkAt(half, {half->width() * 0.8, 2}), 0xFFF1F5F9, 12));

    auto *categories = show(new CategoryPerformanceWidget(recordsOf<menu_analysis::CategoryPerformance>(
        Json::array({{{"categoryName", "Drinks"}, {"totalRevenue", 100}},
                     {{"categoryName", "Mains"}, {"totalRevenue", 300}}}))));
    QStringList shares;
    for (const QLabel *share : categories->findChildren<QLabel *>("categoryShare"))
        shares << share->text();
    EXPECT_EQ(shares, QStringList({"75%", "25%"}));
    EXPECT_EQ(named<QLabel>(categories, "categoryTotal")->text(), QStringLiteral("₹400"));
}

INSTANTIATE_TEST_SUITE_P(Widths, ChartCardsGrab, testing::Values(kDesktop, kMobile));

// A pill paints its own fill (its colours are the caller's), rounded to half its height however large the
// radius asked, and writes its text in its colour.
TEST(ChartPills, APillIsPaintedOnItsFillAsACapsule)
{
    std::unique_ptr<QLabel> pill(
        ChartParts::pill(QStringLiteral("Peak: 4"), 11, AppTheme::emerald, AppTheme::emeraldPale));
    pill->show();
    const QImage image = pill->grab().toImage();
    EXPECT_EQ(image.pixelColor(pill->width() / 2, 1), AppTheme::emeraldPale);
    EXPECT_NE(image.pixelColor(1, 1), AppTheme::emeraldPale) << "the corners are round";
    EXPECT_EQ(pill->palette().color(QPalette::WindowText), AppTheme::emerald);
    EXPECT_GE(pill->sizeHint().width(), pill->fontMetrics().horizontalAdvance(pill->text()) + 16);
}

} // namespace
