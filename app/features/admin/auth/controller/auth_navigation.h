#pragma once
// The pages the sign-in controller and its screens open (their builders are in the root route table).
// Every "go to" replaces the whole page stack, so that the back key cannot return to the page left; the
// recovery pages are pushed on top.

#include "platform/page_routes.h"

#include <QString>

namespace AuthNavigation
{

inline const QString &loginRoute = PageRoutes::login;
inline const QString &adminDashboardRoute = PageRoutes::adminDashboard;
inline const QString &waiterDashboardRoute = PageRoutes::waiterDashboard;
inline const QString &customerHomeRoute = PageRoutes::customerHome;
inline const QString &forgotPasswordRoute = PageRoutes::forgotPassword;
inline const QString &setNewPasswordRoute = PageRoutes::setNewPassword;
// The page of a damaged table link (a start-up `data` parameter that is empty or malformed).
inline const QString invalidTableLinkRoute = QStringLiteral("/InvalidTableLinkScreen");

void goToLogin();
void goToAdminDashboard();
void goToWaiterDashboard();
void goToCustomerHome();
void goToInvalidTableLink();
void openForgotPassword();
void openSetNewPassword();

} // namespace AuthNavigation
