#include "gui/frame/staff_navigation.h"

#include "platform/navigator.h"
#include "platform/page_routes.h"
#include "platform/translator.h"
#include "platform/user_feedback.h"
#include "services/storage_service/storage_service.h"
#include "session/session_state.h"

#include <QObject>
#include <qcorotask.h>

namespace StaffNavigation
{

namespace
{
std::function<bool()> &workAtStake()
{
    static std::function<bool()> atStake;
    return atStake;
}
} // namespace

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

void setWorkAtStake(std::function<bool()> atStake)
{
    workAtStake() = std::move(atStake);
}

void changeSectionThen(QObject *context, std::function<void()> change)
{
    if (!workAtStake() || !workAtStake()()) {
        change();
        return;
    }
    QCoro::Task<bool> asking = UserFeedback::instance().confirm(
        trKey(QStringLiteral("confirmationTitle")), trKey(QStringLiteral("confirmationMessage")),
        {trKey(QStringLiteral("ok")), trKey(QStringLiteral("cancel"))});
    QCoro::connect(std::move(asking), context, [change = std::move(change)](bool confirmed) {
        if (confirmed)
            change();
    });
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
