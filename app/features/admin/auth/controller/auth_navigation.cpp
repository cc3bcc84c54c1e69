#include "features/admin/auth/controller/auth_navigation.h"

#include "platform/navigator.h"

namespace AuthNavigation
{

void goToLogin()
{
    Navigator::instance().offAll(loginRoute);
}

void goToAdminDashboard()
{
    Navigator::instance().offAll(adminDashboardRoute);
}

void goToWaiterDashboard()
{
    Navigator::instance().offAll(waiterDashboardRoute);
}

void goToCustomerHome()
{
    Navigator::instance().offAll(customerHomeRoute);
}

void goToInvalidTableLink()
{
    Navigator::instance().offAll(invalidTableLinkRoute);
}

void openForgotPassword()
{
    Navigator::instance().to(forgotPasswordRoute);
}

void openSetNewPassword()
{
    Navigator::instance().to(setNewPasswordRoute);
}

} // namespace AuthNavigation
