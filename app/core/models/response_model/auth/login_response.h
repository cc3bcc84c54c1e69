#pragma once

// The signed-in account with its role and rights, its restaurant and the restaurant's payment settings.
// The sign-in controller keeps the last answer in the local cache and reads it back at start-up.

#include "core/models/response_model/auth/user_role.h"
#include "core/models/response_model/payment/payment_settings.h"
#include "core/models/response_model/restaurant/common_restaurant.h"

namespace login_response
{

// The rights of a staff account. Every flag has a default, so no flag is ever empty.
struct UserPermissions {
    bool manageOrders = true;
    bool manageTables = false;
    bool manageMenu = false;
    bool posBilling = false;
    bool editOrder = true;
    bool printInvoice = true;
    bool whatsappInvoice = true;

    // JSON null gives the default set; a flag that is not true or false fails the reading.
    static UserPermissions fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const UserPermissions &) const = default;
};

struct User {
    std::optional<QString> id; // "_id"
    std::optional<QString> name;
    std::optional<QString> username;
    std::optional<QString> email;
    std::optional<QString> mobile;
    std::optional<QString> role; // as the backend writes it
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;
    std::optional<QString> restaurantId;
    std::optional<UserPermissions> permissions; // no default set is made here

    UserRole userRole() const { return UserRoleX::fromString(role); }
    bool isSuperAdmin() const { return userRole() == UserRole::superAdmin; }
    bool isAdmin() const { return userRole() == UserRole::admin; }
    bool isManager() const { return userRole() == UserRole::manager; }
    bool isWaiter() const { return userRole() == UserRole::waiter; }
    bool isStaffOrWaiter() const { return isWaiter() || isManager(); }
    bool canAccessAdminDashboard() const { return isAdmin() || isSuperAdmin(); }
    bool canAccessWaiterDashboard() const { return isWaiter() || isManager(); }
    // Admins may always; other roles by their rights, and everyone when the account carries no rights.
    bool canEditOrder() const { return canAccessAdminDashboard() || !permissions || permissions->editOrder; }
    bool canPrintInvoice() const
    {
        return canAccessAdminDashboard() || !permissions || permissions->printInvoice;
    }
    bool canWhatsappInvoice() const
    {
        return canAccessAdminDashboard() || !permissions || permissions->whatsappInvoice;
    }

    static User fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const User &) const = default;
};

struct LoginResponse {
    std::optional<QString> token;
    std::optional<User> user;
    std::optional<CommonRestaurant> restaurant;
    std::optional<payment_settings::PaymentSettings> paymentSettings;

    static LoginResponse fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const LoginResponse &) const = default;
};

} // namespace login_response

using login_response::LoginResponse;
using login_response::UserPermissions;
