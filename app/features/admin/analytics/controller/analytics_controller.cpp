/*
 * Loads analytics for a date range and for today, from the local cache and the backend, into
 * bindable properties. Each period fetch describes its dataset by property handles, request and
 * cache key, and hands that to load, which runs the cache, network and failure steps they all
 * share. Those loads read _request, whose generation rises with each new range. Today's summary
 * takes a path of its own and is tied to a date instead. The loads run as overlapping coroutines,
 * so each checks that the controller still exists before touching it after a wait.
 */
#include "features/admin/analytics/controller/analytics_controller.h"

#include "core/models/response_model/analytics/analytics_dashboard_res.h"
#include "core/models/response_model/analytics/hourly_trends.h"
#include "core/models/response_model/analytics/menu_analysis.h"
#include "core/models/response_model/analytics/order_analytics.h"
#include "core/models/response_model/analytics/payment_stats.h"
#include "core/models/response_model/analytics/revenue_analytics.h"
#include "core/utils/clock.h"
#include "platform/dev_log.h"
#include "platform/exception_text.h"
#include "platform/get.h"
#include "platform/guarded_zone.h"
#include "services/local_db_service/local_database_service.h"
#include "services/network/api_service.h"
#include "services/network/dio_client.h"
#include "services/socket/admin_socket_service.h"
#include "session/session_state.h"
#include "sync/sync_controller.h"

#include <QPointer>
#include <functional>

namespace
{

// The two dates are stored beside the answer's own fields, so these keys must not match a field of
// any response.
const char *const kStartKey = "_startDate";
const char *const kEndKey = "_endDate";
const QString kDateFormat = QStringLiteral("yyyy-MM-dd");

// A cached answer carries the dates it was loaded for.
Json stamped(Json record, const AnalyticsPeriod &period)
{
    record[kStartKey] = period.startDate.toStdString();
    record[kEndKey] = period.endDate.toStdString();
    return record;
}

bool stampedFor(const Json &record, const AnalyticsPeriod &period)
{
    // A record without the stamps yields empty texts, which match no real period, so it counts as
    // no cached copy. The object test comes first because a lookup by key needs an object.
    return record.is_object() && record.value(kStartKey, std::string()) == period.startDate.toStdString() &&
           record.value(kEndKey, std::string()) == period.endDate.toStdString();
}

QString today()
{
    return AppClock::now().date().toString(kDateFormat);
}

} // namespace

// One period dataset: its loading flag and field, its request, its cache record and its log text.
template <class Record> struct AnalyticsController::Dataset {
    // The handles own nothing: they write straight into the controller's properties, so they may
    // be used only while the controller lives.
    QBindable<bool> flag;
    QBindable<std::optional<Record>> field;
    QBindable<bool> failed; // set when the latest load failed, if the dataset tells it
    std::function<QCoro::Task<Record>(ApiService &, const AnalyticsPeriod &)> request;
    CacheKey cacheKey;
    QString failureText;
};

// Without a client the shared one is used. _client is declared before _api, so it is already set
// when the service is built on it.
AnalyticsController::AnalyticsController(HttpClient *client, QObject *parent)
    : QObject(parent), _client(client ? client : &DioClient::instance().dio()),
      _api(std::make_unique<ApiService>(*_client))
{
    const DateRange range = defaultRange();
    _dateRange = range;
    _request = {periodOf(range), true, 0};
}

// Defined here because the header only forward-declares ApiService, and deleting it through the
// unique_ptr needs the full type.
AnalyticsController::~AnalyticsController() = default;

DateRange AnalyticsController::defaultRange()
{
    // The clock is read once so both ends come from the same moment: at 15:30 on 13 March the
    // range runs from 1 March 00:00 to 13 March 15:30.
    const QDateTime now = AppClock::now();
    const QDate first(now.date().year(), now.date().month(), 1);
    return {QDateTime(first, QTime(0, 0)), now};
}

