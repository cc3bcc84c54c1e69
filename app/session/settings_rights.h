#pragma once
// Who may change which restaurant setting. The restaurant profile, the logo, the payment settings and the
// staff accounts: administrators only (admin and super admin). Operating hours with order acceptance, the
// loyalty programme and the review link: administrators and managers. Waiters and guests change none.
// The program checks these rights to refuse a write before it is sent and to leave out the controls a role
// may not use; they are a convenience for the user, the backend enforces the same rights on every write.
//
//   if (!SettingsRights::ensure(SettingsRight::payment))
//       co_return;   // the user was told; nothing is sent

#include "core/models/response_model/auth/user_role.h"

#include <QString>

enum class SettingsRight {
    restaurantProfile,
    logo,
    payment,
    staffAccounts,
    operatingHours,
    loyaltyProgramme,
    reviewLink,
};

namespace SettingsRights
{

bool allows(UserRole role, SettingsRight right);
// The signed-in account's role allows `right`; false with nobody signed in.
bool currentUserMay(SettingsRight right);
// The settings page: administrators and managers; with nobody signed in the page opens to say so.
bool mayOpenSettings();
// "Only an administrator can change the payment settings." and so on.
QString refusal(SettingsRight right);
// currentUserMay, telling the user the refusal when it is false.
bool ensure(SettingsRight right);

} // namespace SettingsRights
