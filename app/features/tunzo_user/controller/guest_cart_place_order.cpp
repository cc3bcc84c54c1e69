// Placing the guest's order: the request for the table, the steps after the backend accepted it, and the
// refusals the guest can correct (a reward not applied, dishes no longer available).

#include "core/models/request_model/users/place_order_request.h"
#include "core/models/response_model/user_order/order_refusal.h"
#include "core/utils/clock.h"
#include "features/tunzo_user/controller/guest_cart.h"
#include "features/tunzo_user/controller/guest_visit.h"
#include "features/tunzo_user/controller/order_history_controller.h"
#include "platform/dev_log.h"
#include "platform/get.h"
#include "platform/guarded_zone.h"
#include "platform/navigation.h"
#include "platform/translator.h"
#include "platform/user_feedback.h"
#include "services/network/api_service.h"
#include "services/network/error_handler.h"
#include "services/network/http_exception.h"
#include "services/socket/user_socket_service.h"
#include "services/storage_service/storage_service.h"

#include <QPointer>

namespace
{

const QString someItemsOutOfStock = QStringLiteral("Some items are out of stock.");

// The refusal a status-400 answer holds; none for any other failure.
std::optional<OrderRefusal> refusalOf(const std::exception_ptr &failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const HttpException &error) {
        if (error.kind() == HttpFailureKind::badResponse && error.statusCode() == 400 && error.response())
            return OrderRefusal::fromBody(error.response()->body);
    } catch (...) {
    }
    return std::nullopt;
}

} // namespace

void GuestCart::resolveParentOrderForPlacing()
{
    const std::optional<QString> group = _history ? _history->openOrderGroupId() : std::nullopt;
    if (!group)
        parentOrderId = std::nullopt;
    else if (!parentOrderId.value())
        parentOrderId = group;
}

PlaceOrderRequest GuestCart::requestOfCart(const GuestContact &contact) const
{
    PlaceOrderRequest request;
    request.user = UserInfo{contact.name.trimmed(), contact.mobile.trimmed()};
    request.restaurantId = _links.visit.restaurantId();
    request.tableId = _links.visit.tableId();
    request.parentOrderId = parentOrderId.value();
    for (const CartMenuItem &line : _cartItems.value())
        request.items.append(place_order_request::OrderItem{
            line.id, line.quantity, line.variant ? line.variant->label : std::nullopt});
    request.specialInstructions = instructionsController.trimmed();
    if (const auto reward = selectedLoyaltyReward())
        request.loyaltyRewardId = reward->rewardId;
    return request;
}

QCoro::Task<void> GuestCart::placeOrder(GuestContact contact)
{
    if (_cartItems.value().isEmpty())
        co_return;
    UserFeedback &feedback = UserFeedback::instance();
    const auto &info = _links.visit.qrResponse.value();
    if (info && info->availability && !info->availability->isAvailable.value_or(true)) {
        const QString message = info->availability->message.value_or(QString()).trimmed();
        feedback.showMessage(message.isEmpty() ? notAcceptingOrdersMessage : message);
        co_return;
    }
    feedback.showBusy();
    resolveParentOrderForPlacing();
    PlaceOrderRequest request = requestOfCart(contact);
    QPointer<GuestCart> self(this);
    // The guest's orders as the backend lists them just before the sending: an earlier sending whose outcome
    // was not read is looked for first, whatever the cart has become, and nothing goes out until it is
    // known not to be there; every order listed is known before this sending.
    const bool earlierUnconfirmed = !_placing.unconfirmed().isEmpty();
    const OrderPlacingAttempt::Lookup before =
        co_await OrderPlacingAttempt::lookUp(_links.api, request, _placing.unconfirmed());
    if (!self) {
        feedback.hideBusy();
        co_return;
    }
    if (earlierUnconfirmed && before.finding != OrderPlacingAttempt::Finding::notPlaced) {
        feedback.hideBusy();
        reportUnansweredOrder(before, contact);
        co_return;
    }
    request.idempotencyKey = _placing.nextKey();
    const OrderPlacingAttempt::SentCart sent{request, dishNamesOfCart(), knownOrders(before.listedIds),
                                             AppClock::now()};
    devLog(QStringLiteral("🛒 Placing order: ") + placeOrderRequestToJson(request));

    std::exception_ptr failure;
    std::optional<PlaceOrderResponse> answer;
    try {
        QCoro::Task<PlaceOrderResponse> call = _links.api.placeOrder(request);
        answer = co_await std::move(call);
    } catch (...) {
        failure = std::current_exception();
    }
    if (self && failure && OrderPlacingAttempt::leavesOutcomeUnknown(failure)) {
        // An outcome the program cannot read: the order may exist. The guest's orders say whether it does;
        // until they do, the sending and its key stay.
        devLog(QStringLiteral("⚠️ No readable answer to the order; looking at the guest's orders"));
        _placing.markUnconfirmed(sent);
        const OrderPlacingAttempt::Lookup found =
            co_await OrderPlacingAttempt::lookUp(_links.api, request, _placing.unconfirmed());
        feedback.hideBusy();
        if (!self)
            co_return;
        reportUnansweredOrder(found, contact);
        co_return;
    }
    feedback.hideBusy();
    if (!self)
        co_return;
    _placing.settle();
    if (failure)
        handleOrderRefused(failure);
    else
        handleOrderPlaced(*answer, contact);
}

