// The order board's records: a page of orders, one order and the order counts.

#include "json_case.h"
#include "tz_fixture.h"

#include "core/models/response_model/admin_order/admin_order_response.h"
#include "core/models/response_model/admin_order/order_count_response.h"

namespace
{

// Reads order board JSON into records, writes it back and compares the result with the expected
// text or kind of error. The tables cover an order, a page of orders, a single order answer and
// the order counts, and ReadAndWrite runs them all. The later tests look into the records
// themselves: dropped orders, unknown status words, microseconds and local time. The cache holds
// what toJson writes, so reading that text again has to give an equal record. The expected times
// are in Indian time, which the fixture has to provide.
constexpr const char *kFullOrder = R"({
  "_id": "o1", "orderNumber": "ORD-1", "user": {"name": "Asha", "mobile": "9812345678"},
  "parentOrderId": null, "restaurantId": "r1",
  "tableId": {"_id": "t1", "tableNumber": "T4", "location": "Hall"},
  "items": [{"menuItemId": {"_id": "m1", "name": "Tea", "imageUrls": ["a.png"]}, "quantity": 2,
             "priceAtOrderTime": 20, "isLoyaltyReward": true, "_id": "i1", "variantLabel": "Large", "name": "Tea"}],
  "specialInstructions": "hot",
  "charges": {"subTotal": 40, "appliedCharges": [{"name": "GST", "type": "percentage", "value": 5, "amount": 2,
              "_id": "c1"}], "discount": 0, "loyaltyDiscount": 0.5, "grandTotal": 41.5},
  "payment": {"status": "paid", "paidAmount": 41.5, "paidAt": 1714550400000},
  "status": " Canceled ",
  "timeStamp": {"confirmedAt": {"by": "x"}, "readyAt": null, "deliveredAt": "2024-05-01T10:00:00Z",
                "cancelledAt": null, "_id": "ts1", "orderedAt": "2024-05-01T10:00:00.000Z"},
  "invoiceId": "inv1", "createdAt": "2024-05-01T10:00:00Z", "updatedAt": "2024-05-01T10:05:00.250Z", "__v": 0,
  "unknownKey": "ignored"})";

// Differs from the text sent wherever the record normalises. Money becomes a decimal (20 to 20.0),
// " Canceled " becomes "cancelled", and the unknown key is gone. orderedAt, createdAt and
// updatedAt move from UTC to local time without a zone (10:00Z to 15:30), but deliveredAt,
// confirmedAt and paidAt are written just as they came. The charge value 5 also stays an integer.
constexpr const char *kFullOrderWritten = R"({
  "_id": "o1", "orderNumber": "ORD-1", "user": {"name": "Asha", "mobile": "9812345678"},
  "parentOrderId": null, "restaurantId": "r1",
  "tableId": {"_id": "t1", "tableNumber": "T4", "location": "Hall"},
  "items": [{"menuItemId": {"_id": "m1", "name": "Tea", "imageUrls": ["a.png"]}, "quantity": 2,
             "priceAtOrderTime": 20.0, "isLoyaltyReward": true, "_id": "i1", "variantLabel": "Large", "name": "Tea"}],
  "specialInstructions": "hot",
  "charges": {"subTotal": 40.0, "appliedCharges": [{"name": "GST", "type": "percentage", "value": 5, "amount": 2.0,
              "_id": "c1"}], "discount": 0.0, "loyaltyDiscount": 0.5, "grandTotal": 41.5},
  "payment": {"status": "paid", "paidAmount": 41.5, "paidAt": 1714550400000},
  "status": "cancelled",
  "timeStamp": {"confirmedAt": {"by": "x"}, "readyAt": null, "deliveredAt": "2024-05-01T10:00:00Z",
                "cancelledAt": null, "_id": "ts1", "orderedAt": "2024-05-01T15:30:00.000"},
  "invoiceId": "inv1", "createdAt": "2024-05-01T15:30:00.000", "updatedAt": "2024-05-01T15:35:00.250", "__v": 0})";

