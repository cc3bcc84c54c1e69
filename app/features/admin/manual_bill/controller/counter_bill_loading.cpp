/*
 * Fills the counter bill with tables, payment settings, categories and menu. The first three share
 * one path: a cached copy is shown, then while online the backend's answer replaces it and is
 * cached. The menu comes from the menu cache instead, and a stale one is refreshed in the
 * background and read again. The first menu set on the bill starts the category load. These are
 * coroutines that may outlive their object, so they check a QPointer after a wait before touching
 * the bill.
 */
#include "features/admin/manual_bill/controller/counter_bill_loading.h"

#include "app_services/menu_cache.h"
#include "core/models/response_model/category/category_response.h"
#include "core/models/response_model/payment/payment_gst_response.h"
#include "core/models/response_model/table/table_response.h"
#include "features/admin/manual_bill/controller/counter_bill.h"
#include "features/admin/manual_bill/controller/counter_bill_support.h"
#include "platform/dev_log.h"
#include "platform/get.h"
#include "platform/guarded_zone.h"
#include "platform/stack_trace.h"
#include "services/local_db_service/local_database_service.h"
#include "services/network/api_service.h"
#include "services/network/error_handler.h"
#include "services/network/http_exception.h"
#include "session/session_state.h"
#include "sync/sync_controller.h"
#include "sync/sync_failures.h"

#include <QPointer>
#include <functional>

using namespace CounterBillSupport;

namespace
{

QList<FoodCategory> chipsOf(const CategoriesResponse &response)
{
    QList<FoodCategory> chips;
    for (const Category &category : response.categories)
        chips.append({category.id, category.name, category.imageUrl});
    return chips;
}

// The cached copy under `key` (else under `fallbackKey`) is shown first; while online the backend's copy is
// fetched, shown and cached under `key`. The sync status follows each step; failures are the caller's.
template <class Response>
QCoro::Task<void> cachedThenFresh(QPointer<QObject> owner, CacheKey key,
                                  std::function<QCoro::Task<Response>()> fetch,
                                  std::function<void(const Response &)> show,
                                  std::optional<CacheKey> fallbackKey = std::nullopt)
{
    auto &db = LocalDatabaseService::instance();
    auto reading = db.get(key);
    std::optional<Json> cached = co_await std::move(reading);
    if (!cached && fallbackKey) {
        auto fallback = db.get(*fallbackKey);
        cached = co_await std::move(fallback);
    }
    // The owner may have been destroyed during the read, and `show` reaches into it, so it must
    // not be called then.
    if (!owner)
        co_return;
    if (cached) {
        show(Response::fromJson(*cached));
        setSyncStatus(SyncStatus::partiallySynced);
    }
    // Offline, the work ends here: a cached copy stays on show as partially synced, and without
    // one nothing is shown and the status is left alone.
    if (!isOnline())
        co_return;
    setSyncStatus(SyncStatus::syncing);
    // If the fetch throws, the cached copy stays shown and the status still says syncing, so the
    // caller's handler has to set the final status.
    const Response fresh = co_await fetch();
    if (!owner)
        co_return;
    // Showing comes before saving, so a failed save still leaves the fresh data on screen; the
    // exception then skips the synced status.
    show(fresh);
    auto saving = db.save(key, fresh.toJson());
    co_await std::move(saving);
    setSyncStatus(SyncStatus::synced);
}

} // namespace

// Both arguments are kept as references, so the service and the bill must outlive this object.
CounterBillLoading::CounterBillLoading(ApiService &api, CounterBill &bill, QObject *parent)
    : QObject(parent), _api(api), _bill(bill)
{
}

QCoro::Task<void> CounterBillLoading::getTableList()
{
    QPointer<CounterBillLoading> self(this);
    _bill.setLoading(true);
    try {
        // The whole list is kept apart from the tables screen's page; the synced list stands in until the
        // counter has read its own.
        co_await cachedThenFresh<TableResponse>(
            this, CacheKey::counterTables(), [this] { return fetchEveryTable(); },
            [this](const TableResponse &response) {
                _bill.setTableList(response.tables);
                // Loading ends with the first copy shown, so a cached list can be used while the
                // backend is still being asked.
                _bill.setLoading(false);
            },
            CacheKey::tables());
    } catch (...) {
        if (!self)
            co_return;
        // The error is reported only when there is no table to choose from; with a list already
        // shown, a failed refresh just turns the status offline.
        if (_bill.tableList().isEmpty())
            ErrorHandler::handleError(std::current_exception(), QString::fromStdString(currentStackTrace()));
        setSyncStatus(SyncStatus::offline);
    }
    // Also covers the runs in which nothing was shown, such as being offline with no cached list.
    if (self)
        _bill.setLoading(false);
}

