#include "features/admin/auth/view/auth_page_actions.h"

#include "features/admin/auth/controller/auth_controller.h"
#include "platform/guarded_zone.h"

#include <QPointer>

std::function<void()> authAction(AuthController &auth,
                                 std::function<QCoro::Task<void>(AuthController &)> task)
{
    return [controller = QPointer<AuthController>(&auth), task = std::move(task)] {
        if (controller)
            GuardedZone::spawn(task(*controller));
    };
}

BannerFeed signInBannerFeed(AuthController &auth)
{
    return {auth.bindableLoginBanners(), authAction(auth, [](AuthController &a) { return a.getBanners(); })};
}
