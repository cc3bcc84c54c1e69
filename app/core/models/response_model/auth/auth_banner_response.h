#pragma once

// The banner images of the sign-in and password-recovery pages.

#include "core/models/json_value.h"

#include <QString>
#include <optional>

namespace auth_banner_response
{

struct Banners {
    std::optional<QString> loginValue; // "login": any value but null, held as its text form
    Json signup;                       // held and written back as received
    Json forgotPasswordValue;          // "forgot_password": held and written back as received

    std::optional<QString> login() const { return cleanUrl(loginValue); }
    std::optional<QString> forgotPassword() const { return cleanUrl(forgotPasswordValue); }

    // The address of a banner: nothing for no value, spaces only or the text "null"; when the backend has
    // put its own host in front of an absolute address, the part from the last "https://" (else
    // "http://") that does not start the text; otherwise the trimmed text.
    static std::optional<QString> cleanUrl(JsonView value);
    static std::optional<QString> cleanUrl(const std::optional<QString> &value);

    static Banners fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const Banners &) const = default;
};

struct AuthBanerResponse {
    std::optional<Banners> banners;

    static AuthBanerResponse fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const AuthBanerResponse &) const = default;
};

} // namespace auth_banner_response

using auth_banner_response::AuthBanerResponse;
using auth_banner_response::Banners;
