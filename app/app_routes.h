#pragma once
// The named routes of the root view. The four start-up routes have no binding and show the splash screen,
// so a start-up address naming any of them lands on the splash and the sign-in controller routes from
// there; the feature pages follow them.

#include "platform/navigator.h"

#include <QStringList>
#include <QVector>

// The start-up routes: "/", "/TunzoHomeScreen", "/LoginScreen", "/AdminDashboardScreen"
QStringList appRouteNames();
QVector<RouteDefinition> appRoutes();
