// The guest's invoice list and invoice details, with the sorting of applied charges.

#include "json_case.h"
#include "tz_fixture.h"

#include "core/models/response_model/invoice/user_invoice_details_response.h"
#include "core/models/response_model/invoice/user_invoices_response.h"

namespace
{

using user_invoice_details_response::Charges;
using user_invoice_details_response::Data;

// Each case gives a name, the input, the expected outcome, the expected JSON and, optionally, the
// place in the output it applies to. In the first case the percentage entry becomes a tax with its
// value 5 as percentage, and the service entry's 20 replaces the top-level 99. The grand total is
// carried over, not worked out again. Other amount entries are dropped before their amount is
// checked, so a text amount under Packing does no harm while one under service is a type error. An
// empty appliedCharges list still takes precedence over taxes.
constexpr JsonCase kChargesCases[] = {
    {"GST tax and service charge",
     R"({"subTotal":250,"appliedCharges":[
          {"name":"GST","type":"percentage","value":5,"amount":12.5,"_id":"c1"},
          {"name":"Service Charge","type":"amount","value":20,"amount":20,"_id":"c2"}],
         "serviceCharge":99,"tableCharge":0,"discount":0,"loyaltyDiscount":10,"grandTotal":282.5})",
     Expect::writes,
     R"({"subTotal":250,"taxes":[{"name":"GST","percentage":5,"amount":12.5,"_id":"c1"}],"serviceCharge":20,
         "tableCharge":0,"discount":0,"loyaltyDiscount":10.0,"grandTotal":282.5})"},
    {"packing and capital Percentage dropped",
     R"({"appliedCharges":[{"name":"Packing","type":"amount","amount":10},
                           {"name":"VAT","type":"Percentage","value":5,"amount":1}]})",
     Expect::writes, "[]", "/taxes"},
    {"service in any case, the later wins",
     R"({"appliedCharges":[{"name":"SERVICE","type":"amount","amount":5},
                           {"name":"Room service","type":"amount","amount":7}],"serviceCharge":1})",
     Expect::writes, "7", "/serviceCharge"},
    {"later service charge without amount gives the top-level one",
     R"({"appliedCharges":[{"name":"Service","type":"amount","amount":5},{"name":"service","type":"amount"}],
         "serviceCharge":3})",
     Expect::writes, "3", "/serviceCharge"},
    {"amount entry without name dropped",
     R"({"appliedCharges":[{"type":"amount","amount":5}],"serviceCharge":3})", Expect::writes, "3",
     "/serviceCharge"},
    {"empty applied charges", R"({"appliedCharges":[],"taxes":[{"name":"old"}],"serviceCharge":4})",
     Expect::writes,
     R"({"subTotal":null,"taxes":[],"serviceCharge":4,"tableCharge":null,"discount":null,"loyaltyDiscount":null,
         "grandTotal":null})"},
    {"no applied charges and no taxes", "{}", Expect::writes, "[]", "/taxes"},
    {"cached form reads its taxes", R"({"taxes":[{"name":"GST","percentage":2.5,"amount":3,"_id":"t"}]})",
     Expect::writes, R"([{"name":"GST","percentage":2.5,"amount":3,"_id":"t"}])", "/taxes"},
    {"applied charges not a list", R"({"appliedCharges":{}})", Expect::typeError},
    {"applied charge not an object", R"({"appliedCharges":["GST"]})", Expect::typeError},
    {"tax value as text", R"({"appliedCharges":[{"type":"percentage","value":"5"}]})", Expect::typeError},
    {"tax name as number", R"({"appliedCharges":[{"type":"percentage","name":5}]})", Expect::typeError},
    {"service amount as text", R"({"appliedCharges":[{"name":"service","type":"amount","amount":"5"}]})",
     Expect::typeError},
    {"dropped entry is not checked",
     R"({"appliedCharges":[{"name":"Packing","type":"amount","amount":"5"}]})", Expect::writes, "[]",
     "/taxes"},
    {"loyalty discount as text", R"({"loyaltyDiscount":"10"})", Expect::typeError},
};

// An invoice with every part filled in and its charges already in the form with taxes, not
// appliedCharges. It must remain one complete JSON object, because CachedCopiesReadBackUnchanged
// splices it into a data array.
constexpr const char *kInvoiceData = R"({
  "invoiceId": "inv1", "orderId": "o1", "invoiceDate": "2024-05-01T10:00:00Z", "customerName": "Asha",
  "customerMobile": "98", "restaurantName": "Spice", "restaurantAddress": "MG Road", "restaurantLogo": "l.png",
  "tableNumber": "T4",
  "items": [{"menuItemId": "m1", "name": "Tea", "description": "hot", "imageUrls": ["a.png"], "quantity": 2.5,
             "variantLabel": "Large", "priceAtOrderTime": 20, "isLoyaltyReward": true, "total": 50}],
  "charges": {"subTotal": 50, "taxes": [], "serviceCharge": null, "tableCharge": null, "discount": null,
              "loyaltyDiscount": null, "grandTotal": 50},
  "payment": {"status": "paid", "method": "upi", "transactionId": "t", "paidAt": "2024-05-01T10:00:00Z"},
  "totalAmount": 50})";

