// The created invoice and the invoice list, their display number and the list-to-invoice conversion.

#include "json_case.h"
#include "tz_fixture.h"

#include "core/models/response_model/admin_order/create_invoice_response.h"
#include "core/models/response_model/admin_order/get_invoice_res.h"

namespace
{

using create_invoice_response::Invoice;
using get_invoice_res::Datum;

// Checks how a created invoice and a listed invoice are read from JSON and written back, which
// number is shown for an invoice, and that a listed invoice can be turned into an Invoice by
// writing it and reading the result. The two types share most keys but treat some differently,
// paidAt above all, so each has its own table. The listed sample feeds both its table and the
// conversion test. Creation dates are expected in local time, which ties the results to the zone
// set by the fixture.
constexpr const char *kInvoice = R"({
  "parentOrderId": "o1", "restaurantId": "r1", "tableId": "t1", "user": {"name": "Asha", "mobile": "98"},
  "items": [{"orderId": "o1", "menuItemId": "m1", "name": "Tea", "variantLabel": "Large", "quantity": 2,
             "priceAtOrderTime": 20, "isLoyaltyReward": false, "total": 40}],
  "charges": {"subTotal": 40, "appliedCharges": [{"name": "GST", "type": "percentage", "value": 5, "amount": 2,
              "_id": "c1"}], "discount": 0, "loyaltyDiscount": 0, "grandTotal": 42},
  "payment": {"method": "cash", "status": "paid", "transactionId": "tx1", "paidAmount": 42,
              "paidAt": "2024-05-01T09:00:00Z"},
  "_id": "66a1b2c3d4e5f60718293a4b", "invoiceNumber": "INV-7", "createdAt": "2024-05-01T10:00:00Z",
  "updatedAt": "2024-05-01T10:00:00Z", "__v": 0})";

// createdAt and updatedAt are converted to local time and lose their Z: 10:00Z becomes 15:30.
// paidAt is kept as text, so it comes out exactly as it went in. Without an invoice number the key
// is left out, while the other missing values are written as null and missing lists as [].
// Quantity is cut to a whole number (2.5 gives 2), but __v refuses 0.0. A day that does not exist,
// such as 30 February, is a format error, not a type error.
constexpr JsonCase kInvoiceCases[] = {
    {"full invoice", kInvoice, Expect::writes, R"({
      "parentOrderId": "o1", "restaurantId": "r1", "tableId": "t1", "user": {"name": "Asha", "mobile": "98"},
      "items": [{"orderId": "o1", "menuItemId": "m1", "name": "Tea", "variantLabel": "Large", "quantity": 2,
                 "priceAtOrderTime": 20.0, "total": 40.0}],
      "charges": {"subTotal": 40.0, "appliedCharges": [{"name": "GST", "type": "percentage", "value": 5,
                  "amount": 2.0, "_id": "c1"}], "discount": 0.0, "loyaltyDiscount": 0.0, "grandTotal": 42.0},
      "payment": {"method": "cash", "status": "paid", "transactionId": "tx1", "paidAmount": 42.0,
                  "paidAt": "2024-05-01T09:00:00Z"},
      "_id": "66a1b2c3d4e5f60718293a4b", "invoiceNumber": "INV-7", "createdAt": "2024-05-01T15:30:00.000",
      "updatedAt": "2024-05-01T15:30:00.000", "__v": 0})"},
    {"no invoice number", "{}", Expect::writes,
     R"({"parentOrderId":null,"restaurantId":null,"tableId":null,"user":null,"items":[],"charges":null,
         "payment":null,"_id":null,"createdAt":null,"updatedAt":null,"__v":null})"},
    {"quantity 2.0", R"({"items":[{"quantity":2.0}]})", Expect::writes, "2", "/items/0/quantity"},
    {"quantity 2.5", R"({"items":[{"quantity":2.5}]})", Expect::writes, "2", "/items/0/quantity"},
    {"quantity as text", R"({"items":[{"quantity":"2"}]})", Expect::typeError},
    {"__v 0.0", R"({"__v":0.0})", Expect::typeError},
    {"table as object", R"({"tableId":{"_id":"t1"}})", Expect::typeError},
    {"missing applied charges", R"({"charges":{}})", Expect::writes, "[]", "/charges/appliedCharges"},
    {"loyalty line", R"({"items":[{"isLoyaltyReward":true}]})", Expect::writes, "true",
     "/items/0/isLoyaltyReward"},
    {"created date not a date", R"({"createdAt":"2024-02-30T10:00:00Z"})", Expect::formatError},
};

