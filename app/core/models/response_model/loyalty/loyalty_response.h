#pragma once

// The answers of the loyalty endpoints, staff and public.

#include "core/models/response_model/loyalty/loyalty_customer_row.h"
#include "core/models/response_model/loyalty/loyalty_declarations.h"
#include "core/models/response_model/loyalty/loyalty_program.h"
#include "core/models/response_model/loyalty/order_loyalty.h"

namespace loyalty_response
{

// An answer whose figures stand under "data"; `success` and `message` are checked and not kept.
template <class Data> struct LoyaltyDataResponse {
    std::optional<Data> data;

    static LoyaltyDataResponse fromJson(JsonView json);
    bool operator==(const LoyaltyDataResponse &) const = default;
};

extern template struct LoyaltyDataResponse<LoyaltyProgram>;
extern template struct LoyaltyDataResponse<LoyaltyStats>;
extern template struct LoyaltyDataResponse<LoyaltyProgress>;
extern template struct LoyaltyDataResponse<OrderLoyalty>;

// The staff's customer list: "data" holds "customers" and a "pagination" block.
struct LoyaltyCustomersResponse {
    QList<LoyaltyCustomerRow> customers;
    int totalCount = 0;
    int totalPages = 0;
    int page = 1; // 0 or none reads as 1

    static LoyaltyCustomersResponse fromJson(JsonView json);
    bool operator==(const LoyaltyCustomersResponse &) const = default;
};

// The public programme status for a guest: "data" holds the four fields.
struct LoyaltyStatusResponse {
    bool isEnabled = false;
    std::optional<LoyaltyRestaurant> restaurant;
    QList<LoyaltyMilestone> milestones;
    std::optional<LoyaltyProgress> progress;

    static LoyaltyStatusResponse fromJson(JsonView json);
    bool operator==(const LoyaltyStatusResponse &) const = default;
};

// A guest's rewards: one progress per restaurant under "data".
struct MyRewardsResponse {
    QList<LoyaltyProgress> restaurants;

    static MyRewardsResponse fromJson(JsonView json);
    bool operator==(const MyRewardsResponse &) const = default;
};

} // namespace loyalty_response
