/*
 * Tells who is signed in, moves between staff sections and holds back a move that would lose work.
 * Session facts are read afresh on each call; the state kept here is the installed at-stake check
 * and the flag for an open question. changeSectionThen consults the check and either runs the
 * change at once or hands it to the coroutine runWhenConfirmed, which waits for the answer.
 */
#include "gui/frame/staff_navigation.h"

#include "platform/guarded_zone.h"
#include "platform/navigator.h"
#include "platform/page_routes.h"
#include "platform/translator.h"
#include "platform/user_feedback.h"
#include "services/storage_service/storage_service.h"
#include "session/session_state.h"

#include <QObject>
#include <QPointer>
#include <QScopeGuard>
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

// The question of a change of section is on screen: a second press meanwhile (a double click, a key held)
// neither asks again nor leaves a second time.
bool questionOpen = false;

QCoro::Task<> runWhenConfirmed(QCoro::Task<bool> asking, QPointer<QObject> context,
                               std::function<void()> change)
{
    // Clears the flag on every way out, an exception included. It fires after `change` returns, so
    // a changeSectionThen called from inside `change` is still ignored.
    const QScopeGuard closed([] { questionOpen = false; });
    const bool confirmed = co_await std::move(asking);
    // `context` may have been destroyed during the wait; a null one also drops the change, even
    // after OK.
    if (confirmed && context)
        change();
}
} // namespace

bool isSignedIn()
{
    if (SessionState::instance().currentUser())
        return true;
    // Without a current user the stored token decides; a missing and an empty one both count as
    // signed out.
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
    if (questionOpen)
        return;
    // The first test keeps an empty std::function from being called, which would throw; with no
    // check installed, nothing is at stake.
    if (!workAtStake() || !workAtStake()()) {
        change();
        return;
    }
    questionOpen = true;
    QCoro::Task<bool> asking = UserFeedback::instance().confirm(
        trKey(QStringLiteral("confirmationTitle")), trKey(QStringLiteral("confirmationMessage")),
        {trKey(QStringLiteral("ok")), trKey(QStringLiteral("cancel"))});
    GuardedZone::spawn(runWhenConfirmed(std::move(asking), context, std::move(change)));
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
    // An administrator on orders goes to the dashboard; one already there gets `none`.
    if (session.selectedScreen() != HomeScreenType::dashboard) {
        switchSection(HomeScreenType::dashboard, PageRoutes::adminDashboard);
        return Fallback::adminHome;
    }
    return Fallback::none;
}

} // namespace StaffNavigation
