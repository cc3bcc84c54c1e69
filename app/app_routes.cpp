#include "app_routes.h"

#include "features/admin/splash/splash_screen.h"
#include "platform/page_routes.h"

QStringList appRouteNames()
{
    return {PageRoutes::splash, PageRoutes::customerHome, PageRoutes::login, PageRoutes::adminDashboard};
}

QVector<RouteDefinition> appRoutes()
{
    QVector<RouteDefinition> routes;
    for (const QString &name : appRouteNames())
        routes.push_back({name, [] { return new SplashScreen; }, {}});
    return routes;
}
