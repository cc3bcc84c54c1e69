// The key-figure, menu performance, distribution and breakdown cards: texts, change badges, ranks, shares,
// bar fractions and colours; and the small rules all charts share.

#include "chart_test_support.h"

#include "features/admin/analytics/view/charts/chart_scale.h"
#include "features/admin/analytics/view/charts/distribution_layout.h"
#include "features/admin/analytics/view/charts/kpi_cards_layout.h"
#include "features/admin/analytics/view/charts/legend_flow.h"
#include "features/admin/analytics/view/charts/menu_performance_layout.h"
#include "features/admin/analytics/view/charts/plot_column.h"
#include "gui/theme/app_theme_accents.h"

namespace
{

class CardsLayoutTest : public ChartTest
{
};

TEST_F(CardsLayoutTest, SharedScalesBlendsAndPlacements)
{
    EXPECT_DOUBLE_EQ(ChartScale::clamp01(std::nan("")), 0);
    EXPECT_DOUBLE_EQ(ChartScale::clamp01(1.4), 1);
    EXPECT_DOUBLE_EQ(ChartScale::scaled(50, 200, 160), 40);
    EXPECT_DOUBLE_EQ(ChartScale::scaled(5, 0, 160), 0);
    EXPECT_EQ(ChartScale::blend(QColor(0, 0, 0), QColor(255, 255, 255), 0.5), QColor(128, 128, 128));
    EXPECT_EQ(ChartScale::blend(QColor(0, 0, 0), QColor(255, 255, 255), 2), QColor(255, 255, 255));
    EXPECT_EQ(ChartScale::percentText(32.5), QStringLiteral("33%"));
    EXPECT_EQ(ChartScale::percentText(-0.2), QStringLiteral("0%"));

    EXPECT_EQ(PlotGeometry::columnBox(1, 4, 400, 2), QRectF(102, 0, 96, 0));
    EXPECT_EQ(PlotGeometry::barBox(QRectF(102, 0, 96, 0), 180, 40), QRectF(102, 140, 96, 40));

    const QList<QSizeF> chips(3, QSizeF(60, 20));
    EXPECT_EQ(LegendFlow::positions(chips, 140, 10, 8), QList<QPointF>({{0, 0}, {70, 0}, {0, 28}}));
    EXPECT_DOUBLE_EQ(LegendFlow::height(chips, 140, 10, 8), 48);
    EXPECT_EQ(LegendFlow::positions({QSizeF(300, 20)}, 140, 10, 8), QList<QPointF>({{0, 0}}));
}

KpiCardsLayout::Inputs inputs(const Json &dashboard)
{
    return KpiCardsLayout::inputsOf(analytics_dashboard_res::DashboardData::fromJson(dashboard),
                                    QDate(2026, 3, 13));
}

TEST_F(CardsLayoutTest, KpiCardsWriteTheirFiguresAndChanges)
{
    const auto cards = KpiCardsLayout::cards(inputs({
        {"period", {{"start", "2026-03-01T00:00:00.000Z"}, {"end", "2026-03-13T23:59:59.999Z"}}},
        {"summary", {{"totalRevenue", 1500000}, {"totalOrders", 42.9}, {"avgOrderValue", 349.5}}},
        {"comparison", {{"revenueChange", -8.66}, {"ordersChange", 0}}},
        {"topItems", Json::array({{{"itemName", "Paneer Butter Masala"}, {"totalRevenue", 12500}}})},
    }));
    ASSERT_EQ(cards.size(), 4);
    const QStringList values = {cards[0].value, cards[1].value, cards[2].value, cards[3].value};
    EXPECT_EQ(values, QStringList({"₹1.5M", "42", "₹350", "₹12.5K"}));
    EXPECT_EQ(cards[0].subtitle, QStringLiteral("This Month"));
    EXPECT_EQ(cards[3].subtitle, QStringLiteral("Paneer Butter Masa…"));
    EXPECT_DOUBLE_EQ(cards[0].change, -8.66);
    EXPECT_EQ(KpiCardsLayout::changeText(cards[0].change), QStringLiteral("8.7%"));
    EXPECT_EQ(KpiCardsLayout::badgeColour(cards[0].change).rgba(), 0xFFDC2626);
    EXPECT_EQ(cards[1].change, 0);
    EXPECT_EQ(cards[0].from.rgba(), 0xFF6366F1);
    EXPECT_EQ(cards[3].from.rgba(), 0xFFEC4899);

    EXPECT_EQ(KpiCardsLayout::changeText(-0.04), QStringLiteral("0.0%"));
    EXPECT_FALSE(KpiCardsLayout::rising(-0.04));
    EXPECT_EQ(KpiCardsLayout::badgeColour(0.5).rgba(), 0xFF059669);
    EXPECT_EQ(KpiCardsLayout::shortName(QStringLiteral("Eighteen chars abc")),
              QStringLiteral("Eighteen chars abc"));
}

TEST_F(CardsLayoutTest, KpiCardsWithoutADashboardShowZerosAndDefaults)
{
    const auto cards = KpiCardsLayout::cards(KpiCardsLayout::inputsOf(std::nullopt, QDate(2026, 3, 13)));
    const QStringList values = {cards[0].value, cards[1].value, cards[2].value, cards[3].value};
    EXPECT_EQ(values, QStringList({"₹0", "0", "₹0", "₹0"}));
    EXPECT_EQ(cards[3].subtitle, QStringLiteral("Not Available"));
    EXPECT_EQ(cards[0].subtitle, QStringLiteral("This Period"));
    const auto large = KpiCardsLayout::cards(inputs({{"summary", {{"avgOrderValue", 15670}}}}));
    EXPECT_EQ(large[2].value, QStringLiteral("₹15670"));
}

TEST_F(CardsLayoutTest, KpiCardBoxesFollowTheForm)
{
    const auto desktop = KpiCardsLayout::cardBoxes(true, 1048);
    EXPECT_EQ(desktop[0], QRectF(0, 0, 250, KpiCardsLayout::kDesktopHeight));
    EXPECT_EQ(desktop[3].left(), 798);
    const auto mobile = KpiCardsLayout::cardBoxes(false, 412);
    EXPECT_EQ(mobile[1], QRectF(212, 0, 200, KpiCardsLayout::kMobileCardHeight));
    EXPECT_EQ(mobile[2].topLeft(), QPointF(0, KpiCardsLayout::kMobileCardHeight + 12));
}

TEST_F(CardsLayoutTest, TopItemsRankTheFirstFiveAsReceived)
{
    Json items = Json::array();
    const double revenues[] = {400, 800, 200, 0, 100, 5000, 1, 2};
    for (double revenue : revenues)
        items.push_back({{"itemName", "Dish"}, {"totalQuantity", 3}, {"totalRevenue", revenue}});
    const auto rows = MenuPerformanceLayout::topItems(recordsOf<menu_analysis::TopItem>(items));
    ASSERT_EQ(rows.size(), 5);
    QStringList badges;
    QList<QColor> medals;
    QList<double> fractions;
    for (const auto &row : rows) {
        badges << row.badge;
        medals << row.medal;
        fractions << row.fraction;
    }
    EXPECT_EQ(badges, QStringList({"#1", "#2", "#3", "#4", "#5"}));
    EXPECT_EQ(medals, QList<QColor>({AppTheme::medalGold, AppTheme::medalSilver, AppTheme::medalBronze,
                                     QColor(), QColor()}));
    EXPECT_EQ(fractions, QList<double>({0.5, 1, 0.25, 0, 0.125}));
    EXPECT_EQ(rows[0].barFrom.rgba(), 0xFFF59E0B);
    EXPECT_EQ(rows[1].barFrom.rgba(), 0xFF059669);
    EXPECT_EQ(rows[0].quantity, QStringLiteral("3x"));

    const auto idle = MenuPerformanceLayout::topItems(
        recordsOf<menu_analysis::TopItem>(Json::array({{{"totalRevenue", 0}}, Json::object()})));
    EXPECT_DOUBLE_EQ(idle[0].fraction, 0);
    EXPECT_EQ(idle[1].amount, QStringLiteral("₹0"));
    EXPECT_EQ(idle[1].name, QStringLiteral("Unknown"));
}

TEST_F(CardsLayoutTest, CategoriesSortShareAndCycleColours)
{
    struct Case {
        const char *name;
        Json entries;
        QStringList names;
        QStringList shares;
        QList<double> fractions;
        QString total;
    };
    const Case cases[] = {
        {"sorted, unnamed and missing revenue last",
         Json::array({{{"categoryName", "Drinks"}, {"totalRevenue", 100}},
                      {{"totalQuantity", 2}},
                      {{"categoryName", "Mains"}, {"totalRevenue", 300}}}),
         {"Mains", "Drinks", "Unknown"},
         {"75%", "25%", "0%"},
         {1, 1.0 / 3, 0},
         "₹400"},
        {"equal thirds",
         Json::array({{{"totalRevenue", 10}}, {{"totalRevenue", 10}}, {{"totalRevenue", 10}}}),
         {"Unknown", "Unknown", "Unknown"},
         {"33%", "33%", "33%"},
         {1, 1, 1},
         "₹30"},
        {"all zero", Json::array({{{"categoryName", "A"}, {"totalRevenue", 0}}}), {"A"}, {"0%"}, {0}, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto table =
            MenuPerformanceLayout::categories(recordsOf<menu_analysis::CategoryPerformance>(c.entries));
        QStringList names, shares;
        QList<double> fractions;
        for (const auto &row : table.rows) {
            names << row.name;
            shares << row.share;
            fractions << row.fraction;
        }
        EXPECT_EQ(names, c.names);
        EXPECT_EQ(shares, c.shares);
        EXPECT_EQ(fractions, c.fractions);
        EXPECT_EQ(table.total, c.total);
    }
    Json seven = Json::array();
    for (int i = 7; i >= 1; --i)
        seven.push_back({{"totalRevenue", i}, {"totalQuantity", i}});
    const auto table =
        MenuPerformanceLayout::categories(recordsOf<menu_analysis::CategoryPerformance>(seven));
    EXPECT_EQ(table.caption, QStringLiteral("7 categories"));
    EXPECT_EQ(table.rows[6].colour, table.rows[0].colour);
    EXPECT_EQ(table.rows[0].colour.rgba(), 0xFF6366F1);
    EXPECT_EQ(table.rows[5].colour.rgba(), 0xFF8B5CF6);
    EXPECT_EQ(table.rows[0].units, QStringLiteral("7 units sold"));
}

TEST_F(CardsLayoutTest, DistributionPercentagesAndTotal)
{
    using DistributionLayout::Bucket;
    struct Case {
        QList<int> values;
        QString total;
        QStringList percents;
        QList<double> fractions;
    };
    const Case cases[] = {
        {{3, 1, 0}, "Total: 4", {"75%", "25%", "0%"}, {0.75, 0.25, 0}},
        {{1, 1, 1}, "Total: 3", {"33%", "33%", "33%"}, {1.0 / 3, 1.0 / 3, 1.0 / 3}},
        {{0, 0}, "", {"0%", "0%"}, {0, 0}},
        {{}, "", {}, {}},
    };
    for (const Case &c : cases) {
        QList<Bucket> buckets;
        for (int value : c.values)
            buckets.append({QStringLiteral("x"), value, Qt::red});
        const auto shown = DistributionLayout::distribution(buckets);
        QStringList percents;
        QList<double> fractions;
        for (const auto &row : shown.rows) {
            percents << row.percent;
            fractions << row.fraction;
        }
        EXPECT_EQ(shown.totalPill, c.total);
        EXPECT_EQ(percents, c.percents);
        ASSERT_EQ(fractions.size(), c.fractions.size());
        for (qsizetype i = 0; i < fractions.size(); ++i)
            EXPECT_NEAR(fractions[i], c.fractions[i], 1e-9);
    }
    const auto statuses =
        DistributionLayout::paymentBuckets(recordsOf<analytics_dashboard_res::PaymentStatus>(
            Json::array({{{"_id", "paid"}, {"count", 4}}, Json::object()})));
    EXPECT_EQ(statuses[0].label, QStringLiteral("Paid"));
    EXPECT_EQ(statuses[0].colour.rgba(), 0xFF10B981);
    EXPECT_EQ(statuses[1].label, QStringLiteral("Not Available"));
    EXPECT_EQ(statuses[1].value, 0);
}

TEST_F(CardsLayoutTest, BreakdownRowsAndHeaderFigure)
{
    struct Case {
        Json breakdown;
        QString total;
        QStringList amounts;
    };
    const Case cases[] = {
        {{{"subTotal", 1000}, {"taxes", 50}, {"serviceCharge", 0}, {"discount", 100}},
         "₹1.05K",
         {"₹1K", "₹50", "₹0", "-₹100"}},
        {Json::object(), "", {"₹0", "₹0", "₹0", "-₹0"}},
    };
    for (const Case &c : cases) {
        const auto breakdown = analytics_dashboard_res::RevenueBreakdown::fromJson(c.breakdown);
        QStringList amounts, labels;
        for (const auto &item : DistributionLayout::breakdownItems(breakdown)) {
            amounts << item.amount;
            labels << item.label;
        }
        EXPECT_EQ(DistributionLayout::breakdownTotal(breakdown), c.total);
        EXPECT_EQ(amounts, c.amounts);
        EXPECT_EQ(labels, QStringList({"Subtotal", "Taxes", "Service", "Discount"}));
    }
}

} // namespace
