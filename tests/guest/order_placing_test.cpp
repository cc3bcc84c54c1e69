// A guest's order whose answer never arrives, on the wire: the backend saved it and the connection dropped,
// or the answer came after the time-out. The cart goes out once with its idempotency key; the guest's orders
// are looked at before the same cart goes again, the guest is told what was found, and an order found is not
// placed a second time.

#include "guest_visit_fixture.h"

#include "support/wait_until.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace
{

const QString kPlaceOrder = QStringLiteral("/api/user/place-order");
const QString kOrders = QStringLiteral("/api/user/orders");

ScriptedReply dropped()
{
    ScriptedReply reply;
    reply.dropConnection = true;
    return reply;
}

ScriptedReply unanswered()
{
    ScriptedReply reply;
    reply.neverAnswer = true;
    return reply;
}

// An order of the guest's history at table t42: two plates of the "full" portion.
QByteArray historyOrder(const char *number, const char *table = "t42", int quantity = 2)
{
    return QByteArrayLiteral(R"({"_id":"o)") + number + R"(","orderNumber":")" + number +
           R"(","status":"pending","tableId":")" + table + R"(","items":[{"name":"Dish m1","quantity":)" +
           QByteArray::number(quantity) + R"(,"variantLabel":"full","priceAtOrderTime":240}]})";
}

class OrderPlacing : public GuestVisitFixture
{
protected:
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
        MenuItem dish;
        dish.id = QStringLiteral("m1");
        dish.name = QStringLiteral("Dish m1");
        dish.variants = {MenuVariants{QStringLiteral("full"), QString(), 240}};
        visit->onAddPressed(dish);
        visit->onQuantityChanged(2, QStringLiteral("m1"));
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

} // namespace

// The backend saved the order and the connection dropped: sent once, found among the guest's orders, taken
// as placed, and the guest is told.
TEST_F(OrderPlacing, ADroppedOrderFoundInTheHistoryIsPlacedOnce)
{
    server.reply("POST", kPlaceOrder, dropped());
    server.reply("GET", kOrders, ordersReply({historyOrder("91"), historyOrder("90")}));
    await(visit->placeOrder());

    EXPECT_EQ(requestsTo("/api/user/place-order"), 1);
    EXPECT_EQ(sentKeys().size(), 1);
    EXPECT_FALSE(sentKeys().value(0).isEmpty()) << "the order goes with its key";
    EXPECT_EQ(placed, QStringList{"o91"});
    EXPECT_TRUE(visit->cartItems().isEmpty());
    EXPECT_EQ(feedback->messages, QStringList{told("orderFoundAfterNoAnswer")});
    EXPECT_TRUE(feedback->errors.empty()) << "no time-out or connection error on top";
    EXPECT_EQ(feedback->busyHidden, feedback->busyShown);

    // The next cart is a new order with a key of its own.
    fillCart();
    server.reply("POST", kPlaceOrder, jsonReply(201, R"({"success":true,"order":{"_id":"o92"}})"));
    await(visit->placeOrder());
    ASSERT_EQ(sentKeys().size(), 2);
    EXPECT_NE(sentKeys()[1], sentKeys()[0]);
    EXPECT_EQ(placed, (QStringList{"o91", "o92"}));
}

// What the guest's orders hold decides; an order of another table, another cart or one known before the
// sending is not the one it made.
TEST_F(OrderPlacing, OnlyANewOrderOfThisCartAndTableCounts)
{
    struct Case {
        const char *name;
        QList<QByteArray> orders;
        const char *message;
    };
    const Case cases[] = {
        {"only the order known before", {historyOrder("90")}, "orderNotFoundAfterNoAnswer"},
        {"a new order at another table",
         {historyOrder("93", "t7"), historyOrder("90")},
         "orderNotFoundAfterNoAnswer"},
        {"a new order of another quantity",
         {historyOrder("94", "t42", 1), historyOrder("90")},
         "orderNotFoundAfterNoAnswer"},
    };
    server.reply("POST", kPlaceOrder, dropped());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        feedback->messages.clear();
        server.reply("GET", kOrders, ordersReply(c.orders));
        await(visit->placeOrder());
        EXPECT_EQ(feedback->messages, QStringList{told(c.message)});
        EXPECT_EQ(visit->cartItems().size(), 1) << "the cart stays for the guest to place again";
        EXPECT_TRUE(placed.isEmpty());
    }
    EXPECT_EQ(sentKeys().size(), 3);
    EXPECT_EQ(sentKeys().removeDuplicates(), 2) << "every sending of the same cart carries the same key";
}

// The answer comes after the time-out and the guest's orders cannot be read either: the guest is told, and
// the next tap looks at the orders again before sending; the order found there is not sent again.
TEST_F(OrderPlacing, ALateAnswerIsLookedForBeforeTheCartGoesAgain)
{
    ScriptedReply late = jsonReply(201, R"({"success":true,"order":{"_id":"o95"}})");
    late.delayMs = 1500;
    server.reply("POST", kPlaceOrder, late);
    server.reply("GET", kOrders, unanswered());
    await(visit->placeOrder());
    EXPECT_EQ(feedback->messages, QStringList{told("orderUncheckedAfterNoAnswer")});
    EXPECT_TRUE(feedback->errors.empty());
    EXPECT_EQ(visit->cartItems().size(), 1);
    EXPECT_EQ(feedback->busyHidden, feedback->busyShown);

    // The backend had saved it: the next tap finds it and sends nothing.
    feedback->messages.clear();
    server.reply("GET", kOrders, ordersReply({historyOrder("95"), historyOrder("90")}));
    await(visit->placeOrder());
    EXPECT_EQ(requestsTo("/api/user/place-order"), 1);
    EXPECT_EQ(placed, QStringList{"o95"});
    EXPECT_TRUE(visit->cartItems().isEmpty());
    EXPECT_EQ(feedback->messages, QStringList{told("orderFoundAfterNoAnswer")});
}
