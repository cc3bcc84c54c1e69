/*
 * Turns a guest's ratings and remarks into JSON: toJson hands the whole request to writeRecord,
 * which follows one list of fields. There is no reading side.
 */
#include "core/models/request_model/user_feedback/user_feedback_req.h"

#include "core/models/json_read.h"

using namespace json_rules;

namespace user_feedback_req
{

namespace
{

// No row is marked whenSet, so a question left unrated still goes out, as 0, and does not lose its
// key.
constexpr auto kFields = std::tuple{
    field(&UserFeedbackRequest::user, "user", record),
    field(&UserFeedbackRequest::restaurantId, "restaurantId", text),
    field(&UserFeedbackRequest::orderId, "orderId", text),
    field(&UserFeedbackRequest::foodQuality, "foodQuality", integer),
    field(&UserFeedbackRequest::foodTaste, "foodTaste", integer),
    field(&UserFeedbackRequest::serviceQuality, "serviceQuality", integer),
    field(&UserFeedbackRequest::cleanliness, "cleanliness", integer),
    field(&UserFeedbackRequest::valueForMoney, "valueForMoney", integer),
    field(&UserFeedbackRequest::deliverySpeed, "deliverySpeed", integer),
    field(&UserFeedbackRequest::overallRating, "overallRating", integer),
    field(&UserFeedbackRequest::featureRequest, "featureRequest", text),
    field(&UserFeedbackRequest::comments, "comments", text),
};

} // namespace

Json UserFeedbackRequest::toJson() const
{
    return writeRecord(*this, kFields);
}

} // namespace user_feedback_req
