// A guest's order whose outcome cannot be read, on the wire: the backend saved it and the connection dropped,
// the answer came after the time-out, was a server error or was not the endpoint's answer. The cart goes out
// with its idempotency key, kept until the order is found; the guest's orders are looked at, and again before
// the same cart goes again; the guest is told what was found, and an order found is not placed a second time.
// Only a new order of the cart's dishes, made after the sending began, is taken for it.

#include "order_placing_fixture.h"

#include "support/wait_until.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

using namespace std::chrono_literals;

namespace
{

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

} // namespace

// The backend saved the order and the connection dropped: sent once, found among the guest's orders, taken
// as placed, and the guest is told.
TEST_F(OrderPlacing, ADroppedOrderFoundInTheHistoryIsPlacedOnce)
{
    server.reply("POST", kPlaceOrder, dropped());
    server.replySequence(
        "GET", kOrders,
        {ordersReply({historyOrder("90")}), ordersReply({historyOrder("91"), historyOrder("90")})});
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
        {"only the order known before", {historyOrder("90")}, "orderNotConfirmedAfterNoAnswer"},
        {"a new order at another table",
         {historyOrder("93", "t7"), historyOrder("90")},
         "orderNotConfirmedAfterNoAnswer"},
        {"a new order of another quantity",
         {historyOrder("94", "t42", {.quantity = 1}), historyOrder("90")},
         "orderNotConfirmedAfterNoAnswer"},
        {"a new order of another dish",
         {historyOrder("95", "t42", {.dish = "Dish m2"}), historyOrder("90")},
         "orderNotConfirmedAfterNoAnswer"},
        {"a new order of another portion",
         {historyOrder("96", "t42", {.portion = "half"}), historyOrder("90")},
         "orderNotConfirmedAfterNoAnswer"},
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
    EXPECT_EQ(sentKeys().size(), 5);
    EXPECT_EQ(sentKeys().removeDuplicates(), 4) << "every sending of the same cart carries the same key";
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

namespace
{

// One order as the backend lists it: two plates of `dish`'s "full" portion at table t42, made `secondsAgo`
// before the test reads it.
struct Listed {
    const char *number;
    const char *dish;
    int secondsAgo;
};

// What the backend's orders of the guest hold before the sending (none: they cannot be read) and at the
// look-up after it.
struct EarlierOrderCase {
    const char *name;
    std::optional<std::vector<Listed>> before;
    std::vector<Listed> after;
    const char *placedId; // the order taken as placed; none when the guest is told it is not confirmed
};

class EarlierOrders : public OrderPlacing, public testing::WithParamInterface<EarlierOrderCase>
{
protected:
    static ScriptedReply listing(const std::vector<Listed> &orders)
    {
        QList<QByteArray> listed;
        for (const Listed &order : orders)
            listed << historyOrder(order.number, "t42", {.dish = order.dish}, order.secondsAgo);
        return ordersReply(listed);
    }
};

const EarlierOrderCase earlierOrderCases[] = {
    {"an earlier order of another dish",
     std::vector<Listed>{{"80", "Sweet Corn Soup", 3600}},
     {{"80", "Sweet Corn Soup", 3600}},
     nullptr},
    {"an earlier order of the same dishes, read before the sending",
     std::vector<Listed>{{"81", "Dish m1", 30}},
     {{"81", "Dish m1", 30}},
     nullptr},
    {"an earlier order of the same dishes that could not be read before the sending",
     std::nullopt,
     {{"82", "Dish m1", 3600}},
     nullptr},
    {"a new order dated a little before the sending by the backend's clock",
     std::vector<Listed>{},
     {{"83", "Dish m1", 60}},
     "o83"},
    {"a new order whose dish name differs in case and spacing",
     std::vector<Listed>{},
     {{"84", "dish  M1", 0}},
     "o84"},
};

} // namespace

// A returning guest types the number for the first time on this device and the connection drops: the
// number's orders are read before the sending, and an order made before it is never taken for this one.
TEST_P(EarlierOrders, OnlyAnOrderMadeByThisSendingIsTakenForIt)
{
    const EarlierOrderCase &c = GetParam();
    history->orders = QList<OrderHistory>{};
    server.reply("POST", kPlaceOrder, dropped());
    server.replySequence(
        "GET", kOrders,
        {c.before ? listing(*c.before) : jsonReply(500, R"({"message":"busy"})"), listing(c.after)});
    await(visit->placeOrder());

    EXPECT_EQ(requestsTo("/api/user/orders"), 2) << "the orders are read before and after the sending";
    EXPECT_EQ(requestsTo("/api/user/place-order"), 1);
    if (c.placedId) {
        EXPECT_EQ(placed, QStringList{QString::fromLatin1(c.placedId)});
        EXPECT_TRUE(visit->cartItems().isEmpty());
        EXPECT_EQ(feedback->messages, QStringList{told("orderFoundAfterNoAnswer")});
    } else {
        EXPECT_TRUE(placed.isEmpty());
        EXPECT_EQ(visit->cartItems().size(), 1) << "the cart stays";
        EXPECT_EQ(visit->parentOrderId.value(), std::nullopt) << "no earlier order becomes the group";
        EXPECT_EQ(feedback->messages, QStringList{told("orderNotConfirmedAfterNoAnswer")});
    }
}

INSTANTIATE_TEST_SUITE_P(OrderPlacing, EarlierOrders, testing::ValuesIn(earlierOrderCases));

namespace
{

struct UnreadableOutcomeCase {
    const char *name;
    ScriptedReply answer; // the backend saved the order, then answered this
};

ScriptedReply htmlPage()
{
    ScriptedReply reply = jsonReply(200, "<html><body>Gateway</body></html>");
    reply.headers.insert("Content-Type", "text/html");
    return reply;
}

const UnreadableOutcomeCase unreadableOutcomeCases[] = {
    {"an answer whose order is not an object", jsonReply(201, R"({"success":true,"order":"oops"})")},
    {"an HTML page with 200", htmlPage()},
    {"a server error after saving", jsonReply(500, R"({"message":"Internal Server Error"})")},
};

class UnreadableOutcomes : public OrderPlacing, public testing::WithParamInterface<UnreadableOutcomeCase>
{
};

} // namespace

// The backend saved the order but its outcome cannot be read: the guest hears no error and is not told the
// order failed. While the look-up does not show it yet, the cart keeps its key and the next tap looks again
// before sending; the order that appeared is taken as placed and no second copy goes out.
TEST_P(UnreadableOutcomes, AreLookedUpAndNeverPlacedTwice)
{
    server.reply("POST", kPlaceOrder, GetParam().answer);
    server.replySequence("GET", kOrders,
                         {ordersReply({historyOrder("90")}), ordersReply({historyOrder("90")}),
                          ordersReply({historyOrder("97"), historyOrder("90")})});
    await(visit->placeOrder());
    EXPECT_TRUE(feedback->errors.empty());
    EXPECT_EQ(feedback->messages, QStringList{told("orderNotConfirmedAfterNoAnswer")});
    EXPECT_EQ(visit->cartItems().size(), 1);

    feedback->messages.clear();
    await(visit->placeOrder());
    EXPECT_EQ(requestsTo("/api/user/place-order"), 1);
    EXPECT_EQ(placed, QStringList{"o97"});
    EXPECT_TRUE(visit->cartItems().isEmpty());
    EXPECT_EQ(feedback->messages, QStringList{told("orderFoundAfterNoAnswer")});
    EXPECT_TRUE(feedback->errors.empty());
}

INSTANTIATE_TEST_SUITE_P(OrderPlacing, UnreadableOutcomes, testing::ValuesIn(unreadableOutcomeCases));
