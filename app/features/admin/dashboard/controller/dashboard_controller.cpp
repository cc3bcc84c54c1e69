/*
 * Runs the admin home: starts the socket service for the signed-in kind of user and keeps
 * inventory totals and order counts current. Screen, initialised flag and customer data live in
 * SessionState, whose signals are passed on as the controller's own. onInit() claims that state,
 * initializeController() starts the services once, and socket events then lead to refreshToday().
 * Both fetches publish stored data first and then the server's answer, which they also save for
 * the next start.
 */
#include "features/admin/dashboard/controller/dashboard_controller.h"

#include "core/models/response_model/admin_order/order_count_response.h"
#include "core/models/response_model/inventory/inventory_response.h"
#include "platform/dev_log.h"
#include "platform/exception_text.h"
#include "platform/get.h"
#include "platform/guarded_zone.h"
#include "platform/stack_trace.h"
#include "services/local_db_service/local_database_service.h"
#include "services/network/api_service.h"
#include "services/network/dio_client.h"
#include "services/network/error_handler.h"
#include "services/socket/admin_socket_service.h"
#include "services/socket/user_socket_service.h"
#include "services/storage_service/storage_service.h"
#include "sync/sync_controller.h"

#include <QPointer>
#include <QScopeGuard>
#include <utility>

namespace
{
// The registered instance, whose state the session holds: an instance deleted later (a removed one, or a
// second one that was never registered) leaves it alone.
DashboardController *holder = nullptr;

// Puts the session's home state back to its start: not initialised, dashboard section selected.
// Used both when an instance takes over and when it leaves.
void resetAdminHome(SessionState &session, bool present)
{
    session.setHasAdminHome(present);
    session.setAdminHomeInitialized(false);
    session.setSelectedScreen(HomeScreenType::dashboard);
}
} // namespace

// A null client means the shared one from DioClient. Construction alone does not claim the session
// state; that happens in onInit().
DashboardController::DashboardController(HttpClient *client, QObject *parent)
    : QObject(parent), _client(client ? client : &DioClient::instance().dio()),
      _api(std::make_unique<ApiService>(*_client))
{
    SessionState &session = SessionState::instance();
    connect(&session, &SessionState::selectedScreenChanged, this,
            &DashboardController::selectedScreenChanged);
    connect(&session, &SessionState::isAdminHomeInitializedChanged, this,
            &DashboardController::isInitializedChanged);
    connect(&session, &SessionState::customerDataChanged, this, &DashboardController::dataChanged);
    // Totals that could not be read are asked for again once the user has moved on to another section.
    connect(&session, &SessionState::selectedScreenChanged, this, [this] { _inventoryFailed = false; });
}

DashboardController::~DashboardController()
{
    if (holder != this)
        return;
    holder = nullptr;
    resetAdminHome(SessionState::instance(), false);
}

// The reset clears the initialised flag and so must come before initializeController(), which
// returns at once when already initialised.
void DashboardController::onInit()
{
    // The registered instance is the admin home: a fresh one, on the dashboard section.
    holder = this;
    resetAdminHome(SessionState::instance(), true);
    _showBottomNav = true;
    // A stored sign-in starts the services at once; the sign-in's start-up route starts them again once the
    // account is known.
    if (!StorageService().accessToken().value_or(QString()).isEmpty())
        initializeController();
}

void DashboardController::initializeController()
{
    if (isInitialized())
        return;
    // Set before any work starts, so a repeated call, such as the one from the start-up route,
    // returns at the check above.
    setIsInitialized(true);
    // Customers get their own socket service and nothing else: no order events and no inventory
    // request.
    if (isCustomerMode()) {
        Get::findOrPut<UserSocketService>([] { return new UserSocketService; }, true);
        return;
    }
    Get::findOrPut<AdminSocketService>([] { return new AdminSocketService; }, true);
    // The admin service has to be registered by now, because followOrderEvents() looks it up and
    // connects nothing when it is missing.
    followOrderEvents();
    _inventoryFailed = false;
    GuardedZone::spawn(fetchInventory());
}

