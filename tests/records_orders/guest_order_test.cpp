// The guest's order history and placed order, the guest's order request and the shared guest record.

#include "json_case.h"
#include "tz_fixture.h"

#include "core/models/request_model/invoice/create_invoice_req.h"
#include "core/models/request_model/users/place_order_request.h"
#include "core/models/response_model/user_order/order_history_response.h"
#include "core/models/response_model/user_order/place_order_response.h"

namespace
{

// Runs JSON texts of order history, placed orders and user records through fromJson and toJson,
// and checks the text that the order and invoice requests write. The tables pair an input with its
// expected text or error kind, and checkCases feeds them to a function that reads and writes one
// record type. The history list drops a malformed order, while the same order read on its own
// throws, so the two ways in have separate tables. One sample history serves both the table run
// and the cache test, so a change to it affects both. The request tests go one way, from filled
// structs to exact text.
constexpr const char *kHistory = R"({
  "orders": [{
    "_id": "o1", "orderNumber": "ORD-1", "user": {"name": "Asha", "mobile": "98"}, "parentOrderId": null,
    "restaurantId": {"_id": "r1", "name": "Spice", "address": "MG Road", "phone": "080", "ownerId": "u9",
                     "latitude": 12, "longitude": 77.5, "status": true, "createdAt": "2024-01-01T00:00:00Z",
                     "updatedAt": "2024-01-02T00:00:00", "__v": 1},
    "tableId": "t1",
    "items": [{"name": "Tea", "quantity": 2.0, "variantLabel": "Large", "priceAtOrderTime": 20,
               "isLoyaltyReward": false}],
    "specialInstructions": "",
    "charges": {"subTotal": 40, "appliedCharges": [{"name": "GST", "type": "percentage", "value": 5, "amount": 5,
                "_id": "c1"}], "discount": 0, "loyaltyDiscount": 0, "grandTotal": 45},
    "payment": {"status": "pending", "paidAmount": 0, "paidAt": null},
    "status": " done ",
    "timeStamp": {"confirmedAt": "2024-05-01T10:01:00Z", "readyAt": 17, "deliveredAt": {"x": 1},
                  "cancelledAt": [1], "_id": "ts", "orderedAt": "2024-05-01T10:00:00Z"},
    "createdAt": "2024-05-01T10:00:00Z", "updatedAt": "2024-05-01T10:00:00+05:30", "__v": 0}],
  "page": 1, "limit": 10, "total": 37, "totalPages": 4})";

constexpr const char *kHistoryWritten = R"({
  "orders": [{
    "_id": "o1", "orderNumber": "ORD-1", "user": {"name": "Asha", "mobile": "98"}, "parentOrderId": null,
    "restaurantId": {"_id": "r1", "name": "Spice", "address": "MG Road", "phone": "080", "ownerId": "u9",
                     "latitude": 12.0, "longitude": 77.5, "status": true, "createdAt": "2024-01-01T00:00:00.000Z",
                     "updatedAt": "2024-01-02T00:00:00.000", "__v": 1},
    "tableId": "t1",
    "items": [{"name": "Tea", "quantity": 2, "variantLabel": "Large", "priceAtOrderTime": 20.0}],
    "specialInstructions": "",
    "charges": {"subTotal": 40.0, "appliedCharges": [{"name": "GST", "type": "percentage", "value": 5,
                "amount": 5.0, "_id": "c1"}], "discount": 0.0, "loyaltyDiscount": 0.0, "grandTotal": 45.0},
    "payment": {"status": "pending", "paidAmount": 0.0, "paidAt": null},
    "status": "completed",
    "timeStamp": {"confirmedAt": "2024-05-01T10:01:00Z", "readyAt": 17, "deliveredAt": {"x": 1},
                  "cancelledAt": [1], "_id": "ts", "orderedAt": "2024-05-01T10:00:00.000Z"},
    "createdAt": "2024-05-01T10:00:00.000Z", "updatedAt": "2024-05-01T04:30:00.000Z", "__v": 0}],
  "page": 1, "limit": 10, "total": 37.0, "totalPages": 4})";

