/*
 * Gives each password recovery step its own key table and binds it to that step's struct. The
 * steps share no state here; the caller carries the tokens from one to the next.
 */
#include "core/models/request_model/auth/password_recovery_requests.h"

#include "core/models/json_rules_extra.h"

using namespace json_rules;

namespace password_recovery_requests
{

namespace
{

constexpr auto kSendFields = std::tuple{
    field(&SendeOtpRequest::email, "email", text),
};

constexpr auto kVerifyFields = std::tuple{
    field(&CreateVerifyOtpRequest::email, "email", text),
    field(&CreateVerifyOtpRequest::enteredOtp, "enteredOtp", text),
    field(&CreateVerifyOtpRequest::otpToken, "otpToken", text),
    field(&CreateVerifyOtpRequest::iv, "iv", text),
};

constexpr auto kResetFields = std::tuple{
    field(&ForgetPasswordRequest::password, "password", text),
    field(&ForgetPasswordRequest::token, "token", text),
};

} // namespace

// The tables hold pointers to members of one struct, so pairing a struct with another's table does
// not compile.
JSON_RECORD(SendeOtpRequest, kSendFields)
JSON_RECORD(CreateVerifyOtpRequest, kVerifyFields)
JSON_RECORD(ForgetPasswordRequest, kResetFields)

} // namespace password_recovery_requests
