#include "features/tunzo_user/controller/order_progress_rules.h"

#include "core/models/json_read.h"
#include "platform/translator.h"

#include <algorithm>

namespace
{

const QString minsSuffix = QStringLiteral(" Mins");
constexpr int shortestGuessMinutes = 15;

const MenuItem *dishNamed(const QString &name, const QList<MenuItem> &menu)
{
    const auto found =
        std::find_if(menu.begin(), menu.end(), [&](const MenuItem &dish) { return dish.name == name; });
    return found == menu.end() ? nullptr : &*found;
}

QString guessedDuration(const QString &name)
{
    unsigned sum = 0;
    for (const QChar unit : name)
        sum += unit.unicode();
    return QString::number(int(sum % 4) * 5 + shortestGuessMinutes) + minsSuffix;
}

} // namespace

namespace OrderProgressRules
{

QDateTime orderStart(const OrderHistory &order, const QDateTime &now)
{
    if (order.timeStamp && order.timeStamp->confirmedAt.is_string()) {
        const std::string text = order.timeStamp->confirmedAt.get<std::string>();
        if (const std::optional<DateTime> confirmed = json_rules::parseIsoDateTime(text))
            return *confirmed;
    }
    return order.createdAt ? QDateTime(*order.createdAt) : now;
}

int orderMinutes(const OrderHistory &order, const QList<MenuItem> *menu)
{
    if (order.items.isEmpty() || !menu)
        return defaultOrderMinutes;
    int longest = 0;
    for (const order_history_response::Item &item : order.items) {
        const MenuItem *dish = dishNamed(item.name.value_or(QString()), *menu);
        if (dish && dish->preparationTime)
            longest = std::max(longest, *dish->preparationTime);
    }
    return longest > 0 ? longest : defaultOrderMinutes;
}

QString itemDuration(const QString &name, const QList<MenuItem> *menu)
{
    if (name.isEmpty())
        return QString::number(shortestGuessMinutes) + minsSuffix;
    const MenuItem *dish = menu ? dishNamed(name, *menu) : nullptr;
    if (dish && dish->preparationTime)
        return QString::number(*dish->preparationTime) + minsSuffix;
    return guessedDuration(name);
}

Countdown countdown(const QDateTime &start, int minutes, OrderStatus status, const QDateTime &now)
{
    if (status == OrderStatus::pending)
        return {};
    const QDateTime end = start.addSecs(qint64(minutes) * 60);
    const qint64 left = now.secsTo(end);
    if (now > end || left / 60 <= almostReadyMinutes)
        return {Countdown::Face::almostReady, qint64(almostReadyMinutes) * 60};
    return {Countdown::Face::preparing, left};
}

QString itemName(const order_history_response::Item &item)
{
    const QString name = item.name.value_or(QString());
    if (!item.isLoyaltyReward)
        return name;
    return name + QStringLiteral(" (") + trKey(QStringLiteral("lyFreeReward")) + QStringLiteral(")");
}

double itemsTotal(const QList<order_history_response::Item> &items)
{
    double total = 0;
    for (const order_history_response::Item &item : items)
        total += item.priceAtOrderTime.value_or(0) * item.quantity.value_or(0);
    return total;
}

std::optional<CombinedBill> combinedBill(const QList<OrderHistory> &orders)
{
    CombinedBill bill;
    bool anyCounted = false;
    QList<QPair<QString, double>> perName;
    for (const OrderHistory &order : orders) {
        if (order.status == OrderStatus::cancelled)
            continue;
        anyCounted = true;
        if (!order.charges)
            continue;
        bill.subTotal += order.charges->subTotal.value_or(0);
        bill.grandTotal += order.charges->grandTotal.value_or(0);
        for (const auto &charge : order.charges->appliedCharges) {
            const QString name = charge.name.value_or(QStringLiteral("Charge"));
            const auto known = std::find_if(perName.begin(), perName.end(),
                                            [&](const auto &entry) { return entry.first == name; });
            if (known == perName.end())
                perName.append({name, charge.amount.value_or(0)});
            else
                known->second += charge.amount.value_or(0);
        }
    }
    if (!anyCounted)
        return std::nullopt;
    for (const auto &entry : perName)
        if (entry.second > 0)
            bill.charges.append(entry);
    return bill;
}

bool allDelivered(const QList<OrderHistory> &orders)
{
    bool anyCounted = false;
    for (const OrderHistory &order : orders) {
        if (order.status == OrderStatus::cancelled)
            continue;
        if (order.status != OrderStatus::delivered)
            return false;
        anyCounted = true;
    }
    return anyCounted;
}

std::optional<QString> groupOfFirstOrder(const QList<OrderHistory> &orders)
{
    if (orders.isEmpty())
        return std::nullopt;
    const OrderHistory &first = orders.first();
    return first.parentOrderId ? first.parentOrderId : first.id;
}

bool isOpen(OrderStatus status)
{
    return status == OrderStatus::pending || status == OrderStatus::preparing || status == OrderStatus::ready;
}

} // namespace OrderProgressRules
