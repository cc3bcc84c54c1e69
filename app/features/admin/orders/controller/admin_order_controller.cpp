/*
 * Fills the order board and the status counts from the local store, the backend and this device's
 * own waiting bills. A load shows the stored copy first, replaces it with the backend's answer
 * when online, then lays waiting bills and queued status changes over it, reporting its progress
 * through the sync status. The work runs in coroutines that can outlive the controller, so after a
 * suspension they test a QPointer before touching members again. onInit() registers the WhatsApp
 * hook and schedules onReady(), which starts the first loads; onClose() takes the hook away.
 */
#include "features/admin/orders/controller/admin_order_controller.h"

#include "app_services/invoice_print_service.h"
#include "core/models/common_response.h"
#include "core/models/response_model/admin_order/admin_order_response.h"
#include "core/models/response_model/admin_order/order_count_response.h"
#include "features/admin/orders/controller/board_whatsapp_bill.h"
#include "features/admin/orders/controller/order_count_tally.h"
#include "features/admin/orders/controller/order_groups.h"
#include "gui/helpers/helpers.h"
#include "platform/dev_log.h"
#include "platform/get.h"
#include "platform/guarded_zone.h"
#include "services/local_db_service/local_database_service.h"
#include "services/network/api_service.h"
#include "services/network/dio_client.h"
#include "sync/sync_controller.h"
#include "sync/sync_failures.h"

#include <QSet>
#include <exception>

namespace
{

// From this width on a loaded page replaces the rows; below it, later pages are appended.
constexpr int kDesktopWidth = 1024;
// An identifier of exactly this length is taken to be the backend's own; one of another length
// belongs to an order known only locally.
constexpr qsizetype kServerIdLength = 24;

// Orders without an identifier are left out, so they never count as listed.
QSet<QString> idsOf(const QList<AdminOrder> &orders)
{
    QSet<QString> ids;
    for (const AdminOrder &order : orders) {
        if (order.id)
            ids.insert(*order.id);
    }
    return ids;
}

// Puts `fresh` (newest first) above `listed`, skipping identifiers already listed; the inserted ones.
QList<AdminOrder> newOnTop(const QList<AdminOrder> &fresh, const QSet<QString> &listed)
{
    QList<AdminOrder> inserted;
    // The set grows with each order taken, so a repeat inside `fresh` is skipped too: A, B, A with
    // B already listed gives A alone. Orders without an identifier are dropped, as they could not
    // be recognised next time.
    QSet<QString> seen = listed;
    for (const AdminOrder &order : fresh) {
        if (!order.id || seen.contains(*order.id))
            continue;
        seen.insert(*order.id);
        inserted.append(order);
    }
    return inserted;
}

// An order the page could not read is left off the board; the developer log says which and why.
void logDroppedOrders(const AdminOrderResponse &response)
{
    for (const QString &why : response.droppedOrders)
        devLog(QStringLiteral("⚠️ Order left off the board: ") + why);
}

} // namespace

AdminOrderController::AdminOrderController(QObject *parent) : AdminOrderController(Options{}, parent) {}

// Each collaborator can be handed in through the options; one left out falls back to the
// application's shared one. The sync controller may be missing altogether.
AdminOrderController::AdminOrderController(Options options, QObject *parent)
    : QObject(parent), _client(options.client ? *options.client : DioClient::instance().dio()),
      _db(LocalDatabaseService::instance()),
      _sync(options.sync ? options.sync : Get::maybeFind<SyncController>()),
      _showMessage(options.showMessage
                       ? std::move(options.showMessage)
                       : ShowMessage([](const QString &text) { Helpers::showSnackBar(text); })),
      _printInvoice(options.printInvoice ? std::move(options.printInvoice)
                                         : PrintInvoice([](Invoice invoice) {
                                               return InvoicePrintService::printInvoice(std::move(invoice));
                                           })),
      _windowWidth(options.windowWidth ? std::move(options.windowWidth)
                                       : std::function<int()>(&Helpers::width)),
      _loadOnReady(options.loadOnReady), _waitingBills(_db)
{
    // Starting a running timer begins the 500 ms again, so quick successive starts lead to one
    // search.
    _searchDebounce.setSingleShot(true);
    _searchDebounce.setInterval(500);
    connect(&_searchDebounce, &QTimer::timeout, this, &AdminOrderController::runSearch);
}

AdminOrderController::~AdminOrderController() = default;

