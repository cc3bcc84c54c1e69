#pragma once
// The guest's orders on the loopback server, kept as a backend keeps them: each place-order request it takes
// saves an order of the request's dishes (the idempotency key is ignored, so a repeat makes a second order)
// and the guest's orders list it, newest first, dated by the backend's clock. How each sending is answered
// is scripted; every answer carries the backend's `Date` header unless told otherwise.
//
//   GuestOrderBackend backend(server, {"m1", "Dish m1"});
//   backend.nextSendings({GuestOrderBackend::Sending::dropAfterSaving});
//   ... the guest's cart places its order ...
//   EXPECT_EQ(backend.orders().size(), 1);

#include "core/models/json_value.h"
#include "support/loopback_server.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QLocale>
#include <QObject>
#include <QTimer>
#include <utility>

class GuestOrderBackend : public QObject
{
public:
    enum class Sending {
        placed,           // saves the order and answers with it
        dropAfterSaving,  // saves the order, then closes the connection unanswered
        dropBeforeSaving, // closes the connection without saving
        saveLate,         // keeps the request unanswered and saves the order `lateSaveMs` later
        savedNoOrder,     // saves the order and answers 200 with `orderlessAnswer`
        unsavedNoOrder,   // answers 200 with `orderlessAnswer` without saving
        placedOddField,   // saves the order and answers with it, one of its fields of another kind
    };
    struct Order {
        QString id;
        Json items; // [{"menuItemId","quantity","variantLabel"}] as sent
        QDateTime createdAt;
    };

    static inline const QString placePath = QStringLiteral("/api/user/place-order");
    static inline const QString ordersPath = QStringLiteral("/api/user/orders");

    // `dishNames`: the name the orders list for each menu item id.
    GuestOrderBackend(LoopbackServer &server, QHash<QString, QString> dishNames)
        : _server(server), _dishNames(std::move(dishNames))
    {
        connect(&_server, &LoopbackServer::requestReceived, this, &GuestOrderBackend::onRequest);
    }

    // How the next sendings are answered, in order; then each is placed.
    void nextSendings(QList<Sending> sendings) { _sendings = std::move(sendings); }
    void setDateHeader(bool on) { _dateHeader = on; }
    int lateSaveMs = 800;
    QByteArray orderlessAnswer = R"({"success":true})";
    // The reads of the guest's orders that fail with a server error after the next sending is taken.
    int failReadsAfterSending = 0;

    // An order made elsewhere (another device at the table), `secondsAgo` before now.
    void addOrder(Json items, int secondsAgo)
    {
        save(std::move(items), QDateTime::currentDateTimeUtc().addSecs(-secondsAgo));
    }
    const QList<Order> &orders() const { return _orders; }
    // An order's plates by menu item id.
    static QHash<QString, int> platesOf(const Order &order)
    {
        QHash<QString, int> plates;
        for (const Json &item : order.items)
            plates[QString::fromStdString(item.value("menuItemId", ""))] += item.value("quantity", 0);
        return plates;
    }

private:
    void onRequest(const CapturedRequest &request)
    {
        if (request.method == "GET" && request.path == ordersPath)
            return listOrders();
        if (request.method != "POST" || request.path != placePath)
            return;
        const Sending sending = _sendings.isEmpty() ? Sending::placed : _sendings.takeFirst();
        _failingReads = std::exchange(failReadsAfterSending, 0);
        const Json items = Json::parse(request.body.toStdString()).value("items", Json::array());
        ScriptedReply reply;
        switch (sending) {
        case Sending::placed:
            save(items);
            reply =
                dated(200, R"({"success":true,"order":{"_id":")" + _orders.first().id.toUtf8() + R"("}})");
            break;
        case Sending::dropAfterSaving:
            save(items);
            reply.dropConnection = true;
            break;
        case Sending::dropBeforeSaving:
            reply.dropConnection = true;
            break;
        case Sending::saveLate:
            QTimer::singleShot(lateSaveMs, this, [this, items] { save(items); });
            reply.neverAnswer = true;
            break;
        case Sending::savedNoOrder:
            save(items);
            reply = dated(200, orderlessAnswer);
            break;
        case Sending::unsavedNoOrder:
            reply = dated(200, orderlessAnswer);
            break;
        case Sending::placedOddField:
            save(items);
            reply = dated(200, R"({"success":true,"order":{"_id":")" + _orders.first().id.toUtf8() +
                                   R"(","items":"see the kitchen"}})");
            break;
        }
        _server.reply("POST", placePath, reply);
    }

    void save(Json items, QDateTime createdAt = QDateTime::currentDateTimeUtc())
    {
        _orders.prepend({QStringLiteral("o%1").arg(++_made), std::move(items), createdAt});
    }

    // Answers the read of the guest's orders under way.
    void listOrders()
    {
        if (_failingReads > 0) {
            --_failingReads;
            _server.reply("GET", ordersPath, dated(500, R"({"message":"busy"})"));
            return;
        }
        Json listed = Json::array();
        for (const Order &order : _orders) {
            Json items = Json::array();
            for (const Json &item : order.items)
                items.push_back(
                    {{"name",
                      _dishNames.value(QString::fromStdString(item.value("menuItemId", ""))).toStdString()},
                     {"quantity", item.value("quantity", 0)},
                     {"variantLabel", item.value("variantLabel", "")},
                     {"priceAtOrderTime", 240}});
            listed.push_back({{"_id", order.id.toStdString()},
                              {"orderNumber", order.id.mid(1).toStdString()},
                              {"status", "pending"},
                              {"tableId", "t42"},
                              {"items", items},
                              {"createdAt", order.createdAt.toString(Qt::ISODateWithMs).toStdString()}});
        }
        const Json body = {
            {"orders", listed}, {"page", 1}, {"limit", 10}, {"total", listed.size()}, {"totalPages", 1}};
        _server.reply("GET", ordersPath, dated(200, QByteArray::fromStdString(body.dump())));
    }

    ScriptedReply dated(int status, const QByteArray &body) const
    {
        ScriptedReply reply = jsonReply(status, body);
        if (_dateHeader)
            reply.headers.insert("Date", QLocale::c()
                                             .toString(QDateTime::currentDateTimeUtc(),
                                                       QStringLiteral("ddd, dd MMM yyyy HH:mm:ss 'GMT'"))
                                             .toLatin1());
        return reply;
    }

    LoopbackServer &_server;
    QHash<QString, QString> _dishNames;
    QList<Sending> _sendings;
    QList<Order> _orders;
    int _made = 0;
    int _failingReads = 0;
    bool _dateHeader = true;
};
