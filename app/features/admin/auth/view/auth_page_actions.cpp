/*
 * Wraps controller coroutines as plain callbacks for buttons and panels, guarding against a
 * controller that is gone by the time of the press.
 */
#include "features/admin/auth/view/auth_page_actions.h"

#include "features/admin/auth/controller/auth_controller.h"
#include "gui/kit/single_flight_action.h"

#include <QPointer>

namespace
{

// Both parameters are taken by value, so the coroutine owns the task and its captures until it
// finishes, even if the button's callback is destroyed meanwhile. A vanished controller makes it
// finish at once.
QCoro::Task<void> whileAlive(QPointer<AuthController> controller,
                             std::function<QCoro::Task<void>(AuthController &)> task)
{
    if (controller)
        co_await task(*controller);
}

} // namespace

std::function<void()> authAction(AuthController &auth,
                                 std::function<QCoro::Task<void>(AuthController &)> task)
{
    return singleFlightAction([controller = QPointer<AuthController>(&auth), task = std::move(task)] {
        return whileAlive(controller, task);
    });
}

BannerFeed signInBannerFeed(AuthController &auth)
{
    return {auth.bindableLoginBanners(), authAction(auth, [](AuthController &a) { return a.getBanners(); })};
}
