#pragma once
// The guest's rating of their latest order (the first of the order history): an overall rating and six
// category ratings from 0 (not rated) to 5, and two free texts. No rating is required.
//
//   auto *feedback = Get::findOrPut<FeedbackController>([] { return new FeedbackController; });
//   feedback->overallRating = 4;
//   GuardedZone::spawn(feedback->submitFeedback());

#include "core/models/request_model/user_feedback/user_feedback_req.h"
#include "core/models/response_model/user_order/order_history_response.h"
#include "gui/kit/text_field_controller.h"

#include <QObject>
#include <QProperty>
#include <functional>
#include <optional>
#include <qcorotask.h>

class ApiService;
class OrderHistoryController;

class FeedbackController : public QObject
{
    Q_OBJECT
public:
    struct Options {
        ApiService *api = nullptr; // the shared client's when none
        std::function<void()>
            closeScreen; // after a sent rating; goes back from the feedback screen when none
    };

    static inline const QString kNoOrders = QStringLiteral("No recent orders found");
    static inline const QString kInvalidOrder = QStringLiteral("Invalid order data");
    static inline const QString kThanks = QStringLiteral("Thank you for your feedback!");

    explicit FeedbackController(QObject *parent = nullptr);
    explicit FeedbackController(Options options, QObject *parent = nullptr);

    TextFieldController featureRequestField;
    TextFieldController commentsField;
    QProperty<int> foodQuality{0};
    QProperty<int> foodTaste{0};
    QProperty<int> serviceQuality{0};
    QProperty<int> cleanliness{0};
    QProperty<int> valueForMoney{0};
    QProperty<int> deliverySpeed{0};
    QProperty<int> overallRating{0};

    OrderHistoryController *orderHistoryCtrl() const;

    // Checks the latest order, sends the rating and, once the backend has it, closes the screen and empties
    // the form. A refused rating keeps the form as it is.
    QCoro::Task<void> submitFeedback();
    void resetForm();

private:
    // The body of the rating of `order` with the form as it stands; none when the order lacks an identifier.
    std::optional<UserFeedbackRequest> requestFor(const OrderHistory &order, const UserInfo &guest) const;

    Options _options;
    ApiService &_api;
};
