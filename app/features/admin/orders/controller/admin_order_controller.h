#pragma once
// The order board's controller: the current page of orders (the local cache first, then the backend when
// online), this device's provisional counter bills on top, the per-status counts, the filters, and status
// changes that show at once and reach the backend now or through the outbox. Registered permanently by an
// admin sign-in and removed at sign-out.
//
//   auto *board = Get::find<AdminOrderController>();
//   co_await board->fetchOrders(/*showLoading=*/false);
//   co_await board->updateOrderStatus(orderId, OrderStatus::preparing);

#include "core/models/response_model/admin_order/admin_order_response.h"
#include "core/models/response_model/admin_order/create_invoice_response.h"
#include "core/models/response_model/admin_order/get_invoice_res.h"
#include "core/models/response_model/admin_order/order_count_response.h"
#include "core/utils/order_status.h"
#include "core/utils/pagination_mixin.h"
#include "features/admin/orders/controller/order_board_model.h"
#include "features/admin/orders/controller/waiting_bills.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QProperty>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <qcorotask.h>

class HttpClient;
class HttpTransfer;
class LocalDatabaseService;
class SyncController;
enum class SyncStatus;
enum class PrintResult;

// What an export of the board asks the backend for; empty texts are left out of the request.
struct OrderExportFilters {
    std::optional<QString> status;
    QString search;
    QString startDate;
    QString endDate;
    bool operator==(const OrderExportFilters &) const = default;
};

class AdminOrderController : public QObject, public PaginationMixin
{
    Q_OBJECT
public:
    using ShowMessage = std::function<void(const QString &text)>;
    using Invoice = create_invoice_response::Invoice;
    using PrintInvoice = std::function<QCoro::Task<PrintResult>(Invoice invoice)>;
    struct Options {
        HttpClient *client = nullptr;     // the application's REST client when none
        SyncController *sync = nullptr;   // the one registered when the board is made when none
        ShowMessage showMessage;          // the snackbar when none
        PrintInvoice printInvoice;        // the receipt print service when none
        std::function<int()> windowWidth; // the window's width when none
        bool loadOnReady = true;          // onInit schedules the first loads of counts and orders
    };

    explicit AdminOrderController(QObject *parent = nullptr);
    explicit AdminOrderController(Options options, QObject *parent = nullptr);
    ~AdminOrderController() override;

    // Registry lifecycle: onInit sets today's date filter and schedules onReady (counts, then page 1).
    void onInit();
    void onReady();
    void onClose();

    // The orders shown, in the backend's order with provisional orders on top.
    const QList<AdminOrder> &orders() const { return _orders.rows(); }
    OrderBoardModel *ordersModel() { return &_orders; }

    std::optional<AdminOrder> selectedOrder() const { return _selectedOrder; }
    void setSelectedOrder(std::optional<AdminOrder> order) { _selectedOrder = std::move(order); }
    QBindable<std::optional<AdminOrder>> bindableSelectedOrder() { return &_selectedOrder; }

    // The REST client of the board's requests.
    HttpClient &apiClient() const { return _client; }

    std::optional<order_count_response::Counts> orderCounts() const { return _orderCounts; }
    QBindable<std::optional<order_count_response::Counts>> bindableOrderCounts() { return &_orderCounts; }

    // Every status but completed, in the enum's order: the choices of the status editors.
    static QList<OrderStatus> editableStatuses();

