#pragma once

// A bill rung up at the counter, as posted to the backend and as kept in the outbox until the backend
// accepts it. Writing, reading back and writing again gives the same JSON.

#include "core/models/json_value.h"
#include "core/models/request_model/users/user_info.h"

#include <QList>
#include <QString>
#include <optional>

namespace manual_billing_req
{

struct Item {
    std::optional<QString> menuItemId{}; // empty for a custom line that is not on the menu
    std::optional<QString> name{};
    std::optional<double> priceAtOrderTime{};
    std::optional<int> quantity{};
    std::optional<QString> variantLabel{};

    static Item fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const Item &) const = default;
};

// One of the restaurant's configured charges, active or not.
struct CustomChargeReq {
    std::optional<QString> name{};
    std::optional<QString> type{}; // "percentage" of the item total, or another word for a fixed amount
    std::optional<double> value{};
    std::optional<bool> isActive{};

    static CustomChargeReq fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const CustomChargeReq &) const = default;
};

struct ManualBillingRequest {
    std::optional<UserInfo> user{};
    std::optional<QString> restaurantId{};
    std::optional<QString> tableId{}; // null for a bill without a table
    QList<Item> items{};
    std::optional<double> discount{}; // an amount already computed
    std::optional<QString> discountType{};
    std::optional<QString> paymentMethod{}; // as held; "payment" is derived from it on writing
    std::optional<QString> extraChargeName{};
    std::optional<double> extraChargeAmount{};
    std::optional<QList<CustomChargeReq>> customCharges{}; // unset is not written; set and empty writes []
    std::optional<QString> idempotencyKey{};
    std::optional<QString> clientId{};
    std::optional<QString> clientCreatedAt{}; // local ISO-8601 text, kept as text
    std::optional<QString> invoiceNumber{};
    std::optional<QString> loyaltyRewardId{};

    // The payment method as the backend knows it: trimmed and lower-cased when it is one of "cash",
    // "card", "upi", "wallet" or "netbanking"; empty otherwise.
    std::optional<QString> _serverPaymentMethod() const;

    static ManualBillingRequest fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const ManualBillingRequest &) const = default;
};

} // namespace manual_billing_req

using manual_billing_req::ManualBillingRequest;
