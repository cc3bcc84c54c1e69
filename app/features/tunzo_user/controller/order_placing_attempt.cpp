#include "features/tunzo_user/controller/order_placing_attempt.h"

#include "core/models/json_read.h"
#include "platform/dev_log.h"
#include "services/network/api_service.h"
#include "services/network/http_exception.h"

#include <QUuid>
#include <algorithm>
#include <tuple>

namespace
{

// A line as both the request and the history name it: its dish, quantity and portion, sorted.
using LineKey = std::tuple<QString, int, QString>;

QString dishKey(const QString &name)
{
    return name.simplified().toCaseFolded();
}

QList<LineKey> sortedLines(QList<LineKey> lines)
{
    std::sort(lines.begin(), lines.end());
    return lines;
}

QList<LineKey> requestLines(const OrderPlacingAttempt::SentCart &sent)
{
    QList<LineKey> lines;
    for (const auto &item : sent.request.items)
        lines.append({dishKey(sent.dishNames.value(item.menuItemId.value_or(QString()))), item.quantity,
                      item.variantLabel.value_or(QString())});
    return sortedLines(lines);
}

QList<LineKey> orderLines(const OrderHistory &order)
{
    QList<LineKey> lines;
    for (const auto &item : order.items) {
        // A free dish a reward added is no line of the cart.
        if (!item.isLoyaltyReward)
            lines.append({dishKey(item.name.value_or(QString())), item.quantity.value_or(0),
                          item.variantLabel.value_or(QString())});
    }
    return sortedLines(lines);
}

bool createdSince(const OrderHistory &order, const QDateTime &sentAt)
{
    return order.createdAt && sentAt.isValid() &&
           order.createdAt->toUTC() >= sentAt.toUTC().addSecs(-OrderPlacingAttempt::clockSkewSeconds);
}

} // namespace

bool OrderPlacingAttempt::leavesOutcomeUnknown(const std::exception_ptr &failure)
{
    if (isConnectionLoss(failure))
        return true;
    try {
        std::rethrow_exception(failure);
    } catch (const HttpException &error) {
        if (error.isUnreadableAnswer() || error.kind() == HttpFailureKind::unknown)
            return true;
        return error.kind() == HttpFailureKind::badResponse && error.statusCode().value_or(0) >= 500;
    } catch (const JsonReadError &) {
        return true; // a 2xx answer of another shape: the backend may well have saved the order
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

void OrderPlacingAttempt::markUncertain(SentCart sent)
{
    _uncertain = true;
    _sent = std::move(sent);
}

void OrderPlacingAttempt::settle()
{
    _key.clear();
    _cart.clear();
    _sent = {};
    _uncertain = false;
}

bool OrderPlacingAttempt::isUncertain(const PlaceOrderRequest &request) const
{
    return _uncertain && cartOf(request) == _cart;
}

void OrderPlacingAttempt::recordBeforeSending(const PlaceOrderRequest &request, const Lookup &found)
{
    if (!isUncertain(request) || found.finding == Finding::unknown)
        return;
    if (found.finding == Finding::placed)
        settle();
    else
        _uncertain = false;
}

QCoro::Task<OrderPlacingAttempt::Lookup> OrderPlacingAttempt::lookUp(ApiService &api, SentCart sent)
{
    OrderHistoryResponse history;
    try {
        history = co_await api.getUserOrders(sent.request.user.mobile, sent.request.restaurantId);
    } catch (const std::exception &error) {
        devLog(QStringLiteral("⚠️ The guest's orders could not be read after an unanswered order: ") +
               QString::fromUtf8(error.what()));
        co_return Lookup{};
    }
    if (std::optional<QString> found = placedOrder(history.orders, sent)) {
        devLog(QStringLiteral("🔎 The unanswered order is in the guest's orders: ") + *found);
        co_return Lookup{Finding::placed, found};
    }
    devLog(QStringLiteral("🔎 The unanswered order is not in the guest's orders"));
    co_return Lookup{Finding::notPlaced, std::nullopt};
}

std::optional<QString> OrderPlacingAttempt::placedOrder(const QList<OrderHistory> &orders,
                                                        const SentCart &sent)
{
    const QList<LineKey> wanted = requestLines(sent);
    for (const OrderHistory &order : orders) {
        if (!order.id || sent.knownBefore.contains(*order.id) || !createdSince(order, sent.sentAt))
            continue;
        if (order.tableId && sent.request.tableId && *order.tableId != *sent.request.tableId)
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
