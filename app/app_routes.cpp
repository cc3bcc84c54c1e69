#include "app_routes.h"

#include "features/admin/menu/controller/app_menu_controller.h"
#include "features/admin/menu/view/admin_menu_screen.h"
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
    routes.push_back({PageRoutes::adminMenu, [] { return new AdminMenuScreen; },
                      [] {
                          if (!Get::isRegistered<AppMenuController>())
                              Get::put(new AppMenuController, true);
                      }});
    return routes;
}
