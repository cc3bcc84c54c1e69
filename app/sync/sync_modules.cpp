/*
 * Builds the list of refresh actions for the sync controller. Nothing is requested while the list
 * is built; an action that runs fetches through one shared `ApiService`, stores the answer's JSON
 * in the local database, and in some modules then reports a count or calls a follow-up. The menu
 * goes through the controller's own download instead. Failures leave an action as exceptions,
 * which is how its caller learns that the module was not refreshed.
 */
#include "sync/sync_modules.h"

#include "core/models/response_model/admin_order/admin_order_response.h"
#include "core/models/response_model/admin_order/order_count_response.h"
#include "core/models/response_model/analytics/analytics_dashboard_res.h"
#include "core/models/response_model/analytics/hourly_trends.h"
#include "core/models/response_model/analytics/menu_analysis.h"
#include "core/models/response_model/analytics/order_analytics.h"
#include "core/models/response_model/analytics/payment_stats.h"
#include "core/models/response_model/analytics/revenue_analytics.h"
#include "core/models/response_model/auth/auth_banner_response.h"
#include "core/models/response_model/category/category_response.h"
#include "core/models/response_model/inventory/inventory_response.h"
#include "core/models/response_model/invoice/user_invoices_response.h"
#include "core/models/response_model/notifications/count_notification.h"
#include "core/models/response_model/notifications/notification_history.h"
#include "core/models/response_model/payment/payment_gst_response.h"
#include "core/models/response_model/table/table_response.h"
#include "core/models/response_model/user_feedback/user_feedback_response.h"
#include "core/utils/clock.h"
#include "platform/dev_log.h"
#include "services/local_db_service/local_database_service.h"
#include "services/network/api_service.h"
#include "services/storage_service/storage_service.h"
#include "sync/sync_controller.h"

#include <QPointer>
#include <memory>

