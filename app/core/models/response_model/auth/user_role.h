#pragma once

// The role of a staff account. Roles are only ever compared for equality.

#include <QString>
#include <QStringView>
#include <optional>

enum class UserRole { superAdmin, admin, manager, waiter, user, unknown };

struct UserRoleX {
    // Trims and lower-cases the backend's text: "super", "superadmin", "super_admin" → superAdmin;
    // "admin"; "waiter", "staff" → waiter; "manager"; "user", "diner" → user; anything else, the empty
    // text and no text at all → unknown.
    static UserRole fromString(QStringView text);
    static UserRole fromString(const std::optional<QString> &text);
    // "UserRole.superAdmin" and so on.
    static QString toString(UserRole role);
};
