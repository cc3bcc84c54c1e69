#pragma once
// A guest placing an order on the loopback backend: a visit at table t42 of restaurant r1 whose requests give
// up after a short wait, with two plates of dish m1's "full" portion in the cart.

#include "guest_visit_fixture.h"

#include <QDateTime>

using namespace std::chrono_literals;

// The backend's creation time of an order made `secondsAgo` before now.
inline QByteArray createdAgo(int secondsAgo)
{
    return QDateTime::currentDateTimeUtc().addSecs(-secondsAgo).toString(Qt::ISODateWithMs).toUtf8();
}

struct Plates {
    const char *dish = "Dish m1";
    int quantity = 2;
    const char *portion = "full";
};

// An order of the guest's history at `table`, made `secondsAgo` before now: two plates of dish m1's
// "full" portion unless told otherwise.
inline QByteArray historyOrder(const char *number, const char *table = "t42", Plates plates = {},
                               int secondsAgo = 0)
{
    return QByteArrayLiteral(R"({"_id":"o)") + number + R"(","orderNumber":")" + number +
           R"(","status":"pending","tableId":")" + table + R"(","items":[{"name":")" + plates.dish +
           R"(","quantity":)" + QByteArray::number(plates.quantity) + R"(,"variantLabel":")" +
           plates.portion + R"(","priceAtOrderTime":240}],"createdAt":")" + createdAgo(secondsAgo) + R"("})";
}

class OrderPlacing : public GuestVisitFixture
{
protected:
    static inline const QString kPlaceOrder = QStringLiteral("/api/user/place-order");
    static inline const QString kOrders = QStringLiteral("/api/user/orders");

    // A visit whose requests give up after a short wait, with two plates of dish m1 in the cart and an old
    // order (o90) in the guest's history.
    void SetUp() override
    {
        GuestVisitFixture::SetUp();
        quick =
            makeClient(server.baseUrl(), {.baseUrl = {}, .connectTimeout = 3000ms, .receiveTimeout = 300ms});
        Get::remove<OrderHistoryController>(true);
        api = std::make_unique<ApiService>(*quick);
        makeHistory();
        visitAt("r1");
        visit->nameController.setText(QStringLiteral("Asha"));
        visit->mobileController.setText(kMobile);
        history->orders = {OrderHistory::fromJson(Json::parse(historyOrder("90").toStdString()))};
        QObject::connect(visit, &UserOrderController::orderPlaced, visit,
                         [this](const QString &id) { placed << id; });
        fillCart();
    }

    void fillCart()
    {
        addDish("m1");
        visit->onQuantityChanged(2, QStringLiteral("m1"));
    }

    // One plate of dish `id` ("Dish <id>"), of its one portion "full".
    void addDish(const char *id)
    {
        MenuItem dish;
        dish.id = QString::fromLatin1(id);
        dish.name = QStringLiteral("Dish ") + dish.id.value();
        dish.variants = {MenuVariants{QStringLiteral("full"), QString(), 240}};
        visit->onAddPressed(dish);
    }

    QStringList sentKeys() const
    {
        QStringList keys;
        for (const CapturedRequest &sent : server.requestsTo(kPlaceOrder))
            keys << QString::fromStdString(Json::parse(sent.body.toStdString()).value("idempotencyKey", ""));
        return keys;
    }

    static QString told(const char *key) { return trKey(QString::fromLatin1(key)); }

    std::unique_ptr<HttpClient> quick;
    QStringList placed;
};