namespace
{

using Api = std::shared_ptr<ApiService>;

// Fetches one answer and keeps its JSON under the cache record.
template <class Answer>
QCoro::Task<void> fetchAndSave(QCoro::Task<Answer> fetch,
                               QCoro::Task<void> (LocalDatabaseService::*save)(Json))
{
    // A failed fetch throws here, before the save, so the record stored earlier is left as it was.
    const Answer answer = co_await std::move(fetch);
    co_await (LocalDatabaseService::instance().*save)(answer.toJson());
}

// Works like `fetchAndSave` for records kept per key. `key` is taken by value because the
// coroutine still needs it after the fetch has suspended.
template <class Answer>
QCoro::Task<void> fetchAndSaveFor(QCoro::Task<Answer> fetch,
                                  QCoro::Task<void> (LocalDatabaseService::*save)(Json, QString), QString key)
{
    const Answer answer = co_await std::move(fetch);
    co_await (LocalDatabaseService::instance().*save)(answer.toJson(), key);
}

QCoro::Task<void> analytics(Api api)
{
    // QCoro tasks start when called, so the six requests are already under way when `whenAll`
    // begins to wait. C++ leaves the order of evaluating arguments open, so no request may rely on
    // another's result.
    co_await whenAll(
        fetchAndSave(api->getAnalyticsDashboard(), &LocalDatabaseService::saveAnalyticsDashboard),
        fetchAndSave(api->getMenuPerformance(), &LocalDatabaseService::saveMenuPerformance),
        fetchAndSave(api->getRevenueAnalytics(), &LocalDatabaseService::saveRevenueAnalytics),
        fetchAndSave(api->getOrderAnalytics(), &LocalDatabaseService::saveOrderAnalytics),
        fetchAndSave(api->getPaymentStats(), &LocalDatabaseService::savePaymentStats),
        fetchAndSave(api->getHourlyTrends(), &LocalDatabaseService::saveHourlyTrends));
}

QCoro::Task<void> tables(Api api, QPointer<SyncController> sync, std::function<void()> afterTables)
{
    const TableResponse answer = co_await api->getTableList();
    co_await LocalDatabaseService::instance().saveTables(answer.toJson());
    // The controller may be destroyed while the fetch or save is suspended; the `QPointer` is then
    // null and the count is skipped. The count is set only after the save, so it never describes
    // tables that failed to store.
    if (sync)
        sync->setModuleCount(QStringLiteral("tables"), static_cast<int>(answer.tables.size()));
    // Runs even when the controller is gone. Whatever it starts is not waited for, but an
    // exception thrown directly from the call still fails the module.
    if (afterTables)
        afterTables();
}

QCoro::Task<void> categories(Api api, QPointer<SyncController> sync)
{
    const CategoriesResponse answer = co_await api->getCategoryList();
    co_await LocalDatabaseService::instance().saveCategories(answer.toJson());
    if (sync)
        sync->setModuleCount(QStringLiteral("categories"), static_cast<int>(answer.categories.size()));
}

QCoro::Task<void> menu(QPointer<SyncController> sync, std::function<QCoro::Task<void>()> afterMenu)
{
    if (!sync)
        co_return;
    // The follow-up is awaited after the download, so its failure fails the module too, and
    // another attempt downloads the menu again.
    co_await sync->refreshCompleteMenu();
    if (afterMenu)
        co_await afterMenu();
}

QCoro::Task<void> settings(Api api, std::function<void()> afterPaymentSettings)
{
    co_await fetchAndSave(api->getPaymentGST(), &LocalDatabaseService::savePaymentSettings);
    if (afterPaymentSettings)
        afterPaymentSettings();
}

QCoro::Task<void> userSpecific(Api api)
{
    const QString mobile = StorageService().userMobile().value_or(QString());
    // With no stored mobile number there is nothing to ask for; returning normally counts as
    // success, so the module is not queued.
    if (mobile.isEmpty())
        co_return;
    co_await whenAll(
        fetchAndSaveFor(api->getUserInvoices(mobile), &LocalDatabaseService::saveUserInvoices, mobile),
        fetchAndSaveFor(api->getUnreadNotificationCount(mobile), &LocalDatabaseService::saveNotificationCount,
                        mobile),
        fetchAndSaveFor(api->getNotificationHistory(mobile), &LocalDatabaseService::saveNotifications,
                        mobile));
}

// The local date three days ago as "yyyy-MM-ddT00:00:00Z".
QString ordersStartDate()
{
    // The time of day is dropped: 15:30 on 10 March 2026 gives "2026-03-07T00:00:00Z".
    return AppClock::now().addSecs(-72 * 3600).date().toString(QStringLiteral("yyyy-MM-dd")) +
           QStringLiteral("T00:00:00Z");
}

QCoro::Task<void> recentOrders(Api api, QPointer<SyncController> sync)
{
    // One page is requested and no later one, so the "orders" count below is the size of that
    // page, not a total over the period.
    const AdminOrderQuery query{.page = 1, .limit = 200, .startDate = ordersStartDate()};
    const AdminOrderResponse answer = co_await api->getAdminOrders(query);
    co_await LocalDatabaseService::instance().saveOrders(answer.toJson());
    if (sync)
        sync->setModuleCount(QStringLiteral("orders"), static_cast<int>(answer.data.size()));
}

QCoro::Task<void> adminOrders(Api api, QPointer<SyncController> sync)
{
    // The counts and the recent orders form one module: if either fails, another attempt fetches
    // both again.
    try {
        co_await whenAll(fetchAndSave(api->getOrdersCount(), &LocalDatabaseService::saveOrderCounts),
                         recentOrders(api, sync));
    } catch (const std::exception &error) {
        // Logged, and passed on like every other module's failure so that the module is queued.
        devLog(QStringLiteral("Error syncing admin orders: ") + QString::fromUtf8(error.what()));
        throw;
    }
}

} // namespace

std::vector<SyncModule> dataSyncModules(SyncController &sync, SyncModuleFollowUps followUps)
{
    // The actions share this object by `shared_ptr`, and the coroutines above that take an `Api`
    // hold their own copy while suspended.
    const Api api = std::make_shared<ApiService>(sync.client());
    // The actions outlive this call, so they keep a guarded pointer rather than the `sync`
    // reference.
    const QPointer<SyncController> self(&sync);
    std::vector<SyncModule> modules;
    const auto add = [&modules](const char *name, std::function<QCoro::Task<void>()> action) {
        modules.push_back({QString::fromLatin1(name), std::move(action)});
    };
    // The order of these calls is the order of the list, and so the order in which modules are
    // started.
    add("inventory",
        [api] { return fetchAndSave(api->getInventory(), &LocalDatabaseService::saveInventory); });
    add("analytics", [api] { return analytics(api); });
    // The follow-up is copied into the lambda, since `followUps` is gone once this function
    // returns.
    add("tables", [api, self, after = followUps.afterTables] { return tables(api, self, after); });
    add("categories", [api, self] { return categories(api, self); });
    add("menu", [self, after = followUps.afterMenu] { return menu(self, after); });
    add("banners", [api] { return fetchAndSave(api->getBanners(), &LocalDatabaseService::saveBanners); });
    add("settings", [api, after = followUps.afterPaymentSettings] { return settings(api, after); });
    add("user_specific", [api] { return userSpecific(api); });
    add("admin_orders", [api, self] { return adminOrders(api, self); });
    add("feedback",
        [api] { return fetchAndSave(api->getUserFeedback(), &LocalDatabaseService::saveFeedback); });
    return modules;
}
