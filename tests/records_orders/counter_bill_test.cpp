// The counter bill: the request as posted and kept in the outbox, and the answer with its order and
// invoice, which the order board and the invoice screens read back with their own records.

#include "json_case.h"
#include "tz_fixture.h"

#include "core/models/request_model/manual_billing/manual_billing_req.h"
#include "core/models/response_model/admin_order/admin_order_response.h"
#include "core/models/response_model/admin_order/create_invoice_response.h"
#include "core/models/response_model/manual_billing/manual_billing_res.h"

namespace
{

using manual_billing_req::CustomChargeReq;

// Checks both directions of a counter bill: the request as it is stored and posted, and the answer
// that comes back. This helper builds a request with its optional fields set, including one line
// without a menu item and one charge without a type; the request tests write it, read it again and
// compare the dumped text. The answer tests read a sample reply and pass its order and invoice on
// to the records of the order board and the invoice screens, so a change in what the answer writes
// can break those readers.
ManualBillingRequest fullBill()
{
    ManualBillingRequest bill{
        .user = UserInfo{.name = QStringLiteral("Asha"), .mobile = QStringLiteral("98")},
        .restaurantId = QStringLiteral("r1"),
        .tableId = QStringLiteral("t1"),
        .items = {{.menuItemId = QStringLiteral("m1"),
                   .name = QStringLiteral("Tea"),
                   .priceAtOrderTime = 20,
                   .quantity = 2,
                   .variantLabel = QStringLiteral("Large")},
                  {.name = QStringLiteral("Corkage"), .priceAtOrderTime = 50, .quantity = 1}},
        .discount = 10,
        .discountType = QStringLiteral("amount"),
        .paymentMethod = QStringLiteral("Cash"),
        .extraChargeName = QStringLiteral("Packing"),
        .extraChargeAmount = 5,
        .customCharges = QList<CustomChargeReq>{{.name = QStringLiteral("GST"),
                                                 .type = QStringLiteral("percentage"),
                                                 .value = 5,
                                                 .isActive = true},
                                                {.name = QStringLiteral("Service"), .value = 20}},
        .loyaltyRewardId = QStringLiteral("rw1"),
    };
    bill.idempotencyKey = QStringLiteral("k1");
    bill.clientId = QStringLiteral("dev1");
    bill.clientCreatedAt = QStringLiteral("2024-05-01T15:30:00.000");
    bill.invoiceNumber = QStringLiteral("D1-0007");
    return bill;
}

// The line without a menu item has no menuItemId key at all, while its missing variantLabel is
// written as null; a charge without type or isActive likewise writes null. "payment" is not set in
// the bill: it is derived from paymentMethod, which keeps its capital letter while the derived
// method is "cash".
constexpr const char *kFullBillWritten = R"({
  "user": {"name": "Asha", "mobile": "98"}, "restaurantId": "r1", "tableId": "t1",
  "items": [{"menuItemId": "m1", "name": "Tea", "priceAtOrderTime": 20.0, "quantity": 2, "variantLabel": "Large"},
            {"name": "Corkage", "priceAtOrderTime": 50.0, "quantity": 1, "variantLabel": null}],
  "discount": 10.0, "discountType": "amount", "paymentMethod": "Cash", "payment": {"method": "cash"},
  "extraChargeName": "Packing", "extraChargeAmount": 5.0,
  "customCharges": [{"name": "GST", "type": "percentage", "value": 5.0, "isActive": true},
                    {"name": "Service", "type": null, "value": 20.0, "isActive": null}],
  "idempotencyKey": "k1", "clientId": "dev1", "clientCreatedAt": "2024-05-01T15:30:00.000",
  "invoiceNumber": "D1-0007", "loyaltyRewardId": "rw1"})";

// Compares dumped text, so a moved key or 20 in place of 20.0 fails even where the values are
// equal.
TEST(CounterBillRequest, FullBillIsWrittenInKeyOrder)
{
    EXPECT_EQ(fullBill().toJson().dump(), compact(kFullBillWritten));
}