    // The filters. A new status turns kitchen mode off and names the label after it ("Pending"); no status
    // puts "All" back unless kitchen mode is on.
    std::optional<OrderStatus> selectedStatus() const { return _selectedStatus; }
    void setSelectedStatus(std::optional<OrderStatus> status);
    QBindable<std::optional<OrderStatus>> bindableSelectedStatus() { return &_selectedStatus; }
    QString filterLabel() const { return _filterLabel; }
    QBindable<QString> bindableFilterLabel() { return &_filterLabel; }
    bool isKitchenMode() const { return _isKitchenMode; }
    QBindable<bool> bindableIsKitchenMode() { return &_isKitchenMode; }
    QString searchQuery() const { return _searchQuery; }
    void setSearchQuery(const QString &query) { _searchQuery = query; }
    QBindable<QString> bindableSearchQuery() { return &_searchQuery; }
    // "yyyy-MM-ddT00:00:00…" / "yyyy-MM-ddT23:59:59…"; empty = no bound.
    QString startDateFilter() const { return _startDateFilter; }
    QBindable<QString> bindableStartDateFilter() { return &_startDateFilter; }
    QString endDateFilter() const { return _endDateFilter; }
    QBindable<QString> bindableEndDateFilter() { return &_endDateFilter; }
    // The dates of the two bounds; none when a bound is empty.
    std::optional<QDate> fromDate() const;
    std::optional<QDate> toDate() const;
    // Sets both bounds to whole days without loading ("yyyy-MM-ddT00:00:00", "yyyy-MM-ddT23:59:59").
    void setDateRange(std::optional<QDate> from, std::optional<QDate> to);

    // Both bounds to today, with milliseconds.
    void setTodayDateFilter();
    // The status filter menu: a new status filters on it; none or the active one again shows every status
    // of every date. Kitchen mode ends either way; page 1 loads with the loader.
    void selectStatusFilter(std::optional<OrderStatus> status);
    // Kitchen mode shows open order groups only; the dates stay; page 1 loads with the loader.
    void toggleKitchenMode();
    // Sets the search at once and acts on it 500 ms after the last change: an empty search reloads, one
    // character waits, two or more search every status of every date.
    void onSearch(const QString &text);
    QCoro::Task<> fetchOrdersBySearchOnly();
    void applyDateRange(const QDate &from, const QDate &to);
    void clearDateRange();
    // Clears the search, the status (label "All") and both dates, then reloads page 1 silently when
    // `fetch`; kitchen mode stays.
    void clearAllFilters(bool fetch = true);
    // Reloads page 1 silently when the filters were cleared without a reload since the last load of page 1:
    // a board shown again (the staff shell reopened) then lists what its filters say.
    void catchUpWithFilters();
    // The filters of an export chosen in the download dialog: the dialog's status (none for "All") and
    // its range when it has both ends (none otherwise). The board's own filters, which the dialog does not
    // show, play no part.
    static OrderExportFilters exportFilters(std::optional<OrderStatus> choice, std::optional<QDate> from,
                                            std::optional<QDate> to);
    // Downloads the orders matching `filters` as CSV (up to 300 s without data) and saves them in the
    // Downloads folder as "Orders_<yyyyMMdd_HHmmss>.csv"; the snackbar names the file. The saved path;
    // none after a cancel through `transfer` (nothing is saved) or a failure (reported in the snackbar).
    QCoro::Task<std::optional<QString>> exportOrdersToExcel(OrderExportFilters filters,
                                                            std::shared_ptr<HttpTransfer> transfer = {});

    // Sales of the listed orders that are not cancelled, whatever their date: the whole filter's while it
    // fits on one page (`totalPageCount` at most 1), else the page's.
    double listedSalesTotal() const;

    // Reloads page 1 (with the loading flag when `showLoading`) because orders changed: a load under way
    // may predate the change, so it is followed by one more (loadFirstPage asks for page 1 of the filters).
    QCoro::Task<> fetchOrders(bool showLoading = true);
    // The paging state's fetch: cache first in the plain state (page 1, no search, no dates), then the
    // backend when online, then the provisional orders on top in the plain state. A load that fails lays
    // the provisional orders over whatever list it leaves shown, so the bills stay in sight while the
    // backend cannot be reached.
    QCoro::Task<> fetchPageData(int page, int size) override;
    // The backend's per-status counts (the stored copy first), with this device's counter bills it has not
    // accepted yet counted on top.
    QCoro::Task<> fetchOrderStatusCount();
    // Puts the orders placed after the first listed one on top; a reload of page 1 when that is not a
    // server order or the fetch fails.
    QCoro::Task<> fetchNewOrdersSinceLast();

