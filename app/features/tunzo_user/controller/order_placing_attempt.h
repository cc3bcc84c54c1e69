#pragma once
// What the guest's program knows about the sendings of a cart whose outcome it could not read. Each placing
// goes with an idempotency key of the program's own making, so a backend that de-duplicates by key answers a
// repeat with the order the first copy made. When a sending ends in an outcome the program cannot read (a
// time-out, a dropped connection, a server error, an answer that names no order) the order may exist or
// not: the sending is kept, with its key, until its order is found or an answer is read, whatever the cart
// becomes meanwhile, and every later tap looks at the guest's orders for it before anything goes out.
// An order counts as the one a sending made only when it is new (not among the orders known just before
// the sending, nor one the program's own answers named), was created after the sending began by the
// backend's clock, and holds that sending's dishes in the same portions and quantities.
//
//   const auto now = co_await OrderPlacingAttempt::lookUp(api, request, attempt.unconfirmed());
//   if (now.finding == Finding::placed) { attempt.settle(); ... the cart keeps what the order lacks }
//   request.idempotencyKey = attempt.nextKey();
//   ... outcome unreadable: attempt.markUnconfirmed({request, dishNames, knownBefore, sentAt});

#include "core/models/request_model/users/place_order_request.h"
#include "core/models/response_model/menu/menu_cart_item.h"
#include "core/models/response_model/user_order/order_history_response.h"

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
    // One sending of a cart, as a look at the guest's orders needs it.
    struct SentCart {
        PlaceOrderRequest request;
        QHash<QString, QString> dishNames; // the cart's dish names by menu item id
        QSet<QString> knownBefore;         // the guest's orders known before the sending
        QDateTime sentAt;                  // when the sending began, by the device's clock
    };
    struct Lookup {
        Finding finding = Finding::unknown;
        std::optional<QString> orderId;  // the order found
        std::optional<SentCart> sending; // the sending that made it
        QSet<QString> listedIds;         // every order the guest's orders listed
    };
    // How much earlier than the sending the order it made may be dated: by the device's clock when no answer
    // gave the backend's time, by the backend's own otherwise.
    static constexpr qint64 deviceClockSkewSeconds = 120;
    static constexpr qint64 backendClockSkewSeconds = 5;

    // A failure after which the backend may have placed the order: no answer came (a time-out, a dropped
    // or refused connection), the server failed (5xx), or the answer names no order or cannot be read.
    static bool leavesOutcomeUnknown(const std::exception_ptr &failure);

    // The sendings whose outcome is unread, oldest first; all carry the same key.
    const QList<SentCart> &unconfirmed() const { return _unconfirmed; }
    // The key of the next sending: the unconfirmed sendings' while there are any, else a new one.
    QString nextKey();
    // The outcome of `sent` could not be read. A cart sent again unchanged keeps its first sending (the
    // order may date from it).
    void markUnconfirmed(SentCart sent);
    // An answer was read or the order found: nothing is left to look for, and the next placing has a new key.
    void settle();

    // Reads the guest's orders for the number and restaurant of `request` and looks for the order one of
    // `sent` made (none to look for: notPlaced once the orders are read). Touches no attempt, so its owner
    // may go while it runs.
    static QCoro::Task<Lookup> lookUp(ApiService &api, PlaceOrderRequest request, QList<SentCart> sent);

    // The order among `orders` that `sent` made: one not known before, at the request's table, created no
    // earlier than the sending began (`began`, by the backend's clock when known), with the cart's dishes in
    // the same quantities and portions.
    static std::optional<QString> placedOrder(const QList<OrderHistory> &orders, const SentCart &sent,
                                              const QDateTime &began, qint64 skewSeconds);

    // The lines of `cart` that `sent` did not order: each line less the plates `sent` held of its dish and
    // portion.
    static QList<CartMenuItem> linesNotIn(QList<CartMenuItem> cart, const PlaceOrderRequest &sent);

private:
    QString _key;
    QList<SentCart> _unconfirmed;
};