// Where a case ends in a path such as "/status", its expected text is that part of the written
// order. Whole-number fields are strict: quantity 2.0 or "2" is a type error, whereas a subTotal
// of 120 is taken and written as 120.0. A table or menu item that is not an object reads as none,
// but an object with a wrong field inside is an error. isLoyaltyReward is written only when true,
// so the text "true" makes the key vanish. Text that is no date is a format error; a number in its
// place is a type error.
constexpr JsonCase kAdminOrderCases[] = {
    {"full order", kFullOrder, Expect::writes, kFullOrderWritten},
    {"empty order", "{}", Expect::writes,
     R"({"_id":null,"orderNumber":null,"user":null,"parentOrderId":null,"restaurantId":null,"tableId":null,
         "items":[],"specialInstructions":null,"charges":null,"payment":null,"status":null,"timeStamp":null,
         "invoiceId":null,"createdAt":null,"updatedAt":null,"__v":null})"},
    {"status done", R"({"status":"DONE"})", Expect::writes, R"("completed")", "/status"},
    {"unknown status word kept as sent", R"({"status":" On the way "})", Expect::writes, R"("On the way")",
     "/status"},
    {"empty status is none", R"({"status":""})", Expect::writes, "null", "/status"},
    {"numeric status", R"({"status":3})", Expect::typeError},
    {"quantity 2.0", R"({"items":[{"quantity":2.0}]})", Expect::typeError},
    {"quantity as text", R"({"items":[{"quantity":"2"}]})", Expect::typeError},
    {"subTotal 120", R"({"charges":{"subTotal":120}})", Expect::writes, "120.0", "/charges/subTotal"},
    {"subTotal as text", R"({"charges":{"subTotal":"120"}})", Expect::typeError},
    {"menu item as identifier", R"({"items":[{"menuItemId":"m1","quantity":1}]})", Expect::writes,
     R"([{"menuItemId":null,"quantity":1,"priceAtOrderTime":null,"_id":null,"variantLabel":null,"name":null}])",
     "/items"},
    {"table as identifier", R"({"tableId":"t1"})", Expect::writes, "null", "/tableId"},
    {"table as number", R"({"tableId":5})", Expect::writes, "null", "/tableId"},
    {"numeric table number", R"({"tableId":{"tableNumber":12}})", Expect::writes,
     R"({"_id":null,"tableNumber":"12","location":null})", "/tableId"},
    {"table location as number", R"({"tableId":{"location":5}})", Expect::typeError},
    {"malformed menu item object", R"({"items":[{"menuItemId":{"imageUrls":[1]}}]})", Expect::typeError},
    {"loyalty flag as text", R"({"items":[{"isLoyaltyReward":"true"}]})", Expect::writes,
     R"([{"menuItemId":null,"quantity":null,"priceAtOrderTime":null,"_id":null,"variantLabel":null,"name":null}])",
     "/items"},
    {"paidAt number kept", R"({"payment":{"paidAt":17}})", Expect::writes,
     R"({"status":null,"paidAmount":null,"paidAt":17})", "/payment"},
    {"applied charge value 5.5", R"({"charges":{"appliedCharges":[{"value":5.5}]}})", Expect::writes, "5.5",
     "/charges/appliedCharges/0/value"},
    {"applied charge value as text", R"({"charges":{"appliedCharges":[{"value":"5"}]}})", Expect::typeError},
    {"date without zone is local", R"({"createdAt":"2024-05-01T10:00:00"})", Expect::writes,
     R"("2024-05-01T10:00:00.000")", "/createdAt"},
    {"date that is not a date", R"({"createdAt":"01/05/2024"})", Expect::formatError},
    {"orderedAt not a date", R"({"timeStamp":{"orderedAt":"soon"}})", Expect::formatError},
    {"date as number", R"({"updatedAt":1714550400})", Expect::typeError},
    {"__v 0.0", R"({"__v":0.0})", Expect::typeError},
    {"user mobile as number", R"({"user":{"mobile":98}})", Expect::typeError},
    {"items not a list", R"({"items":{}})", Expect::typeError},
    {"an item not an object", R"({"items":["i1"]})", Expect::typeError},
};