constexpr JsonCase kHistoryCases[] = {
    {"history", kHistory, Expect::writes, kHistoryWritten},
    {"canceled", R"({"orders":[{"status":"canceled"}]})", Expect::writes, R"("cancelled")",
     "/orders/0/status"},
    {"item quantity 2.9", R"({"orders":[{"status":"ready","items":[{"quantity":2.9}]}]})", Expect::writes,
     "2", "/orders/0/items/0/quantity"},
    {"page 1.0", R"({"page":1.0})", Expect::typeError},
    {"total as text", R"({"total":"37"})", Expect::typeError},
    {"orders not a list", R"({"orders":{"_id":"o1"}})", Expect::typeError},
};

// One malformed order is left out of the list; the others stay, in their order.
constexpr JsonCase kHistoryListCases[] = {
    {"order with a grand total that is no number left out",
     R"({"orders":[{"_id":"o1","status":"ready"},{"_id":"o2","status":"delivered","charges":{"grandTotal":"abc"}},
         {"_id":"o3","status":"pending"}]})",
     Expect::writes, R"(["o1","o3"])", "/ids"},
    {"order with a grand total sent as text kept",
     R"({"orders":[{"_id":"o1","status":"ready"},{"_id":"o2","status":"delivered","charges":{"grandTotal":"250"}}]})",
     Expect::writes, R"(["o1","o2"])", "/ids"},
    {"order without a status left out", R"({"orders":[{"_id":"o1"},{"_id":"o2","status":"ready"}]})",
     Expect::writes, R"(["o2"])", "/ids"},
    {"every order malformed", R"({"orders":[{"status":1},{"status":"ready","createdAt":"May 1"}]})",
     Expect::writes, "[]", "/ids"},
};

// One order on its own keeps the strict rules.
constexpr JsonCase kOrderCases[] = {
    {"status missing", R"({"_id":"o1"})", Expect::typeError},
    {"status null", R"({"status":null})", Expect::typeError},
    {"status not text", R"({"status":1})", Expect::typeError},
    {"restaurant as identifier", R"({"status":"ready","restaurantId":"r1"})", Expect::typeError},
    {"restaurant status as text", R"({"status":"ready","restaurantId":{"status":"open"}})",
     Expect::typeError},
    {"grand total as a word", R"({"status":"ready","charges":{"grandTotal":"abc"}})", Expect::typeError},
    {"grand total as a list", R"({"status":"ready","charges":{"grandTotal":[250]}})", Expect::typeError},
    {"grand total as numeric text", R"({"status":"ready","charges":{"grandTotal":" 250.5 "}})",
     Expect::writes, "250.5", "/charges/grandTotal"},
    {"createdAt not a date", R"({"status":"ready","createdAt":"May 1"})", Expect::formatError},
};

// The history as written, with the `_id`s of its orders beside it (the leniency cases compare those).
Json historyWithIds(JsonView json)
{
    // The response goes through the same read and write as in the other history cases, so orders
    // that the list reader dropped are already gone here.
    Json written = OrderHistoryResponse::fromJson(json).toJson();
    // Starting from an array matters when no order survives: a default Json would be null and dump
    // as "null", not the expected "[]".
    Json ids = Json::array();
    // Follows the written list, so the identifiers also show that the surviving orders kept their
    // sequence.
    for (const Json &order : written.at("orders"))
        ids.push_back(order.at("_id"));
    // This key is not part of the record. It is added so that the cases can point at "/ids" and
    // compare one short list instead of whole orders.
    written["ids"] = ids;
    return written;
}

