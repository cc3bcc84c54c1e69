#pragma once
// The names of the analytics answers, for code that passes one on without reading it. Each answer is the
// common envelope (analytics_shapes.h) around the figures of its own header.

namespace analytics_shapes
{
template <class Data> struct AnalyticsEnvelope;
} // namespace analytics_shapes

namespace analytics_dashboard_res
{
struct DashboardData;
using AnalyticsDashboardResponse = analytics_shapes::AnalyticsEnvelope<DashboardData>;
} // namespace analytics_dashboard_res

namespace hourly_trends
{
struct HourlyData;
using HourlyTrends = analytics_shapes::AnalyticsEnvelope<HourlyData>;
} // namespace hourly_trends

namespace menu_analysis
{
struct Data;
using MenuAnalysis = analytics_shapes::AnalyticsEnvelope<Data>;
} // namespace menu_analysis

namespace order_analytics
{
struct OrderData;
using OrderAnalytics = analytics_shapes::AnalyticsEnvelope<OrderData>;
} // namespace order_analytics

namespace payment_stats
{
struct PaymentData;
using PaymentStats = analytics_shapes::AnalyticsEnvelope<PaymentData>;
} // namespace payment_stats

namespace revenue_analytics
{
struct RevenueData;
using RevenueAnalytics = analytics_shapes::AnalyticsEnvelope<RevenueData>;
} // namespace revenue_analytics

using analytics_dashboard_res::AnalyticsDashboardResponse;
using hourly_trends::HourlyTrends;
using menu_analysis::MenuAnalysis;
using order_analytics::OrderAnalytics;
using payment_stats::PaymentStats;
using revenue_analytics::RevenueAnalytics;