// The stored text is what gets posted later, so a trip through the record must not alter a
// character. The empty bill checks that absent keys stay absent and nulls stay null.
TEST(CounterBillRequest, OutboxPayloadWrittenReadAndWrittenAgainIsUnchanged)
{
    const ManualBillingRequest empty{};
    for (const ManualBillingRequest &bill : {fullBill(), empty}) {
        const Json stored = bill.toJson();
        const Json posted = ManualBillingRequest::fromJson(stored).toJson();
        EXPECT_EQ(posted.dump(), stored.dump());
        // Equal text alone would not show a field that toJson leaves out; comparing the records
        // does, for the fields set here.
        EXPECT_EQ(ManualBillingRequest::fromJson(stored), bill);
    }
}

// Seven keys are always there, and a bill without lines writes an empty list rather than null. The
// other keys, such as idempotencyKey and customCharges, appear only when they have a value.
TEST(CounterBillRequest, EmptyBillWritesTheAlwaysKeysAsNull)
{
    EXPECT_EQ(ManualBillingRequest{}.toJson().dump(),
              compact(R"({"user":null,"restaurantId":null,"tableId":null,"items":[],"discount":null,
                          "discountType":null,"paymentMethod":null})"));
}

// The method is trimmed and lower-cased to find the payment object, but paymentMethod itself is
// written as given: " UPI " keeps its spaces while payment holds "upi". A word that is not
// recognised, such as "cheque", still writes paymentMethod and only leaves out "payment".
TEST(CounterBillRequest, PaymentObjectFollowsTheMethod)
{
    struct Case {
        std::optional<QString> method;
        const char *payment; // nullptr: no "payment" key
    } cases[] = {
        {QStringLiteral(" UPI "), R"({"method":"upi"})"},
        {QStringLiteral("netbanking"), R"({"method":"netbanking"})"},
        {QStringLiteral("WALLET"), R"({"method":"wallet"})"},
        {QStringLiteral("Card"), R"({"method":"card"})"},
        {QStringLiteral("cheque"), nullptr},
        {QStringLiteral(""), nullptr},
        {std::nullopt, nullptr},
    };
    for (const Case &c : cases) {
        ManualBillingRequest bill{.paymentMethod = c.method};
        const Json written = bill.toJson();
        const std::string label = c.method.value_or("(none)").toStdString();
        // An empty text and no method are different: the first is written as "", the second as
        // null, and neither gets a payment object.
        if (c.method)
            EXPECT_EQ(written["paymentMethod"], c.method->toStdString()) << label;
        else
            EXPECT_TRUE(written["paymentMethod"].is_null()) << label;
        if (c.payment) {
            EXPECT_EQ(written["payment"].dump(), c.payment) << label;
            // "payment" follows "paymentMethod".
            auto it = written.find("paymentMethod");
            // Stepping to the next key works only because this JSON type keeps keys in the order
            // they were written.
            EXPECT_EQ((++it).key(), "payment") << label;
        } else {
            // The key has to be absent; a null "payment" would fail here.
            EXPECT_FALSE(written.contains("payment")) << label;
        }
    }
}

// A stored payment is ignored: with paymentMethod "card" beside a stored "cash", the bill writes
// "card". A line that has only a quantity writes no menuItemId, name or price, but does write a
// null variantLabel. clientCreatedAt is plain text and is not parsed, so even "whenever" comes
// back unchanged instead of raising a format error.
constexpr JsonCase kStoredPayloadCases[] = {
    {"stored payment is recomputed", R"({"paymentMethod":"card","payment":{"method":"cash"}})",
     Expect::writes, R"({"method":"card"})", "/payment"},
    {"empty custom charges kept", R"({"customCharges":[]})", Expect::writes, "[]", "/customCharges"},
    {"line without menu item", R"({"items":[{"quantity":1}]})", Expect::writes,
     R"([{"quantity":1,"variantLabel":null}])", "/items"},
    {"quantity 2.0", R"({"items":[{"quantity":2.0}]})", Expect::typeError},
    {"discount as text", R"({"discount":"10"})", Expect::typeError},
    {"user not an object", R"({"user":"Asha"})", Expect::typeError},
    {"isActive not a boolean", R"({"customCharges":[{"isActive":"yes"}]})", Expect::typeError},
    {"clientCreatedAt kept as text", R"({"clientCreatedAt":"whenever"})", Expect::writes, R"("whenever")",
     "/clientCreatedAt"},
};

