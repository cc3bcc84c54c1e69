#pragma once

// One staff account of the restaurant with its rights.

#include "core/models/response_model/auth/login_response.h"

namespace waiter_model
{

struct WaiterModel {
    QString id; // "_id"
    std::optional<QString> name;
    QString username;
    QString mobile;
    QString role = QStringLiteral("waiter"); // the backend's text, unchanged
    std::optional<QString> restaurantId;
    UserPermissions permissions;       // the default rights when the account carries none
    std::optional<DateTime> createdAt; // a text that is no date leaves it empty

    // The person's name as staff read and edit it: `name` when it holds more than blanks, else the
    // account's user name (older accounts were created without a name).
    QString displayName() const;

    static WaiterModel fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const WaiterModel &) const = default;
};

} // namespace waiter_model

using waiter_model::WaiterModel;
