/*
 * Maps the parts shared by the order history and the placed order to and from JSON. Each type is a
 * template over a family tag, so the two families get separate C++ types but share one set of
 * tables. The tables and the JSON functions live here and are instantiated for both families at
 * the end, which the header's extern declarations rely on.
 */
#include "core/models/response_model/user_order/guest_order_parts.h"

#include "core/models/json_read.h"

using namespace json_rules;

namespace guest_order_parts
{

namespace
{

// A total the guest pays: a number, or a number sent as text ("250"); anything else fails the order, so the
// guest's pages know it was not read rather than counting it as nothing.
struct TotalRule {
    void read(JsonView value, std::optional<double> &out) const
    {
        // Text such as "250" becomes 250.0 here, while "abc" leaves out empty and so reaches the
        // throw below.
        lenientDouble.read(value, out);
        if (!out)
            throwTypeError(value, "a number");
    }
    // The text form is not restored: "250" is written back as the number 250, which read accepts
    // as well.
    Json write(double value) const { return Json(value); }
};
constexpr TotalRule totalAsNumberOrText{};

// A template because pointers to members of AppliedCharge<F> have a different type for each
// family.
template <class F>
constexpr auto kAppliedChargeFields = std::tuple{
    field(&AppliedCharge<F>::name, "name", text),     field(&AppliedCharge<F>::type, "type", text),
    field(&AppliedCharge<F>::value, "value", number), field(&AppliedCharge<F>::amount, "amount", money),
    field(&AppliedCharge<F>::id, "_id", text),
};

template <class F>
constexpr auto kChargesFields = std::tuple{
    field(&Charges<F>::subTotal, "subTotal", money),
    field(&Charges<F>::appliedCharges, "appliedCharges", listOf(record)),
    field(&Charges<F>::discount, "discount", money),
    field(&Charges<F>::loyaltyDiscount, "loyaltyDiscount", money),
    field(&Charges<F>::grandTotal, "grandTotal", totalAsNumberOrText),
};

// Four of the times stay raw JSON, so code that uses them must parse them itself; only orderedAt
// goes through the date rule.
template <class F>
constexpr auto kTimeStampFields = std::tuple{
    field(&TimeStamp<F>::confirmedAt, "confirmedAt", raw),
    field(&TimeStamp<F>::readyAt, "readyAt", raw),
    field(&TimeStamp<F>::deliveredAt, "deliveredAt", raw),
    field(&TimeStamp<F>::cancelledAt, "cancelledAt", raw),
    field(&TimeStamp<F>::id, "_id", text),
    field(&TimeStamp<F>::orderedAt, "orderedAt", date),
};

template <class F>
constexpr auto kPaymentFields = std::tuple{
    field(&Payment<F>::status, "status", text),
    field(&Payment<F>::paidAmount, "paidAmount", money),
    field(&Payment<F>::paidAt, "paidAt", raw),
};

} // namespace

// A new family needs four more instantiations below; without them its fromJson and toJson have no
// definition to link to.
JSON_TEMPLATE_RECORD(AppliedCharge, kAppliedChargeFields)
JSON_TEMPLATE_RECORD(Charges, kChargesFields)
JSON_TEMPLATE_RECORD(TimeStamp, kTimeStampFields)
JSON_TEMPLATE_RECORD(Payment, kPaymentFields)

template struct AppliedCharge<order_history_response::Family>;
template struct Charges<order_history_response::Family>;
template struct TimeStamp<order_history_response::Family>;
template struct Payment<order_history_response::Family>;
template struct AppliedCharge<place_order_response::Family>;
template struct Charges<place_order_response::Family>;
template struct TimeStamp<place_order_response::Family>;
template struct Payment<place_order_response::Family>;

} // namespace guest_order_parts
