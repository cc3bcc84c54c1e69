#include "features/tunzo_user/controller/order_placing_attempt.h"

#include "platform/dev_log.h"
#include "services/network/api_service.h"
#include "services/network/http_exception.h"

#include <QUuid>
#include <algorithm>

namespace
{

// A line as both the request and the history name it: its quantity and portion, sorted.
using LineKey = std::pair<int, QString>;

QList<LineKey> sortedLines(QList<LineKey> lines)
{
    std::sort(lines.begin(), lines.end());
    return lines;
}

QList<LineKey> requestLines(const PlaceOrderRequest &request)
{
    QList<LineKey> lines;
    for (const auto &item : request.items)
        lines.append({item.quantity, item.variantLabel.value_or(QString())});
    return sortedLines(lines);
}

QList<LineKey> orderLines(const OrderHistory &order)
{
    QList<LineKey> lines;
    for (const auto &item : order.items) {
        // A free dish a reward added is no line of the cart.
        if (!item.isLoyaltyReward)
            lines.append({item.quantity.value_or(0), item.variantLabel.value_or(QString())});
    }
    return sortedLines(lines);
}

} // namespace

bool OrderPlacingAttempt::leavesOutcomeUnknown(const std::exception_ptr &failure)
{
    if (isConnectionLoss(failure))
        return true;
    try {
        std::rethrow_exception(failure);
    } catch (const HttpException &error) {
        const std::optional<int> status = error.statusCode();
        return error.kind() == HttpFailureKind::unknown || status == 502 || status == 504;
    } catch (...) {
        return false;
    }
}

QString OrderPlacingAttempt::keyFor(const PlaceOrderRequest &request)
{
    const QByteArray cart = cartOf(request);
    if (_key.isEmpty() || cart != _cart) {
        _key = QUuid::createUuid().toString(QUuid::WithoutBraces);
        _cart = cart;
        _uncertain = false;
    }
    return _key;
}

void OrderPlacingAttempt::markUncertain(QSet<QString> knownOrders)
{
    _uncertain = true;
    _knownBefore = std::move(knownOrders);
}

void OrderPlacingAttempt::settle()
{
    _key.clear();
    _cart.clear();
    _knownBefore.clear();
    _uncertain = false;
}

bool OrderPlacingAttempt::isUncertain(const PlaceOrderRequest &request) const
{
    return _uncertain && cartOf(request) == _cart;
}

void OrderPlacingAttempt::record(const PlaceOrderRequest &request, const Lookup &found)
{
    if (!isUncertain(request) || found.finding == Finding::unknown)
        return;
    if (found.finding == Finding::placed)
        settle();
    else
        _uncertain = false;
}

QCoro::Task<OrderPlacingAttempt::Lookup>
OrderPlacingAttempt::lookUp(ApiService &api, PlaceOrderRequest request, QSet<QString> knownBefore)
{
    OrderHistoryResponse history;
    try {
        history = co_await api.getUserOrders(request.user.mobile, request.restaurantId);
    } catch (const std::exception &error) {
        devLog(QStringLiteral("⚠️ The guest's orders could not be read after an unanswered order: ") +
               QString::fromUtf8(error.what()));
        co_return Lookup{};
    }
    if (std::optional<QString> found = placedOrder(history.orders, request, knownBefore)) {
        devLog(QStringLiteral("🔎 The unanswered order is in the guest's orders: ") + *found);
        co_return Lookup{Finding::placed, found};
    }
    devLog(QStringLiteral("🔎 The unanswered order is not in the guest's orders"));
    co_return Lookup{Finding::notPlaced, std::nullopt};
}

std::optional<QString> OrderPlacingAttempt::placedOrder(const QList<OrderHistory> &orders,
                                                        const PlaceOrderRequest &request,
                                                        const QSet<QString> &knownBefore)
{
    const QList<LineKey> wanted = requestLines(request);
    for (const OrderHistory &order : orders) {
        if (!order.id || knownBefore.contains(*order.id))
            continue;
        if (order.tableId && request.tableId && *order.tableId != *request.tableId)
            continue;
        if (orderLines(order) == wanted)
            return order.id;
    }
    return std::nullopt;
}

QByteArray OrderPlacingAttempt::cartOf(const PlaceOrderRequest &request)
{
    PlaceOrderRequest cart = request;
    cart.idempotencyKey.reset();
    cart.parentOrderId.reset();
    return QByteArray::fromStdString(cart.toJson().dump());
}
