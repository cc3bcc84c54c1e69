#include "platform/page_routes.h"

namespace PageRoutes
{

QStringList rootRoutes()
{
    return {adminDashboard, manualBilling, orders,   adminMenu, tables, inventory,
            analytics,      adminFeedback, settings, home,      splash};
}

bool isRootRoute(const QString &routeName)
{
    return rootRoutes().contains(routeName.section(QLatin1Char('?'), 0, 0));
}

} // namespace PageRoutes