AnalyticsPeriod AnalyticsController::periodOf(const DateRange &range)
{
    // Converting to local time first can move the date: an end of 23:30 UTC on 1 March becomes
    // "03-02" in a zone two hours ahead.
    return {range.start.toLocalTime().date().toString(kDateFormat),
            range.end.toLocalTime().date().toString(kDateFormat)};
}

void AnalyticsController::onInit()
{
    GuardedZone::spawn(fetchDashboard());
    GuardedZone::spawn(fetchTodaySummary());
    GuardedZone::spawn(fetchMenuPerformance());
    GuardedZone::spawn(fetchRevenueAnalytics());
    GuardedZone::spawn(fetchOrderAnalytics());
    GuardedZone::spawn(fetchPaymentStats());
    GuardedZone::spawn(fetchHourlyTrends());
    // The socket service is looked up only here, so one registered later is not followed. A second
    // call of onInit would connect everything twice.
    if (auto *socket = Get::maybeFind<AdminSocketService>()) {
        const auto refreshToday = [this] { GuardedZone::spawn(fetchTodaySummary()); };
        connect(socket, &AdminSocketService::orderStatusUpdated, this, refreshToday);
        connect(socket, &AdminSocketService::newOrderDialogClosed, this, refreshToday);
        // Events missed while the connection was lost may have changed today's figures.
        connect(socket, &AdminSocketService::connectionRestored, this, refreshToday);
    }
}

bool AnalyticsController::maySeeRevenue()
{
    const SessionState &session = SessionState::instance();
    const auto user = session.currentUser();
    return !session.isCustomerMode() && user && (user->canAccessAdminDashboard() || user->isManager());
}

AnalyticsController *AnalyticsController::forRevenueRoles(bool permanent)
{
    // The role decides only whether a new controller is made; one already registered is returned
    // as it is.
    if (auto *registered = Get::maybeFind<AnalyticsController>())
        return registered;
    if (!maySeeRevenue())
        return nullptr;
    return Get::put(new AnalyticsController, permanent);
}

bool AnalyticsController::updateDateRange(const DateRange &range)
{
    const auto *sync = Get::maybeFind<SyncController>();
    // A missing sync controller counts as online.
    if (sync && !sync->isOnline())
        return false;
    _dateRange = range;
    // The request must be replaced before the loads start, because each load copies it at its
    // beginning. From here on the range counts as chosen, even if its dates equal the default
    // ones.
    _request = {periodOf(range), false, _request.generation + 1};
    startPeriodLoads();
    return true;
}

// Today's summary is left out because it does not depend on the chosen range.
void AnalyticsController::startPeriodLoads()
{
    GuardedZone::spawn(fetchDashboard());
    GuardedZone::spawn(fetchMenuPerformance());
    GuardedZone::spawn(fetchRevenueAnalytics());
    GuardedZone::spawn(fetchOrderAnalytics());
    GuardedZone::spawn(fetchPaymentStats());
    GuardedZone::spawn(fetchHourlyTrends());
}

std::optional<AnalyticsDashboardResponse> AnalyticsController::todaySummary() const
{
    // The date is compared at each call, so a summary loaded on 13 March is no longer returned
    // after midnight, even though it is still held. With no date set the comparison also fails and
    // nothing is returned.
    if (_todaySummaryDate != AppClock::now().date())
        return std::nullopt;
    return _todaySummary;
}

template <class Record>
AnalyticsController::Dataset<Record> AnalyticsController::dataset(QBindable<bool> flag,
                                                                  QBindable<std::optional<Record>> field,
                                                                  QBindable<bool> failed)
{
    // The caller still has to set the request, cache key and failure text before passing the
    // dataset to load.
    Dataset<Record> made;
    made.flag = flag;
    made.field = field;
    made.failed = failed;
    return made;
}

