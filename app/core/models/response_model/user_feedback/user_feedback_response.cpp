/*
 * Maps the guest feedback answer to and from JSON through a chain of tables: the response holds
 * the data block, which holds the feedback list, the averages and the paging. Each level passes
 * its nested objects to the next type by the record rule. How forgiving a read is gets decided
 * member by member in the tables, so swapping a rule such as lenientInt for integer changes which
 * answers can be read.
 */
#include "core/models/response_model/user_feedback/user_feedback_response.h"

#include "core/models/json_rules_extra.h"

using namespace json_rules;

namespace user_feedback_response
{

namespace
{

// userId stays raw JSON, so code that uses it must look at its type first.
constexpr auto kUserFields = std::tuple{
    field(&User::userId, "userId", raw),
    field(&User::name, "name", text),
    field(&User::mobile, "mobile", text),
};

// A foodQuality sent as "4" is read as 4, and one sent as "good" is left empty without failing the
// feedback.
constexpr auto kRatingsFields = std::tuple{
    field(&Ratings::foodQuality, "foodQuality", lenientInt),
    field(&Ratings::foodTaste, "foodTaste", lenientInt),
    field(&Ratings::serviceQuality, "serviceQuality", lenientInt),
    field(&Ratings::cleanliness, "cleanliness", lenientInt),
    field(&Ratings::valueForMoney, "valueForMoney", lenientInt),
    field(&Ratings::deliverySpeed, "deliverySpeed", lenientInt),
};

// overallRating takes the strict rule, unlike the single ratings nested beside it, so the text "4"
// is not accepted here.
constexpr auto kFeedbackFields = std::tuple{
    field(&Feedback::id, "_id", text),
    field(&Feedback::user, "user", record),
    field(&Feedback::restaurantId, "restaurantId", text),
    field(&Feedback::orderId, "orderId", text),
    field(&Feedback::ratings, "ratings", record),
    field(&Feedback::overallRating, "overallRating", integer),
    field(&Feedback::featureRequest, "featureRequest", text),
    field(&Feedback::comments, "comments", text),
    field(&Feedback::createdAt, "createdAt", date),
    field(&Feedback::updatedAt, "updatedAt", date),
    field(&Feedback::v, "__v", integer),
};

constexpr auto kStatsFields = std::tuple{
    field(&Stats::id, "_id", raw),
    field(&Stats::avgFoodQuality, "avgFoodQuality", lenientDouble),
    field(&Stats::avgFoodTaste, "avgFoodTaste", lenientDouble),
    field(&Stats::avgServiceQuality, "avgServiceQuality", lenientDouble),
    field(&Stats::avgCleanliness, "avgCleanliness", lenientDouble),
    field(&Stats::avgValueForMoney, "avgValueForMoney", lenientDouble),
    field(&Stats::avgDeliverySpeed, "avgDeliverySpeed", lenientDouble),
    field(&Stats::avgOverallRating, "avgOverallRating", lenientDouble),
    field(&Stats::totalFeedbacks, "totalFeedbacks", lenientInt),
};

constexpr auto kPaginationFields = std::tuple{
    field(&Pagination::page, "page", lenientInt),
    field(&Pagination::limit, "limit", lenientInt),
    field(&Pagination::totalPages, "totalPages", lenientInt),
    field(&Pagination::totalCount, "totalCount", lenientInt),
};

// feedbacks is a plain list with no missing state of its own, while stats and pagination can be
// empty.
constexpr auto kDataFields = std::tuple{
    field(&Data::feedbacks, "feedbacks", listOf(record)),
    field(&Data::stats, "stats", record),
    field(&Data::pagination, "pagination", record),
};

constexpr auto kResponseFields = std::tuple{
    field(&UserFeedbackResponse::success, "success", boolean),
    field(&UserFeedbackResponse::message, "message", text),
    field(&UserFeedbackResponse::data, "data", record),
};

} // namespace

JSON_RECORD(User, kUserFields)
JSON_RECORD(Ratings, kRatingsFields)
JSON_RECORD(Feedback, kFeedbackFields)
JSON_RECORD(Stats, kStatsFields)
JSON_RECORD(Pagination, kPaginationFields)
JSON_RECORD(Data, kDataFields)
JSON_RECORD(UserFeedbackResponse, kResponseFields)

} // namespace user_feedback_response
