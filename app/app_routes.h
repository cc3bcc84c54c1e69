#pragma once
// The four named routes of the root view. None has a binding; each shows the splash screen, so a start-up
// address naming any of them lands on the splash, and the sign-in controller routes from there.

#include "platform/navigator.h"

#include <QStringList>
#include <QVector>

// "/", "/TunzoHomeScreen", "/LoginScreen", "/AdminDashboardScreen"
QStringList appRouteNames();
QVector<RouteDefinition> appRoutes();
