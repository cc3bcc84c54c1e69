/*
 * Maps the staff board's orders to JSON and back with one field list per record, nested from the
 * response down to an order's items, charges, payment and times. The rule in each row decides how
 * a value is taken: some accept only an object, others keep the JSON as it came. Two keys involve
 * more than one member: "status" is split between a known status and an unknown word, and "data"
 * fills both the orders and the notes on those left out.
 */
#include "core/models/response_model/admin_order/admin_order_response.h"

#include "core/models/json_kept_list.h"
#include "core/models/json_read.h"
#include "core/models/order_status_json.h"

using namespace json_rules;

namespace admin_order_response
{

namespace
{

constexpr auto kMenuItemIdFields = std::tuple{
    field(&MenuItemId::id, "_id", text),
    field(&MenuItemId::name, "name", text),
    field(&MenuItemId::imageUrls, "imageUrls", listOf(text)),
};

// If menuItemId arrives as a bare identifier, the nested record stays empty, but the quantity,
// price and name are still read from the item itself.
constexpr auto kItemFields = std::tuple{
    field(&Item::menuItemId, "menuItemId", recordIfObject),
    field(&Item::quantity, "quantity", integer),
    field(&Item::priceAtOrderTime, "priceAtOrderTime", money),
    field(&Item::isLoyaltyReward, "isLoyaltyReward", flag).whenSet(),
    field(&Item::id, "_id", text),
    field(&Item::variantLabel, "variantLabel", text),
    field(&Item::name, "name", text),
};

// A tableNumber sent as 12 or as "12" ends up as the same text, so the two forms compare equal.
constexpr auto kTableIdFields = std::tuple{
    field(&TableId::id, "_id", text),
    field(&TableId::tableNumber, "tableNumber", textOrNumber),
    field(&TableId::location, "location", text),
};

constexpr auto kAppliedChargeFields = std::tuple{
    field(&AppliedCharge::name, "name", text),     field(&AppliedCharge::type, "type", text),
    field(&AppliedCharge::value, "value", number), field(&AppliedCharge::amount, "amount", money),
    field(&AppliedCharge::id, "_id", text),
};

constexpr auto kChargesFields = std::tuple{
    field(&Charges::subTotal, "subTotal", money),
    field(&Charges::appliedCharges, "appliedCharges", listOf(record)),
    field(&Charges::discount, "discount", money),
    field(&Charges::loyaltyDiscount, "loyaltyDiscount", money),
    field(&Charges::grandTotal, "grandTotal", money),
};

constexpr auto kPaymentFields = std::tuple{
    field(&Payment::status, "status", text),
    field(&Payment::paidAmount, "paidAmount", money),
    field(&Payment::paidAt, "paidAt", raw),
};

// Only orderedAt becomes a DateTime here. The four status times stay raw JSON, so code that uses
// them must deal with the form they came in.
constexpr auto kTimeStampFields = std::tuple{
    field(&TimeStamp::confirmedAt, "confirmedAt", raw),
    field(&TimeStamp::readyAt, "readyAt", raw),
    field(&TimeStamp::deliveredAt, "deliveredAt", raw),
    field(&TimeStamp::cancelledAt, "cancelledAt", raw),
    field(&TimeStamp::id, "_id", text),
    field(&TimeStamp::orderedAt, "orderedAt", localDate),
};

constexpr auto kPaginationFields = std::tuple{
    field(&Pagination::page, "page", integer),
    field(&Pagination::limit, "limit", integer),
    field(&Pagination::totalOrders, "totalOrders", integer),
    field(&Pagination::totalPages, "totalPages", integer),
};

// The status as sent: a known status by its name, else the unknown word itself.
std::optional<QString> statusWordOf(const AdminOrder &order)
{
    // If both members are set, the known status wins and the unknown word is ignored. If neither
    // is set, the result is empty.
    return order.status ? std::optional(OrderStatusX::name(*order.status)) : order.unknownStatus;
}

// Three rows share the "status" key. The two readOnly rows sort the incoming word into status or
// unknownStatus, and the derived row alone writes it, so the key has a single source. A word that
// names no status leaves status empty, is held in unknownStatus and goes back out through
// statusWordOf.
constexpr auto kAdminOrderFields = std::tuple{
    field(&AdminOrder::id, "_id", text),
    field(&AdminOrder::orderNumber, "orderNumber", text),
    field(&AdminOrder::user, "user", record),
    field(&AdminOrder::parentOrderId, "parentOrderId", text),
    field(&AdminOrder::restaurantId, "restaurantId", text),
    field(&AdminOrder::tableId, "tableId", recordIfObject),
    field(&AdminOrder::items, "items", listOf(record)),
    field(&AdminOrder::specialInstructions, "specialInstructions", text),
    field(&AdminOrder::charges, "charges", record),
    field(&AdminOrder::payment, "payment", record),
    field(&AdminOrder::status, "status", knownOrderStatus).readOnly(),
    field(&AdminOrder::unknownStatus, "status", unknownStatusWord).readOnly(),
    derived("status", &statusWordOf, text),
    field(&AdminOrder::timeStamp, "timeStamp", record),
    field(&AdminOrder::invoiceId, "invoiceId", text),
    field(&AdminOrder::createdAt, "createdAt", localDate),
    field(&AdminOrder::updatedAt, "updatedAt", localDate),
    field(&AdminOrder::v, "__v", integer),
};

// Of three entries in "data" with the second unreadable, two orders are kept and droppedOrders
// says why the other is missing. Those notes are not written, so they do not survive a trip
// through the cache.
constexpr auto kAdminOrderResponseFields = std::tuple{
    field(&AdminOrderResponse::success, "success", boolean),
    field(&AdminOrderResponse::message, "message", text),
    keptList(&AdminOrderResponse::data, &AdminOrderResponse::droppedOrders, "data", record),
    field(&AdminOrderResponse::pagination, "pagination", record),
};

// There is a single order here and no list to thin out, so "data" uses the plain record rule and
// no notes are kept.
constexpr auto kSingleOrderResponseFields = std::tuple{
    field(&SingleOrderResponse::success, "success", boolean),
    field(&SingleOrderResponse::message, "message", text),
    field(&SingleOrderResponse::data, "data", record),
};

} // namespace

JSON_RECORD(MenuItemId, kMenuItemIdFields)
JSON_RECORD(Item, kItemFields)
JSON_RECORD(TableId, kTableIdFields)
JSON_RECORD(AppliedCharge, kAppliedChargeFields)
JSON_RECORD(Charges, kChargesFields)
JSON_RECORD(Payment, kPaymentFields)
JSON_RECORD(TimeStamp, kTimeStampFields)
JSON_RECORD(Pagination, kPaginationFields)
JSON_RECORD(AdminOrder, kAdminOrderFields)
JSON_RECORD(AdminOrderResponse, kAdminOrderResponseFields)
JSON_RECORD(SingleOrderResponse, kSingleOrderResponseFields)

} // namespace admin_order_response
