/*
 * Reads the answers of the loyalty endpoints, taking the figures out of the "data" envelope.
 * Answers with one record under "data" share the LoyaltyDataResponse template, whose body lives
 * here and is instantiated for a fixed set of types. The other answers use flattened tables, which
 * lift nested keys straight into members of the response.
 */
#include "core/models/response_model/loyalty/loyalty_response.h"

#include "core/models/json_rules_extra.h"
#include "core/models/valid_entries.h"

using namespace json_rules;

namespace loyalty_response
{

namespace
{

// The nesting follows the JSON, not the struct: "page" is found at data.pagination.page but lands
// in the response's own page member, beside customers.
constexpr auto kCustomersFields = std::tuple{
    checked<bool>("success", boolean),
    checked<QString>("message", text),
    flattened("data",
              std::tuple{
                  field(&LoyaltyCustomersResponse::customers, "customers", listOf(record)),
                  flattened("pagination",
                            std::tuple{
                                field(&LoyaltyCustomersResponse::totalCount, "totalCount", wholeNumber),
                                field(&LoyaltyCustomersResponse::totalPages, "totalPages", wholeNumber),
                                field(&LoyaltyCustomersResponse::page, "page", wholeNumber),
                            }),
              }),
};

constexpr auto kStatusFields = std::tuple{
    checked<bool>("success", boolean),
    flattened("data",
              std::tuple{
                  field(&LoyaltyStatusResponse::isEnabled, "isEnabled", boolean),
                  field(&LoyaltyStatusResponse::restaurant, "restaurant", record),
                  field(&LoyaltyStatusResponse::milestones, "milestones", listOf(record)),
                  field(&LoyaltyStatusResponse::progress, "progress", record),
              }),
};

// The restaurants are read with listOfValid, unlike the milestones of the status answer, which use
// plain listOf.
constexpr auto kMyRewardsFields = std::tuple{
    checked<bool>("success", boolean),
    flattened("data",
              std::tuple{
                  field(&MyRewardsResponse::restaurants, "restaurants", listOfValid("restaurant", record)),
              }),
};

} // namespace

template <class Data> LoyaltyDataResponse<Data> LoyaltyDataResponse<Data>::fromJson(JsonView json)
{
    // The table sits inside the function because its member pointer depends on Data, so each
    // instantiation has a table of its own.
    static constexpr auto fields = std::tuple{
        checked<bool>("success", boolean),
        checked<QString>("message", text),
        field(&LoyaltyDataResponse::data, "data", record),
    };
    return readRecord<LoyaltyDataResponse>(json, fields);
}

// Other source files see only the declaration of fromJson, so a new kind of Data needs a line here
// and a matching extern template in the header; without the one here its use fails to link.
template struct LoyaltyDataResponse<LoyaltyProgram>;
template struct LoyaltyDataResponse<LoyaltyStats>;
template struct LoyaltyDataResponse<LoyaltyProgress>;
template struct LoyaltyDataResponse<OrderLoyalty>;

LoyaltyCustomersResponse LoyaltyCustomersResponse::fromJson(JsonView json)
{
    auto response = readRecord<LoyaltyCustomersResponse>(json, kCustomersFields);
    // Pages count from 1, so a page read as 0 becomes the first page; other values are kept as
    // sent.
    if (response.page == 0)
        response.page = 1;
    return response;
}

LoyaltyStatusResponse LoyaltyStatusResponse::fromJson(JsonView json)
{
    return readRecord<LoyaltyStatusResponse>(json, kStatusFields);
}

MyRewardsResponse MyRewardsResponse::fromJson(JsonView json)
{
    return readRecord<MyRewardsResponse>(json, kMyRewardsFields);
}

} // namespace loyalty_response
