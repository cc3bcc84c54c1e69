#include "features/admin/auth/controller/auth_navigation.h"

#include "features/admin/auth/view/forgot_password_screen.h"
#include "features/admin/auth/view/login_screen.h"
#include "features/admin/auth/view/set_new_password_screen.h"
#include "features/admin/dashboard/view/admin_dashboard_screen.h"
#include "features/tunzo_user/controller/user_order_controller.h"
#include "features/tunzo_user/view/tunzo_home_screen.h"
#include "features/waiter/view/waiter_dashboard_screen.h"
#include "platform/get.h"
#include "platform/navigator.h"

namespace AuthNavigation
{
namespace
{

// The page's route is (re)declared with its builder at the moment it is opened: the start-up routes of
// the same names only show the splash page.
template <class Page> void declare(const QString &name, std::function<void()> binding = {})
{
    Navigator::instance().addRoute({name, [] { return new Page; }, std::move(binding)});
}

template <class Page> void replaceStack(const QString &name, std::function<void()> binding = {})
{
    declare<Page>(name, std::move(binding));
    Navigator::instance().offAll(name);
}

template <class Page> void push(const QString &name)
{
    declare<Page>(name);
    Navigator::instance().to(name);
}

} // namespace

void goToLogin()
{
    replaceStack<LoginScreen>(loginRoute);
}

void goToAdminDashboard()
{
    replaceStack<AdminDashboardScreen>(adminDashboardRoute);
}

void goToWaiterDashboard()
{
    replaceStack<WaiterDashboardScreen>(waiterDashboardRoute);
}

void goToCustomerHome()
{
    replaceStack<TunzoHomeScreen>(customerHomeRoute, [] { Get::put(new UserOrderController); });
}

void openForgotPassword()
{
    push<ForgotPasswordScreen>(forgotPasswordRoute);
}

void openSetNewPassword()
{
    push<SetNewPasswordScreen>(setNewPasswordRoute);
}

} // namespace AuthNavigation
