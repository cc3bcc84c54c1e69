// The payloads of the live new-order, order-status and payment-status events.

#include "json_case.h"
#include "tz_fixture.h"

#include "core/models/response_model/payments/socket_payment_model.h"
#include "core/models/response_model/user_order/socket_order_model.h"
#include "core/models/response_model/user_order/socket_user_model.h"

namespace
{

// The resolved table identifier and number, as written.
constexpr JsonCase kTableCases[] = {
    {"tableNumber before tableName", R"({"tableNumber":"T4","tableName":"Window"})", Expect::writes,
     R"("T4")", "/tableNumber"},
    {"only table", R"({"table":"12"})", Expect::writes, R"("12")", "/tableNumber"},
    {"empty tableNumber stops the search", R"({"tableNumber":"","tableName":"Window"})", Expect::writes,
     R"("")", "/tableNumber"},
    {"null tableNumber is skipped", R"({"tableNumber":null,"table_number":"7"})", Expect::writes, R"("7")",
     "/tableNumber"},
    {"numeric tableNumber taken as text", R"({"tableNumber":12})", Expect::writes, R"("12")", "/tableNumber"},
    {"numeric table taken as text", R"({"table":5})", Expect::writes, R"("5")", "/tableNumber"},
    {"tableNumber as object", R"({"tableNumber":{"n":1}})", Expect::typeError},
    {"object tableId with tableName and _id", R"({"tableId":{"tableName":"Patio","_id":"t9"}})",
     Expect::writes, R"({"tableId":"t9","tableNumber":"Patio"})", ""},
    {"object tableId with id", R"({"tableId":{"tableName":"Patio","id":"t8"}})", Expect::writes, R"("t8")",
     "/tableId"},
    {"object tableId holding only table", R"({"tableId":{"table":"3","_id":"t7"}})", Expect::writes,
     R"({"tableId":"t7","tableNumber":null})", ""},
    {"top-level number wins over the object", R"({"tableName":"Bar","tableId":{"tableNumber":"1"}})",
     Expect::writes, R"("Bar")", "/tableNumber"},
    {"object tableId with numeric _id", R"({"tableId":{"_id":5}})", Expect::typeError},
    {"text tableId", R"({"tableId":"t1"})", Expect::writes, R"({"tableId":"t1","tableNumber":null})", ""},
    {"numeric tableId ignored", R"({"tableId":5,"orderId":"o1"})", Expect::writes,
     R"({"tableId":null,"tableNumber":null,"orderId":"o1"})", ""},
};

// Writes only the table fields and the order identifier, to compare them as one small object.
Json tableOf(JsonView json)
{
    // Going through the whole model means that a table field of the wrong kind fails here as it
    // would for a real event. For instance, an object as tableNumber or a numeric _id inside
    // tableId is a type error, while a bare numeric tableId is ignored and written as null.
    const Json written = SocketOrderModel::fromJson(json).toJson();
    Json part = {{"tableId", written["tableId"]}, {"tableNumber", written["tableNumber"]}};
    // The order identifier is added only when the input has one, so rows about tables alone can
    // expect an object of two keys. The row with a numeric tableId uses it to show that the rest
    // of the event is still read.
    if (json.member("orderId"))
        part["orderId"] = written["orderId"];
    return part;
}

// Whole numbers are accepted for prices and totals and expected back as 20.0 and 40.0, but
// quantity must be written as an integer: 2.0 is a type error. The expected order has neither the
// unknown key "extra" nor the false isLoyaltyReward. A restaurant may come as text or as an object
// with _id; an object without an id still lets the order be read, while a number is refused.
constexpr JsonCase kNewOrderCases[] = {
    {"new order",
     R"({"message":"New order","orderId":"o1","orderNumber":"ORD-1","tableId":"t1","tableNumber":"T4",
         "items":[{"menuItemId":"m1","quantity":2,"menuName":"Tea","priceAtOrderTime":20,"isLoyaltyReward":false,
                   "variantLabel":"Large"}],"totalAmount":40,"status":"pending","extra":1})",
     Expect::writes,
     R"({"message":"New order","orderId":"o1","orderNumber":"ORD-1","tableId":"t1","tableNumber":"T4",
         "items":[{"menuItemId":"m1","quantity":2,"menuName":"Tea","priceAtOrderTime":20.0,"variantLabel":"Large"}],
         "totalAmount":40.0,"status":"pending"})"},
    {"quantity 2.0", R"({"items":[{"quantity":2.0}]})", Expect::typeError},
    {"total as text", R"({"totalAmount":"40"})", Expect::typeError},
    {"restaurant as text", R"({"restaurantId":"r1"})", Expect::writes, R"("r1")", "/restaurantId"},
    {"restaurant as object", R"({"restaurantId":{"_id":"r2","name":"Other"}})", Expect::writes, R"("r2")",
     "/restaurantId"},
    {"restaurant object without id", R"({"restaurantId":{"name":"Other"},"orderId":"o1"})", Expect::writes,
     R"("o1")", "/orderId"},
    {"restaurant as number", R"({"restaurantId":5})", Expect::typeError},
};