// A page without data writes an empty list, while the other missing keys become null. Data that is
// not a list fails the whole page; dropping single entries applies only inside a list.
constexpr JsonCase kPageCases[] = {
    {"page", R"({"success":true,"message":"ok","data":[{"_id":"o1"}],
                 "pagination":{"page":1,"limit":20,"totalOrders":1,"totalPages":1}})",
     Expect::writes,
     R"({"success":true,"message":"ok","data":[{"_id":"o1","orderNumber":null,"user":null,"parentOrderId":null,
         "restaurantId":null,"tableId":null,"items":[],"specialInstructions":null,"charges":null,"payment":null,
         "status":null,"timeStamp":null,"invoiceId":null,"createdAt":null,"updatedAt":null,"__v":null}],
         "pagination":{"page":1,"limit":20,"totalOrders":1,"totalPages":1}})"},
    {"success missing", "{}", Expect::writes,
     R"({"success":null,"message":null,"data":[],"pagination":null})"},
    {"success as text", R"({"success":"true"})", Expect::typeError},
    {"data not a list", R"({"data":{"_id":"o1"}})", Expect::typeError},
    {"pagination page 1.0", R"({"pagination":{"page":1.0}})", Expect::typeError},
};

// There is no list here to drop an entry from, so data of the wrong type is an error for the whole
// answer.
constexpr JsonCase kSingleOrderCases[] = {
    {"one order", R"({"success":false,"message":"m","data":{"_id":"o1","status":"ready"}})", Expect::writes,
     R"({"success":false,"message":"m","data":{"_id":"o1","orderNumber":null,"user":null,"parentOrderId":null,
         "restaurantId":null,"tableId":null,"items":[],"specialInstructions":null,"charges":null,"payment":null,
         "status":"ready","timeStamp":null,"invoiceId":null,"createdAt":null,"updatedAt":null,"__v":null}})"},
    {"data not an object", R"({"data":"o1"})", Expect::typeError},
};

// A missing count stays null and does not turn into 0, so "not sent" can be told from "none".
constexpr JsonCase kCountCases[] = {
    {"counts", R"({"restaurantId":"r1","counts":{"pending":1,"preparing":2,"ready":0,"delivered":4,
                   "cancelled":5,"completed":6}})",
     Expect::writes,
     R"({"restaurantId":"r1","counts":{"pending":1,"preparing":2,"ready":0,"delivered":4,"cancelled":5,
         "completed":6}})"},
    {"missing counts", R"({"counts":{}})", Expect::writes,
     R"({"restaurantId":null,"counts":{"pending":null,"preparing":null,"ready":null,"delivered":null,
         "cancelled":null,"completed":null}})"},
    {"count 2.0", R"({"counts":{"ready":2.0}})", Expect::typeError},
};

// The expected texts need a local zone of UTC+5:30: 10:00Z is written as 15:30. In another zone
// the date cases would not match.
class AdminOrderRecords : public KolkataTime
{
};

// Each table is paired with the record type that reads it; a case placed in the wrong table would
// be read by the wrong record.
TEST_F(AdminOrderRecords, ReadAndWrite)
{
    checkCases(readWrite<AdminOrder>, kAdminOrderCases);
    checkCases(readWrite<AdminOrderResponse>, kPageCases);
    checkCases(readWrite<SingleOrderResponse>, kSingleOrderCases);
    checkCases(readWrite<OrderCountResponse>, kCountCases);
}

