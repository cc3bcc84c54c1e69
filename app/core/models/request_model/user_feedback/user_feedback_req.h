#pragma once

// A guest's feedback on their latest order. Only written.

#include "core/models/request_model/users/user_info.h"

namespace user_feedback_req
{

// Ratings go from 0 (not rated) to 5; the two texts are trimmed by the feedback screen.
struct UserFeedbackRequest {
    UserInfo user;
    QString restaurantId;
    QString orderId;
    int foodQuality = 0;
    int foodTaste = 0;
    int serviceQuality = 0;
    int cleanliness = 0;
    int valueForMoney = 0;
    int deliverySpeed = 0;
    int overallRating = 0;
    QString featureRequest;
    QString comments;

    Json toJson() const;
};

} // namespace user_feedback_req

using user_feedback_req::UserFeedbackRequest;