TEST(CounterBillRequest, StoredPayloads)
{
    checkCases(readWrite<ManualBillingRequest>, kStoredPayloadCases);
    // Together with the empty-list case in the table this keeps two states apart: no customCharges
    // key at all, and a list with nothing in it. Reading the first as an empty list would add a
    // key to the stored bill.
    EXPECT_FALSE(ManualBillingRequest::fromJson(Json::object()).toJson().contains("customCharges"));
    EXPECT_FALSE(ManualBillingRequest::fromJson(Json::object()).customCharges.has_value());
}

// The sample mixes full and sparse parts: the order has nearly every field, the invoice leaves out
// most charges and payment fields. The two items differ in isLoyaltyReward, false in the order and
// true in the invoice, and confirmedAt is a bare number.
constexpr const char *kAnswer = R"({
  "success": true, "message": "created", "loyaltyWarning": "reward already used",
  "order": {"parentOrderId": null, "orderNumber": "ORD-9", "user": {"name": "Asha", "mobile": "98"},
            "restaurantId": "r1", "tableId": "t1",
            "items": [{"menuItemId": "m1", "quantity": 2, "variantLabel": "Large", "priceAtOrderTime": 20,
                       "isLoyaltyReward": false}],
            "specialInstructions": null,
            "charges": {"subTotal": 40, "taxes": [{"name": "GST", "percentage": 5, "amount": 2.0, "_id": "x"}],
                        "serviceCharge": 0, "tableCharge": 0, "discount": 0, "loyaltyDiscount": 0, "grandTotal": 42},
            "payment": {"method": "cash", "status": "paid", "transactionId": null, "paidAmount": 42, "paidAt": null},
            "status": "Completed", "timeStamp": {"orderedAt": "2024-05-01T10:00:00Z", "confirmedAt": 5,
            "readyAt": null, "deliveredAt": "2024-05-01T10:30:00Z", "cancelledAt": null},
            "_id": "srv1", "createdAt": "2024-05-01T10:00:00Z", "updatedAt": "2024-05-01T10:00:00Z", "__v": 0},
  "invoice": {"parentOrderId": "srv1", "restaurantId": "r1", "tableId": "t1", "user": {"name": "Asha"},
              "items": [{"orderId": "srv1", "menuItemId": "m1", "name": "Tea", "variantLabel": "Large",
                         "quantity": 2, "priceAtOrderTime": 20, "isLoyaltyReward": true, "total": 40}],
              "charges": {"subTotal": 40}, "payment": {"method": "cash"}, "_id": "inv1",
              "createdAt": "2024-05-01T10:00:00Z", "updatedAt": null, "__v": 0}})";