// A placed order follows other rules than one in the history: restaurantId is plain text rather
// than an object, quantity 2.0 is refused rather than cut, and the status "Pending" is written
// back with its capital. The full case also pins how gaps are filled: charges holding just
// subTotal gain an empty appliedCharges list and nulls for the remaining amounts, and moments
// missing from timeStamp are written as null.
constexpr JsonCase kPlacedCases[] = {
    {"placed order",
     R"({"success":true,"order":{"orderNumber":"ORD-2","user":{"name":"A","mobile":"9"},"restaurantId":"r1",
         "tableId":"t1","items":[{"menuItemId":"m1","quantity":1,"priceAtOrderTime":20,"isLoyaltyReward":true,
         "_id":"i1"}],"charges":{"subTotal":20},"payment":{"status":"pending"},"status":"Pending",
         "timeStamp":{"orderedAt":"2024-05-01T10:00:00Z"},"_id":"o2","createdAt":"2024-05-01T10:00:00Z",
         "updatedAt":"2024-05-01T10:00:00Z","__v":0}})",
     Expect::writes,
     R"({"success":true,"order":{"orderNumber":"ORD-2","user":{"name":"A","mobile":"9"},"restaurantId":"r1",
         "tableId":"t1","items":[{"menuItemId":"m1","quantity":1,"priceAtOrderTime":20.0,"isLoyaltyReward":true,
         "_id":"i1"}],"charges":{"subTotal":20.0,"appliedCharges":[],"discount":null,"loyaltyDiscount":null,
         "grandTotal":null},"payment":{"status":"pending","paidAmount":null,"paidAt":null},"status":"Pending",
         "timeStamp":{"confirmedAt":null,"readyAt":null,"deliveredAt":null,"cancelledAt":null,"_id":null,
         "orderedAt":"2024-05-01T10:00:00.000Z"},"_id":"o2","createdAt":"2024-05-01T10:00:00.000Z",
         "updatedAt":"2024-05-01T10:00:00.000Z","__v":0}})"},
    {"quantity 2.0", R"({"order":{"items":[{"quantity":2.0}]}})", Expect::typeError},
    {"restaurant as object", R"({"order":{"restaurantId":{"_id":"r1"}}})", Expect::typeError},
    {"success as text", R"({"success":"true"})", Expect::typeError},
};

// A missing mobile is written as null instead of being left out. The number 98 is refused, since
// reading it as text would hide a wrong kind in the answer.
constexpr JsonCase kUserInfoCases[] = {
    {"both", R"({"name":"Asha","mobile":"98"})", Expect::writes, R"({"name":"Asha","mobile":"98"})"},
    {"name only", R"({"name":"Asha"})", Expect::writes, R"({"name":"Asha","mobile":null})"},
    {"mobile as number", R"({"name":"Asha","mobile":98})", Expect::typeError},
    {"name as object", R"({"name":{}})", Expect::typeError},
};

// Adds nothing of its own; it gives these tests their suite name on top of the KolkataTime
// fixture.
class GuestOrderRecords : public KolkataTime
{
};

// readWrite is instantiated for each record type and passed as a plain function pointer, so a new
// record needs just a table and one more call here.
TEST_F(GuestOrderRecords, ReadAndWrite)
{
    checkCases(readWrite<OrderHistoryResponse>, kHistoryCases);
    // Needs historyWithIds, because "/ids" does not exist in what readWrite returns and looking it
    // up there would throw.
    checkCases(historyWithIds, kHistoryListCases);
    // Reads a bare OrderHistory, without the list around it that would swallow the errors these
    // cases expect.
    checkCases(readWrite<OrderHistory>, kOrderCases);
    checkCases(readWrite<PlaceOrderResponse>, kPlacedCases);
    checkCases(readWrite<UserInfo>, kUserInfoCases);
}

// Guards storing a history as JSON and loading it again: whatever the first read normalised must
// be stable under a second one, or cached orders would differ from fresh ones.
TEST_F(GuestOrderRecords, CachedHistoryReadsBackUnchanged)
{
    const OrderHistoryResponse history = OrderHistoryResponse::fromJson(Json::parse(kHistory));
    // The second read sees the written form, such as "completed" and 2, not the original " done "
    // and 2.0.
    const OrderHistoryResponse cached = OrderHistoryResponse::fromJson(history.toJson());
    EXPECT_EQ(cached, history);
    // The zone kind is asserted on its own, so that it is pinned whatever the equality above
    // compares. Indexing relies on kHistory's single order staying well-formed: a malformed one
    // would be dropped, leaving the list empty.
    EXPECT_EQ(cached.orders[0].createdAt->timeSpec(), Qt::UTC);
    // This date had no zone in the text, so it must come back as local time; written as UTC it
    // would gain a Z.
    EXPECT_EQ(cached.orders[0].restaurantId->updatedAt->timeSpec(), Qt::LocalTime);
}

