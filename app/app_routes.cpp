/*
 * Builds the route table: the start-up names share one page builder, and the two table pages
 * follow with builders of their own.
 */
#include "app_routes.h"

#include "features/admin/splash/splash_screen.h"
#include "features/admin/tables/controller/tables_controller.h"
#include "features/admin/tables/view/add_table_screen.h"
#include "features/admin/tables/view/tables_screen.h"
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
                              // When there is no launch page to take, a new SplashScreen stands
                              // in, so the builder does not return null.
                              QWidget *launch = LaunchPage::take();
                              return launch ? launch : new SplashScreen;
                          },
                          {}});
    // The third field is the binding: it obtains TablesController through Get, which the other
    // routes leave empty.
    routes.push_back({PageRoutes::tables, [] { return new TablesScreen; },
                      [] { Get::findOrPut<TablesController>([] { return new TablesController; }); }});
    routes.push_back({PageRoutes::addTable, [] { return new AddTableScreen; }, {}});
    return routes;
}