// What changes on writing: loyaltyWarning is gone, and isLoyaltyReward stays only where it is
// true. createdAt becomes local time without a zone (10:00Z to 15:30), but orderedAt and
// deliveredAt stay in UTC and gain milliseconds, so one order holds both forms. The status keeps
// its capital letter, since here it is plain text. Fields the invoice lacks are filled in as null,
// and its taxes as an empty list.
constexpr const char *kAnswerWritten = R"({
  "success": true, "message": "created",
  "order": {"parentOrderId": null, "orderNumber": "ORD-9", "user": {"name": "Asha", "mobile": "98"},
            "restaurantId": "r1", "tableId": "t1",
            "items": [{"menuItemId": "m1", "quantity": 2, "variantLabel": "Large", "priceAtOrderTime": 20.0}],
            "specialInstructions": null,
            "charges": {"subTotal": 40.0, "taxes": [{"name": "GST", "percentage": 5, "amount": 2.0, "_id": "x"}],
                        "serviceCharge": 0.0, "tableCharge": 0.0, "discount": 0.0, "loyaltyDiscount": 0.0,
                        "grandTotal": 42.0},
            "payment": {"method": "cash", "status": "paid", "transactionId": null, "paidAmount": 42.0,
                        "paidAt": null},
            "status": "Completed", "timeStamp": {"orderedAt": "2024-05-01T10:00:00.000Z", "confirmedAt": 5,
            "readyAt": null, "deliveredAt": "2024-05-01T10:30:00.000Z", "cancelledAt": null},
            "_id": "srv1", "createdAt": "2024-05-01T15:30:00.000", "updatedAt": "2024-05-01T15:30:00.000",
            "__v": 0},
  "invoice": {"parentOrderId": "srv1", "restaurantId": "r1", "tableId": "t1", "user": {"name": "Asha", "mobile": null},
              "items": [{"orderId": "srv1", "menuItemId": "m1", "name": "Tea", "variantLabel": "Large",
                         "quantity": 2, "priceAtOrderTime": 20.0, "isLoyaltyReward": true, "total": 40.0}],
              "charges": {"subTotal": 40.0, "taxes": [], "serviceCharge": null, "tableCharge": null,
                          "discount": null, "loyaltyDiscount": null, "grandTotal": null},
              "payment": {"method": "cash", "status": null, "transactionId": null, "paidAmount": null,
                          "paidAt": null},
              "_id": "inv1", "createdAt": "2024-05-01T15:30:00.000", "updatedAt": null, "__v": 0}})";

// The order takes any shape of parentOrderId and keeps it, while the invoice takes only text.
// tableId must be text in both, unlike on the order board, where it is an object. A tax percentage
// may be 5 or 5.5 and keeps its form, but a quantity must be a whole number.
constexpr JsonCase kAnswerCases[] = {
    {"full answer without the loyalty warning", kAnswer, Expect::writes, kAnswerWritten},
    {"order parent as object kept", R"({"order":{"parentOrderId":{"_id":"p"}}})", Expect::writes,
     R"({"_id":"p"})", "/order/parentOrderId"},
    {"invoice parent as object", R"({"invoice":{"parentOrderId":{"_id":"p"}}})", Expect::typeError},
    {"order table as object", R"({"order":{"tableId":{"_id":"t1"}}})", Expect::typeError},
    {"invoice table as object", R"({"invoice":{"tableId":{"_id":"t1"}}})", Expect::typeError},
    {"quantity 2.0", R"({"order":{"items":[{"quantity":2.0}]}})", Expect::typeError},
    {"quantity as text", R"({"invoice":{"items":[{"quantity":"2"}]}})", Expect::typeError},
    {"tax percentage 5.5", R"({"order":{"charges":{"taxes":[{"percentage":5.5}]}}})", Expect::writes, "5.5",
     "/order/charges/taxes/0/percentage"},
    {"success as text", R"({"success":"yes"})", Expect::typeError},
    {"orderedAt not a date", R"({"order":{"timeStamp":{"orderedAt":"now"}}})", Expect::formatError},
};

// The written createdAt times are expected at UTC+5:30, so these tests need the Kolkata zone as
// well.
class CounterBillAnswer : public KolkataTime
{
};

TEST_F(CounterBillAnswer, ReadAndWrite)
{
    checkCases(readWrite<ManualBillingResponce>, kAnswerCases);
}