TEST(GuestOrderRequest, PlaceOrderRequestIsWrittenWithNullsForEmptyFields)
{
    // The mobile, parent order, instructions, reward and idempotency key are left unset on
    // purpose. The first three must appear as null, the last two must not appear at all.
    const PlaceOrderRequest request{
        .user = UserInfo{.name = QStringLiteral("Asha")},
        .restaurantId = QStringLiteral("r1"),
        .tableId = QStringLiteral("t1"),
        .items = {{.menuItemId = QStringLiteral("m1"),
                   .quantity = 2,
                   .variantLabel = QStringLiteral("Half")}},
    };
    // Compared without compact(), so this text has to match to the byte, with no spaces between
    // the literals.
    const char *expected =
        R"({"user":{"name":"Asha","mobile":null},"restaurantId":"r1","tableId":"t1",)"
        R"("parentOrderId":null,"items":[{"menuItemId":"m1","quantity":2,"variantLabel":"Half"}],)"
        R"("specialInstructions":null})";
    EXPECT_EQ(request.toJson().dump(), expected);
    // The free function must give the same text as toJson, as a QString.
    EXPECT_EQ(placeOrderRequestToJson(request), QString::fromUtf8(expected));

    // A copy with more fields set, which shows that the optional keys depend on the values alone.
    PlaceOrderRequest withReward = request;
    withReward.loyaltyRewardId = QStringLiteral("rw1");
    withReward.parentOrderId = QStringLiteral("o1");
    const Json written = withReward.toJson();
    EXPECT_EQ(written["parentOrderId"], "o1");
    // back() is the value of the last key. This works because Json keeps insertion order; with
    // sorted keys the last one would be "user".
    EXPECT_EQ(written.back(), "rw1");
    // Names the key behind that value, which back() alone does not tell.
    EXPECT_EQ((--written.end()).key(), "loyaltyRewardId");
    EXPECT_FALSE(written.contains("idempotencyKey")) << "written only when set";

    // The reward stays set from above, so both optional keys must now appear together.
    withReward.idempotencyKey = QStringLiteral("key-1");
    const Json keyed = withReward.toJson();
    EXPECT_EQ(keyed["idempotencyKey"], "key-1");
    EXPECT_EQ(keyed["loyaltyRewardId"], "rw1");
}

TEST(GuestOrderRequest, InvoiceRequestWritesEveryLineWithNullOrder)
{
    using namespace create_invoice_req;
    // The second line sets neither menu item nor price, as a free reward would, and no line sets
    // orderId. The discount is left at its default.
    const CreateInvoicesRequest request{
        .parentOrderId = QStringLiteral("o1"),
        .tableId = QStringLiteral("T4"),
        .user = {.name = QStringLiteral("Asha"), .mobile = QStringLiteral("98")},
        .items = {{.menuItemId = QStringLiteral("m1"),
                   .name = QStringLiteral("Tea"),
                   .quantity = 2,
                   .priceAtOrderTime = 20,
                   .total = 40},
                  {.name = QStringLiteral("Free dessert"), .quantity = 1, .isLoyaltyReward = true}},
        .payment = {.method = QStringLiteral("cash"), .transactionId = QStringLiteral("TXN-1")},
    };
    // Unset texts become null and unset amounts 0.0. isLoyaltyReward is written just for the
    // reward line, between price and total. compact() removes the layout of the expected text, but
    // key order and 20.0 against 20 still count.
    EXPECT_EQ(request.toJson().dump(),
              compact(R"({"parentOrderId":"o1","tableId":"T4","user":{"name":"Asha","mobile":"98"},
                "items":[{"orderId":null,"menuItemId":"m1","name":"Tea","variantLabel":null,"quantity":2,
                          "priceAtOrderTime":20.0,"total":40.0},
                         {"orderId":null,"menuItemId":null,"name":"Free dessert","variantLabel":null,"quantity":1,
                          "priceAtOrderTime":0.0,"isLoyaltyReward":true,"total":0.0}],
                "payment":{"method":"cash","transactionId":"TXN-1"},"discount":0.0})"));
    // An empty request still writes user and payment as objects with null members, and items as an
    // empty list, so the shape does not depend on what was filled in.
    EXPECT_EQ(CreateInvoicesRequest{}.toJson().dump(),
              compact(R"({"parentOrderId":null,"tableId":null,"user":{"name":null,"mobile":null},"items":[],
                          "payment":{"method":null,"transactionId":null},"discount":0.0})"));
}

} // namespace
