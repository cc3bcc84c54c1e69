#pragma once
// The pages the sign-in controller and its screens open (their names are in platform/page_routes.h, their
// builders in the root route table). Every "go to" replaces the whole page stack, so that the back key cannot
// return to the page left; the recovery pages are pushed on top.

namespace AuthNavigation
{

void goToLogin();
void goToAdminDashboard();
void goToWaiterDashboard();
void goToCustomerHome();
void goToInvalidTableLink();
void openForgotPassword();
void openSetNewPassword();

} // namespace AuthNavigation