// The two dates behave differently: invoiceDate comes back with milliseconds, while paidAt inside
// payment returns exactly as it was given. The fractional quantity 2.5 survives unrounded.
constexpr const char *kInvoiceDataWritten = R"({
  "invoiceId": "inv1", "orderId": "o1", "customerName": "Asha", "customerMobile": "98", "restaurantName": "Spice",
  "restaurantAddress": "MG Road", "restaurantLogo": "l.png", "tableNumber": "T4", "totalAmount": 50,
  "invoiceDate": "2024-05-01T10:00:00.000Z",
  "items": [{"menuItemId": "m1", "name": "Tea", "description": "hot", "imageUrls": ["a.png"], "quantity": 2.5,
             "variantLabel": "Large", "priceAtOrderTime": 20, "isLoyaltyReward": true, "total": 50}],
  "charges": {"subTotal": 50, "taxes": [], "serviceCharge": null, "tableCharge": null, "discount": null,
              "loyaltyDiscount": null, "grandTotal": 50},
  "payment": {"status": "paid", "method": "upi", "transactionId": "t", "paidAt": "2024-05-01T10:00:00Z"}})";

// A page of 2.0 is accepted and written as 2, but the text "2" is refused. Missing items are
// written as null here, whereas the details response writes an empty list. When data itself is not
// a list the whole read fails; leaving out applies only to single entries.
constexpr JsonCase kGuestInvoiceListCases[] = {
    {"list",
     R"({"message":"ok","data":[],"pagination":{"page":2.0,"limit":10,"totalPages":1,"totalCount":3}})",
     Expect::writes,
     R"({"message":"ok","data":[],"pagination":{"page":2,"limit":10,"totalPages":1,"totalCount":3}})"},
    {"page as text", R"({"pagination":{"page":"2"}})", Expect::typeError},
    {"invoice without items writes null", R"({"data":[{}]})", Expect::writes, "null", "/data/0/items"},
    {"data not a list", R"({"data":{"invoiceId":"i1"}})", Expect::typeError},
};

// A malformed invoice is left out of the list; the others stay.
constexpr JsonCase kGuestInvoiceLeftOutCases[] = {
    {"invoice with a numeric table number left out",
     R"({"data":[{"invoiceId":"i1","tableNumber":4},{"invoiceId":"i2","tableNumber":"4"}]})", Expect::writes,
     R"("i2")", "/data/0/invoiceId"},
    {"only the good invoice stays", R"({"data":[{"items":[{"imageUrls":[1]}]},{"invoiceId":"i2"}]})",
     Expect::writes, "1", "/count"},
};

// One invoice on its own keeps the strict rules.
constexpr JsonCase kGuestInvoiceCases[] = {
    {"image url not text", R"({"items":[{"imageUrls":[1]}]})", Expect::typeError},
    {"table number as number", R"({"tableNumber":4})", Expect::typeError},
};

// The list as written, with the number of its invoices beside it.
Json invoicesWithCount(JsonView json)
{
    // Malformed invoices are already gone once fromJson returns, so the count below covers only
    // those that were kept.
    Json written = UserInvoicesResponse::fromJson(json).toJson();
    // Added to the written JSON only, so that a case can point at /count. For the input with one
    // bad and one good invoice it is 1, which an id check on the first entry alone would not
    // prove.
    written["count"] = written.at("data").size();
    return written;
}

// Nearly all cases point at one part of the output, so they stay valid when unrelated fields are
// added; the first spells out all of data and must follow such a change. A date of the wrong
// shape, such as "1 May", is a format error, while a value of the wrong JSON type is a type error.
constexpr JsonCase kDetailsCases[] = {
    {"details without items write an empty list", R"({"data":{}})", Expect::writes,
     R"({"invoiceId":null,"orderId":null,"invoiceDate":null,"customer":null,"restaurant":null,"table":null,
         "items":[],"charges":null,"payment":null})",
     "/data"},
    {"customer", R"({"data":{"customer":{"name":"A","mobile":"9"}}})", Expect::writes,
     R"({"name":"A","mobile":"9"})", "/data/customer"},
    {"table", R"({"data":{"table":{"tableId":"t","tableNumber":"4"}}})", Expect::writes,
     R"({"tableId":"t","tableNumber":"4"})", "/data/table"},
    {"item quantity 2", R"({"data":{"items":[{"quantity":2}]}})", Expect::writes, "2",
     "/data/items/0/quantity"},
    {"invoice date kept in UTC", R"({"data":{"invoiceDate":"2024-05-01T10:00:00Z"}})", Expect::writes,
     R"("2024-05-01T10:00:00.000Z")", "/data/invoiceDate"},
    {"invoice date not a date", R"({"data":{"invoiceDate":"1 May"}})", Expect::formatError},
    {"restaurant not an object", R"({"data":{"restaurant":"r1"}})", Expect::typeError},
};