void AdminOrderController::onInit()
{
    setTodayDateFilter();
    // A bill sent by WhatsApp completes the whole group the board lists.
    QPointer<AdminOrderController> self(this);
    // The hook is stored outside the controller and may be called after it is gone, hence the weak
    // pointer and the empty board. The orders are read at each call, not when the hook is set.
    WhatsAppHelper::setOrderBoard([self] {
        WhatsAppOrderBoard board;
        if (!self)
            return board;
        for (const AdminOrder &order : self->orders())
            board.orders.append(BoardWhatsAppBill::billOrderOf(order));
        // The board can be kept longer than the call that made it, so the pointer is tested once
        // more. The update is started without waiting for its result.
        board.updateOrderStatus = [self](const QString &orderId, OrderStatus status) {
            if (self)
                GuardedZone::spawn(self->updateOrderStatus(orderId, status));
        };
        return board;
    });
    // A zero timer runs onReady() from the event loop after onInit() has returned, and not at all
    // if the controller is destroyed before that.
    if (_loadOnReady)
        QTimer::singleShot(0, this, &AdminOrderController::onReady);
}

void AdminOrderController::onReady()
{
    GuardedZone::spawn(fetchOrderStatusCount());
    GuardedZone::spawn(loadFirstPage(true));
}

void AdminOrderController::onClose()
{
    WhatsAppHelper::setOrderBoard({});
    _searchDebounce.stop();
    PaginationMixin::onClose();
}

QList<OrderStatus> AdminOrderController::editableStatuses()
{
    return {OrderStatus::pending, OrderStatus::preparing, OrderStatus::ready, OrderStatus::delivered,
            OrderStatus::cancelled};
}

// Can be null, so callers test the result before using it.
SyncController *AdminOrderController::sync() const
{
    return _sync.data();
}

void AdminOrderController::setSyncStatus(SyncStatus status)
{
    if (SyncController *controller = sync())
        controller->setStatus(status);
}

// The label is compared as literal text, so a renamed filter label has to be changed here as well.
bool AdminOrderController::kitchenFilterOn() const
{
    return _isKitchenMode || _filterLabel.value() == QLatin1String("Kitchen");
}

// The kitchen filter wins over a chosen status: with both set the answer is "active". No value
// means all statuses. The same text goes into the request and selects the stored page.
std::optional<QString> AdminOrderController::statusText() const
{
    if (kitchenFilterOn())
        return QStringLiteral("active");
    if (_selectedStatus.value())
        return OrderStatusX::name(*_selectedStatus.value());
    return std::nullopt;
}

QCoro::Task<> AdminOrderController::fetchOrders(bool showLoading)
{
    return reloadFirstPage(showLoading);
}

// The separator is a control character that ordinary typing does not produce, so "ab" next to "c"
// and "a" next to "bc" give different keys.
QString AdminOrderController::pageQueryKey() const
{
    return QStringList{statusText().value_or(QString()), _searchQuery, _startDateFilter, _endDateFilter}.join(
        QChar(0x1f));
}

