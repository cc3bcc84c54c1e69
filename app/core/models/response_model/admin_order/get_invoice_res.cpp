/*
 * Maps a page of invoices to JSON and back, with one field list per record nested from the
 * response through each invoice to its user, charges and payment. These records are separate from
 * those for a newly issued invoice and differ in their fields, so a key added to one is not picked
 * up by the other.
 */
#include "core/models/response_model/admin_order/get_invoice_res.h"

#include "core/models/json_read.h"

using namespace json_rules;

namespace get_invoice_res
{

namespace
{

constexpr auto kUserFields = std::tuple{
    field(&User::userId, "userId", text),
    field(&User::name, "name", text),
    field(&User::mobile, "mobile", text),
};

constexpr auto kTaxFields = std::tuple{
    field(&Tax::name, "name", text),
    field(&Tax::percentage, "percentage", wholeNumber),
    field(&Tax::amount, "amount", money),
    field(&Tax::id, "_id", text),
};

// Applied charges and taxes are two separate lists, each with its own record type, and
// serviceCharge and tableCharge stand beside them as single amounts.
constexpr auto kChargesFields = std::tuple{
    field(&Charges::subTotal, "subTotal", money),
    field(&Charges::appliedCharges, "appliedCharges", listOf(record)),
    field(&Charges::taxes, "taxes", listOf(record)),
    field(&Charges::serviceCharge, "serviceCharge", money),
    field(&Charges::tableCharge, "tableCharge", money),
    field(&Charges::discount, "discount", money),
    field(&Charges::loyaltyDiscount, "loyaltyDiscount", money),
    field(&Charges::grandTotal, "grandTotal", money),
};

// paidAt goes through the date rule, while createdAt and updatedAt of the invoice use localDate.
constexpr auto kPaymentFields = std::tuple{
    field(&Payment::method, "method", text),
    field(&Payment::status, "status", text),
    field(&Payment::transactionId, "transactionId", text),
    field(&Payment::paidAmount, "paidAmount", money),
    field(&Payment::paidAt, "paidAt", date),
};

constexpr auto kPaginationFields = std::tuple{
    field(&Pagination::page, "page", wholeNumber),
    field(&Pagination::limit, "limit", wholeNumber),
    field(&Pagination::totalPages, "totalPages", wholeNumber),
    field(&Pagination::totalCount, "totalCount", wholeNumber),
};

// Without a number, an invoice is written with no invoiceNumber key at all, while the unmarked
// rows keep theirs.
constexpr auto kDatumFields = std::tuple{
    field(&Datum::user, "user", record),
    field(&Datum::charges, "charges", record),
    field(&Datum::payment, "payment", record),
    field(&Datum::id, "_id", text),
    field(&Datum::invoiceNumber, "invoiceNumber", text).whenSet(),
    field(&Datum::parentOrderId, "parentOrderId", text),
    field(&Datum::restaurantId, "restaurantId", text),
    field(&Datum::tableId, "tableId", text),
    field(&Datum::items, "items", listOf(record)),
    field(&Datum::createdAt, "createdAt", localDate),
    field(&Datum::updatedAt, "updatedAt", localDate),
    field(&Datum::v, "__v", integer),
};

// The invoices use listOf(record) and not the keptList rule of the order board, so this response
// has no member that notes entries left out.
constexpr auto kGetInvoicesResponceFields = std::tuple{
    field(&GetInvoicesResponce::message, "message", text),
    field(&GetInvoicesResponce::data, "data", listOf(record)),
    field(&GetInvoicesResponce::pagination, "pagination", record),
};

} // namespace

JSON_RECORD(User, kUserFields)
JSON_RECORD(Tax, kTaxFields)
JSON_RECORD(Charges, kChargesFields)
JSON_RECORD(Payment, kPaymentFields)
JSON_RECORD(Pagination, kPaginationFields)
JSON_RECORD(Datum, kDatumFields)
JSON_RECORD(GetInvoicesResponce, kGetInvoicesResponceFields)

} // namespace get_invoice_res