    // Shows the status at once, then sends it; queues it in the outbox when offline, on a transport failure
    // or a server error (5xx). A refusal (4xx or `success` not true) puts the previous status back and is
    // reported. An order without an identifier offers no change.
    QCoro::Task<> updateOrderStatus(QString orderId, OrderStatus status);

    // The order details: a fresh copy of the order and its group's invoice. `isDetailsLoading` is true
    // exactly while loadOrderDetails runs; the lookups only log their failures.
    bool isDetailsLoading() const { return _isDetailsLoading; }
    QBindable<bool> bindableIsDetailsLoading() { return &_isDetailsLoading; }
    std::optional<Invoice> selectedOrderInvoice() const { return _selectedOrderInvoice; }
    void setSelectedOrderInvoice(std::optional<Invoice> invoice)
    {
        _selectedOrderInvoice = std::move(invoice);
    }
    QBindable<std::optional<Invoice>> bindableSelectedOrderInvoice() { return &_selectedOrderInvoice; }
    QCoro::Task<> loadOrderDetails(AdminOrder order);
    // Replaces selectedOrder with the backend's copy of the order.
    QCoro::Task<> fetchOrderWithCombinedItems(AdminOrder order);
    // Finds the invoice of the order's group (GroupInvoiceLookup: the one the order names, else through the
    // customer's invoices); sets the listed order's and the selected order's invoiceId and
    // selectedOrderInvoice. The invoice when found; a failure is logged and gives none.
    QCoro::Task<std::optional<Invoice>> checkInvoiceExists(AdminOrder order);
    // An invoice made for the order elsewhere (the invoice form): the listed order and the open one name it,
    // and the open one's details show it.
    void recordOrderInvoice(const QString &orderId, const Invoice &invoice);
    // The selected order's items with equal lines merged.
    QList<admin_order_response::Item> combinedItems() const;
    // One line per name, variant and price, in the order of first appearance, quantities added.
    static QList<admin_order_response::Item>
    _mergeDuplicateItems(const QList<admin_order_response::Item> &items);

    // Print-to-complete: finds or creates the group's invoice, prints it and, when the printer printed,
    // completes the whole group. One at a time: a second request while one runs is ignored.
    bool isDirectPrinting() const { return _isDirectPrinting; }
    QBindable<bool> bindableIsDirectPrinting() { return &_isDirectPrinting; }
    QCoro::Task<> handleInvoiceButtonClick(AdminOrder order);
    QCoro::Task<> directPrintOrderInvoice(AdminOrder order);
    // Shows the group completed at once and sends the change in the background (to the outbox when
    // offline, the backend cannot be reached or it answers with a server error).
    void completeOrderOnPrint(const QString &groupId);

    // Counter bills were just committed: the plain first page (no search, no dates) takes them on top at
    // once; any other list (a search, a later page, a date range) reloads quietly, as the backend sees it.
    QCoro::Task<> showCommittedCounterBills();

    // Steps of the page fetch and of a status change, public for counter billing and print-to-complete.
    QCoro::Task<> _mergeProvisionalOrders();
    void _handleOrdersResponse(const AdminOrderResponse &response, bool fromCache);
    void _applyLocalStatus(const QString &orderId, OrderStatus status);
    QCoro::Task<> _enqueueStatusUpdate(QString orderId, OrderStatus status);

