#include "app_routes.h"

#include "features/admin/splash/splash_screen.h"
#include "launch_page.h"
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
    return routes;
}