QHash<QString, QString> GuestCart::dishNamesOfCart() const
{
    QHash<QString, QString> names;
    for (const CartMenuItem &line : _cartItems.value())
        names.insert(line.id.value_or(QString()), line.name.value_or(QString()));
    return names;
}

QSet<QString> GuestCart::knownOrders(QSet<QString> listed) const
{
    if (_history) {
        for (const OrderHistory &order : _history->orders.value())
            listed.insert(order.id.value_or(QString()));
        listed.unite(_history->ownOrderIds());
    }
    return listed;
}

void GuestCart::reportUnansweredOrder(const OrderPlacingAttempt::Lookup &found, const GuestContact &contact)
{
    switch (found.finding) {
    case OrderPlacingAttempt::Finding::placed: {
        _placing.settle();
        PlaceOrderResponse placed;
        placed.success = true;
        placed.order = place_order_response::OrderResponse{};
        placed.order->id = found.orderId;
        // Dishes added since that sending stay in the cart for the guest to place with another tap.
        QList<CartMenuItem> left =
            OrderPlacingAttempt::linesNotIn(_cartItems.value(), found.sending->request);
        const bool keptDishes = !left.isEmpty();
        handleOrderPlaced(placed, contact, std::move(left));
        UserFeedback::instance().showMessage(trKey(keptDishes
                                                       ? QStringLiteral("orderFoundCartKeptAfterNoAnswer")
                                                       : QStringLiteral("orderFoundAfterNoAnswer")));
        break;
    }
    case OrderPlacingAttempt::Finding::notPlaced:
        UserFeedback::instance().showMessage(trKey(QStringLiteral("orderNotConfirmedAfterNoAnswer")));
        break;
    case OrderPlacingAttempt::Finding::unknown:
        UserFeedback::instance().showMessage(trKey(QStringLiteral("orderUncheckedAfterNoAnswer")));
        break;
    }
}

void GuestCart::handleOrderPlaced(const PlaceOrderResponse &answer, const GuestContact &contact,
                                  QList<CartMenuItem> left)
{
    // The guest stays on the cart while dishes wait there.
    const bool leaveCart = left.isEmpty();
    if (leaveCart)
        Navigation::back();
    if (_history && answer.order && answer.order->id)
        _history->noteOwnOrder(*answer.order->id);
    if (!parentOrderId.value() && answer.order)
        parentOrderId = answer.order->id;
    setCartItems(std::move(left));
    selectedLoyaltyRewardId = std::nullopt;
    GuardedZone::spawn(loadLoyaltyStatus());
    if (leaveCart)
        Navigation::back();
    if (_history)
        GuardedZone::spawn(_history->getOrderHistory(_links.visit.restaurantId()));

    const QString name = contact.name.trimmed();
    const QString mobile = contact.mobile.trimmed();
    StorageService().setUserInfo({name, mobile});
    if (auto *socket = Get::maybeFind<UserSocketService>())
        socket->ensureConnection(mobile, name);
    Q_EMIT orderPlaced(answer.order ? answer.order->id.value_or(QString()) : QString());
}

void GuestCart::handleOrderRefused(std::exception_ptr failure)
{
    const std::optional<OrderRefusal> refusal = refusalOf(failure);
    if (refusal && refusal->refusesReward()) {
        selectedLoyaltyRewardId = std::nullopt;
        GuardedZone::spawn(loadLoyaltyStatus());
        UserFeedback::instance().showMessage(
            trParams(QStringLiteral("lyNotApplied"),
                     {{QStringLiteral("message"), refusal->message.value_or(QString())}}));
        return;
    }
    if (refusal && refusal->refusesDishes()) {
        QList<CartMenuItem> unavailable;
        for (const QString &itemId : refusal->refusedDishIds()) {
            for (const CartMenuItem &line : _cartItems.value()) {
                if (line.id == itemId) {
                    unavailable.append(line);
                    break;
                }
            }
        }
        if (!unavailable.isEmpty()) {
            if (_links.showUnavailableItems)
                _links.showUnavailableItems(unavailable);
            return;
        }
        const QString message = refusal->message.value_or(QString());
        UserFeedback::instance().showMessage(message.isEmpty() ? someItemsOutOfStock : message);
        return;
    }
    ErrorHandler::handleError(failure);
}
