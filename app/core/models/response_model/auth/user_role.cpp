/*
 * Translates between role texts and the UserRole values that the account checks compare. The two
 * directions are not inverses: "UserRole.admin" read back matches no known word and gives unknown.
 */
#include "core/models/response_model/auth/user_role.h"

UserRole UserRoleX::fromString(QStringView text)
{
    // Normalising first lets each comparison use one spelling: " Super_Admin " becomes
    // "super_admin" and gives superAdmin.
    const QString word = text.trimmed().toString().toLower();
    if (word == u"super" || word == u"superadmin" || word == u"super_admin")
        return UserRole::superAdmin;
    if (word == u"admin")
        return UserRole::admin;
    if (word == u"waiter" || word == u"staff")
        return UserRole::waiter;
    if (word == u"manager")
        return UserRole::manager;
    if (word == u"user" || word == u"diner")
        return UserRole::user;
    return UserRole::unknown;
}

UserRole UserRoleX::fromString(const std::optional<QString> &text)
{
    return text ? fromString(QStringView(*text)) : UserRole::unknown;
}

QString UserRoleX::toString(UserRole role)
{
    // Without a default label, compilers can warn when a new role is not handled; unknown leaves
    // the switch for the final return.
    switch (role) {
    case UserRole::superAdmin:
        return QStringLiteral("UserRole.superAdmin");
    case UserRole::admin:
        return QStringLiteral("UserRole.admin");
    case UserRole::manager:
        return QStringLiteral("UserRole.manager");
    case UserRole::waiter:
        return QStringLiteral("UserRole.waiter");
    case UserRole::user:
        return QStringLiteral("UserRole.user");
    case UserRole::unknown:
        break;
    }
    return QStringLiteral("UserRole.unknown");
}