// Also read by ListedInvoiceReadsAsInvoice. The small charges have different values (service 3,
// discount 1, loyalty discount 2), so swapped fields would show. It has no invoiceNumber, and it
// carries keys such as userId and taxes that the created-invoice sample lacks.
constexpr const char *kDatum = R"({
  "user": {"userId": "u1", "name": "Asha", "mobile": "98"},
  "charges": {"subTotal": 40, "appliedCharges": [{"name": "GST", "type": "percentage", "value": 2.5, "amount": 1,
              "_id": "c1"}], "taxes": [{"name": "CGST", "percentage": 2.5, "amount": 1, "_id": "x1"}],
              "serviceCharge": 3, "tableCharge": 0, "discount": 1, "loyaltyDiscount": 2, "grandTotal": 42},
  "payment": {"method": "upi", "status": "paid", "transactionId": "tx1", "paidAmount": 42,
              "paidAt": "2024-05-01T09:00:00Z"},
  "_id": "66a1b2c3d4e5f60718293a4b", "parentOrderId": "o1", "restaurantId": "r1", "tableId": "t1",
  "items": [{"orderId": "o1", "menuItemId": "m1", "name": "Tea", "variantLabel": "Large", "quantity": 2.0,
             "priceAtOrderTime": 20, "isLoyaltyReward": true, "total": 40}],
  "createdAt": "2024-05-01T10:00:00Z", "updatedAt": "2024-05-01T10:00:00Z", "__v": 3})";

// Here paidAt is a real date: 09:00:00Z gains milliseconds, "paid" is a format error and 17 a type
// error. It stays in UTC, while createdAt moves to local time. An applied charge's value keeps
// 2.5, whereas a tax percentage is read as a whole number and gives 2.
constexpr JsonCase kInvoiceListCases[] = {
    {"listed invoice", kDatum, Expect::writes, R"({
      "user": {"userId": "u1", "name": "Asha", "mobile": "98"},
      "charges": {"subTotal": 40.0, "appliedCharges": [{"name": "GST", "type": "percentage", "value": 2.5,
                  "amount": 1.0, "_id": "c1"}], "taxes": [{"name": "CGST", "percentage": 2, "amount": 1.0,
                  "_id": "x1"}], "serviceCharge": 3.0, "tableCharge": 0.0, "discount": 1.0, "loyaltyDiscount": 2.0,
                  "grandTotal": 42.0},
      "payment": {"method": "upi", "status": "paid", "transactionId": "tx1", "paidAmount": 42.0,
                  "paidAt": "2024-05-01T09:00:00.000Z"},
      "_id": "66a1b2c3d4e5f60718293a4b", "parentOrderId": "o1", "restaurantId": "r1", "tableId": "t1",
      "items": [{"orderId": "o1", "menuItemId": "m1", "name": "Tea", "variantLabel": "Large", "quantity": 2,
                 "priceAtOrderTime": 20.0, "isLoyaltyReward": true, "total": 40.0}],
      "createdAt": "2024-05-01T15:30:00.000", "updatedAt": "2024-05-01T15:30:00.000", "__v": 3})"},
    {"invoice number written when set", R"({"invoiceNumber":"INV-1"})", Expect::writes, R"("INV-1")",
     "/invoiceNumber"},
    {"__v 0.0", R"({"__v":0.0})", Expect::typeError},
    {"quantity as text", R"({"items":[{"quantity":"2"}]})", Expect::typeError},
    {"paidAt not a date", R"({"payment":{"paidAt":"paid"}})", Expect::formatError},
    {"paidAt as number", R"({"payment":{"paidAt":17}})", Expect::typeError},
};

// Paging numbers are cut toward zero, so 1.0 gives 1 and 2.9 gives 2, but a number sent as text is
// still refused.
constexpr JsonCase kListPageCases[] = {
    {"page",
     R"({"message":"ok","data":[],"pagination":{"page":1.0,"limit":10,"totalPages":2.9,"totalCount":15}})",
     Expect::writes,
     R"({"message":"ok","data":[],"pagination":{"page":1,"limit":10,"totalPages":2,"totalCount":15}})"},
    {"page as text", R"({"pagination":{"page":"1"}})", Expect::typeError},
};

// The 15:30 in the expected texts holds just for a local zone of UTC+05:30, so tests that compare
// such dates must run on this fixture.
class InvoiceRecords : public KolkataTime
{
};

TEST_F(InvoiceRecords, ReadAndWrite)
{
    // A single case written in place. With no pointer given, the whole answer is compared,
    // including the nulls of an invoice that has just an identifier and a number.
    checkCase(readWrite<CreateInvoicesResponse>,
              {"answer", R"({"message":"created","invoice":{"_id":"i1","invoiceNumber":"N"}})",
               Expect::writes,
               R"({"message":"created","invoice":{"parentOrderId":null,"restaurantId":null,"tableId":null,
                   "user":null,"items":[],"charges":null,"payment":null,"_id":"i1","invoiceNumber":"N",
                   "createdAt":null,"updatedAt":null,"__v":null}})"});
    checkCases(readWrite<Invoice>, kInvoiceCases);
    checkCases(readWrite<Datum>, kInvoiceListCases);
    checkCases(readWrite<GetInvoicesResponce>, kListPageCases);
}

