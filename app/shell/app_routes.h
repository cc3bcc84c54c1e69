#pragma once
// The root route table: every page the program opens by name, with its builder and the binding that
// registers its controllers. Features open pages by name (platform/page_routes.h) and never build them.
//
// A start-up address may name one of four routes; at start each of them shows the splash screen, and the
// sign-in controller routes from there to the real page of that name.

#include "platform/navigator.h"

#include <QStringList>
#include <QVector>

// "/", "/TunzoHomeScreen", "/LoginScreen", "/AdminDashboardScreen"
QStringList appRouteNames();
// The four start-up routes, each showing the splash (the launch splash the first time).
QVector<RouteDefinition> launchRoutes();
// Every page of the program.
QVector<RouteDefinition> appRoutes();
// Declares appRoutes() with the navigator (the root at start-up, once the first page is up; tests).
void declareAppRoutes();
// The counter's table picker with the counter bill's controller its routes use (the staff shell's POS tab).
QWidget *counterTablePicker();
