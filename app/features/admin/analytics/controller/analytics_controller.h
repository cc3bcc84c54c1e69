#pragma once
// The restaurant's analytics: the dashboard of a chosen period and of today, the menu performance, the
// revenue and order series, the payment statistics and the hourly trends. Registered with the admin home for
// the roles that may see revenue, and removed at sign-out.
//
// Every period load carries the range's generation: an answer for an older range is dropped, and a dataset's
// loading flag stays set until the latest range has answered, so figures never stand under the wrong dates.
// The loads of the default range (the first of the month to today) show the cached copy first when it was
// stored for the same range; loads of a chosen range neither read nor write the cache. Today's summary is
// cached with its date and a copy of another day is not shown as today's.
//
//   auto *analytics = Get::put(new AnalyticsController, true); // onInit loads everything once
//   analytics->updateDateRange({start, end});

#include "core/models/response_model/analytics/analytics_dashboard_res.h"
#include "core/models/response_model/analytics/hourly_trends.h"
#include "core/models/response_model/analytics/menu_analysis.h"
#include "core/models/response_model/analytics/order_analytics.h"
#include "core/models/response_model/analytics/payment_stats.h"
#include "core/models/response_model/analytics/revenue_analytics.h"
#include "gui/kit/date_range.h"

#include <QDate>
#include <QObject>
#include <QProperty>
#include <memory>
#include <optional>
#include <qcorotask.h>

class ApiService;
class HttpClient;

// The dates a period load sends, as "yyyy-MM-dd" texts.
struct AnalyticsPeriod {
    QString startDate;
    QString endDate;
    bool operator==(const AnalyticsPeriod &) const = default;
};

class AnalyticsController : public QObject
{
    Q_OBJECT

public:
    explicit AnalyticsController(HttpClient *client = nullptr, QObject *parent = nullptr);
    ~AnalyticsController() override;

    // Loads the six period datasets for the default range and today's summary, without waiting for them,
    // and follows the staff live events: orders arriving or changing, or the connection back after a loss,
    // refresh today's summary.
    void onInit();

    // Signed in as a manager or administrator outside customer mode.
    static bool maySeeRevenue();
    // The registered controller; registered (permanently with `permanent`) when none is and the role may see
    // revenue; none otherwise.
    static AnalyticsController *forRevenueRoles(bool permanent = false);

    // The default range: from the first day of the current month at 00:00 to now.
    static DateRange defaultRange();
    // A range's local calendar dates.
    static AnalyticsPeriod periodOf(const DateRange &range);

    QCoro::Task<void> fetchDashboard();
    QCoro::Task<void> fetchMenuPerformance();
    QCoro::Task<void> fetchRevenueAnalytics();
    QCoro::Task<void> fetchOrderAnalytics();
    QCoro::Task<void> fetchPaymentStats();
    QCoro::Task<void> fetchHourlyTrends();
    // Today's dashboard; also run when the admin home is shown and when orders arrive or change.
    QCoro::Task<void> fetchTodaySummary();

    // Online: shows the range and reloads the six period datasets for it. Offline: nothing changes (the
    // figures of the shown range stay under their own dates) and false is returned.
    bool updateDateRange(const DateRange &range);

    bool isDashboardLoading() const { return _isDashboardLoading; }
    QBindable<bool> bindableIsDashboardLoading() { return &_isDashboardLoading; }
    bool isMenuLoading() const { return _isMenuLoading; }
    QBindable<bool> bindableIsMenuLoading() { return &_isMenuLoading; }
    bool isRevenueLoading() const { return _isRevenueLoading; }
    QBindable<bool> bindableIsRevenueLoading() { return &_isRevenueLoading; }
    bool isOrderLoading() const { return _isOrderLoading; }
    QBindable<bool> bindableIsOrderLoading() { return &_isOrderLoading; }
    bool isPaymentLoading() const { return _isPaymentLoading; }
    QBindable<bool> bindableIsPaymentLoading() { return &_isPaymentLoading; }
    bool isHourlyLoading() const { return _isHourlyLoading; }
    QBindable<bool> bindableIsHourlyLoading() { return &_isHourlyLoading; }

    std::optional<AnalyticsDashboardResponse> dashboardData() const { return _dashboardData; }
    QBindable<std::optional<AnalyticsDashboardResponse>> bindableDashboardData() { return &_dashboardData; }
    std::optional<MenuAnalysis> menuPerformance() const { return _menuPerformance; }
    QBindable<std::optional<MenuAnalysis>> bindableMenuPerformance() { return &_menuPerformance; }
    std::optional<RevenueAnalytics> revenueAnalytics() const { return _revenueAnalytics; }
    QBindable<std::optional<RevenueAnalytics>> bindableRevenueAnalytics() { return &_revenueAnalytics; }
    std::optional<OrderAnalytics> orderAnalytics() const { return _orderAnalytics; }
    QBindable<std::optional<OrderAnalytics>> bindableOrderAnalytics() { return &_orderAnalytics; }
    std::optional<PaymentStats> paymentStats() const { return _paymentStats; }
    QBindable<std::optional<PaymentStats>> bindablePaymentStats() { return &_paymentStats; }
    std::optional<HourlyTrends> hourlyTrends() const { return _hourlyTrends; }
    QBindable<std::optional<HourlyTrends>> bindableHourlyTrends() { return &_hourlyTrends; }