// The dataset is taken by value because the fetch method returns while this coroutine is still
// waiting, and the coroutine needs a copy of its own.
template <class Record> QCoro::Task<void> AnalyticsController::load(Dataset<Record> dataset)
{
    // Both objects can be destroyed during a wait; the guarded pointers then turn null.
    QPointer<AnalyticsController> self(this);
    QPointer<SyncController> sync(Get::maybeFind<SyncController>());
    // A copy, since _request may change during a wait. If a load of generation 3 is pending when a
    // new range makes it 4, its answer fails the test and it leaves without clearing the loading
    // flag, which the generation 4 load clears when it ends.
    const PeriodRequest request = _request;
    // Only the loads of the latest range speak: an older range's answer is dropped.
    const auto current = [&] { return self && self->_request.generation == request.generation; };
    LocalDatabaseService &db = LocalDatabaseService::instance();
    dataset.flag.setValue(true);
    bool answered = false; // a failed cache write after the answer is no failed load
    try {
        if (request.isDefault) {
            const std::optional<Json> cached = co_await db.get(dataset.cacheKey);
            if (!current())
                co_return;
            // The end date is part of the match, so a copy stored on 12 March for 1 to 12 March is
            // not shown on 13 March.
            if (cached && stampedFor(*cached, request.period)) {
                dataset.field.setValue(Record::fromJson(*cached));
                if (sync)
                    sync->setStatus(SyncStatus::partiallySynced);
            }
        }
        // Offline, no request is made and the failure flag stays as it was; a cached copy shown
        // above remains.
        if (!sync || sync->isOnline()) {
            if (sync)
                sync->setStatus(SyncStatus::syncing);
            const Record answer = co_await dataset.request(*_api, request.period);
            if (!current())
                co_return;
            dataset.field.setValue(answer);
            answered = true;
            // A default-constructed handle is not valid, which marks a dataset that does not
            // report failures.
            if (dataset.failed.isValid())
                dataset.failed.setValue(false);
            // The figures are published before this write, so showing them does not wait for the
            // cache.
            if (request.isDefault)
                co_await db.save(dataset.cacheKey, stamped(answer.toJson(), request.period));
            if (sync)
                sync->setStatus(SyncStatus::synced);
        }
    } catch (...) {
        devLog(dataset.failureText + exceptionText(std::current_exception()));
        if (sync)
            sync->setStatus(SyncStatus::offline);
        // A chosen range that could not be loaded shows nothing rather than another range's figures.
        if (current() && !request.isDefault)
            dataset.field.setValue(std::nullopt);
        if (current() && !answered && dataset.failed.isValid())
            dataset.failed.setValue(true);
    }
    if (current())
        dataset.flag.setValue(false);
}

QCoro::Task<void> AnalyticsController::fetchDashboard()
{
    // The dashboard is the only period dataset that passes a failure handle.
    auto d = dataset<AnalyticsDashboardResponse>(&_isDashboardLoading, &_dashboardData, &_dashboardFailed);
    d.request = [](ApiService &api, const AnalyticsPeriod &p) {
        return api.getAnalyticsDashboard(p.startDate, p.endDate);
    };
    d.cacheKey = CacheKey::analyticsDashboard();
    d.failureText = QStringLiteral("❌ Error fetching dashboard: ");
    return load(std::move(d));
}

QCoro::Task<void> AnalyticsController::fetchMenuPerformance()
{
    auto d = dataset<MenuAnalysis>(&_isMenuLoading, &_menuPerformance);
    d.request = [](ApiService &api, const AnalyticsPeriod &p) {
        return api.getMenuPerformance(p.startDate, p.endDate, 10);
    };
    d.cacheKey = CacheKey::menuPerformance();
    d.failureText = QStringLiteral("❌ Error fetching menu performance: ");
    return load(std::move(d));
}

