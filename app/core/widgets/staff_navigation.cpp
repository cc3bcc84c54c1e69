/*
 * Decides where staff land when they change section or go back, and whether the admin bottom bar
 * shows. It keeps no state: the auth and dashboard controllers are looked up at each call, and a
 * missing one gives the negative answer instead of an error. Going back tries the navigator first
 * and turns to a home page only when nothing was popped.
 */
#include "core/widgets/staff_navigation.h"

#include "core/widgets/page_routes.h"
#include "features/admin/auth/controller/auth_controller.h"
#include "features/admin/dashboard/controller/dashboard_controller.h"
#include "platform/get.h"
#include "platform/navigator.h"
#include "services/storage_service/storage_service.h"

namespace StaffNavigation
{

namespace
{
std::optional<User> currentUser()
{
    if (auto *auth = Get::maybeFind<AuthController>())
        return auth->currentUser();
    return std::nullopt;
}
} // namespace

bool isSignedIn()
{
    if (currentUser())
        return true;
    // A stored token counts as signed in even while no user is loaded.
    const auto token = StorageService().accessToken();
    return token && !token->isEmpty();
}

bool isWaiterOrManager()
{
    const auto user = currentUser();
    return user && user->isStaffOrWaiter();
}

bool showsAdminBottomBar()
{
    auto *dashboard = Get::maybeFind<DashboardController>();
    return dashboard && isSignedIn() && !isWaiterOrManager() && dashboard->isInitialized();
}

void switchSection(HomeScreenType section, const QString &route)
{
    if (auto *dashboard = Get::maybeFind<DashboardController>())
        dashboard->setSelectedScreen(section);
    Navigator::instance().offAll(route);
}

Fallback backOrHome()
{
    if (Navigator::instance().back())
        return Fallback::popped;
    auto *dashboard = Get::maybeFind<DashboardController>();
    // Without a dashboard controller there is no home to fall back to, not even for waiters.
    if (!dashboard)
        return Fallback::none;
    if (isWaiterOrManager()) {
        Navigator::instance().offAll(PageRoutes::waiterDashboard);
        return Fallback::waiterHome;
    }
    if (dashboard->selectedScreen() != HomeScreenType::dashboard) {
        switchSection(HomeScreenType::dashboard, PageRoutes::adminDashboard);
        return Fallback::adminHome;
    }
    return Fallback::none;
}

} // namespace StaffNavigation
