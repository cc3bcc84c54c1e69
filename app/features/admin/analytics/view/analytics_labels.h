#pragma once
// The analytics page's words and colours for the backend's identifiers and periods.
//
//   formatStatus("out_for_delivery") == "Out For Delivery"; formatStatus("preparing") == "Prep"
//   statusColor("PENDING") is amber; paymentColor("paid") is green; anything unknown is grey
//   periodLabel(1 Mar → 20 Mar, today 13 Mar) == "This Month"; 5 Mar → 20 Apr gives "5/3 - 20/4"

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

namespace AnalyticsLabels
{
QString formatStatus(const QString &id);
QColor statusColor(const QString &id);
QColor paymentColor(const QString &id);
// "This Period" without both ends; the dates' calendar fields are read as given (a UTC time keeps its UTC
// date).
QString periodLabel(const std::optional<QDateTime> &start, const std::optional<QDateTime> &end,
                    const QDate &today);
} // namespace AnalyticsLabels
