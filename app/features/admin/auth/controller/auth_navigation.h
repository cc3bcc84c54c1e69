#pragma once
// The pages the sign-in controller and its screens open. Every "go to" replaces the whole page stack, so
// that the back key cannot return to the page left; the recovery pages are pushed on top.

#include <QString>

namespace AuthNavigation
{

inline const QString loginRoute = QStringLiteral("/LoginScreen");
inline const QString adminDashboardRoute = QStringLiteral("/AdminDashboardScreen");
inline const QString waiterDashboardRoute = QStringLiteral("/WaiterDashboardScreen");
inline const QString customerHomeRoute = QStringLiteral("/TunzoHomeScreen");
inline const QString forgotPasswordRoute = QStringLiteral("/ForgotPasswordScreen");
inline const QString setNewPasswordRoute = QStringLiteral("/SetNewPasswordScreen");

void goToLogin();
void goToAdminDashboard();
void goToWaiterDashboard();
// With a binding that registers a new UserOrderController for the page.
void goToCustomerHome();
void openForgotPassword();
void openSetNewPassword();

} // namespace AuthNavigation