// Sends the answer's order through toJson into AdminOrder, whose fields differ in type. Text that
// the board expects as an object is dropped without an error, so the order loads but lacks its
// table and menu item.
TEST_F(CounterBillAnswer, ProvisionalOrderReadsAsBoardOrder)
{
    const auto answer = ManualBillingResponce::fromJson(Json::parse(kAnswer));
    // The arrow needs an order in the answer; the sample has one.
    const AdminOrder board = AdminOrder::fromJson(answer.order->toJson());
    EXPECT_EQ(board.id, QStringLiteral("srv1"));
    EXPECT_EQ(board.orderNumber, QStringLiteral("ORD-9"));
    EXPECT_FALSE(board.tableId.has_value()); // a text table leaves the board's table empty
    ASSERT_EQ(board.items.size(), 1);
    // The board wants a menu item object here, so the text "m1" reads as none; quantity and price
    // of the same line are kept.
    EXPECT_FALSE(board.items[0].menuItemId.has_value());
    EXPECT_EQ(board.items[0].quantity, 2);
    EXPECT_EQ(board.items[0].priceAtOrderTime, 20.0);
    // The answer holds the text "Completed"; the board's reader ignores case and turns it into its
    // enum value.
    EXPECT_EQ(board.status, OrderStatus::completed);
    EXPECT_EQ(board.charges->grandTotal, 42.0);
    EXPECT_EQ(board.payment->paidAmount, 42.0);
    // Written as local 15:30 without a zone and read back as local, so it is the same moment.
    EXPECT_EQ(board.createdAt, answer.order->createdAt);
    // This one is written in UTC with a Z and converted by the board's reader; both ways must end
    // at the same moment.
    EXPECT_EQ(board.timeStamp->orderedAt, answer.order->timeStamp->orderedAt);
    // The number passes through both records as it came; it is not read as a date.
    EXPECT_EQ(board.timeStamp->confirmedAt, 5);
}

TEST_F(CounterBillAnswer, CounterInvoiceReadsAsInvoice)
{
    const auto answer = ManualBillingResponce::fromJson(Json::parse(kAnswer));
    const auto invoice = create_invoice_response::Invoice::fromJson(answer.invoice->toJson());
    EXPECT_EQ(invoice.id, QStringLiteral("inv1"));
    // The sample invoice has no invoiceNumber, so the number shown comes from its id: "inv1"
    // appears as "INV1".
    EXPECT_EQ(invoice.displayNumber(), QStringLiteral("INV1"));
    EXPECT_EQ(invoice.parentOrderId, QStringLiteral("srv1"));
    EXPECT_EQ(invoice.user->name, QStringLiteral("Asha"));
    ASSERT_EQ(invoice.items.size(), 1);
    EXPECT_EQ(invoice.items[0].quantity, 2);
    // The flag is true in the invoice item, so it is written and survives; a false one would be
    // left out of the JSON.
    EXPECT_TRUE(invoice.items[0].isLoyaltyReward);
    EXPECT_EQ(invoice.items[0].total, 40.0);
    EXPECT_EQ(invoice.charges->subTotal, 40.0);
    EXPECT_EQ(invoice.payment->method, QStringLiteral("cash"));
    EXPECT_EQ(invoice.createdAt, answer.invoice->createdAt);
}

// An answer can also be built in code, without any JSON from a server. Members that are not named
// stay empty and must still be equal after writing and reading.
TEST_F(CounterBillAnswer, ProvisionalAnswerBuiltInPlaceRoundTrips)
{
    using namespace manual_billing_res;
    const ManualBillingResponce provisional{
        .success = true,
        .message = QStringLiteral("Saved offline"),
        .order = Order{.orderNumber = QStringLiteral("OFFLINE-1"),
                       .items = {OrderItem{.menuItemId = QStringLiteral("m1"), .quantity = 1}},
                       .status = QStringLiteral("completed"),
                       .id = QStringLiteral("client-1"),
                       .createdAt = QDateTime(QDate(2024, 5, 1), QTime(15, 30), Qt::LocalTime)},
        .invoice = Invoice{.invoiceNumber = QStringLiteral("D1-0001")},
        .loyaltyWarning = QStringLiteral("dropped on writing"),
    };
    const ManualBillingResponce reread = ManualBillingResponce::fromJson(provisional.toJson());
    // Order and invoice are compared on their own, since the warning is set in one answer and lost
    // in the other.
    EXPECT_EQ(reread.order, provisional.order);
    EXPECT_EQ(reread.invoice, provisional.invoice);
    EXPECT_FALSE(reread.loyaltyWarning.has_value());
    // The time was built as local 15:30, so it is written unshifted and without a zone.
    EXPECT_EQ(provisional.toJson()["order"]["createdAt"], "2024-05-01T15:30:00.000");
}

} // namespace
