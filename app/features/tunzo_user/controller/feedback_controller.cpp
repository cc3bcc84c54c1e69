/*
 * Sends the guest's ratings and texts for the first order in the history. submitFeedback takes
 * that order and the guest's name and number from the order history controller, has requestFor
 * copy the form into a request, and awaits the service. Closing the screen, the thanks and the
 * emptied form follow only after the call has succeeded.
 */
#include "features/tunzo_user/controller/feedback_controller.h"

#include "core/models/response_model/user_feedback/user_feedback_response.h"
#include "features/tunzo_user/controller/order_history_controller.h"
#include "gui/helpers/helpers.h"
#include "platform/get.h"
#include "platform/navigator.h"
#include "platform/page_routes.h"
#include "platform/user_feedback.h"
#include "services/network/api_service.h"
#include "services/network/dio_client.h"
#include "services/network/error_handler.h"

#include <QPointer>

FeedbackController::FeedbackController(QObject *parent) : FeedbackController(Options{}, parent) {}

FeedbackController::FeedbackController(Options options, QObject *parent)
    : QObject(parent), _options(std::move(options)),
      _api(_options.api ? *_options.api : DioClient::instance().apiService())
{
    if (!_options.closeScreen) {
        _options.closeScreen = [] {
            Navigator &navigator = Navigator::instance();
            // The guest may have left the feedback screen while the rating was being sent; going
            // back without this check would then close some other page.
            if (navigator.currentRoute().contains(PageRoutes::feedback))
                navigator.back();
        };
    }
}

OrderHistoryController *FeedbackController::orderHistoryCtrl() const
{
    return Get::maybeFind<OrderHistoryController>();
}

std::optional<UserFeedbackRequest> FeedbackController::requestFor(const OrderHistory &order,
                                                                  const UserInfo &guest) const
{
    // All three are dereferenced below, so this check has to come first.
    if (!order.id || !order.restaurantId || !order.restaurantId->id)
        return std::nullopt;
    UserFeedbackRequest request;
    request.user = guest;
    request.restaurantId = *order.restaurantId->id;
    request.orderId = *order.id;
    request.foodQuality = foodQuality.value();
    request.foodTaste = foodTaste.value();
    request.serviceQuality = serviceQuality.value();
    request.cleanliness = cleanliness.value();
    request.valueForMoney = valueForMoney.value();
    request.deliverySpeed = deliverySpeed.value();
    request.overallRating = overallRating.value();
    request.featureRequest = featureRequestField.trimmed();
    request.comments = commentsField.trimmed();
    return request;
}

QCoro::Task<void> FeedbackController::submitFeedback()
{
    UserFeedback &feedback = UserFeedback::instance();
    OrderHistoryController *history = orderHistoryCtrl();
    // The history controller may not be registered, and first() needs a list that is not empty.
    if (!history || history->orders.value().isEmpty()) {
        feedback.showMessage(kNoOrders);
        co_return;
    }
    const UserInfo guest{history->userFullName().value_or(QString()),
                         history->userMobile().value_or(QString())};
    // The request is a copy made before the wait, so typing or rating during the sending does not
    // change what is sent.
    const std::optional<UserFeedbackRequest> request = requestFor(history->orders.value().first(), guest);
    if (!request) {
        feedback.showMessage(kInvalidOrder);
        co_return;
    }
    Helpers::hideKeyboard();
    // The controller can be destroyed while the call is awaited; the guarded pointer then reads
    // null and no member is touched afterwards.
    QPointer<FeedbackController> self(this);
    try {
        // The scope object lives only inside the try block, so it is gone before the error
        // handling or the closing of the screen starts, on success and on failure alike.
        BusyScope busy(feedback);
        co_await _api.submitUserFeedback(*request);
    } catch (...) {
        ErrorHandler::handleError(std::current_exception());
        co_return;
    }
    if (!self)
        co_return;
    if (_options.closeScreen)
        _options.closeScreen();
    feedback.showMessage(kThanks);
    resetForm();
}

void FeedbackController::resetForm()
{
    featureRequestField.clear();
    commentsField.clear();
    // The list holds pointers because the properties themselves must be changed; 0 puts each
    // rating back to "not rated".
    for (QProperty<int> *rating : {&foodQuality, &foodTaste, &serviceQuality, &cleanliness, &valueForMoney,
                                   &deliverySpeed, &overallRating})
        *rating = 0;
}
