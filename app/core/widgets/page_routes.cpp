/*
 * Tests a route by exact, case-sensitive comparison with one list once the query is cut off:
 * "/OrdersScreen?tab=1" is a root route, "/OrdersScreen/1" and waiterDashboard are not.
 */
#include "core/widgets/page_routes.h"

namespace PageRoutes
{

QStringList rootRoutes()
{
    return {adminDashboard,
            manualBilling,
            orders,
            QStringLiteral("/AdminMenuScreen"),
            QStringLiteral("/TablesScreen"),
            QStringLiteral("/InventoryScreen"),
            QStringLiteral("/AnalyticsScreen"),
            QStringLiteral("/AdminFeedbackScreen"),
            settings,
            QStringLiteral("/home"),
            QStringLiteral("/")};
}

bool isRootRoute(const QString &routeName)
{
    return rootRoutes().contains(routeName.section(QLatin1Char('?'), 0, 0));
}

} // namespace PageRoutes