    // Today's dashboard, only while it is the dashboard of the current local date.
    std::optional<AnalyticsDashboardResponse> todaySummary() const;
    // The day the held summary belongs to.
    std::optional<QDate> todaySummaryDate() const { return _todaySummaryDate; }
    QBindable<std::optional<AnalyticsDashboardResponse>> bindableTodaySummary() { return &_todaySummary; }

    // The latest load of the period's dashboard, or of today's summary, failed: the figures shown (if any)
    // are older ones, and none is to be read as a zero.
    bool dashboardFailed() const { return _dashboardFailed; }
    QBindable<bool> bindableDashboardFailed() { return &_dashboardFailed; }
    bool todaySummaryFailed() const { return _todaySummaryFailed; }
    QBindable<bool> bindableTodaySummaryFailed() { return &_todaySummaryFailed; }

    std::optional<DateRange> dateRange() const { return _dateRange; }
    QBindable<std::optional<DateRange>> bindableDateRange() { return &_dateRange; }

Q_SIGNALS:
    void isDashboardLoadingChanged();
    void isMenuLoadingChanged();
    void isRevenueLoadingChanged();
    void isOrderLoadingChanged();
    void isPaymentLoadingChanged();
    void isHourlyLoadingChanged();
    void dashboardDataChanged();
    void todaySummaryChanged();
    void menuPerformanceChanged();
    void revenueAnalyticsChanged();
    void orderAnalyticsChanged();
    void paymentStatsChanged();
    void hourlyTrendsChanged();
    void dateRangeChanged();
    void dashboardFailedChanged();
    void todaySummaryFailedChanged();

private:
    // The period every load of the current generation sends; a load of the default range uses the cache.
    struct PeriodRequest {
        AnalyticsPeriod period;
        bool isDefault = false;
        quint64 generation = 0;
    };
    template <class Record> struct Dataset;
    template <class Record> QCoro::Task<void> load(Dataset<Record> dataset);
    template <class Record>
    Dataset<Record> dataset(QBindable<bool> flag, QBindable<std::optional<Record>> field,
                            QBindable<bool> failed = {});
    void startPeriodLoads();

    HttpClient *_client;
    std::unique_ptr<ApiService> _api;
    PeriodRequest _request;
    std::optional<QDate> _todaySummaryDate;

    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(AnalyticsController, bool, _isDashboardLoading, false,
                                         &AnalyticsController::isDashboardLoadingChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(AnalyticsController, bool, _isMenuLoading, false,
                                         &AnalyticsController::isMenuLoadingChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(AnalyticsController, bool, _isRevenueLoading, false,
                                         &AnalyticsController::isRevenueLoadingChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(AnalyticsController, bool, _isOrderLoading, false,
                                         &AnalyticsController::isOrderLoadingChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(AnalyticsController, bool, _isPaymentLoading, false,
                                         &AnalyticsController::isPaymentLoadingChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(AnalyticsController, bool, _isHourlyLoading, false,
                                         &AnalyticsController::isHourlyLoadingChanged)
    Q_OBJECT_BINDABLE_PROPERTY(AnalyticsController, std::optional<AnalyticsDashboardResponse>, _dashboardData,
                               &AnalyticsController::dashboardDataChanged)
    Q_OBJECT_BINDABLE_PROPERTY(AnalyticsController, std::optional<AnalyticsDashboardResponse>, _todaySummary,
                               &AnalyticsController::todaySummaryChanged)
    Q_OBJECT_BINDABLE_PROPERTY(AnalyticsController, std::optional<MenuAnalysis>, _menuPerformance,
                               &AnalyticsController::menuPerformanceChanged)
    Q_OBJECT_BINDABLE_PROPERTY(AnalyticsController, std::optional<RevenueAnalytics>, _revenueAnalytics,
                               &AnalyticsController::revenueAnalyticsChanged)
    Q_OBJECT_BINDABLE_PROPERTY(AnalyticsController, std::optional<OrderAnalytics>, _orderAnalytics,
                               &AnalyticsController::orderAnalyticsChanged)
    Q_OBJECT_BINDABLE_PROPERTY(AnalyticsController, std::optional<PaymentStats>, _paymentStats,
                               &AnalyticsController::paymentStatsChanged)
    Q_OBJECT_BINDABLE_PROPERTY(AnalyticsController, std::optional<HourlyTrends>, _hourlyTrends,
                               &AnalyticsController::hourlyTrendsChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(AnalyticsController, bool, _dashboardFailed, false,
                                         &AnalyticsController::dashboardFailedChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(AnalyticsController, bool, _todaySummaryFailed, false,
                                         &AnalyticsController::todaySummaryFailedChanged)
    Q_OBJECT_BINDABLE_PROPERTY(AnalyticsController, std::optional<DateRange>, _dateRange,
                               &AnalyticsController::dateRangeChanged)
};