void DashboardController::followOrderEvents()
{
    auto *socket = Get::maybeFind<AdminSocketService>();
    if (!socket)
        return;
    // Unique connections make a repeated call harmless; without them each event would run the
    // refresh once per call.
    connect(socket, &AdminSocketService::orderStatusUpdated, this, &DashboardController::refreshToday,
            Qt::UniqueConnection);
    connect(socket, &AdminSocketService::newOrderDialogClosed, this, &DashboardController::refreshToday,
            Qt::UniqueConnection);
    connect(socket, &AdminSocketService::connectionRestored, this,
            &DashboardController::refreshAfterReconnect, Qt::UniqueConnection);
}

// Order counts are requested on every call, since an order event may have changed them. Inventory
// is requested only while there is none, no request is running and the last failure has been
// cleared. After a failed first load, for example, ten order updates cause ten count requests and
// no inventory request.
void DashboardController::refreshToday()
{
    if (isCustomerMode())
        return;
    GuardedZone::spawn(fetchOrderCounts());
    if (!_inventoryData.value() && !_inventoryLoading && !_inventoryFailed)
        GuardedZone::spawn(fetchInventory());
}

void DashboardController::refreshAfterReconnect()
{
    // A restored connection is a reason to retry, so the failure is forgotten before
    // refreshToday() tests it.
    _inventoryFailed = false;
    refreshToday();
}

// Loads the totals in two steps, stored copy then server, and reports progress through the
// SyncController if there is one. Offline, the stored copy remains on show as partially synced.
// Without a SyncController the server is always asked.
QCoro::Task<void> DashboardController::fetchInventory()
{
    QPointer<DashboardController> self(this);
    _inventoryLoading = true;
    // Clears the flag on every way out, early returns and exceptions included; a flag left set
    // would block later requests from refreshToday(). The controller may be gone by then, hence
    // the check.
    const auto loaded = qScopeGuard([self] {
        if (self)
            self->_inventoryLoading = false;
    });
    QPointer<SyncController> sync(Get::maybeFind<SyncController>());
    LocalDatabaseService &db = LocalDatabaseService::instance();
    try {
        const std::optional<Json> cached = co_await db.getInventory();
        if (!self)
            co_return;
        if (cached) {
            _inventoryData = GetInventoryResponse::fromJson(*cached);
            if (sync)
                sync->setStatus(SyncStatus::partiallySynced);
        }
        if (!sync || sync->isOnline()) {
            if (sync)
                sync->setStatus(SyncStatus::syncing);
            const GetInventoryResponse answer = co_await _api->getInventory();
            // Each await may outlast the controller, so members are touched only after this test.
            // The save further down needs no such test, because only the separately guarded sync
            // pointer is used after it.
            if (!self)
                co_return;
            _inventoryFailed = false;
            _inventoryData = answer;
            co_await db.saveInventory(answer.toJson());
            if (sync)
                sync->setStatus(SyncStatus::synced);
        }
    } catch (...) {
        devLog(QStringLiteral("❌ Error fetching inventory totals: ") +
               exceptionText(std::current_exception()));
        // Told once: the home does not ask again until the next section change or reconnection.
        if (self && !self->_inventoryData.value() && !std::exchange(self->_inventoryFailed, true))
            ErrorHandler::handleError(std::current_exception(), QString::fromStdString(currentStackTrace()));
        if (sync)
            sync->setStatus(SyncStatus::offline);
    }
}

// Refreshes the order counts. A failure is only logged and the counts already held stay in place,
// as this runs on every order event and the next one tries again.
QCoro::Task<void> DashboardController::fetchOrderCounts()
{
    QPointer<DashboardController> self(this);
    QPointer<SyncController> sync(Get::maybeFind<SyncController>());
    LocalDatabaseService &db = LocalDatabaseService::instance();
    try {
        // The stored copy is read only while no counts are held; later it could replace newer
        // figures with older ones.
        if (!_orderCounts.value()) {
            const std::optional<Json> cached = co_await db.getOrderCounts();
            if (!self)
                co_return;
            if (cached)
                _orderCounts = OrderCountResponse::fromJson(*cached).counts;
        }
        if (!sync || sync->isOnline()) {
            const OrderCountResponse answer = co_await _api->getOrdersCount();
            if (!self)
                co_return;
            // An answer without counts becomes a default OrderCounts, so a value is held from here
            // on and the stored copy is not read again.
            _orderCounts = answer.counts.value_or(OrderCounts{});
            co_await db.saveOrderCounts(answer.toJson());
        }
    } catch (...) {
        devLog(QStringLiteral("❌ Error fetching order counts: ") + exceptionText(std::current_exception()));
    }
}
