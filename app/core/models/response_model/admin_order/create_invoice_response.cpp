/*
 * Maps an issued invoice, and the answer that carries it, to JSON and back with one field list per
 * record, and works out the number to show for an invoice. Items and applied charges have no list
 * here, since their records come from the included invoice line header.
 */
#include "core/models/response_model/admin_order/create_invoice_response.h"

#include "core/models/json_read.h"

using namespace json_rules;

namespace create_invoice_response
{

namespace
{

constexpr auto kUserFields = std::tuple{
    field(&User::name, "name", text),
    field(&User::mobile, "mobile", text),
};

constexpr auto kChargesFields = std::tuple{
    field(&Charges::subTotal, "subTotal", money),
    field(&Charges::appliedCharges, "appliedCharges", listOf(record)),
    field(&Charges::discount, "discount", money),
    field(&Charges::loyaltyDiscount, "loyaltyDiscount", money),
    field(&Charges::grandTotal, "grandTotal", money),
};

// paidAt stays raw JSON, whereas the invoice's own createdAt and updatedAt are turned into local
// times.
constexpr auto kPaymentFields = std::tuple{
    field(&Payment::method, "method", text),
    field(&Payment::status, "status", text),
    field(&Payment::transactionId, "transactionId", text),
    field(&Payment::paidAmount, "paidAmount", money),
    field(&Payment::paidAt, "paidAt", raw),
};

constexpr auto kInvoiceFields = std::tuple{
    field(&Invoice::parentOrderId, "parentOrderId", text),
    field(&Invoice::restaurantId, "restaurantId", text),
    field(&Invoice::tableId, "tableId", text),
    field(&Invoice::user, "user", record),
    field(&Invoice::items, "items", listOf(record)),
    field(&Invoice::charges, "charges", record),
    field(&Invoice::payment, "payment", record),
    field(&Invoice::id, "_id", text),
    field(&Invoice::invoiceNumber, "invoiceNumber", text).whenSet(),
    field(&Invoice::createdAt, "createdAt", localDate),
    field(&Invoice::updatedAt, "updatedAt", localDate),
    field(&Invoice::v, "__v", integer),
};

constexpr auto kCreateInvoicesResponseFields = std::tuple{
    field(&CreateInvoicesResponse::message, "message", text),
    field(&CreateInvoicesResponse::invoice, "invoice", record),
};

} // namespace

JSON_RECORD(User, kUserFields)
JSON_RECORD(Charges, kChargesFields)
JSON_RECORD(Payment, kPaymentFields)
JSON_RECORD(Invoice, kInvoiceFields)
JSON_RECORD(CreateInvoicesResponse, kCreateInvoicesResponseFields)

QString Invoice::displayNumber() const
{
    // A number made only of blanks counts as missing and falls through to the identifier, while "
    // INV-7 " gives "INV-7".
    if (invoiceNumber) {
        const QString number = invoiceNumber->trimmed();
        if (!number.isEmpty())
            return number;
    }
    // An identifier of "65ab12cdef90" gives "65AB12CD". One shorter than eight characters is used
    // whole, and a missing one gives an empty string.
    return id.value_or(QString()).left(8).toUpper();
}

} // namespace create_invoice_response
