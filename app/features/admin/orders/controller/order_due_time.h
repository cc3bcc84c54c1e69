#pragma once
// How long an order takes to prepare and how much of that time is left, as the board's rows show it.

#include "core/models/response_model/admin_order/admin_order_response.h"

#include <QColor>
#include <QString>
#include <functional>
#include <optional>

namespace OrderTable
{

// The preparation time of the first menu entry named exactly `name`: none when there is no such entry or
// it has no time.
using PreparationTimeLookup = std::function<std::optional<int>(const QString &name)>;

// The menu the board estimates with; the composition root installs the registered menu's lookup. None
// installed: no item is found, so every order takes the default estimate.
void setPreparationTimeLookup(PreparationTimeLookup lookup);

// The longest preparation time among the order's items in whole minutes; 35 when the order has no items,
// none matches or the longest is 0. A failing lookup ends the scan, keeping what was found so far.
int calculateOrderDuration(const AdminOrder &order);
int calculateOrderDuration(const AdminOrder &order, const PreparationTimeLookup &lookup);

// What the due-time cell shows.
struct DueTime {
    enum class Icon { none, overdue, timer };
    Icon icon = Icon::none;
    QString text;
    QColor color;
    bool bold = false;

    bool operator==(const DueTime &) const = default;
};

// A closed order (completed, delivered, cancelled) shows a grey "-". An open one counts its estimate from
// the confirmation time (ISO-8601 text), else the last update, else the creation, else now (AppClock):
// "OVERDUE (+12m)" in bold red once late by any amount, "18m left" in green from 5 minutes, in bold amber
// below that.
DueTime buildDueTime(const AdminOrder &order);
DueTime buildDueTime(const AdminOrder &order, const PreparationTimeLookup &lookup);

// buildDueTime in two steps, so a list works out each order's due instant once and only the text follows
// the clock: the instant an open order is due (milliseconds since the epoch, none for a closed order), then
// what the cell shows of it at `nowMs`.
std::optional<qint64> dueAtMs(const AdminOrder &order);
std::optional<qint64> dueAtMs(const AdminOrder &order, const PreparationTimeLookup &lookup);
DueTime dueTimeShown(std::optional<qint64> dueMs, qint64 nowMs);

} // namespace OrderTable
