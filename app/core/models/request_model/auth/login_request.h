#pragma once

// The sign-in body.

#include "core/models/json_value.h"

#include <QString>
#include <optional>

namespace login_request
{

struct LoginRequest {
    std::optional<QString> username; // the user name or mobile number as typed, trimmed by the caller
    std::optional<QString> password;
    QString mobile; // written only when not empty

    static LoginRequest fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const LoginRequest &) const = default;
};

} // namespace login_request

using login_request::LoginRequest;