// One mistyped order costs that order only: the others are kept in their order and the page says which
// entries it left out and why.
TEST_F(AdminOrderRecords, APageLeavesOutTheOrdersItCannotReadAndNamesThem)
{
    // Entries 1, 2 and 4 are bad in three ways: a decimal quantity deep inside, a text in place of
    // an order, and a numeric status. Entries 0 and 3 are good, so a kept order follows a dropped
    // one.
    const Json page = Json::parse(R"({"data":[{"_id":"o1"},{"_id":"o2","items":[{"quantity":2.0}]},"o3",
                                              {"_id":"o4","status":"ready"},{"_id":"o5","status":7}],
                                      "pagination":{"page":1}})");
    const AdminOrderResponse read = AdminOrderResponse::fromJson(page);

    // Stops the test on a wrong size, since the lines below index into the list.
    ASSERT_EQ(read.data.size(), 2);
    EXPECT_EQ(read.data[0].id, "o1");
    // o4 was entry 3 of the page and is now at index 1: the kept orders close up.
    EXPECT_EQ(read.data[1].id, "o4");
    EXPECT_EQ(read.data[1].status, OrderStatus::ready);
    ASSERT_EQ(read.droppedOrders.size(), 3);
    // The path uses the index in the page as sent, not in the kept list, and goes down to the
    // field that failed. Only the start is compared, so the wording after it may change.
    EXPECT_TRUE(read.droppedOrders[0].startsWith("data[1].items[0].quantity"))
        << read.droppedOrders[0].toStdString();
    EXPECT_TRUE(read.droppedOrders[1].startsWith("data[2]")) << read.droppedOrders[1].toStdString();
    EXPECT_TRUE(read.droppedOrders[2].startsWith("data[4].status")) << read.droppedOrders[2].toStdString();
    // The page's other fields are still read when orders are dropped.
    EXPECT_EQ(read.pagination->page, 1);

    // What is written (the cache) holds the kept orders only, and reads back to them.
    const AdminOrderResponse again = AdminOrderResponse::fromJson(read.toJson());
    EXPECT_EQ(again.data, read.data);
    // The list of dropped orders is not carried through the written JSON; it comes back empty
    // because the kept orders all read well.
    EXPECT_TRUE(again.droppedOrders.isEmpty());
}

// A status word the program does not know is neither a status nor "pending": it is kept as sent.
TEST_F(AdminOrderRecords, AnUnknownStatusIsKeptApartFromTheKnownOnes)
{
    const AdminOrder unknown = AdminOrder::fromJson(Json::parse(R"({"status":" on_hold "})"));
    // status is empty here just as it is for a missing status, so code that needs the difference
    // has to look at unknownStatus too.
    EXPECT_FALSE(unknown.status);
    // The spaces around the word are trimmed before it is kept.
    EXPECT_EQ(unknown.unknownStatus, "on_hold");

    const AdminOrder known = AdminOrder::fromJson(Json::parse(R"({"status":"Rejected"})"));
    // "Rejected" is a further word for cancelled. It will be written back as "cancelled", so the
    // word that was sent is lost.
    EXPECT_EQ(known.status, OrderStatus::cancelled);
    EXPECT_FALSE(known.unknownStatus);

    // With no status key both fields stay empty, which sets a missing status apart from an unknown
    // one.
    const AdminOrder missing = AdminOrder::fromJson(Json::parse("{}"));
    EXPECT_FALSE(missing.status);
    EXPECT_FALSE(missing.unknownStatus);
}

TEST_F(AdminOrderRecords, CachedPageReadsBackToTheSameRecord)
{
    // The std::string comes first because a literal and a char pointer cannot be joined with +.
    const Json page = Json::parse(std::string(R"({"success":true,"data":[)") + kFullOrder + "]}");
    const AdminOrderResponse first = AdminOrderResponse::fromJson(page);
    const AdminOrderResponse cached = AdminOrderResponse::fromJson(first.toJson());
    // The first read converts 10:00Z to local time, the second finds 15:30 without a zone. They
    // are equal because a time without a zone is read as local.
    EXPECT_EQ(cached, first);
    // Writing is stable after one pass, so a cached page does not drift each time it is read and
    // saved.
    EXPECT_EQ(cached.toJson(), first.toJson());
}

