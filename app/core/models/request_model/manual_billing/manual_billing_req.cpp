/*
 * Maps a counter bill and its parts to JSON and back through one table of fields per record, so
 * reading and writing share the same keys. Each table pairs a member with its key and a rule for
 * the value, and the macros at the end tie the tables to their records. Rows marked whenSet drop
 * their key when the member is empty, while tableId, which has no such mark, goes out as null. The
 * exception to the pairing is "payment", which is worked out from paymentMethod during writing.
 */
#include "core/models/request_model/manual_billing/manual_billing_req.h"

#include "core/models/json_read.h"

#include <array>

using namespace json_rules;

namespace manual_billing_req
{

namespace
{

// Writes a payment method as the object {"method": ...}.
struct MethodObject {
    Json write(const QString &method) const { return Json{{"method", method.toStdString()}}; }
};

constexpr auto kItemFields = std::tuple{
    field(&Item::menuItemId, "menuItemId", text).whenSet(),
    field(&Item::name, "name", text).whenSet(),
    field(&Item::priceAtOrderTime, "priceAtOrderTime", money).whenSet(),
    field(&Item::quantity, "quantity", integer),
    field(&Item::variantLabel, "variantLabel", text),
};

constexpr auto kCustomChargeReqFields = std::tuple{
    field(&CustomChargeReq::name, "name", text),
    field(&CustomChargeReq::type, "type", text),
    field(&CustomChargeReq::value, "value", money),
    field(&CustomChargeReq::isActive, "isActive", boolean),
};

// A new member needs a row here, or its value is lost when a bill is read back from the outbox.
// With paymentMethod held as "Card", the body carries that word and also "payment": {"method":
// "card"}.
constexpr auto kManualBillingRequestFields = std::tuple{
    field(&ManualBillingRequest::user, "user", record),
    field(&ManualBillingRequest::restaurantId, "restaurantId", text),
    field(&ManualBillingRequest::tableId, "tableId", text),
    field(&ManualBillingRequest::items, "items", listOf(record)),
    field(&ManualBillingRequest::discount, "discount", money),
    field(&ManualBillingRequest::discountType, "discountType", text),
    field(&ManualBillingRequest::paymentMethod, "paymentMethod", text),
    derived("payment", &ManualBillingRequest::_serverPaymentMethod, MethodObject{}).whenSet(),
    field(&ManualBillingRequest::extraChargeName, "extraChargeName", text).whenSet(),
    field(&ManualBillingRequest::extraChargeAmount, "extraChargeAmount", money).whenSet(),
    field(&ManualBillingRequest::customCharges, "customCharges", listOf(record)).whenSet(),
    field(&ManualBillingRequest::idempotencyKey, "idempotencyKey", text).whenSet(),
    field(&ManualBillingRequest::clientId, "clientId", text).whenSet(),
    field(&ManualBillingRequest::clientCreatedAt, "clientCreatedAt", text).whenSet(),
    field(&ManualBillingRequest::invoiceNumber, "invoiceNumber", text).whenSet(),
    field(&ManualBillingRequest::loyaltyRewardId, "loyaltyRewardId", text).whenSet(),
};

} // namespace

JSON_RECORD(Item, kItemFields)
JSON_RECORD(CustomChargeReq, kCustomChargeReqFields)
JSON_RECORD(ManualBillingRequest, kManualBillingRequestFields)

std::optional<QString> ManualBillingRequest::_serverPaymentMethod() const
{
    if (!paymentMethod)
        return std::nullopt;
    // The comparison below is exact, so blanks and capitals must go first: " UPI " becomes "upi".
    // The member itself keeps its original text.
    const QString method = paymentMethod->trimmed().toLower();
    static const std::array<QString, 5> known = {QStringLiteral("cash"), QStringLiteral("card"),
                                                 QStringLiteral("upi"), QStringLiteral("wallet"),
                                                 QStringLiteral("netbanking")};
    for (const QString &word : known) {
        if (method == word)
            return method;
    }
    // A word outside the list, such as "cheque", ends here, so "payment" is left out while
    // paymentMethod still carries the word.
    return std::nullopt;
}

} // namespace manual_billing_req