class GuestInvoiceRecords : public KolkataTime
{
};

TEST_F(GuestInvoiceRecords, ChargesAreSorted)
{
    // Charges are read on their own here, so the pointers in the cases start at the charges object
    // and not at an invoice.
    checkCases(readWrite<Charges>, kChargesCases);
}

TEST_F(GuestInvoiceRecords, ReadAndWrite)
{
    // No pointer is given, so the expected text stands for the whole written invoice.
    checkCase(readWrite<InvoiceData>, {"invoice data", kInvoiceData, Expect::writes, kInvoiceDataWritten});
    checkCases(readWrite<UserInvoicesResponse>, kGuestInvoiceListCases);
    // Goes through the counting wrapper because these cases look at /count, which the plain
    // written list lacks.
    checkCases(invoicesWithCount, kGuestInvoiceLeftOutCases);
    // The numeric image url and table number that merely drop an invoice from a list are type
    // errors here, where there is no list to drop it from.
    checkCases(readWrite<InvoiceData>, kGuestInvoiceCases);
}

TEST_F(GuestInvoiceRecords, Details)
{
    checkCases(readWrite<UserInvoiceDetailsResponse>, kDetailsCases);
}

TEST_F(GuestInvoiceRecords, CachedCopiesReadBackUnchanged)
{
    // The std::string is needed to start the concatenation, since two character pointers cannot be
    // added.
    const Json list = Json::parse(std::string(R"({"message":"ok","data":[)") + kInvoiceData + "]}");
    const UserInvoicesResponse first = UserInvoicesResponse::fromJson(list);
    // Compares records and not texts, so the copy must match what was first read even where the
    // written form differs from the input.
    EXPECT_EQ(UserInvoicesResponse::fromJson(first.toJson()), first);

    // The charges arrive as appliedCharges but are written as taxes and serviceCharge, so the
    // second read takes the other path through the charges. The top-level serviceCharge of 2
    // differs from the entry's 10 on purpose, to show which one is kept.
    const Json details =
        Json::parse(R"({"message":"ok","data":{"invoiceId":"inv1","invoiceDate":"2024-05-01T10:00:00",
        "restaurant":{"_id":"r1","name":"Spice","latitude":12.5},
        "charges":{"appliedCharges":[{"name":"CGST","type":"percentage","value":2.5,"amount":1.25,"_id":"a"},
                                     {"name":"Service","type":"amount","amount":10}],"serviceCharge":2}}})");
    const UserInvoiceDetailsResponse detail = UserInvoiceDetailsResponse::fromJson(details);
    const UserInvoiceDetailsResponse cached = UserInvoiceDetailsResponse::fromJson(detail.toJson());
    EXPECT_EQ(cached, detail);
    // ASSERT ends the test on a wrong size, so the next line never indexes an empty list.
    ASSERT_EQ(cached.data->charges->taxes.size(), 1);
    EXPECT_EQ(cached.data->charges->taxes[0].percentage->toDouble(), 2.5);
    // The first read took 10 from the Service entry over the top-level 2. By the second read that
    // entry is gone, and 10 comes from the serviceCharge field that was written.
    EXPECT_EQ(cached.data->charges->serviceCharge->toDouble(), 10);
    EXPECT_EQ(cached.data->restaurant->name, QStringLiteral("Spice"));
}

// Designated initialisers must follow declaration order, so moving one of these fields in
// InvoiceData can stop this test from compiling.
TEST_F(GuestInvoiceRecords, InvoiceDataKeepsItsFieldOrderForBuilding)
{
    // The fields are declared in reading order, so a record can be built with the fields in that order.
    const InvoiceData built{.invoiceId = QStringLiteral("i"),
                            .invoiceDate = QDateTime(QDate(2024, 5, 1), QTime(10, 0), Qt::UTC),
                            .tableNumber = QStringLiteral("4"),
                            .totalAmount = JsonNumber(12)};
    const Json written = built.toJson();
    EXPECT_EQ(written["totalAmount"], 12);
    EXPECT_EQ(written["invoiceDate"], "2024-05-01T10:00:00.000Z");
    // Items were never set, and an unset list is written as null, not as an empty list; this
    // matches the list case for an invoice without items.
    EXPECT_TRUE(written["items"].is_null());
}

} // namespace
