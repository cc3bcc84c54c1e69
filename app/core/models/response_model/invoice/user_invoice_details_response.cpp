/*
 * Reads an invoice with its customer, table, items, charges and payment, and writes it back. Most
 * types follow a field table alone. Charges differ because the backend can send them in two forms:
 * separate keys with a "taxes" list, or a mixed "appliedCharges" list that has to be sorted. Both
 * forms end in the same Charges members, and writing uses the first form.
 */
#include "core/models/response_model/invoice/user_invoice_details_response.h"

#include "core/models/json_read.h"

using namespace json_rules;

namespace user_invoice_details_response
{

namespace
{

constexpr auto kCustomerFields = std::tuple{
    field(&Customer::name, "name", text),
    field(&Customer::mobile, "mobile", text),
};

constexpr auto kTableFields = std::tuple{
    field(&Table::tableId, "tableId", text),
    field(&Table::tableNumber, "tableNumber", text),
};

constexpr auto kItemFields = std::tuple{
    field(&Item::menuItemId, "menuItemId", text),
    field(&Item::name, "name", text),
    field(&Item::description, "description", text),
    field(&Item::imageUrls, "imageUrls", listOf(text)),
    field(&Item::quantity, "quantity", number),
    field(&Item::variantLabel, "variantLabel", text),
    field(&Item::priceAtOrderTime, "priceAtOrderTime", number),
    field(&Item::isLoyaltyReward, "isLoyaltyReward", flag).whenSet(),
    field(&Item::total, "total", number),
};

// Used for entries of the "taxes" list and for writing; entries of "appliedCharges" have their own
// table, which differs only in the key of the percentage.
constexpr auto kTaxFields = std::tuple{
    field(&Tax::name, "name", text),
    field(&Tax::percentage, "percentage", number),
    field(&Tax::amount, "amount", number),
    field(&Tax::id, "_id", text),
};

// An entry of "appliedCharges" that is a tax: its "value" is the percentage.
constexpr auto kAppliedTaxFields = std::tuple{
    field(&Tax::name, "name", text),
    field(&Tax::percentage, "value", number),
    field(&Tax::amount, "amount", number),
    field(&Tax::id, "_id", text),
};

// For writing only. It has no "appliedCharges" key, so a record that came in that form is written
// with a "taxes" list and is read back through the other branch of Charges::fromJson.
constexpr auto kChargesFields = std::tuple{
    field(&Charges::subTotal, "subTotal", number),
    field(&Charges::taxes, "taxes", listOf(record)),
    field(&Charges::serviceCharge, "serviceCharge", number),
    field(&Charges::tableCharge, "tableCharge", number),
    field(&Charges::discount, "discount", number),
    field(&Charges::loyaltyDiscount, "loyaltyDiscount", money),
    field(&Charges::grandTotal, "grandTotal", number),
};

// What is read directly whether or not the charges come as "appliedCharges".
constexpr auto kChargesAmountFields = std::tuple{
    field(&Charges::subTotal, "subTotal", number),
    field(&Charges::serviceCharge, "serviceCharge", number),
    field(&Charges::tableCharge, "tableCharge", number),
    field(&Charges::discount, "discount", number),
    field(&Charges::loyaltyDiscount, "loyaltyDiscount", money),
    field(&Charges::grandTotal, "grandTotal", number),
};

// The payment time is kept as raw JSON, so its format is not checked here and it is written as
// received.
constexpr auto kPaymentFields = std::tuple{
    field(&Payment::status, "status", text),
    field(&Payment::method, "method", text),
    field(&Payment::transactionId, "transactionId", text),
    field(&Payment::paidAt, "paidAt", raw),
};

constexpr auto kDataFields = std::tuple{
    field(&Data::invoiceId, "invoiceId", text),     field(&Data::orderId, "orderId", text),
    field(&Data::invoiceDate, "invoiceDate", date), field(&Data::customer, "customer", record),
    field(&Data::restaurant, "restaurant", record), field(&Data::table, "table", record),
    field(&Data::items, "items", listOf(record)),   field(&Data::charges, "charges", record),
    field(&Data::payment, "payment", record),
};

constexpr auto kUserInvoiceDetailsResponseFields = std::tuple{
    field(&UserInvoiceDetailsResponse::message, "message", text),
    field(&UserInvoiceDetailsResponse::data, "data", record),
};

// Decides by the word "service" in any letter case: "Service Charge" matches, "Packing" does not.
// A name that is not a string is searched in its JSON text, and null never matches.
bool namesAServiceCharge(JsonView name)
{
    if (name.isNull())
        return false;
    const std::string text = name.isString() ? std::string(name.string()) : name.toJson().dump();
    return QString::fromStdString(text).toLower().contains(QLatin1String("service"));
}

// Sorts "appliedCharges" into taxes and the last service charge found (which may itself be empty).
void sortAppliedCharges(JsonView applied, Charges &out, std::optional<JsonNumber> &serviceFound)
{
    if (!applied.isArray())
        throwTypeError(applied, "an array");
    std::size_t index = 0;
    applied.forEachElement([&](JsonView entry) {
        try {
            if (!entry.isObject())
                throwTypeError(entry, "an object");
            // A missing or non-text type becomes an empty view, which matches neither branch
            // below, so the entry is skipped without an error.
            const auto type = entry.member("type");
            const std::string_view typeName = type && type->isString() ? type->string() : std::string_view();
            const auto name = entry.member("name");
            if (typeName == "percentage") {
                // An entry with value 5 and amount 10 becomes a tax of 5 percent with the amount
                // 10.
                out.taxes.push_back(readRecord<Tax>(entry, kAppliedTaxFields));
            } else if (typeName == "amount" && name && namesAServiceCharge(*name)) {
                // A fresh optional for each entry: a later service charge without an amount also
                // clears what an earlier one found. Amount entries with other names are ignored.
                std::optional<JsonNumber> amount;
                readKey(entry, "amount", number, amount);
                serviceFound = amount;
            }
        } catch (JsonReadError &error) {
            // Path parts are put in front, so the inner one goes first: the index, then the list's
            // key, which reads from the outside in.
            prependListIndex(error, index);
            error.prependPath("appliedCharges");
            throw;
        }
        // Counts skipped entries as well, so the index in an error is the position in the received
        // list.
        ++index;
    });
}

} // namespace

// Charges is missing from this list since its reading has to choose between two forms; its methods
// are written out below.
JSON_RECORD(Customer, kCustomerFields)
JSON_RECORD(Table, kTableFields)
JSON_RECORD(Item, kItemFields)
JSON_RECORD(Tax, kTaxFields)
JSON_RECORD(Payment, kPaymentFields)
JSON_RECORD(Data, kDataFields)
JSON_RECORD(UserInvoiceDetailsResponse, kUserInvoiceDetailsResponseFields)

Charges Charges::fromJson(JsonView json)
{
    Charges out{};
    // The direct amounts come first, so a service charge found in the list can replace the direct
    // one afterwards.
    readFields(json, kChargesAmountFields, out);
    const auto applied = json.member("appliedCharges");
    // A null list counts as absent and falls back to "taxes". An empty list does not: it leaves
    // the taxes empty even if "taxes" is present.
    if (applied && !applied->isNull()) {
        std::optional<JsonNumber> serviceFound;
        sortAppliedCharges(*applied, out, serviceFound);
        // With a direct service charge of 20 and a listed one of 50, the result is 50; with none
        // listed, or one without an amount, 20 stays.
        if (serviceFound)
            out.serviceCharge = serviceFound;
    } else {
        readKey(json, "taxes", listOf(record), out.taxes);
    }
    return out;
}

Json Charges::toJson() const
{
    return writeRecord(*this, kChargesFields);
}

} // namespace user_invoice_details_response