// Asks for one page after another and joins them. With 250 tables and a reported total of 3 pages,
// the requests bring 100, 100 and 50, and the loop stops after page 3.
QCoro::Task<TableResponse> CounterBillLoading::fetchEveryTable()
{
    QPointer<CounterBillLoading> self(this);
    TableResponse every;
    for (int page = 1;; ++page) {
        const TableResponse answer = co_await _api.getTableList(kTablesPerRequest, page);
        if (!self)
            co_return every;
        every.tables += answer.tables;
        // An empty page stops the loop even if the reported total is higher, and a missing total
        // counts as one page.
        if (answer.tables.isEmpty() || page >= answer.totalPages.value_or(1))
            break;
    }
    // The joined list is described as a single page, so the cached copy agrees with itself: 250
    // tables give a total and a limit of 250.
    every.page = 1;
    every.totalPages = 1;
    every.totalTables = static_cast<int>(every.tables.size());
    every.limit = every.totalTables;
    co_return every;
}

void CounterBillLoading::applyPaymentSettings(const PaymentGstResponse &response)
{
    // An answer without settings leaves the bill's charges and the session as they are.
    if (!response.settings)
        return;
    _bill.setCharges(response.settings->charges);
    SessionState::instance().mergePaymentSettings(*response.settings);
}

QCoro::Task<void> CounterBillLoading::fetchPaymentSettings()
{
    QPointer<CounterBillLoading> self(this);
    try {
        co_await cachedThenFresh<PaymentGstResponse>(
            this, CacheKey::paymentSettings(), [this] { return _api.getPaymentGST(); },
            [this](const PaymentGstResponse &response) { applyPaymentSettings(response); });
    } catch (...) {
        // A not-found answer is not logged as an error; the bill keeps the charges it has.
        if (isNotFound(std::current_exception()))
            co_return;
        devLog(QStringLiteral("❌ Error fetching payment settings: ") + failureText(std::current_exception()));
        setSyncStatus(SyncStatus::offline);
    }
}

QCoro::Task<void> CounterBillLoading::getCategoryList()
{
    QPointer<CounterBillLoading> self(this);
    try {
        co_await cachedThenFresh<CategoriesResponse>(
            this, CacheKey::categories(), [this] { return _api.getCategoryList(); },
            [this](const CategoriesResponse &response) { _bill.setCategoryList(chipsOf(response)); });
    } catch (...) {
        devLog(QStringLiteral("❌ Error fetching categories: ") + failureText(std::current_exception()));
        setSyncStatus(SyncStatus::offline);
    }
}

QCoro::Task<void> CounterBillLoading::getMenuList()
{
    // A menu already on the bill is only filtered again, without reading the cache or asking the
    // backend.
    if (!_bill.completeMenu().isEmpty()) {
        _bill.applyFilters();
        co_return;
    }
    QPointer<CounterBillLoading> self(this);
    _bill.setLoading(true);
    try {
        co_await reloadMenuFromCache();
        if (!self)
            co_return;
        // The freshness flag is set by the reload above, so it must be read after it. The refresh
        // is spawned, not awaited, so loading ends while it still runs and the cached dishes can
        // be used meanwhile.
        if (!_bill.isMenuFresh() && isOnline())
            GuardedZone::spawn(refreshMenuFromServer());
    } catch (...) {
        devLog(QStringLiteral("❌ Error loading menu: ") + failureText(std::current_exception()));
    }
    if (self)
        _bill.setLoading(false);
}

QCoro::Task<void> CounterBillLoading::refreshMenuFromServer()
{
    QPointer<CounterBillLoading> self(this);
    try {
        setSyncStatus(SyncStatus::syncing);
        if (auto *controller = Get::maybeFind<SyncController>())
            co_await controller->refreshCompleteMenu();
        if (!self)
            co_return;
        // The refreshed menu reaches the bill through the cache, not as a result of the sync call.
        // Nothing of this object is touched after this wait, so no further check is needed.
        co_await reloadMenuFromCache();
        setSyncStatus(SyncStatus::synced);
    } catch (...) {
        devLog(QStringLiteral("❌ Error refreshing menu: ") + failureText(std::current_exception()));
        setSyncStatus(SyncStatus::offline);
    }
}

QCoro::Task<void> CounterBillLoading::reloadMenuFromCache()
{
    QPointer<CounterBillLoading> self(this);
    MenuLoad menu = co_await MenuCache::instance().load();
    if (!self)
        co_return;
    setCompleteMenu(std::move(menu.items), menu.isFresh);
}

void CounterBillLoading::setCompleteMenu(QList<MenuItem> items, bool fresh)
{
    _bill.setCompleteMenu(std::move(items), fresh);
    if (_categoriesPending) {
        // Cleared before the load is spawned, so the second menu set after a refresh does not
        // start the categories again.
        _categoriesPending = false;
        GuardedZone::spawn(getCategoryList());
    }
}
