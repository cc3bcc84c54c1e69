#pragma once
// The names of the loyalty answers, for code that passes one on without reading it. The answers whose
// figures stand under "data" share one envelope (loyalty_response.h).

namespace loyalty_response
{
template <class Data> struct LoyaltyDataResponse;
struct LoyaltyProgram;
struct LoyaltyStats;
struct LoyaltyProgress;
struct OrderLoyalty;
struct LoyaltyCustomersResponse;
struct LoyaltyStatusResponse;
struct MyRewardsResponse;

using LoyaltyProgramResponse = LoyaltyDataResponse<LoyaltyProgram>;
using LoyaltyStatsResponse = LoyaltyDataResponse<LoyaltyStats>;
using LoyaltyProgressResponse = LoyaltyDataResponse<LoyaltyProgress>;
using OrderLoyaltyResponse = LoyaltyDataResponse<OrderLoyalty>;
} // namespace loyalty_response

using loyalty_response::LoyaltyCustomersResponse;
using loyalty_response::LoyaltyProgramResponse;
using loyalty_response::LoyaltyProgressResponse;
using loyalty_response::LoyaltyStatsResponse;
using loyalty_response::LoyaltyStatusResponse;
using loyalty_response::MyRewardsResponse;
using loyalty_response::OrderLoyaltyResponse;