// The status is normalised on reading, so "Ready" is written as "ready" and "DONE" as "completed".
// Missing and null both become pending, yet a number is a type error and does not use that
// fallback. A timestamp of the right kind that is no date gives a format error instead, which
// keeps the two failures apart.
constexpr JsonCase kStatusCases[] = {
    {"status event",
     R"({"orderId":"o1","orderNumber":"ORD-1","status":"Ready","message":"Your order is ready","amount":40,
         "tableNumber":"T4","timestamp":"2024-05-01T10:00:00Z"})",
     Expect::writes,
     R"({"orderId":"o1","orderNumber":"ORD-1","status":"ready","message":"Your order is ready","amount":40.0,
         "tableNumber":"T4","timestamp":"2024-05-01T10:00:00.000Z"})"},
    {"no status", "{}", Expect::writes, R"("pending")", "/status"},
    {"null status", R"({"status":null})", Expect::writes, R"("pending")", "/status"},
    {"done in capitals", R"({"status":"DONE"})", Expect::writes, R"("completed")", "/status"},
    {"canceled", R"({"status":"canceled"})", Expect::writes, R"("cancelled")", "/status"},
    {"numeric status", R"({"status":2})", Expect::typeError},
    {"numeric table number", R"({"tableNumber":4})", Expect::writes, R"("4")", "/tableNumber"},
    {"timestamp not a date", R"({"timestamp":"later"})", Expect::formatError},
};

// Unlike an order status, the payment status keeps its spelling: "Verified" goes out with its
// capital. A null rejectionReason is accepted, but a number is not turned into text.
constexpr JsonCase kPaymentCases[] = {
    {"payment event",
     R"({"submissionId":"s1","status":"Verified","message":"ok","rejectionReason":null,
         "verifiedAt":"2024-05-01T10:00:00Z"})",
     Expect::writes,
     R"({"submissionId":"s1","status":"Verified","message":"ok","rejectionReason":null,
         "verifiedAt":"2024-05-01T10:00:00.000Z"})"},
    {"reason as number", R"({"rejectionReason":1})", Expect::typeError},
    {"verifiedAt not a date", R"({"verifiedAt":"x"})", Expect::formatError},
};

// Inherits the suite set-up that fixes the zone at UTC+05:30 before the first of these tests. On a
// machine running in UTC, a time wrongly shifted to local time could otherwise look right.
class SocketRecords : public KolkataTime
{
};

TEST_F(SocketRecords, TableOfANewOrder)
{
    // A top-level number is preferred to one inside a tableId object, so "Bar" beats "1". Null
    // lets the search go on to the next key, but an empty text ends it. Inside the object
    // tableName is used, while a lone "table" key is not, although the same key counts at the top
    // level.
    checkCases(tableOf, kTableCases);
}

TEST_F(SocketRecords, ReadAndWrite)
{
    checkCases(readWrite<SocketOrderModel>, kNewOrderCases);
    checkCases(readWrite<SocketUserOrderStatus>, kStatusCases);
    checkCases(readWrite<PaymentStatusUpdatedSocketModel>, kPaymentCases);
}

TEST_F(SocketRecords, UtcTimesStayUtc)
{
    const auto status =
        SocketUserOrderStatus::fromJson(Json::parse(R"({"timestamp":"2024-05-01T10:00:00Z"})"));
    // The time spec is checked by itself because two QDateTime values for the same instant compare
    // equal even when one is local and the other UTC.
    EXPECT_EQ(status.timestamp->timeSpec(), Qt::UTC);
    const auto payment = PaymentStatusUpdatedSocketModel::fromJson(
        Json::parse(R"({"verifiedAt":"2024-05-01T10:00:00+02:00"})"));
    EXPECT_EQ(payment.verifiedAt->timeSpec(), Qt::UTC);
    // The +02:00 offset is folded into the value: 10:00 becomes 08:00 UTC. In the pinned local
    // zone it would read 13:30.
    EXPECT_EQ(payment.verifiedAt->time(), QTime(8, 0));
}

} // namespace
