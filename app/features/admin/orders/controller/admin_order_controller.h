#pragma once
// The order board's controller; registered by an admin sign-in and removed at sign-out.

#include "core/utils/order_status.h"

#include <QDate>
#include <QObject>
#include <QString>
#include <optional>

class AdminOrderController : public QObject
{
    Q_OBJECT
public:
    explicit AdminOrderController(QObject *parent = nullptr);

    // The board's filters: the search text, the status filter with its label, and the date range.
    QString searchQuery() const { return _searchQuery; }
    void setSearchQuery(const QString &query) { _searchQuery = query; }
    QString filterLabel() const { return _filterLabel; }
    std::optional<OrderStatus> selectedStatus() const { return _selectedStatus; }
    void setSelectedStatus(std::optional<OrderStatus> status);
    std::optional<QDate> fromDate() const { return _fromDate; }
    std::optional<QDate> toDate() const { return _toDate; }
    void setDateRange(std::optional<QDate> from, std::optional<QDate> to);

    // Clears the search, the status filter (label back to "All") and both dates; kitchen mode stays. The
    // board has no order list to reload yet, so `fetch` changes nothing today.
    void clearAllFilters(bool fetch = true);

private:
    QString _searchQuery;
    QString _filterLabel = QStringLiteral("All");
    std::optional<OrderStatus> _selectedStatus;
    std::optional<QDate> _fromDate;
    std::optional<QDate> _toDate;
};
