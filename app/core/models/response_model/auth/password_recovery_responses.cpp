/*
 * Maps the answers of the three recovery steps to JSON and back. The first two accept missing
 * values as empty members, while the last one insists on its keys.
 */
#include "core/models/response_model/auth/password_recovery_responses.h"

#include "core/models/json_rules_extra.h"

using namespace json_rules;

namespace password_recovery_responses
{

namespace
{

constexpr auto kSendFields = std::tuple{
    field(&SendOtpResponse::message, "message", text),
    field(&SendOtpResponse::otpToken, "otpToken", text),
    field(&SendOtpResponse::iv, "iv", text),
};

constexpr auto kVerifyFields = std::tuple{
    field(&CreateVerifyOtpResponse::message, "message", text),
    field(&CreateVerifyOtpResponse::status, "status", boolean),
    field(&CreateVerifyOtpResponse::token, "token", text),
};

// The password entry names no member, so its value has nowhere to go. Text written from this
// record therefore lacks a key that reading it demands.
constexpr auto kResetFields = std::tuple{
    field(&ForgetPasswordResponse::message, "message", text).required(),
    field(&ForgetPasswordResponse::status, "status", boolean).required(),
    checked<QString>("password", text).required(),
};

} // namespace

JSON_RECORD(SendOtpResponse, kSendFields)
JSON_RECORD(CreateVerifyOtpResponse, kVerifyFields)
JSON_RECORD(ForgetPasswordResponse, kResetFields)

} // namespace password_recovery_responses
