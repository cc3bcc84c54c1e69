#pragma once
// What the guest's program knows about the last sending of a cart. Each cart is sent with an idempotency key
// of the program's own making, kept with the cart until an answer is read or the order is found, so a backend
// that de-duplicates by key answers a repeat with the order the first copy made. When a sending ends in an
// outcome the program cannot read (a time-out, a dropped connection, a server error, an answer that is not
// the endpoint's) the order may exist or not: the guest's orders at the restaurant are looked at, and before
// the same cart goes out again they are looked at once more. An order counts as the one the sending made
// only when it is new (not among the orders known before the sending), was created after the sending began
// and holds the cart's dishes in the same portions and quantities.
//
//   if (attempt.isUncertain(request)) {
//       const auto found = co_await OrderPlacingAttempt::lookUp(api, attempt.sent());
//       attempt.recordBeforeSending(request, found); ...
//   }
//   request.idempotencyKey = attempt.keyFor(request);
//   ... outcome unreadable: attempt.markUncertain({request, dishNames, knownOrders, sentAt});

#include "core/models/request_model/users/place_order_request.h"
#include "core/models/response_model/user_order/order_history_response.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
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
        notPlaced, // the guest's orders hold no such order (yet)
        unknown,   // the guest's orders could not be read
    };
    struct Lookup {
        Finding finding = Finding::unknown;
        std::optional<QString> orderId; // the order found
    };
    // One sending of a cart, as a look at the guest's orders needs it.
    struct SentCart {
        PlaceOrderRequest request;
        QHash<QString, QString> dishNames; // the cart's dish names by menu item id
        QSet<QString> knownBefore;         // the guest's orders known before the sending
        QDateTime sentAt;                  // when the sending began
    };
    // How much earlier than the sending the backend's clock may date the order it made.
    static constexpr qint64 clockSkewSeconds = 120;

    // A failure after which the backend may have placed the order: no answer came (a time-out, a dropped
    // or refused connection), the server failed (5xx), or the answer could not be read as the endpoint's.
    static bool leavesOutcomeUnknown(const std::exception_ptr &failure);

    // The key to send `request` with: the last sending's when it sent this cart, else a new one.
    QString keyFor(const PlaceOrderRequest &request);
    // The outcome of `sent` could not be read.
    void markUncertain(SentCart sent);
    // The order is known to be placed or refused: nothing is left to look for.
    void settle();
    // Whether `request` sends again a cart whose last sending had an unreadable outcome.
    bool isUncertain(const PlaceOrderRequest &request) const;
    // The sending whose outcome could not be read.
    const SentCart &sent() const { return _sent; }
    // Takes in what a look just before sending `request` again found: an order found settles the attempt;
    // none found lets the cart go again, with the same key.
    void recordBeforeSending(const PlaceOrderRequest &request, const Lookup &found);

    // Reads the guest's orders at the request's restaurant and looks for the order `sent` made. Touches no
    // attempt, so its owner may go while it runs.
    static QCoro::Task<Lookup> lookUp(ApiService &api, SentCart sent);

    // The order among `orders` that `sent` made: one not known before, at the request's table, created
    // after the sending began (less the clock-skew margin), with the cart's dishes in the same quantities
    // and portions.
    static std::optional<QString> placedOrder(const QList<OrderHistory> &orders, const SentCart &sent);

private:
    // The cart and who and where it is for: the request without its key and the open order it joins.
    static QByteArray cartOf(const PlaceOrderRequest &request);

    QString _key;
    QByteArray _cart;
    SentCart _sent;
    bool _uncertain = false;
};
