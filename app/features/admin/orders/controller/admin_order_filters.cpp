// The board's filters: status, kitchen mode, search, date range, and the sales of the listed orders.

#include "core/utils/clock.h"
#include "core/utils/string_extensions.h"
#include "features/admin/orders/controller/admin_order_controller.h"
#include "platform/guarded_zone.h"

namespace
{

// Turns each filter change into writes to the bindable filter fields followed by a load of page 1,
// spawned so that the caller doesn't wait for it. The fields are set before the load starts
// because the request is made from them. Status and kitchen mode exclude each other: choosing
// either clears the other. Typed searches pass through the debounce timer first, and a clear
// without a reload leaves a flag that a later catch-up reads.
const QString kAll = QStringLiteral("All");
const QString kKitchen = QStringLiteral("Kitchen");
const QString kDayStart = QStringLiteral("T00:00:00");
const QString kDayEnd = QStringLiteral("T23:59:59");

QString dayText(const QDate &date)
{
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

std::optional<QDate> dateOf(const QString &bound)
{
    // The first ten characters are the date, so "2024-05-01T23:59:59.999" gives 1 May 2024. An
    // empty bound parses to an invalid date and gives none.
    const QDate date = QDate::fromString(bound.left(10), QStringLiteral("yyyy-MM-dd"));
    return date.isValid() ? std::optional(date) : std::nullopt;
}

QString statusLabel(OrderStatus status)
{
    return CustomStringCase::capitalizeFirstLetter(OrderStatusX::name(status));
}

// The order's own amount: grand total, else subtotal; else its items (quantity 1 when absent).
double saleOf(const AdminOrder &order)
{
    // The subtotal is read only when the grand total is absent; a grand total of 0 goes on to the
    // items.
    const double charged =
        order.charges ? order.charges->grandTotal.value_or(order.charges->subTotal.value_or(0)) : 0;
    if (charged > 0)
        return charged;
    double total = 0;
    // Two at 4.50 plus one line at 3.00 without a quantity make 12.00; a missing price adds
    // nothing.
    for (const auto &item : order.items)
        total += item.quantity.value_or(1) * item.priceAtOrderTime.value_or(0);
    return total;
}

} // namespace

void AdminOrderController::setSelectedStatus(std::optional<OrderStatus> status)
{
    _selectedStatus = status;
    if (status) {
        _isKitchenMode = false;
        _filterLabel = statusLabel(*status);
    } else if (!_isKitchenMode) {
        _filterLabel = kAll;
    }
}

std::optional<QDate> AdminOrderController::fromDate() const
{
    return dateOf(_startDateFilter);
}

std::optional<QDate> AdminOrderController::toDate() const
{
    return dateOf(_endDateFilter);
}

void AdminOrderController::setDateRange(std::optional<QDate> from, std::optional<QDate> to)
{
    _startDateFilter = from ? dayText(*from) + kDayStart : QString();
    _endDateFilter = to ? dayText(*to) + kDayEnd : QString();
}

void AdminOrderController::setTodayDateFilter()
{
    const QString today = dayText(AppClock::now().date());
    _startDateFilter = today + kDayStart + QStringLiteral(".000");
    _endDateFilter = today + kDayEnd + QStringLiteral(".999");
}

void AdminOrderController::restartList(bool showLoading)
{
    currentPage = 1;
    GuardedZone::spawn(loadFirstPage(showLoading));
}

void AdminOrderController::selectStatusFilter(std::optional<OrderStatus> status)
{
    _isKitchenMode = false;
    if (status && status != _selectedStatus.value()) {
        setSelectedStatus(status);
    } else {
        _selectedStatus = std::nullopt;
        _filterLabel = kAll;
        setDateRange(std::nullopt, std::nullopt);
    }
    // Emptied before the load, so rows of the previous filter don't stand under the new label
    // meanwhile.
    _orders.resetRows({});
    restartList(true);
}

void AdminOrderController::toggleKitchenMode()
{
    // Flipped first, because the label below is chosen from the new value.
    _isKitchenMode = !_isKitchenMode;
    _selectedStatus = std::nullopt;
    _filterLabel = _isKitchenMode ? kKitchen : kAll;
    restartList(true);
}

void AdminOrderController::onSearch(const QString &text)
{
    _searchQuery = text;
    // Starting a running timer restarts it, so only the last keystroke of a burst leads to a
    // search.
    _searchDebounce.start();
}

void AdminOrderController::runSearch()
{
    const qsizetype length = _searchQuery.value().size();
    if (length == 0) {
        GuardedZone::spawn(loadFirstPage(true));
    } else if (length >= 2) {
        // These filters would narrow the search. They are not put back when the search is emptied
        // later.
        _isKitchenMode = false;
        _filterLabel = kAll;
        _selectedStatus = std::nullopt;
        setDateRange(std::nullopt, std::nullopt);
        GuardedZone::spawn(fetchOrdersBySearchOnly());
    }
}

QCoro::Task<> AdminOrderController::fetchOrdersBySearchOnly()
{
    return loadFirstPage(true);
}

void AdminOrderController::applyDateRange(const QDate &from, const QDate &to)
{
    setDateRange(from, to);
    restartList(true);
}

void AdminOrderController::clearDateRange()
{
    setDateRange(std::nullopt, std::nullopt);
    restartList(true);
}

void AdminOrderController::clearAllFilters(bool fetch)
{
    // A search still waiting would otherwise fire on the emptied text and load with the loader,
    // even when no fetch was asked for.
    _searchDebounce.stop();
    _searchQuery = QString();
    _filterLabel = kAll;
    _selectedStatus = std::nullopt;
    setDateRange(std::nullopt, std::nullopt);
    currentPage = 1;
    if (fetch)
        GuardedZone::spawn(loadFirstPage(false));
    else
        _listBehindFilters = true;
}

void AdminOrderController::catchUpWithFilters()
{
    if (_listBehindFilters)
        GuardedZone::spawn(loadFirstPage(false));
}

double AdminOrderController::listedSalesTotal() const
{
    double total = 0;
    // An order without a status differs from cancelled and is therefore counted.
    for (const AdminOrder &order : orders())
        if (order.status != OrderStatus::cancelled)
            total += saleOf(order);
    return total;
}
