#include "app_routes.h"

#include "features/admin/splash/splash_screen.h"

QStringList appRouteNames()
{
    return {QStringLiteral("/"), QStringLiteral("/TunzoHomeScreen"), QStringLiteral("/LoginScreen"),
            QStringLiteral("/AdminDashboardScreen")};
}

QVector<RouteDefinition> appRoutes()
{
    QVector<RouteDefinition> routes;
    for (const QString &name : appRouteNames())
        routes.push_back({name, [] { return new SplashScreen; }, {}});
    return routes;
}