    // The outbox whose states the rows' sync chips show, and whose connectivity the loads follow.
    SyncController *sync() const;

Q_SIGNALS:
    void selectedOrderChanged();
    void orderCountsChanged();
    void isDetailsLoadingChanged();
    void selectedOrderInvoiceChanged();
    void isDirectPrintingChanged();
    void selectedStatusChanged();
    void filterLabelChanged();
    void isKitchenModeChanged();
    void searchQueryChanged();
    void startDateFilterChanged();
    void endDateFilterChanged();
    // A status was applied on this device: tables freed or occupied by the order may look different now.
    void orderStatusAppliedLocally(const QString &orderId, OrderStatus status);

protected:
    QString pageQueryKey() const override;

private:
    void setSyncStatus(SyncStatus status);
    std::optional<QString> statusText() const;
    bool kitchenFilterOn() const;
    // Page 1 with no search and no dates: the list the cache keeps and provisional orders join.
    bool isPlainState(int page) const;
    void restartList(bool showLoading);
    void runSearch();
    void _syncOrderStatusToOtherControllers(const QString &orderId, OrderStatus status);
    // Lays the status changes still waiting in the outbox over the orders shown (the last one of an order
    // wins): a page from the cache or the backend does not know them yet.
    QCoro::Task<> showPendingStatusChanges();
    // Changes the listed order and the open one of that identifier, and only them.
    void changeOrder(const QString &orderId, const std::function<void(AdminOrder &)> &change);
    void setListedInvoiceId(const QString &orderId, const std::optional<QString> &invoiceId);
    // checkInvoiceExists without its catch: a failed lookup is thrown.
    QCoro::Task<std::optional<Invoice>> lookUpGroupInvoice(AdminOrder order);
    QCoro::Task<> sendCompletedInBackground(QString orderId);
    // The backend's identifier of an order listed under this device's: the one the outbox received for
    // it once sent, else the identifier itself.
    QCoro::Task<QString> backendIdOf(QString orderId);
    // This device's counter bills the backend has not accepted yet, the signed-in restaurant's, as board
    // orders.
    QCoro::Task<QList<AdminOrder>> _provisionalOrders();
    // A status change kept in the outbox moves its order between the counts, in the stored copy too.
    QCoro::Task<> _countQueuedChange(QString orderId, std::optional<OrderStatus> from, OrderStatus to);

    HttpClient &_client;
    LocalDatabaseService &_db;
    QPointer<SyncController> _sync;
    ShowMessage _showMessage;
    PrintInvoice _printInvoice;
    std::function<int()> _windowWidth;
    bool _loadOnReady;
    bool _listBehindFilters = false;
    OrderBoardModel _orders;
    WaitingBills _waitingBills;
    QTimer _searchDebounce;

    Q_OBJECT_BINDABLE_PROPERTY(AdminOrderController, std::optional<AdminOrder>, _selectedOrder,
                               &AdminOrderController::selectedOrderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(AdminOrderController, std::optional<order_count_response::Counts>,
                               _orderCounts, &AdminOrderController::orderCountsChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(AdminOrderController, bool, _isDetailsLoading, false,
                                         &AdminOrderController::isDetailsLoadingChanged)
    Q_OBJECT_BINDABLE_PROPERTY(AdminOrderController, std::optional<Invoice>, _selectedOrderInvoice,
                               &AdminOrderController::selectedOrderInvoiceChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(AdminOrderController, bool, _isDirectPrinting, false,
                                         &AdminOrderController::isDirectPrintingChanged)
    Q_OBJECT_BINDABLE_PROPERTY(AdminOrderController, std::optional<OrderStatus>, _selectedStatus,
                               &AdminOrderController::selectedStatusChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(AdminOrderController, QString, _filterLabel, QStringLiteral("All"),
                                         &AdminOrderController::filterLabelChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(AdminOrderController, bool, _isKitchenMode, false,
                                         &AdminOrderController::isKitchenModeChanged)
    Q_OBJECT_BINDABLE_PROPERTY(AdminOrderController, QString, _searchQuery,
                               &AdminOrderController::searchQueryChanged)
    Q_OBJECT_BINDABLE_PROPERTY(AdminOrderController, QString, _startDateFilter,
                               &AdminOrderController::startDateFilterChanged)
    Q_OBJECT_BINDABLE_PROPERTY(AdminOrderController, QString, _endDateFilter,
                               &AdminOrderController::endDateFilterChanged)
};
