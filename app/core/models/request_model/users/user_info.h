#pragma once

// A guest's name and mobile number, carried by every order and bill that has a guest.

#include "core/models/json_value.h"

#include <QString>
#include <optional>

struct UserInfo {
    std::optional<QString> name{};
    std::optional<QString> mobile{};

    static UserInfo fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const UserInfo &) const = default;
};
