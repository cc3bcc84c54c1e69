// Dashboard totals and analytics answers: number kinds, dates, empty parts and the order they are
// written in.

#include <gtest/gtest.h>

#include "core/models/json_read.h"
#include "core/models/response_model/analytics/analytics_dashboard_res.h"
#include "core/models/response_model/analytics/hourly_trends.h"
#include "core/models/response_model/analytics/menu_analysis.h"
#include "core/models/response_model/analytics/order_analytics.h"
#include "core/models/response_model/analytics/payment_stats.h"
#include "core/models/response_model/analytics/revenue_analytics.h"
#include "core/models/response_model/inventory/inventory_response.h"

namespace
{

TEST(AnalyticsRecords, EmptyPartsAreWrittenInOrder)
{
    // The models share no common type here, so each row wraps its own fromJson and toJson in a
    // function from Json to Json, which lets one loop run them.
    struct Case {
        const char *what;
        std::function<Json(const Json &)> readWrite;
        const char *written;
    };
    // Two rules for absent parts show in these rows: a single value or group is written as null, a
    // list as []. Code that reads the output can therefore walk the lists without a null check.
    const Case cases[] = {
        {"inventory", [](const Json &j) { return GetInventoryResponse::fromJson(j).toJson(); },
         R"({"totalCategories":null,"totalTables":null,"totalMenuItems":null})"},
        {"dashboard data",
         [](const Json &j) { return analytics_dashboard_res::DashboardData::fromJson(j).toJson(); },
         R"({"period":null,"summary":null,"comparison":null,"statusDistribution":[],"paymentStatus":[],"topItems":[]})"},
        {"revenue data", [](const Json &j) { return revenue_analytics::RevenueData::fromJson(j).toJson(); },
         R"({"period":null,"timeSeries":[],"paymentMethodRevenue":[],"taxBreakdown":[]})"},
        {"order data", [](const Json &j) { return order_analytics::OrderData::fromJson(j).toJson(); },
         R"({"period":null,"timeSeries":[],"avgOrderValue":[],"statusDistribution":[],"metrics":null})"},
        {"payment data", [](const Json &j) { return payment_stats::PaymentData::fromJson(j).toJson(); },
         R"({"period":null,"paymentMethodStats":[],"paymentStatusStats":[],"metrics":null})"},
        {"menu data", [](const Json &j) { return menu_analysis::Data::fromJson(j).toJson(); },
         R"({"period":null,"topItems":[],"categoryPerformance":[]})"},
        {"hourly data", [](const Json &j) { return hourly_trends::HourlyData::fromJson(j).toJson(); },
         R"({"period":null,"hourlyData":[],"dayOfWeekData":[],"insights":null})"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The dumps are compared as text, so moving a key in toJson fails even when the values are
        // the same.
        EXPECT_EQ(c.readWrite(Json::parse("{}")).dump(), c.written);
        // An unknown key must leave no trace: the output equals that of the empty object.
        EXPECT_EQ(c.readWrite(Json::parse(R"({"unknown":1})")).dump(), c.written);
    }
    // An explicit null for a list reads like a missing one and is written back as [], not null.
    EXPECT_EQ(hourly_trends::HourlyData::fromJson(Json::parse(R"({"hourlyData":null})"))
                  .toJson()["hourlyData"]
                  .dump(),
              "[]");
}

TEST(AnalyticsRecords, NumbersKeepOrWidenTheirKind)
{
    // totalRevenue and totalOrders keep the kind they came in, so 1250 stays whole and 1250.5
    // stays a fraction. avgOrderValue is widened to a floating-point number, so 300 comes back as
    // 300.0. The comparison uses the dumped text because 300 and 300.0 would be equal as numbers.
    const auto summary = analytics_dashboard_res::Summary::fromJson(
        Json::parse(R"({"totalRevenue":1250,"totalOrders":1250.5,"avgOrderValue":300})"));
    EXPECT_EQ(summary.toJson().dump(),
              R"({"totalRevenue":1250,"totalOrders":1250.5,"avgOrderValue":300.0,"revenueBreakdown":null})");
    EXPECT_EQ(
        analytics_dashboard_res::Comparison::fromJson(Json::parse(R"({"revenueChange":-12})")).revenueChange,
        -12.0);

    // The same key behaves differently from the one in Summary: in a time series totalRevenue is
    // widened, so 1200 is written as 1200.0.
    EXPECT_EQ(revenue_analytics::TimeSeries::fromJson(Json::parse(R"({"totalRevenue":1200})"))
                  .toJson()["totalRevenue"]
                  .dump(),
              "1200.0");
    EXPECT_EQ(payment_stats::PaymentMethodStat::fromJson(Json::parse(R"({"totalAmount":1500})"))
                  .toJson()["totalAmount"]
                  .dump(),
              "1500.0");
    EXPECT_EQ(payment_stats::PaymentMetrics::fromJson(Json::parse(R"({"paymentCompletionRate":85})"))
                  .paymentCompletionRate,
              85.0);
    EXPECT_EQ(hourly_trends::PeakHour::fromJson(Json::parse(R"({"revenue":980})")).toJson()["revenue"].dump(),
              "980.0");
    // A count of tables is read from a plain whole number and compared as one.
    EXPECT_EQ(GetInventoryResponse::fromJson(Json::parse(R"({"totalTables":12})")).totalTables, 12);
}

TEST(AnalyticsRecords, PeriodDatesKeepTheirZone)
{
    // The start carries a Z and stays UTC. The end is a bare date without a zone, so it becomes
    // midnight in local time.
    const auto period = analytics_dashboard_res::Period::fromJson(
        Json::parse(R"({"start":"2024-05-01T00:00:00Z","end":"2024-05-31"})"));
    EXPECT_EQ(period.start->timeSpec(), Qt::UTC);
    EXPECT_EQ(period.end->timeSpec(), Qt::LocalTime);
    EXPECT_EQ(period.end->time(), QTime(0, 0));
    // Only the UTC time gets a Z when written. The local one is written as its wall-clock time
    // with no offset, so the expected text does not depend on the zone of the machine, and this
    // test needs no pinned zone.
    EXPECT_EQ(period.toJson().dump(),
              R"({"start":"2024-05-01T00:00:00.000Z","end":"2024-05-31T00:00:00.000"})");
    // A space in place of the T and missing seconds are accepted; the written form adds the T, the
    // seconds and the milliseconds.
    EXPECT_EQ(
        menu_analysis::Period::fromJson(Json::parse(R"({"start":"2024-05-01 10:30"})")).toJson()["start"],
        "2024-05-01T10:30:00.000");
}

TEST(AnalyticsRecords, DashboardWithoutData)
{
    const auto response =
        AnalyticsDashboardResponse::fromJson(Json::parse(R"({"success":true,"data":null})"));
    // A null data part does not make the answer unreadable: success is still read, data stays
    // empty, and both data and the absent message are written as null.
    EXPECT_EQ(response.success, true);
    EXPECT_FALSE(response.data.has_value());
    EXPECT_EQ(response.toJson().dump(), R"({"success":true,"message":null,"data":null})");
}

TEST(AnalyticsRecords, TaxBreakdownTravelsAsItCame)
{
    // The list mixes an object, a number, a text, a null and a nested list on purpose. Giving the
    // entries a fixed type would reject or alter some of them, and the comparison of dumps would
    // show it.
    const Json data = Json::parse(R"({"taxBreakdown":[{"name":"GST","rate":5},3,"x",null,[1]]})");
    EXPECT_EQ(revenue_analytics::RevenueData::fromJson(data).toJson()["taxBreakdown"].dump(),
              data["taxBreakdown"].dump());
}

TEST(AnalyticsRecords, MissingGroupsAndDatesWriteNull)
{
    // A missing date, identifier or group must not stop the read; it simply leaves no value
    // behind.
    EXPECT_TRUE(revenue_analytics::TimeSeries::fromJson(Json::parse("{}")).toJson()["date"].is_null());
    EXPECT_TRUE(menu_analysis::TopItem::fromJson(Json::parse("{}")).toJson()["_id"].is_null());
    EXPECT_TRUE(
        payment_stats::PaymentMetrics::fromJson(Json::parse("{}")).toJson()["pendingPayments"].is_null());
    EXPECT_EQ(revenue_analytics::RevenuePeriod::fromJson(Json::parse(R"({"groupBy":"week"})")).groupBy,
              QStringLiteral("week"));
}

} // namespace
