/*
 * Decides from a role whether a restaurant setting may be changed, and words the refusal when it
 * may not. The role is read from SessionState on each check, so a changed account counts at once.
 * ensure() is the gate before a write: it asks currentUserMay(), which passes the current role to
 * allows(), and shows refusal() when the answer is no.
 */
#include "session/settings_rights.h"

#include "platform/user_feedback.h"
#include "session/session_state.h"

namespace SettingsRights
{
namespace
{

bool isAdministrator(UserRole role)
{
    return role == UserRole::admin || role == UserRole::superAdmin;
}

bool managersMay(SettingsRight right)
{
    // Without a default branch the compiler can warn about a new right that has no case; the
    // return after the switch denies it.
    switch (right) {
    case SettingsRight::operatingHours:
    case SettingsRight::loyaltyProgramme:
    case SettingsRight::reviewLink:
        return true;
    case SettingsRight::restaurantProfile:
    case SettingsRight::logo:
    case SettingsRight::payment:
    case SettingsRight::staffAccounts:
        return false;
    }
    return false;
}

UserRole currentRole()
{
    const auto user = SessionState::instance().currentUser();
    return user ? user->userRole() : UserRole::unknown;
}

} // namespace

bool allows(UserRole role, SettingsRight right)
{
    // A manager gets true for reviewLink and false for logo; an unknown role gets false for both.
    return isAdministrator(role) || (role == UserRole::manager && managersMay(right));
}

bool currentUserMay(SettingsRight right)
{
    return allows(currentRole(), right);
}

bool mayOpenSettings()
{
    // Must come before the role test: without an account currentRole() gives unknown, which would
    // keep the page shut.
    if (!SessionState::instance().currentUser())
        return true;
    const UserRole role = currentRole();
    return isAdministrator(role) || role == UserRole::manager;
}

QString refusal(SettingsRight right)
{
    switch (right) {
    case SettingsRight::restaurantProfile:
        return QStringLiteral("Only an administrator can change the restaurant profile.");
    case SettingsRight::logo:
        return QStringLiteral("Only an administrator can change the restaurant logo.");
    case SettingsRight::payment:
        return QStringLiteral("Only an administrator can change the payment settings.");
    case SettingsRight::staffAccounts:
        return QStringLiteral("Only an administrator can manage staff accounts.");
    case SettingsRight::operatingHours:
        return QStringLiteral("Only an administrator or a manager can change the operating hours.");
    case SettingsRight::loyaltyProgramme:
        return QStringLiteral("Only an administrator or a manager can change the loyalty programme.");
    case SettingsRight::reviewLink:
        return QStringLiteral("Only an administrator or a manager can change the review link.");
    }
    return {};
}

bool ensure(SettingsRight right)
{
    if (currentUserMay(right))
        return true;
    UserFeedback::instance().showMessage(refusal(right));
    return false;
}

} // namespace SettingsRights
