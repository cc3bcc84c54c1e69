/*
 * Works out when an open order is due and how that is shown. dueAtMs() adds
 * calculateOrderDuration() to the time from startOf(), and dueTimeShown() turns that and a clock
 * reading into icon, text and colour. The overloads without a lookup use the process-wide one, so
 * until setPreparationTimeLookup() installs it they count with the default duration.
 */
#include "features/admin/orders/controller/order_due_time.h"

#include "core/models/json_read.h"
#include "core/utils/clock.h"
#include "platform/translator.h"

#include <algorithm>

namespace
{

constexpr int kDefaultMinutes = 35;
constexpr int kAmberBelowMinutes = 5;
constexpr qint64 kMsPerMinute = 60'000;

const QColor kOverdueRed(0xD3, 0x2F, 0x2F);
const QColor kTimeLeftGreen(0x38, 0x8E, 0x3C);
const QColor kHurryAmber(0xFF, 0x6F, 0x00);
const QColor kClosedGrey(0x9E, 0x9E, 0x9E);

OrderTable::PreparationTimeLookup &installedLookup()
{
    // Built on first use, so it is ready whenever the first caller comes.
    static OrderTable::PreparationTimeLookup lookup;
    return lookup;
}

bool isClosed(const AdminOrder &order)
{
    // An order without a status counts as open and keeps its countdown.
    if (!order.status)
        return false;
    switch (*order.status) {
    case OrderStatus::completed:
    case OrderStatus::delivered:
    case OrderStatus::cancelled:
        return true;
    default:
        return false;
    }
}

QDateTime startOf(const AdminOrder &order)
{
    // The type is tested first because get_ref throws for a JSON value that is not a string. A
    // text that cannot be parsed falls through to the next time.
    if (order.timeStamp && order.timeStamp->confirmedAt.is_string()) {
        const auto confirmed =
            json_rules::parseIsoDateTime(order.timeStamp->confirmedAt.get_ref<const std::string &>());
        if (confirmed)
            return *confirmed;
    }
    if (order.updatedAt)
        return *order.updatedAt;
    if (order.createdAt)
        return *order.createdAt;
    return AppClock::now();
}

} // namespace

namespace OrderTable
{

void setPreparationTimeLookup(PreparationTimeLookup lookup)
{
    installedLookup() = std::move(lookup);
}

int calculateOrderDuration(const AdminOrder &order)
{
    return calculateOrderDuration(order, installedLookup());
}

int calculateOrderDuration(const AdminOrder &order, const PreparationTimeLookup &lookup)
{
    if (order.items.isEmpty())
        return kDefaultMinutes;
    // The slowest item decides, not the sum: 10, 25 and an unknown item give 25. If nothing above
    // 0 is found, the default applies.
    int longest = 0;
    if (lookup) {
        try {
            for (const auto &item : order.items) {
                if (const auto minutes = lookup(item.name.value_or(QString())))
                    longest = std::max(longest, *minutes);
            }
        } catch (...) {
            // A failing menu ends the lookup; what was found so far stands.
        }
    }
    return longest > 0 ? longest : kDefaultMinutes;
}

DueTime buildDueTime(const AdminOrder &order)
{
    return buildDueTime(order, installedLookup());
}

DueTime buildDueTime(const AdminOrder &order, const PreparationTimeLookup &lookup)
{
    return dueTimeShown(dueAtMs(order, lookup), AppClock::now().toMSecsSinceEpoch());
}

std::optional<qint64> dueAtMs(const AdminOrder &order)
{
    return dueAtMs(order, installedLookup());
}

std::optional<qint64> dueAtMs(const AdminOrder &order, const PreparationTimeLookup &lookup)
{
    if (isClosed(order))
        return std::nullopt;
    const QDateTime start = startOf(order);
    // Without a usable start the clock stands in, so a later call counts from a later moment. A
    // start at 12:00 and 25 minutes are due at 12:25.
    const qint64 startMs = start.isValid() ? start.toMSecsSinceEpoch() : AppClock::now().toMSecsSinceEpoch();
    return startMs + qint64(calculateOrderDuration(order, lookup)) * kMsPerMinute;
}

DueTime dueTimeShown(std::optional<qint64> dueMs, qint64 nowMs)
{
    if (!dueMs)
        return {DueTime::Icon::none, trKey(QStringLiteral("-")), kClosedGrey, false};
    const qint64 remainingMs = *dueMs - nowMs;
    // Part minutes are dropped: 5 min 59 s left shows "5m left" in green, 4 min 59 s "4m left" in
    // amber, and 30 s past due "OVERDUE (+0m)". Exactly on time is not yet overdue.
    const qint64 minutes = (remainingMs < 0 ? -remainingMs : remainingMs) / kMsPerMinute;
    if (remainingMs < 0)
        return {DueTime::Icon::overdue, QStringLiteral("OVERDUE (+%1m)").arg(minutes), kOverdueRed, true};
    const QString left = QStringLiteral("%1m left").arg(minutes);
    if (minutes >= kAmberBelowMinutes)
        return {DueTime::Icon::timer, left, kTimeLeftGreen, false};
    return {DueTime::Icon::timer, left, kHurryAmber, true};
}

} // namespace OrderTable