// The steps build on each other: stored page, backend page, waiting bills, queued status changes.
// A failure in any of them sets the status to offline, still puts the waiting bills on the board
// and is then thrown on to the caller.
QCoro::Task<> AdminOrderController::fetchPageData(int page, int size)
{
    QPointer<AdminOrderController> self(this);
    // The list matches the filters once a first page for them is shown; a load that fails leaves it behind.
    const bool firstPage = page == 1;
    // C++ forbids co_await inside a catch block, so the failure is kept here and dealt with after
    // it.
    std::exception_ptr failure;
    try {
        // The filters are copied before the first suspension. If the user changes them meanwhile,
        // the request and the store still work with one consistent set.
        const std::optional<QString> status = statusText();
        const QString search = _searchQuery;
        const QString start = _startDateFilter;
        const QString end = _endDateFilter;
        // Only a first page without search or dates is read from or written to the store;
        // otherwise a search result would overwrite the stored board.
        const bool plain = isPlainState(page);
        if (plain) {
            const std::optional<Json> cached = co_await _db.getOrders(status);
            if (!self)
                co_return;
            if (cached) {
                _handleOrdersResponse(AdminOrderResponse::fromJson(*cached), true);
                _listBehindFilters = _listBehindFilters && !firstPage;
                setSyncStatus(SyncStatus::partiallySynced);
                // The stored page predates the changes still queued: they show on it at once, and stay
                // when the backend cannot be asked or refuses.
                co_await showPendingStatusChanges();
                if (!self)
                    co_return;
            }
        }
        // Offline, or without a sync controller, no request is made and the load ends normally
        // with what the store gave.
        if (SyncController *controller = sync(); controller && controller->isOnline()) {
            setSyncStatus(SyncStatus::syncing);
            // An empty filter is passed as unset, not as an empty text.
            const auto textOrNone = [](const QString &text) {
                return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
            };
            const AdminOrderQuery query{
                status, page, size, textOrNone(search), textOrNone(start), textOrNone(end), std::nullopt};
            pageRequestGoesOut();
            const AdminOrderResponse response = co_await ApiService(_client).getAdminOrders(query);
            if (!self)
                co_return;
            _handleOrdersResponse(response, false);
            // A first page clears the flag; page 2 leaves it as it was.
            _listBehindFilters = _listBehindFilters && !firstPage;
            // The answer is stored as received, so waiting bills and queued changes, which are
            // laid over the board only, do not get into the stored page.
            if (plain)
                co_await _db.saveOrders(response.toJson(), status);
            if (!self)
                co_return;
            setSyncStatus(SyncStatus::synced);
        }
        // Showing the backend's page reset the rows, so the waiting bills have to be put back.
        // Queued status changes follow last, to cover those rows as well.
        if (plain)
            co_await _mergeProvisionalOrders();
        if (self)
            co_await showPendingStatusChanges();
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure)
        co_return;
    devLog(QStringLiteral("❌ fetchOrders error: ") + failureText(failure));
    if (self) {
        setSyncStatus(SyncStatus::offline);
        co_await _mergeProvisionalOrders();
    }
    std::rethrow_exception(failure);
}

void AdminOrderController::_handleOrdersResponse(const AdminOrderResponse &response, bool fromCache)
{
    logDroppedOrders(response);
    // The kitchen filter works on the page after loading, so the totals below remain the ones
    // reported with the response.
    const QList<AdminOrder> page =
        kitchenFilterOn() ? OrderTable::keepOpenGroups(response.data) : response.data;
    // A response without a page number counts as a first page.
    const std::optional<int> pageNumber = response.pagination ? response.pagination->page : std::nullopt;
    const bool firstPage = !pageNumber || *pageNumber < 2;
    // At width 1280, page 3 replaces the rows; at 400 it is appended below pages 1 and 2. A stored
    // page is never appended.
    if (_windowWidth() >= kDesktopWidth || firstPage)
        _orders.resetRows(page);
    else if (!fromCache)
        _orders.insertRecords(_orders.rowCount(), page);

    // Missing figures fall back to an empty single page: 0 orders, page 1 of 1, 20 per page.
    const auto &p = response.pagination;
    totalItemCount = p ? p->totalOrders.value_or(0) : 0;
    currentPage = p ? p->page.value_or(1) : 1;
    pageSize = p ? p->limit.value_or(20) : 20;
    totalPageCount = p ? p->totalPages.value_or(1) : 1;
}

// The status is not tested, because stored pages are kept apart by status.
bool AdminOrderController::isPlainState(int page) const
{
    return page == 1 && _searchQuery.value().isEmpty() && _startDateFilter.value().isEmpty() &&
           _endDateFilter.value().isEmpty();
}

// On the plain first page new bills only need putting on top, without a request. With filters set
// the list is loaded again, so that the filters decide what is shown.
QCoro::Task<> AdminOrderController::showCommittedCounterBills()
{
    if (isPlainState(currentPage))
        co_await _mergeProvisionalOrders();
    else
        co_await fetchOrders(false);
}

QCoro::Task<QList<AdminOrder>> AdminOrderController::_provisionalOrders()
{
    return _waitingBills.rows();
}

// Can run after every load, since bills already listed are skipped. A failure is logged and goes
// no further, so the list that was loaded stands.
QCoro::Task<> AdminOrderController::_mergeProvisionalOrders()
{
    QPointer<AdminOrderController> self(this);
    try {
        const QList<AdminOrder> provisional = co_await _provisionalOrders();
        if (!self || provisional.isEmpty())
            co_return;
        _orders.insertRecords(0, newOnTop(provisional, idsOf(orders())));
    } catch (...) {
        devLog(QStringLiteral("⚠️ mergeProvisionalOrders: ") + failureText(std::current_exception()));
    }
}

