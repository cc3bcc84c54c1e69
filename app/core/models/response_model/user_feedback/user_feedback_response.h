#pragma once

// The restaurant's list of guest feedback with its averages. Ratings, averages and paging numbers are
// read leniently (numeric text parsed, anything unreadable left empty); the rest strictly. The sync
// controller keeps the list in the local store as toJson writes it.

#include "core/models/date_time.h"
#include "core/models/json_value.h"

#include <QList>
#include <QString>
#include <optional>

namespace user_feedback_response
{

struct User {
    Json userId; // as it came
    std::optional<QString> name;
    std::optional<QString> mobile;

    static User fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const User &) const = default;
};

struct Ratings {
    std::optional<int> foodQuality;
    std::optional<int> foodTaste;
    std::optional<int> serviceQuality;
    std::optional<int> cleanliness;
    std::optional<int> valueForMoney;
    std::optional<int> deliverySpeed;

    static Ratings fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const Ratings &) const = default;
};

struct Feedback {
    std::optional<QString> id; // "_id"
    std::optional<User> user;
    std::optional<QString> restaurantId;
    std::optional<QString> orderId;
    std::optional<Ratings> ratings;
    std::optional<int> overallRating; // a JSON integer only
    std::optional<QString> featureRequest;
    std::optional<QString> comments;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;
    std::optional<int> v; // "__v"

    static Feedback fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const Feedback &) const = default;
};

// The restaurant's averages.
struct Stats {
    Json id; // "_id", as it came
    std::optional<double> avgFoodQuality;
    std::optional<double> avgFoodTaste;
    std::optional<double> avgServiceQuality;
    std::optional<double> avgCleanliness;
    std::optional<double> avgValueForMoney;
    std::optional<double> avgDeliverySpeed;
    std::optional<double> avgOverallRating;
    std::optional<int> totalFeedbacks;

    static Stats fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const Stats &) const = default;
};

struct Pagination {
    std::optional<int> page;
    std::optional<int> limit;
    std::optional<int> totalPages;
    std::optional<int> totalCount;

    static Pagination fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const Pagination &) const = default;
};

struct Data {
    QList<Feedback> feedbacks;
    std::optional<Stats> stats;
    std::optional<Pagination> pagination;

    static Data fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const Data &) const = default;
};

struct UserFeedbackResponse {
    std::optional<bool> success;
    std::optional<QString> message;
    std::optional<Data> data;

    static UserFeedbackResponse fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const UserFeedbackResponse &) const = default;
};

} // namespace user_feedback_response

using user_feedback_response::UserFeedbackResponse;
