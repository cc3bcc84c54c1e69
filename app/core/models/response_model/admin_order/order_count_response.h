#pragma once

// The number of orders in each status, as the order board's counters show them.

#include "core/models/json_value.h"

#include <QString>
#include <optional>

namespace order_count_response
{

struct Counts {
    std::optional<int> pending{};
    std::optional<int> preparing{};
    std::optional<int> ready{};
    std::optional<int> delivered{};
    std::optional<int> cancelled{};
    std::optional<int> completed{};

    static Counts fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const Counts &) const = default;
};

struct OrderCountResponse {
    std::optional<QString> restaurantId{};
    std::optional<Counts> counts{};

    static OrderCountResponse fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const OrderCountResponse &) const = default;
};

} // namespace order_count_response

using order_count_response::OrderCountResponse;