// Pins the fallback: the trimmed invoice number if anything is left of it, otherwise the first
// eight characters of the identifier in capitals, otherwise nothing. So "  INV-42 " shows INV-42,
// and a blank number with identifier 66a1b2c3d4e5... shows 66A1B2C3. An identifier shorter than
// eight characters, ab1d, is shown whole as AB1D.
TEST_F(InvoiceRecords, DisplayNumber)
{
    struct Case {
        std::optional<QString> invoiceNumber;
        std::optional<QString> id;
        // For the case with neither value this is a null QString, which equals an empty one, so
        // either result passes.
        QString shown;
    } cases[] = {
        {QStringLiteral("  INV-42 "), QStringLiteral("66a1b2c3d4e5f60718293a4b"), QStringLiteral("INV-42")},
        {QStringLiteral(""), QStringLiteral("66a1b2c3d4e5f60718293a4b"), QStringLiteral("66A1B2C3")},
        {QStringLiteral("   "), QStringLiteral("66a1b2c3d4e5f60718293a4b"), QStringLiteral("66A1B2C3")},
        {std::nullopt, QStringLiteral("ab1d"), QStringLiteral("AB1D")},
        {std::nullopt, std::nullopt, QString()},
    };
    for (const Case &c : cases) {
        // Designated initialisers must follow the declaration order of Invoice, hence id before
        // invoiceNumber.
        Invoice invoice{.id = c.id, .invoiceNumber = c.invoiceNumber};
        // The "-" in the failure message marks a missing number, to tell it from an empty one.
        EXPECT_EQ(invoice.displayNumber(), c.shown) << c.invoiceNumber.value_or("-").toStdString();
    }
}

// The conversion has no code of its own: it relies on both types using the same key names and on
// each reading what the other writes. Renaming a key in one field table alone would silently empty
// that field, which these comparisons catch.
TEST_F(InvoiceRecords, ListedInvoiceReadsAsInvoice)
{
    const Datum listed = Datum::fromJson(Json::parse(kDatum));
    // Keys that Invoice does not read are skipped, so the listed invoice's extra keys do not make
    // this fail.
    const Invoice invoice = Invoice::fromJson(listed.toJson());
    EXPECT_EQ(invoice.id, listed.id);
    // kDatum has no number, so this compares two empty optionals: the conversion must not invent
    // one.
    EXPECT_EQ(invoice.invoiceNumber, listed.invoiceNumber);
    EXPECT_EQ(invoice.parentOrderId, listed.parentOrderId);
    EXPECT_EQ(invoice.tableId, listed.tableId);
    EXPECT_EQ(invoice.user->name, listed.user->name);
    EXPECT_EQ(invoice.user->mobile, listed.user->mobile);
    // Must be an ASSERT: the next line indexes the first item, which would be out of range on an
    // empty list.
    ASSERT_EQ(invoice.items.size(), 1);
    // Compared as JSON because the items belong to two different record types. Json equality
    // compares numbers by value, so 2 and 2.0 would pass here; the tables above check the number
    // kind.
    EXPECT_EQ(invoice.items[0].toJson(), listed.items[0].toJson());
    EXPECT_EQ(invoice.charges->subTotal, listed.charges->subTotal);
    EXPECT_EQ(invoice.charges->appliedCharges[0].toJson(), listed.charges->appliedCharges[0].toJson());
    EXPECT_EQ(invoice.charges->discount, listed.charges->discount);
    EXPECT_EQ(invoice.charges->loyaltyDiscount, listed.charges->loyaltyDiscount);
    EXPECT_EQ(invoice.charges->grandTotal, listed.charges->grandTotal);
    EXPECT_EQ(invoice.payment->method, listed.payment->method);
    EXPECT_EQ(invoice.payment->status, listed.payment->status);
    EXPECT_EQ(invoice.payment->transactionId, listed.payment->transactionId);
    EXPECT_EQ(invoice.payment->paidAmount, listed.payment->paidAmount);
    // paidAt stays the text the listed invoice wrote.
    EXPECT_EQ(invoice.payment->paidAt, "2024-05-01T09:00:00.000Z");
    // The date crosses as local text without a zone (15:30) and is read as local again, so it
    // stays the same moment as long as both steps use one time zone.
    EXPECT_EQ(invoice.createdAt, listed.createdAt);
}

} // namespace
