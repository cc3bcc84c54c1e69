#pragma once
// The named routes of the root view. The four start-up names have no binding; each shows the splash screen,
// so a start-up address naming any of them lands on the splash, and the sign-in controller routes from there.
// The feature pages follow, each with the binding that registers its controller when none is.

#include "platform/navigator.h"

#include <QStringList>
#include <QVector>

// "/", "/TunzoHomeScreen", "/LoginScreen", "/AdminDashboardScreen"
QStringList appRouteNames();
QVector<RouteDefinition> appRoutes();
