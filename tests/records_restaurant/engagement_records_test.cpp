// Guest feedback, notification history and review records: lenient, strict and typed reading.

#include <gtest/gtest.h>

#include "core/models/json_read.h"
#include "core/models/request_model/user_feedback/user_feedback_req.h"
#include "core/models/response_model/google_review/google_review_response.h"
#include "core/models/response_model/notifications/notification_history.h"
#include "core/models/response_model/user_feedback/user_feedback_response.h"

namespace
{

// Expected values show the lenient rule for ratings: numbers and numeric text are accepted, and
// the fraction is cut toward zero, so -4.7 becomes -4 and not -5. Blanks around the digits are
// ignored. Booleans, arrays, null and other text give an absent rating and no exception.
TEST(FeedbackList, RatingsAndAveragesReadLeniently)
{
    struct Case {
        const char *value;
        std::optional<int> rating;
    };
    const Case cases[] = {
        {R"("4")", 4},          {"4.7", 4},
        {"-4.7", -4},           {R"("x")", std::nullopt},
        {"true", std::nullopt}, {"[4]", std::nullopt},
        {"null", std::nullopt}, {R"(" 5 ")", 5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        // The case text is spliced in as raw JSON, so quotes inside it decide between a string and
        // a number.
        const auto ratings = user_feedback_response::Ratings::fromJson(
            Json::parse(std::string(R"({"foodQuality":)") + c.value + "}"));
        EXPECT_EQ(ratings.foodQuality, c.rating);
    }
    // One unreadable average is dropped without spoiling its neighbours, and an _id that is an
    // object is written back unchanged.
    const auto stats = user_feedback_response::Stats::fromJson(
        Json::parse(R"({"avgOverallRating":"4.25","avgFoodTaste":"x",)"
                    R"("totalFeedbacks":"12","_id":{"r":1}})"));
    EXPECT_EQ(stats.avgOverallRating, 4.25);
    EXPECT_FALSE(stats.avgFoodTaste.has_value());
    EXPECT_EQ(stats.totalFeedbacks, 12);
    EXPECT_EQ(stats.toJson()["_id"].dump(), R"({"r":1})");
}

TEST(FeedbackList, OverallRatingIsStrictUnlikeTheRatings)
{
    EXPECT_EQ(UserFeedbackResponse::fromJson(Json::parse(R"({"data":{"feedbacks":[{"overallRating":4}]}})"))
                  .data->feedbacks.at(0)
                  .overallRating,
              4);
    // The parser keeps 4.0 as a floating-point number, and this field takes only the integer kind,
    // so even a whole value is refused.
    EXPECT_THROW(
        UserFeedbackResponse::fromJson(Json::parse(R"({"data":{"feedbacks":[{"overallRating":4.0}]}})")),
        JsonReadError);
    // An absent feedback list is written as an empty array, whereas absent stats and pagination
    // become null.
    const auto empty = UserFeedbackResponse::fromJson(Json::parse(R"({"data":{}})"));
    EXPECT_EQ(empty.toJson()["data"].dump(), R"({"feedbacks":[],"stats":null,"pagination":null})");
}

TEST(NotificationHistory, MissingListStaysMissing)
{
    const auto missing = NotificationHistoryResponce::fromJson(Json::parse(R"({"success":true})"));
    EXPECT_FALSE(missing.data.has_value());
    EXPECT_TRUE(missing.toJson()["data"].is_null());
    const auto empty = NotificationHistoryResponce::fromJson(Json::parse(R"({"data":[]})"));
    // ASSERT stops the test here, because the next line dereferences the optional.
    ASSERT_TRUE(empty.data.has_value());
    EXPECT_TRUE(empty.data->isEmpty());
    EXPECT_EQ(empty.toJson()["data"].dump(), "[]");
}

TEST(NotificationHistory, CachedCopyKeepsItsDates)
{
    const auto history = NotificationHistoryResponce::fromJson(Json::parse(
        R"({"data":[{"_id":"n1","createdAt":"2024-05-01T10:00:00.123Z","updatedAt":"2024-05-01T15:30:00"}]})"));
    // Feeds the written document back in, as a cache would. The zone marker must survive: text
    // ending in Z stays UTC with its 123 milliseconds, and text without a suffix stays local time.
    const auto cached = NotificationHistoryResponce::fromJson(history.toJson());
    EXPECT_EQ(cached, history);
    const NotificationItem &item = cached.data->at(0);
    EXPECT_EQ(item.createdAt->timeSpec(), Qt::UTC);
    EXPECT_EQ(item.createdAt->time(), QTime(10, 0, 0, 123));
    EXPECT_EQ(item.updatedAt->timeSpec(), Qt::LocalTime);
}

TEST(GoogleReview, StarDistributionKeepsWholeNumberKeys)
{
    const auto stats =
        GoogleReviewStats::fromJson(Json::parse(R"({"starDistribution":{"5":12,"4":3.0,"x":7,"3":null}})"));
    // Key "x" is no whole number and is dropped, 3.0 becomes 3, and a null count is kept as 0.
    EXPECT_EQ(stats.starDistribution, (QMap<int, int>{{5, 12}, {4, 3}, {3, 0}}));
    // QMap iterates in ascending key order, so the output starts with 3 although the input started
    // with 5.
    EXPECT_EQ(stats.toJson()["starDistribution"].dump(), R"({"3":0,"4":3,"5":12})");
    EXPECT_TRUE(
        GoogleReviewStats::fromJson(Json::parse(R"({"starDistribution":[1,2]})")).starDistribution.isEmpty());
    EXPECT_TRUE(
        GoogleReviewStats::fromJson(Json::parse(R"({"starDistribution":"5"})")).starDistribution.isEmpty());
}

TEST(GoogleReview, CountersAndSettingsDefaults)
{
    // A counter loses its fraction, and a missing one reads as 0 rather than as absent.
    const auto stats = GoogleReviewStats::fromJson(Json::parse(R"({"scans":40.7})"));
    EXPECT_EQ(stats.scans, 40);
    EXPECT_EQ(stats.copied, 0);

    // An unreadable date leaves the field empty instead of failing the whole record.
    const auto settings = GoogleReviewSettings::fromJson(Json::parse(R"({"updatedAt":"not a date"})"));
    EXPECT_FALSE(settings.isEnabled);
    EXPECT_FALSE(settings.updatedAt.has_value());
    EXPECT_EQ(
        GoogleReviewSettingsResponse::fromJson(Json::parse(R"({"data":{"isEnabled":true}})")).data->isEnabled,
        true);
}

TEST(UserFeedbackRequest, WritesEveryKeyInOrder)
{
    UserFeedbackRequest request;
    request.user = UserInfo{QStringLiteral("Ravi"), QStringLiteral("9845012345")};
    request.restaurantId = QStringLiteral("r1");
    request.orderId = QStringLiteral("o1");
    request.foodQuality = 5;
    request.overallRating = 4;
    request.comments = QStringLiteral("Great");
    // Comparing the dumped text pins key order as well as values. Ratings left unset are sent as 0
    // and the unset feature request as empty text, so no key is ever left out here.
    EXPECT_EQ(request.toJson().dump(),
              R"({"user":{"name":"Ravi","mobile":"9845012345"},"restaurantId":"r1","orderId":"o1",)"
              R"("foodQuality":5,"foodTaste":0,"serviceQuality":0,"cleanliness":0,"valueForMoney":0,)"
              R"("deliverySpeed":0,"overallRating":4,"featureRequest":"","comments":"Great"})");
}

} // namespace
