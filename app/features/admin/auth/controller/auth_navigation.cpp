/*
 * Turns each destination into one Navigator call on a route name, offAll for the main pages and to
 * for the two recovery pages.
 */
#include "features/admin/auth/controller/auth_navigation.h"

#include "platform/navigator.h"
#include "platform/page_routes.h"

namespace AuthNavigation
{

void goToLogin()
{
    Navigator::instance().offAll(PageRoutes::login);
}

void goToAdminDashboard()
{
    Navigator::instance().offAll(PageRoutes::adminDashboard);
}

void goToWaiterDashboard()
{
    Navigator::instance().offAll(PageRoutes::waiterDashboard);
}

void goToCustomerHome()
{
    Navigator::instance().offAll(PageRoutes::customerHome);
}

void goToInvalidTableLink()
{
    Navigator::instance().offAll(PageRoutes::invalidTableLink);
}

void openForgotPassword()
{
    Navigator::instance().to(PageRoutes::forgotPassword);
}

// Password recovery stores the reset token before opening this page, because setting the new
// password sends it.
void openSetNewPassword()
{
    Navigator::instance().to(PageRoutes::setNewPassword);
}

} // namespace AuthNavigation
