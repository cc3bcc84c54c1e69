/*
 * Reads and writes a payment status message through one table of keys, so both directions use the
 * same names. Four members are plain text, and verifiedAt goes through the date rule.
 */
#include "core/models/response_model/payments/socket_payment_model.h"

#include "core/models/json_read.h"

using namespace json_rules;

namespace socket_payment_model
{

namespace
{

constexpr auto kPaymentStatusUpdatedSocketModelFields = std::tuple{
    field(&PaymentStatusUpdatedSocketModel::submissionId, "submissionId", text),
    field(&PaymentStatusUpdatedSocketModel::status, "status", text),
    field(&PaymentStatusUpdatedSocketModel::message, "message", text),
    field(&PaymentStatusUpdatedSocketModel::rejectionReason, "rejectionReason", text),
    field(&PaymentStatusUpdatedSocketModel::verifiedAt, "verifiedAt", date),
};

} // namespace

JSON_RECORD(PaymentStatusUpdatedSocketModel, kPaymentStatusUpdatedSocketModelFields)

} // namespace socket_payment_model
