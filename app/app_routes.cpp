#include "app_routes.h"

#include "features/admin/orders/controller/admin_order_controller.h"
#include "features/admin/orders/view/admin_orders_screen.h"
#include "features/admin/splash/splash_screen.h"
#include "launch_page.h"
#include "platform/get.h"
#include "platform/page_routes.h"

QStringList appRouteNames()
{
    return {PageRoutes::splash, PageRoutes::customerHome, PageRoutes::login, PageRoutes::adminDashboard};
}

QVector<RouteDefinition> appRoutes()
{
    QVector<RouteDefinition> routes;
    for (const QString &name : appRouteNames())
        routes.push_back({name,
                          [] {
                              QWidget *launch = LaunchPage::take();
                              return launch ? launch : new SplashScreen;
                          },
                          {}});
    // The board's controller comes with the staff sign-in; the page brings one only when none is there.
    routes.push_back({PageRoutes::orders, [] { return new OrdersScreen; },
                      [] {
                          if (!Get::isRegistered<AdminOrderController>())
                              Get::put(new AdminOrderController);
                      }});
    return routes;
}