// The identifier is taken by value because the coroutine may resume after the caller's string is
// gone. If the lookup fails or finds nothing, the given identifier comes back unchanged, so a
// caller cannot take the result for a backend one without checking.
QCoro::Task<QString> AdminOrderController::backendIdOf(QString orderId)
{
    if (orderId.size() == kServerIdLength)
        co_return orderId;
    try {
        const std::optional<QString> serverId = co_await _db.getServerId(orderId);
        co_return serverId && !serverId->isEmpty() ? *serverId : orderId;
    } catch (...) {
        devLog(QStringLiteral("⚠️ The order's server identifier could not be read: ") +
               failureText(std::current_exception()));
    }
    co_return orderId;
}

QCoro::Task<> AdminOrderController::fetchOrderStatusCount()
{
    QPointer<AdminOrderController> self(this);
    // This device's counter bills the backend has not accepted yet are listed on the board but left out of
    // the backend's counts: they are counted on top. Once accepted they leave the store and the backend
    // counts them.
    QList<AdminOrder> provisional;
    try {
        // If this fails the list stays empty and the counts are shown without the bills.
        provisional = co_await _provisionalOrders();
    } catch (...) {
        devLog(QStringLiteral("⚠️ fetchOrderStatusCount: provisional bills not counted: ") +
               failureText(std::current_exception()));
    }
    if (!self)
        co_return;
    // Missing counts stay missing and are not built up from the bills alone.
    const auto withProvisional = [&provisional](std::optional<order_count_response::Counts> counts) {
        return counts ? std::optional(OrderCountTally::withOrders(*counts, provisional)) : counts;
    };
    try {
        const std::optional<Json> cached = co_await _db.getOrderCounts();
        if (!self)
            co_return;
        if (cached) {
            _orderCounts = withProvisional(OrderCountResponse::fromJson(*cached).counts);
            setSyncStatus(SyncStatus::partiallySynced);
        }
        SyncController *controller = sync();
        if (!controller || !controller->isOnline())
            co_return;
        setSyncStatus(SyncStatus::syncing);
        const OrderCountResponse response = co_await ApiService(_client).getOrdersCount();
        if (!self)
            co_return;
        _orderCounts = withProvisional(response.counts);
        // The backend's own counts are stored, without the bills. With 5 orders and 2 bills the
        // board shows 7; storing 7 would make the next start add the 2 again and show 9.
        co_await _db.saveOrderCounts(response.toJson());
        if (self)
            setSyncStatus(SyncStatus::synced);
    } catch (...) {
        devLog(QStringLiteral("❌ fetchOrderStatusCount error: ") + failureText(std::current_exception()));
        if (self)
            setSyncStatus(SyncStatus::offline);
    }
}

QCoro::Task<> AdminOrderController::fetchNewOrdersSinceLast()
{
    QPointer<AdminOrderController> self(this);
    SyncController *controller = sync();
    if (!controller || !controller->isOnline())
        co_return;
    // The top row is the starting point for the question "what came after it". An empty board or a
    // local bill on top gives no identifier the backend knows, so the first page is loaded again
    // instead.
    const QString firstId = orders().isEmpty() ? QString() : orders().first().id.value_or(QString());
    if (firstId.size() != kServerIdLength) {
        co_await fetchOrders(false);
        co_return;
    }
    bool failed = false;
    try {
        AdminOrderQuery query;
        query.afterOrderId = firstId;
        const AdminOrderResponse response = co_await ApiService(_client).getAdminOrders(query);
        logDroppedOrders(response);
        if (!self || response.data.isEmpty())
            co_return;
        const QList<AdminOrder> inserted = newOnTop(response.data, idsOf(orders()));
        _orders.insertRecords(0, inserted);
        // Only orders really inserted are added: of 3 received with 1 already listed, the total
        // grows by 2.
        totalItemCount = totalItemCount.value() + static_cast<int>(inserted.size());

        // The stored page for all statuses gets the new orders too, if there is one. It is
        // compared by its own identifiers, as it can hold other orders than the board.
        if (std::optional<Json> cached = co_await _db.getOrders(std::nullopt)) {
            AdminOrderResponse page = AdminOrderResponse::fromJson(*cached);
            page.data = newOnTop(response.data, idsOf(page.data)) + page.data;
            co_await _db.saveOrders(page.toJson(), std::nullopt);
        }
        if (self)
            GuardedZone::spawn(fetchOrderStatusCount());
    } catch (...) {
        devLog(QStringLiteral("Error in fetchNewOrdersSinceLast: ") + failureText(std::current_exception()));
        failed = true;
    }
    // The fallback waits outside the catch block, where co_await is allowed, and loads the first
    // page in full.
    if (failed && self)
        co_await fetchOrders(false);
}