QCoro::Task<void> AnalyticsController::fetchRevenueAnalytics()
{
    auto d = dataset<RevenueAnalytics>(&_isRevenueLoading, &_revenueAnalytics);
    d.request = [](ApiService &api, const AnalyticsPeriod &p) {
        return api.getRevenueAnalytics(p.startDate, p.endDate, QStringLiteral("day"));
    };
    d.cacheKey = CacheKey::revenueAnalytics();
    d.failureText = QStringLiteral("❌ Error fetching revenue analytics: ");
    return load(std::move(d));
}

QCoro::Task<void> AnalyticsController::fetchOrderAnalytics()
{
    auto d = dataset<OrderAnalytics>(&_isOrderLoading, &_orderAnalytics);
    d.request = [](ApiService &api, const AnalyticsPeriod &p) {
        return api.getOrderAnalytics(p.startDate, p.endDate, QStringLiteral("day"));
    };
    d.cacheKey = CacheKey::orderAnalytics();
    d.failureText = QStringLiteral("❌ Error fetching order analytics: ");
    return load(std::move(d));
}

QCoro::Task<void> AnalyticsController::fetchPaymentStats()
{
    auto d = dataset<PaymentStats>(&_isPaymentLoading, &_paymentStats);
    d.request = [](ApiService &api, const AnalyticsPeriod &p) {
        return api.getPaymentStats(p.startDate, p.endDate);
    };
    d.cacheKey = CacheKey::paymentStats();
    d.failureText = QStringLiteral("❌ Error fetching payment stats: ");
    return load(std::move(d));
}

QCoro::Task<void> AnalyticsController::fetchHourlyTrends()
{
    auto d = dataset<HourlyTrends>(&_isHourlyLoading, &_hourlyTrends);
    d.request = [](ApiService &api, const AnalyticsPeriod &p) {
        return api.getHourlyTrends(p.startDate, p.endDate);
    };
    d.cacheKey = CacheKey::hourlyTrends();
    d.failureText = QStringLiteral("❌ Error fetching hourly trends: ");
    return load(std::move(d));
}

QCoro::Task<void> AnalyticsController::fetchTodaySummary()
{
    QPointer<AnalyticsController> self(this);
    QPointer<SyncController> sync(Get::maybeFind<SyncController>());
    LocalDatabaseService &db = LocalDatabaseService::instance();
    // The day is fixed once, so the request, the stamp and the held date agree even if midnight
    // passes during a wait.
    const QString day = today();
    const AnalyticsPeriod period{day, day};
    bool answered = false;
    try {
        // The cache is read only while no summary is held, so a refresh never replaces loaded
        // figures with a stored copy.
        if (!_todaySummary.value()) {
            const std::optional<Json> cached = co_await db.get(CacheKey::todayAnalyticsDashboard());
            if (!self)
                co_return;
            // A copy of another day is not today's summary.
            if (cached && stampedFor(*cached, period)) {
                // The date goes first: setting the summary notifies its observers, and
                // todaySummary() would return nothing to them under an old date.
                _todaySummaryDate = QDate::fromString(day, kDateFormat);
                _todaySummary = AnalyticsDashboardResponse::fromJson(*cached);
            }
        }
        if (!sync || sync->isOnline()) {
            const AnalyticsDashboardResponse answer = co_await _api->getAnalyticsDashboard(day, day);
            if (!self)
                co_return;
            _todaySummaryDate = QDate::fromString(day, kDateFormat);
            _todaySummary = answer;
            _todaySummary.notify(); // the same figures are still news for a summary of another day
            _todaySummaryFailed = false;
            answered = true;
            co_await db.save(CacheKey::todayAnalyticsDashboard(), stamped(answer.toJson(), period));
        }
    } catch (...) {
        devLog(QStringLiteral("❌ Error fetching today's summary: ") +
               exceptionText(std::current_exception()));
        // Once a fresh answer is held, an error from the cache write does not mark the summary as
        // failed.
        if (self && !answered)
            self->_todaySummaryFailed = true;
    }
}
