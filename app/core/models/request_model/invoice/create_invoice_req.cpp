/*
 * Describes how an invoice request is written as JSON, from the whole request down to its user,
 * payment and billed lines. Each struct has its own key table, and the request's table nests the
 * others as records. Nothing here reads JSON back, so the structs offer only toJson.
 */
#include "core/models/request_model/invoice/create_invoice_req.h"

#include "core/models/json_read.h"

using namespace json_rules;

namespace create_invoice_req
{

namespace
{

constexpr auto kUserFields = std::tuple{
    field(&User::name, "name", text),
    field(&User::mobile, "mobile", text),
};

constexpr auto kPaymentFields = std::tuple{
    field(&Payment::method, "method", text),
    field(&Payment::transactionId, "transactionId", text),
};

// The struct has no member for "orderId", so the entry computes it: the lambda ignores the line
// and returns a default Json, which is null. This keeps the key present in every line.
constexpr auto kInvoiceOrderItemFields = std::tuple{
    derived(
        "orderId", [](const InvoiceOrderItem &) { return Json(); }, raw),
    field(&InvoiceOrderItem::menuItemId, "menuItemId", text),
    field(&InvoiceOrderItem::name, "name", text),
    field(&InvoiceOrderItem::variantLabel, "variantLabel", text),
    field(&InvoiceOrderItem::quantity, "quantity", integer),
    field(&InvoiceOrderItem::priceAtOrderTime, "priceAtOrderTime", money),
    field(&InvoiceOrderItem::isLoyaltyReward, "isLoyaltyReward", flag).whenSet(),
    field(&InvoiceOrderItem::total, "total", money),
};

// Changing a key of a nested user, payment or line belongs in that struct's table above, not here.
constexpr auto kCreateInvoicesRequestFields = std::tuple{
    field(&CreateInvoicesRequest::parentOrderId, "parentOrderId", text),
    field(&CreateInvoicesRequest::tableId, "tableId", text),
    field(&CreateInvoicesRequest::user, "user", record),
    field(&CreateInvoicesRequest::items, "items", listOf(record)),
    field(&CreateInvoicesRequest::payment, "payment", record),
    field(&CreateInvoicesRequest::discount, "discount", money),
};

} // namespace

JSON_WRITE_ONLY_RECORD(User, kUserFields)
JSON_WRITE_ONLY_RECORD(Payment, kPaymentFields)
JSON_WRITE_ONLY_RECORD(InvoiceOrderItem, kInvoiceOrderItemFields)
JSON_WRITE_ONLY_RECORD(CreateInvoicesRequest, kCreateInvoicesRequestFields)

} // namespace create_invoice_req
