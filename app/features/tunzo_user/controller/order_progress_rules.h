#pragma once
// The rules of the guest's order progress page: when an order's countdown starts, how long the order takes,
// the time shown under each dish, the countdown's face at a given moment, the combined bill of the orders
// and whether everything has been delivered.
//
//   const QDateTime start = OrderProgressRules::orderStart(order, AppClock::now());
//   const int minutes = OrderProgressRules::orderMinutes(order, &visit->menuList.value());
//   const Countdown face = OrderProgressRules::countdown(start, minutes, order.status, AppClock::now());
//
// An order takes as long as its slowest dish (35 minutes when no dish is known); a dish without a known
// preparation time shows a stable 15 to 30 minutes made from its name. The countdown shows the minutes left
// while more than 5 whole minutes remain, and "almost ready" with 5 minutes after that, also once late.

#include "core/models/response_model/menu/common_menu_res.h"
#include "core/models/response_model/user_order/order_history_response.h"

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <optional>

struct Countdown {
    enum class Face { waiting, preparing, almostReady };
    Face face = Face::waiting;
    qint64 remainingSeconds = 0; // 0 while waiting for the restaurant's confirmation

    // The whole minutes shown in the card's box.
    qint64 minutesShown() const { return remainingSeconds / 60; }
    bool operator==(const Countdown &) const = default;
};

struct CombinedBill {
    double subTotal = 0;
    QList<QPair<QString, double>> charges; // per name, in the order first met; totals of 0 or less left out
    double grandTotal = 0;
};

namespace OrderProgressRules
{

inline constexpr int defaultOrderMinutes = 35;
inline constexpr int almostReadyMinutes = 5;

// The confirmation time when it is readable ISO-8601 text, else the creation time, else `now`.
QDateTime orderStart(const OrderHistory &order, const QDateTime &now);
// The longest preparation time among the order's dishes found by exact name in `menu`; 35 without items,
// without a menu (null) or when no dish is found.
int orderMinutes(const OrderHistory &order, const QList<MenuItem> *menu);
// "n Mins" from the dish of that exact name in `menu`, else 15, 20, 25 or 30 from the name's UTF-16 code
// units ("15 Mins" for an empty name).
QString itemDuration(const QString &name, const QList<MenuItem> *menu);
// The countdown card's face at `now` for an order that started at `start` and takes `minutes`.
Countdown countdown(const QDateTime &start, int minutes, OrderStatus status, const QDateTime &now);
// The name shown for an ordered dish: a loyalty reward carries the reward suffix.
QString itemName(const order_history_response::Item &item);
// Σ price at order time × quantity, missing values as 0.
double itemsTotal(const QList<order_history_response::Item> &items);
// The bill of every order that is not cancelled; none when every order is cancelled (or there is none).
std::optional<CombinedBill> combinedBill(const QList<OrderHistory> &orders);
// Some order is not cancelled and every order that is not cancelled has been delivered.
bool allDelivered(const QList<OrderHistory> &orders);
// The order group a new order joins: the first order's parent order, or the first order itself.
std::optional<QString> groupOfFirstOrder(const QList<OrderHistory> &orders);
// Pending, preparing or ready: the order gets a countdown and the assistance card.
bool isOpen(OrderStatus status);

} // namespace OrderProgressRules
