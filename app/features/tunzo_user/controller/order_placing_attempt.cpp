#include "features/tunzo_user/controller/order_placing_attempt.h"

#include "platform/dev_log.h"
#include "services/network/api_service.h"
#include "services/network/http_client.h"
#include "services/network/http_exception.h"

#include <QPair>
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

bool createdSince(const OrderHistory &order, const QDateTime &began, qint64 skewSeconds)
{
    return order.createdAt && began.isValid() &&
           order.createdAt->toUTC() >= began.toUTC().addSecs(-skewSeconds);
}

QString portionOf(const CartMenuItem &line)
{
    return line.variant ? line.variant->label.value_or(QString()) : QString();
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
    } catch (...) {
        return false;
    }
}

QString OrderPlacingAttempt::nextKey()
{
    if (_unconfirmed.isEmpty() || _key.isEmpty())
        _key = QUuid::createUuid().toString(QUuid::WithoutBraces);
    return _key;
}

void OrderPlacingAttempt::markUnconfirmed(SentCart sent)
{
    const QList<LineKey> lines = requestLines(sent);
    for (const SentCart &earlier : std::as_const(_unconfirmed))
        if (requestLines(earlier) == lines)
            return;
    _unconfirmed.append(std::move(sent));
}

void OrderPlacingAttempt::settle()
{
    _key.clear();
    _unconfirmed.clear();
}

QCoro::Task<OrderPlacingAttempt::Lookup>
OrderPlacingAttempt::lookUp(ApiService &api, PlaceOrderRequest request, QList<SentCart> sent)
{
    OrderHistoryResponse history;
    try {
        history = co_await api.getUserOrders(request.user.mobile, request.restaurantId);
    } catch (const std::exception &error) {
        devLog(QStringLiteral("⚠️ The guest's orders could not be read: ") +
               QString::fromUtf8(error.what()));
        co_return Lookup{};
    }
    Lookup found{Finding::notPlaced, std::nullopt, std::nullopt, {}};
    for (const OrderHistory &order : history.orders)
        found.listedIds.insert(order.id.value_or(QString()));
    // The backend's time when it gave it (this answer's own date is the freshest), else the device's.
    const BackendClock &clock = api.client().backendClock();
    // The newest sending first: its order holds the most of the cart.
    for (auto sending = sent.crbegin(); sending != sent.crend(); ++sending) {
        const std::optional<QDateTime> began = clock.backendTimeAt(sending->sentAt);
        found.orderId = placedOrder(history.orders, *sending, began.value_or(sending->sentAt),
                                    began ? backendClockSkewSeconds : deviceClockSkewSeconds);
        if (found.orderId) {
            devLog(QStringLiteral("🔎 The unanswered order is in the guest's orders: ") + *found.orderId);
            found.finding = Finding::placed;
            found.sending = *sending;
            co_return found;
        }
    }
    if (!sent.isEmpty())
        devLog(QStringLiteral("🔎 The unanswered order is not in the guest's orders"));
    co_return found;
}

std::optional<QString> OrderPlacingAttempt::placedOrder(const QList<OrderHistory> &orders,
                                                        const SentCart &sent, const QDateTime &began,
                                                        qint64 skewSeconds)
{
    const QList<LineKey> wanted = requestLines(sent);
    for (const OrderHistory &order : orders) {
        if (!order.id || sent.knownBefore.contains(*order.id) || !createdSince(order, began, skewSeconds))
            continue;
        if (order.tableId && sent.request.tableId && *order.tableId != *sent.request.tableId)
            continue;
        if (orderLines(order) == wanted)
            return order.id;
    }
    return std::nullopt;
}

QList<CartMenuItem> OrderPlacingAttempt::linesNotIn(QList<CartMenuItem> cart, const PlaceOrderRequest &sent)
{
    QHash<QPair<QString, QString>, int> ordered;
    for (const auto &item : sent.items)
        ordered[{item.menuItemId.value_or(QString()), item.variantLabel.value_or(QString())}] +=
            item.quantity;
    QList<CartMenuItem> left;
    for (CartMenuItem line : cart) {
        int &plates = ordered[{line.id.value_or(QString()), portionOf(line)}];
        const int taken = std::min(plates, line.quantity);
        plates -= taken;
        line.quantity -= taken;
        if (line.quantity > 0)
            left.append(std::move(line));
    }
    return left;
}
