/*
 * Maps the answer to a counter bill, with its order and invoice, to and from JSON. Each struct has
 * one field table that pairs a member with its key and a value rule, and JSON_RECORD at the end
 * ties the table to the struct's fromJson and toJson. The tables nest: the answer holds an order
 * and an invoice, and both of these hold lines and the same Charges record. Because a table serves
 * both directions, a changed key alters what is read and what is written together.
 */
#include "core/models/response_model/manual_billing/manual_billing_res.h"

#include "core/models/json_read.h"

using namespace json_rules;

namespace manual_billing_res
{

namespace
{

// The reward mark is a plain bool with no empty state, unlike the optionals beside it. With
// whenSet its key is written only for a line that carries the mark.
constexpr auto kOrderItemFields = std::tuple{
    field(&OrderItem::menuItemId, "menuItemId", text),
    field(&OrderItem::quantity, "quantity", integer),
    field(&OrderItem::variantLabel, "variantLabel", text),
    field(&OrderItem::priceAtOrderTime, "priceAtOrderTime", money),
    field(&OrderItem::isLoyaltyReward, "isLoyaltyReward", flag).whenSet(),
};

constexpr auto kChargesFields = std::tuple{
    field(&Charges::subTotal, "subTotal", money),
    field(&Charges::taxes, "taxes", listOf(record)),
    field(&Charges::serviceCharge, "serviceCharge", money),
    field(&Charges::tableCharge, "tableCharge", money),
    field(&Charges::discount, "discount", money),
    field(&Charges::loyaltyDiscount, "loyaltyDiscount", money),
    field(&Charges::grandTotal, "grandTotal", money),
};

// The raw entries are Json members that hold whatever was sent, so code using them must look at
// the kind of value first. Only orderedAt and deliveredAt are parsed into a DateTime.
constexpr auto kTimeStampFields = std::tuple{
    field(&TimeStamp::orderedAt, "orderedAt", date),    field(&TimeStamp::confirmedAt, "confirmedAt", raw),
    field(&TimeStamp::readyAt, "readyAt", raw),         field(&TimeStamp::deliveredAt, "deliveredAt", date),
    field(&TimeStamp::cancelledAt, "cancelledAt", raw),
};

// This table also fixes the stored form of provisional orders, so a key renamed here must still
// suit the AdminOrder reader. createdAt and updatedAt use localDate, while the times inside
// timeStamp use date or raw and are not turned into local time.
constexpr auto kOrderFields = std::tuple{
    field(&Order::parentOrderId, "parentOrderId", raw),
    field(&Order::orderNumber, "orderNumber", text),
    field(&Order::user, "user", record),
    field(&Order::restaurantId, "restaurantId", text),
    field(&Order::tableId, "tableId", text),
    field(&Order::items, "items", listOf(record)),
    field(&Order::specialInstructions, "specialInstructions", text),
    field(&Order::charges, "charges", record),
    field(&Order::payment, "payment", record),
    field(&Order::status, "status", text),
    field(&Order::timeStamp, "timeStamp", record),
    field(&Order::id, "_id", text),
    field(&Order::createdAt, "createdAt", localDate),
    field(&Order::updatedAt, "updatedAt", localDate),
    field(&Order::v, "__v", integer),
};

// Unlike an order line, an invoice line names the order it came from and carries its own total.
// That total is taken as sent; nothing here compares it with quantity times priceAtOrderTime.
constexpr auto kInvoiceItemFields = std::tuple{
    field(&InvoiceItem::orderId, "orderId", text),
    field(&InvoiceItem::menuItemId, "menuItemId", text),
    field(&InvoiceItem::name, "name", text),
    field(&InvoiceItem::variantLabel, "variantLabel", text),
    field(&InvoiceItem::quantity, "quantity", integer),
    field(&InvoiceItem::priceAtOrderTime, "priceAtOrderTime", money),
    field(&InvoiceItem::isLoyaltyReward, "isLoyaltyReward", flag).whenSet(),
    field(&InvoiceItem::total, "total", money),
};

// parentOrderId is read as text here but kept raw in Order, so the two members differ in type and
// cannot be compared directly.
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

// loyaltyWarning is readOnly, so an answer that is written and read back loses its warning and
// then compares unequal to the one it came from.
constexpr auto kManualBillingResponceFields = std::tuple{
    field(&ManualBillingResponce::success, "success", boolean),
    field(&ManualBillingResponce::message, "message", text),
    field(&ManualBillingResponce::order, "order", record),
    field(&ManualBillingResponce::invoice, "invoice", record),
    field(&ManualBillingResponce::loyaltyWarning, "loyaltyWarning", text).readOnly(),
};

} // namespace

JSON_RECORD(OrderItem, kOrderItemFields)
JSON_RECORD(Charges, kChargesFields)
JSON_RECORD(TimeStamp, kTimeStampFields)
JSON_RECORD(Order, kOrderFields)
JSON_RECORD(InvoiceItem, kInvoiceItemFields)
JSON_RECORD(Invoice, kInvoiceFields)
JSON_RECORD(ManualBillingResponce, kManualBillingResponceFields)

} // namespace manual_billing_res
