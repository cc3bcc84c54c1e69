#include "app_routes.h"

#include "features/admin/analytics/view/analytics_screen.h"
#include "features/admin/dashboard/controller/dashboard_controller.h"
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
    // The analytics page finds its controller, registered here when a permitted role has none yet.
    routes.push_back({PageRoutes::analytics, [] { return new AnalyticsScreen; },
                      [] { DashboardController::analytics(); }});
    return routes;
}
