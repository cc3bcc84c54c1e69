#pragma once

// The backend's answers to the three steps of password recovery.

#include "core/models/json_value.h"

#include <QString>
#include <optional>

namespace password_recovery_responses
{

struct SendOtpResponse {
    std::optional<QString> message;
    std::optional<QString> otpToken; // opaque: sent back unchanged with the entered one-time password
    std::optional<QString> iv;

    static SendOtpResponse fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const SendOtpResponse &) const = default;
};

struct CreateVerifyOtpResponse {
    std::optional<QString> message;
    std::optional<bool> status;
    std::optional<QString> token; // the reset token that authorises the new password

    static CreateVerifyOtpResponse fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const CreateVerifyOtpResponse &) const = default;
};

// `message`, `status` and `password` are all required. The backend echoes the new password under
// `password`; it is checked to be present and text, and then dropped, so it is neither held nor written.
struct ForgetPasswordResponse {
    QString message;
    bool status = false;

    static ForgetPasswordResponse fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const ForgetPasswordResponse &) const = default;
};

} // namespace password_recovery_responses

using password_recovery_responses::CreateVerifyOtpResponse;
using password_recovery_responses::ForgetPasswordResponse;
using password_recovery_responses::SendOtpResponse;
