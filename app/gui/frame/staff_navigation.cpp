#include "gui/frame/staff_navigation.h"

#include "platform/navigator.h"
#include "platform/page_routes.h"
#include "services/storage_service/storage_service.h"
#include "session/session_state.h"

namespace StaffNavigation
{

bool isSignedIn()
{
    if (SessionState::instance().currentUser())
        return true;
    const auto token = StorageService().accessToken();
    return token && !token->isEmpty();
}

bool isWaiterOrManager()
{
    const auto user = SessionState::instance().currentUser();
    return user && user->isStaffOrWaiter();
}

bool showsAdminBottomBar()
{
    const SessionState &session = SessionState::instance();
    return session.hasAdminHome() && isSignedIn() && !isWaiterOrManager() && session.isAdminHomeInitialized();
}

void switchSection(HomeScreenType section, const QString &route)
{
    if (SessionState &session = SessionState::instance(); session.hasAdminHome())
        session.setSelectedScreen(section);
    Navigator::instance().offAll(route);
}

Fallback backOrHome()
{
    if (Navigator::instance().back())
        return Fallback::popped;
    const SessionState &session = SessionState::instance();
    if (!session.hasAdminHome())
        return Fallback::none;
    if (isWaiterOrManager()) {
        Navigator::instance().offAll(PageRoutes::waiterDashboard);
        return Fallback::waiterHome;
    }
    if (session.selectedScreen() != HomeScreenType::dashboard) {
        switchSection(HomeScreenType::dashboard, PageRoutes::adminDashboard);
        return Fallback::adminHome;
    }
    return Fallback::none;
}

} // namespace StaffNavigation