TEST_F(AdminOrderRecords, MicrosecondsSurviveTheCache)
{
    // As the backend sends them, and as the local cache then holds them.
    const Json sent = Json::parse(
        R"({"_id":"o1","createdAt":"2024-05-01T10:00:00.123456Z","updatedAt":"2024-05-01T10:05:00.000250",)"
        R"("timeStamp":{"orderedAt":"2024-05-01T09:59:59.999999Z"}})");
    const AdminOrder order = AdminOrder::fromJson(sent);
    ASSERT_TRUE(order.createdAt.has_value());
    // Of .123456 seconds, QDateTime itself holds the 123 milliseconds; microsecond() gives the
    // remaining 456.
    EXPECT_EQ(order.createdAt->microsecond(), 456);
    const Json cached = order.toJson();
    // Only the hours and minutes move by 5:30; the six digits of the fraction stay.
    EXPECT_EQ(cached["createdAt"], "2024-05-01T15:30:00.123456");
    // This time came without a zone, so it is not shifted, and the leading zeros of 000250 must be
    // kept: 250 microseconds are not 250 milliseconds.
    EXPECT_EQ(cached["updatedAt"], "2024-05-01T10:05:00.000250");
    // 999999 must not round up, which would turn 15:29:59 into 15:30:00.
    EXPECT_EQ(cached["timeStamp"]["orderedAt"], "2024-05-01T15:29:59.999999");

    const AdminOrder reread = AdminOrder::fromJson(cached);
    EXPECT_EQ(reread, order);
    EXPECT_EQ(reread.toJson(), cached) << "read and written again, unchanged";
    AdminOrder sameMillisecond = order;
    // Going through a plain QDateTime drops the 456 microseconds and leaves .123, the same
    // millisecond as before.
    sameMillisecond.createdAt = QDateTime(*order.createdAt);
    EXPECT_NE(sameMillisecond, order) << "records compare their microseconds";
}

TEST_F(AdminOrderRecords, UtcCreationTimeIsHeldAsLocalWallClock)
{
    const AdminOrder order = AdminOrder::fromJson(Json::parse(R"({"createdAt":"2024-05-01T10:00:00Z"})"));
    ASSERT_TRUE(order.createdAt.has_value());
    // Being the right moment is not enough: the value must also be in local time, so that its date
    // and clock parts can be used directly.
    EXPECT_EQ(order.createdAt->timeSpec(), Qt::LocalTime);
    EXPECT_EQ(order.createdAt->time(), QTime(15, 30));
}

TEST_F(AdminOrderRecords, BuiltRecordIsWrittenWithItsFields)
{
    // Designated initialisers have to follow the order in which the members are declared; the
    // members left out keep their defaults.
    AdminOrder order{.id = QStringLiteral("o9"),
                     .user = UserInfo{.name = QStringLiteral("Ravi")},
                     .items = {admin_order_response::Item{.quantity = 3, .name = QStringLiteral("Dosa")}},
                     .status = OrderStatus::preparing};
    // The arrow is valid only because user was set above; on an empty optional it would be
    // undefined behaviour.
    order.user->mobile = QStringLiteral("90000");
    order.invoiceId = QStringLiteral("inv9");
    const Json written = order.toJson();
    // Comparing the dumped text also checks the key order: name comes before mobile, which is not
    // alphabetical.
    EXPECT_EQ(written["user"].dump(), R"({"name":"Ravi","mobile":"90000"})");
    EXPECT_EQ(written["items"][0]["quantity"], 3);
    // The enum value is written as its lower-case word, the form that fromJson reads back.
    EXPECT_EQ(written["status"], "preparing");
    EXPECT_EQ(written["invoiceId"], "inv9");
}

} // namespace
