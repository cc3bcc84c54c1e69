#pragma once

// The three steps of password recovery: ask for a one-time password, verify it, set the new password.

#include "core/models/json_value.h"

#include <QString>
#include <optional>

namespace password_recovery_requests
{

struct SendeOtpRequest {
    std::optional<QString> email;

    static SendeOtpRequest fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const SendeOtpRequest &) const = default;
};

struct CreateVerifyOtpRequest {
    std::optional<QString> email;
    std::optional<QString> enteredOtp; // as typed, trimmed by the caller
    std::optional<QString> otpToken;   // exactly as the send step delivered it
    std::optional<QString> iv;

    static CreateVerifyOtpRequest fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const CreateVerifyOtpRequest &) const = default;
};

struct ForgetPasswordRequest {
    std::optional<QString> password; // the new password, trimmed by the caller
    std::optional<QString> token;    // the reset token of the verify step

    static ForgetPasswordRequest fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const ForgetPasswordRequest &) const = default;
};

} // namespace password_recovery_requests

using password_recovery_requests::CreateVerifyOtpRequest;
using password_recovery_requests::ForgetPasswordRequest;
using password_recovery_requests::SendeOtpRequest;
