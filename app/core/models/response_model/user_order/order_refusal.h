#pragma once

// The body of a placed order the backend refused with status 400: a reward it would not apply
// ({"message", "loyaltyError": true}) or dishes no longer available ({"message", "unavailableItems"}).

#include "core/models/json_value.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace order_refusal
{

struct RefusedDish {
    std::optional<QString> menuItemId{}; // text or number

    static RefusedDish fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const RefusedDish &) const = default;
};

struct OrderRefusal {
    std::optional<QString> message{}; // text or number
    bool loyaltyError = false;        // true only for literal true
    std::optional<QList<RefusedDish>> unavailableItems{};

    static OrderRefusal fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const OrderRefusal &) const = default;

    // The refusal an answer's body holds; none when the body is not a JSON object or breaks a rule.
    static std::optional<OrderRefusal> fromBody(const QByteArray &body);

    // The reward the order asked for was not applied.
    bool refusesReward() const { return loyaltyError; }
    // The message says that dishes are out of stock or not available, or the body lists them.
    bool refusesDishes() const;
    // The ids of the listed dishes, in the order given; entries without one are left out.
    QStringList refusedDishIds() const;
};

} // namespace order_refusal

using order_refusal::OrderRefusal;
