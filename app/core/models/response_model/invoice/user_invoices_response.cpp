/*
 * Ties each JSON key of the guest's invoice list to a member once, in two tables, and JSON_RECORD
 * builds both fromJson and toJson from them, so reading and writing use the same keys.
 */
#include "core/models/response_model/invoice/user_invoices_response.h"

#include "core/models/json_read.h"
#include "core/models/valid_entries.h"

using namespace json_rules;

namespace user_invoices_response
{

namespace
{

// The order of the entries here, not that of the struct's members, sets the order of the written
// keys: "totalAmount" and "invoiceDate" come before "items".
constexpr auto kInvoiceDataFields = std::tuple{
    field(&InvoiceData::invoiceId, "invoiceId", text),
    field(&InvoiceData::orderId, "orderId", text),
    field(&InvoiceData::customerName, "customerName", text),
    field(&InvoiceData::customerMobile, "customerMobile", text),
    field(&InvoiceData::restaurantName, "restaurantName", text),
    field(&InvoiceData::restaurantAddress, "restaurantAddress", text),
    field(&InvoiceData::restaurantLogo, "restaurantLogo", text),
    field(&InvoiceData::tableNumber, "tableNumber", text),
    field(&InvoiceData::totalAmount, "totalAmount", number),
    field(&InvoiceData::invoiceDate, "invoiceDate", date),
    field(&InvoiceData::items, "items", listOf(record)),
    field(&InvoiceData::charges, "charges", record),
    field(&InvoiceData::payment, "payment", record),
};

// The invoices go through listOfValid, while the items inside one invoice use plain listOf.
constexpr auto kUserInvoicesResponseFields = std::tuple{
    field(&UserInvoicesResponse::message, "message", text),
    field(&UserInvoicesResponse::data, "data", listOfValid("invoice", record)),
    field(&UserInvoicesResponse::pagination, "pagination", record),
};

} // namespace

JSON_RECORD(InvoiceData, kInvoiceDataFields)
JSON_RECORD(UserInvoicesResponse, kUserInvoicesResponseFields)

} // namespace user_invoices_response
