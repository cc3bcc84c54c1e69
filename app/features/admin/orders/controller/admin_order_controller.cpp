#include "features/admin/orders/controller/admin_order_controller.h"

#include "core/utils/string_extensions.h"

namespace
{
const QString kAllLabel = QStringLiteral("All");
}

AdminOrderController::AdminOrderController(QObject *parent) : QObject(parent) {}

void AdminOrderController::setSelectedStatus(std::optional<OrderStatus> status)
{
    _selectedStatus = status;
    _filterLabel = status ? CustomStringCase::capitalizeFirstLetter(OrderStatusX::name(*status)) : kAllLabel;
}

void AdminOrderController::setDateRange(std::optional<QDate> from, std::optional<QDate> to)
{
    _fromDate = from;
    _toDate = to;
}

void AdminOrderController::clearAllFilters(bool fetch)
{
    Q_UNUSED(fetch)
    _searchQuery.clear();
    _filterLabel = kAllLabel;
    _selectedStatus.reset();
    _fromDate.reset();
    _toDate.reset();
}
