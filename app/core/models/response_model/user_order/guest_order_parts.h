#pragma once

// The money, charges, status times and payment of a guest's order. The order history and the placed
// order carry parts of the same shape; each family gets its own types from these templates.

#include "core/models/date_time.h"
#include "core/models/json_value.h"

#include <QList>
#include <QString>
#include <optional>

namespace guest_order_parts
{

template <class Family> struct AppliedCharge {
    std::optional<QString> name{};
    std::optional<QString> type{};
    std::optional<JsonNumber> value{};
    std::optional<double> amount{};
    std::optional<QString> id{};

    static AppliedCharge fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const AppliedCharge &) const = default;
};

template <class Family> struct Charges {
    std::optional<double> subTotal{};
    QList<AppliedCharge<Family>> appliedCharges{};
    std::optional<double> discount{};
    std::optional<double> loyaltyDiscount{};
    std::optional<double> grandTotal{};

    static Charges fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const Charges &) const = default;
};

template <class Family> struct TimeStamp {
    Json confirmedAt{}; // the status times are kept as sent
    Json readyAt{};
    Json deliveredAt{};
    Json cancelledAt{};
    std::optional<QString> id{};
    std::optional<DateTime> orderedAt{}; // kept in the zone of the text

    static TimeStamp fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const TimeStamp &) const = default;
};

template <class Family> struct Payment {
    std::optional<QString> status{};
    std::optional<double> paidAmount{};
    Json paidAt{}; // as sent

    static Payment fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const Payment &) const = default;
};

} // namespace guest_order_parts

namespace order_history_response
{
struct Family;
using AppliedCharge = guest_order_parts::AppliedCharge<Family>;
using Charges = guest_order_parts::Charges<Family>;
using TimeStamp = guest_order_parts::TimeStamp<Family>;
using Payment = guest_order_parts::Payment<Family>;
} // namespace order_history_response

namespace place_order_response
{
struct Family;
using AppliedCharge = guest_order_parts::AppliedCharge<Family>;
using Charges = guest_order_parts::Charges<Family>;
using TimeStamp = guest_order_parts::TimeStamp<Family>;
using Payment = guest_order_parts::Payment<Family>;
} // namespace place_order_response

extern template struct guest_order_parts::AppliedCharge<order_history_response::Family>;
extern template struct guest_order_parts::Charges<order_history_response::Family>;
extern template struct guest_order_parts::TimeStamp<order_history_response::Family>;
extern template struct guest_order_parts::Payment<order_history_response::Family>;
extern template struct guest_order_parts::AppliedCharge<place_order_response::Family>;
extern template struct guest_order_parts::Charges<place_order_response::Family>;
extern template struct guest_order_parts::TimeStamp<place_order_response::Family>;
extern template struct guest_order_parts::Payment<place_order_response::Family>;
