#include "app_routes.h"

#include "features/admin/splash/splash_screen.h"
#include "launch_page.h"

QStringList appRouteNames()
{
    return {QStringLiteral("/"), QStringLiteral("/TunzoHomeScreen"), QStringLiteral("/LoginScreen"),
            QStringLiteral("/AdminDashboardScreen")};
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
