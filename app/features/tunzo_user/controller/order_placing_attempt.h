#pragma once
// What the guest's program knows about the last sending of a cart. Each cart is sent with an idempotency key
// of the program's own making, kept while the same cart is sent again, so the backend answers a repeat with
// the order the first copy made. When a sending ends without a word from the backend (a time-out, a dropped
// connection) the order may exist or not: before the same cart goes out again, the guest's orders at the
// restaurant are looked at, and an order that appeared since the sending with the cart's dishes is the one
// it made.
//
//   if (attempt.isUncertain(request)) {
//       const auto found = co_await OrderPlacingAttempt::lookUp(api, request, attempt.knownBefore());
//       attempt.record(request, found); ...
//   }
//   request.idempotencyKey = attempt.keyFor(request);
//   ... sent; no answer: attempt.markUncertain(ordersKnownBefore);

#include "core/models/request_model/users/place_order_request.h"
#include "core/models/response_model/user_order/order_history_response.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <exception>
#include <optional>
#include <qcorotask.h>

class ApiService;

class OrderPlacingAttempt
{
public:
    enum class Finding {
        placed,    // the order is among the guest's orders
        notPlaced, // the guest's orders hold no such order
        unknown,   // the guest's orders could not be read
    };
    struct Lookup {
        Finding finding = Finding::unknown;
        std::optional<QString> orderId; // the order found
    };

    // A failure after which the backend may have placed the order: no answer came (a time-out, a dropped or
    // refused connection) or the gateway gave up waiting for the backend.
    static bool leavesOutcomeUnknown(const std::exception_ptr &failure);

    // The key to send `request` with: the last sending's when it sent this cart, else a new one.
    QString keyFor(const PlaceOrderRequest &request);
    // The last sending of `request` had no answer; `knownOrders` are the ids of the guest's orders known
    // before it went out.
    void markUncertain(QSet<QString> knownOrders);
    // The backend answered: nothing is left to look for.
    void settle();
    // Whether `request` sends again a cart whose last sending had no answer.
    bool isUncertain(const PlaceOrderRequest &request) const;
    // The guest's orders known before the unanswered sending went out.
    const QSet<QString> &knownBefore() const { return _knownBefore; }
    // Takes in what a look at the guest's orders found for `request`: an order found settles the attempt;
    // none found lets the cart go again, with the same key, in case the backend saves it late.
    void record(const PlaceOrderRequest &request, const Lookup &found);

    // Reads the guest's orders at the request's restaurant and looks for the order the unanswered sending of
    // `request` made. Touches no attempt, so its owner may go while it runs.
    static QCoro::Task<Lookup> lookUp(ApiService &api, PlaceOrderRequest request, QSet<QString> knownBefore);

    // The order among `orders` that the sending of `request` made: one not in `knownBefore`, at the
    // request's table, with the request's dishes in the same quantities and portions.
    static std::optional<QString> placedOrder(const QList<OrderHistory> &orders,
                                              const PlaceOrderRequest &request,
                                              const QSet<QString> &knownBefore);

private:
    // The cart and who and where it is for: the request without its key and the open order it joins.
    static QByteArray cartOf(const PlaceOrderRequest &request);

    QString _key;
    QByteArray _cart;
    QSet<QString> _knownBefore;
    bool _uncertain = false;
};
