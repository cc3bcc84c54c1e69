#pragma once
// The routes the page frame, the headers and the bottom bar open, and the root routes at which the staff
// header shows no back button.

#include <QString>
#include <QStringList>

namespace PageRoutes
{

inline const QString adminDashboard = QStringLiteral("/AdminDashboardScreen");
inline const QString waiterDashboard = QStringLiteral("/WaiterDashboardScreen");
inline const QString manualBilling = QStringLiteral("/ManualBilling");
inline const QString orders = QStringLiteral("/OrdersScreen");
inline const QString settings = QStringLiteral("/SettingScreen");
inline const QString adminInfo = QStringLiteral("/AdminInfoWidget");
inline const QString adminSupport = QStringLiteral("/AdminSupportScreen");
inline const QString myCart = QStringLiteral("/MyCartScreen");
inline const QString userNotifications = QStringLiteral("/UserNotificationScreen");
inline const QString userInvoices = QStringLiteral("/UserInvoiceScreen");

// "/AdminDashboardScreen", "/ManualBilling", "/OrdersScreen", "/AdminMenuScreen", "/TablesScreen",
// "/InventoryScreen", "/AnalyticsScreen", "/AdminFeedbackScreen", "/SettingScreen", "/home", "/".
QStringList rootRoutes();
// True when the route name, cut at the first "?", is one of the root routes.
bool isRootRoute(const QString &routeName);

} // namespace PageRoutes
