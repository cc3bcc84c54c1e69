#pragma once
// The table of route names shared across levels: the composition root declares the pages of these names; the
// page frame, the headers, the bottom bar and the features open them. The root routes are those at which the
// staff header shows no back button.

#include <QString>
#include <QStringList>

namespace PageRoutes
{

inline const QString splash = QStringLiteral("/");
inline const QString home = QStringLiteral("/home");
inline const QString login = QStringLiteral("/LoginScreen");
inline const QString forgotPassword = QStringLiteral("/ForgotPasswordScreen");
inline const QString setNewPassword = QStringLiteral("/SetNewPasswordScreen");
inline const QString customerHome = QStringLiteral("/TunzoHomeScreen");
// The page of a damaged table link (a start-up `data` parameter that is empty or malformed).
inline const QString invalidTableLink = QStringLiteral("/InvalidTableLinkScreen");
inline const QString adminDashboard = QStringLiteral("/AdminDashboardScreen");
inline const QString waiterDashboard = QStringLiteral("/WaiterDashboardScreen");
inline const QString manualBilling = QStringLiteral("/ManualBilling");
inline const QString manualBillingMenu = QStringLiteral("/ManualBillingMenuScreen");
inline const QString counterCart = QStringLiteral("/CartScreen");
inline const QString orders = QStringLiteral("/OrdersScreen");
inline const QString orderDetails = QStringLiteral("/AdminOrderDetailsScreen");
inline const QString createInvoice = QStringLiteral("/CreateInvoiceScreen");
inline const QString invoicePreview = QStringLiteral("/AdminInvoicePreviewScreen");
inline const QString adminMenu = QStringLiteral("/AdminMenuScreen");
inline const QString addMenu = QStringLiteral("/AddMenuScreen");
inline const QString categories = QStringLiteral("/CategoriesScreen");
inline const QString addCategories = QStringLiteral("/AddCategoriesScreen");
inline const QString tables = QStringLiteral("/TablesScreen");
inline const QString addTable = QStringLiteral("/AddTableScreen");
inline const QString inventory = QStringLiteral("/InventoryScreen");
inline const QString analytics = QStringLiteral("/AnalyticsScreen");
inline const QString adminFeedback = QStringLiteral("/AdminFeedbackScreen");
inline const QString settings = QStringLiteral("/SettingScreen");
inline const QString adminInfo = QStringLiteral("/AdminInfoWidget");
inline const QString language = QStringLiteral("/LanguageToggleWidget");
inline const QString editAdminInfo = QStringLiteral("/EditAdminInfoScreen");
inline const QString qrUpload = QStringLiteral("/QrUploadWidget");
inline const QString tableQrTheme = QStringLiteral("/TableQrThemeScreen");
inline const QString operatingHours = QStringLiteral("/OperatingHoursWidget");
inline const QString googleReview = QStringLiteral("/GoogleReviewScreen");
inline const QString loyalty = QStringLiteral("/LoyaltyScreen");
inline const QString waiters = QStringLiteral("/WaitersScreen");
inline const QString addEditWaiter = QStringLiteral("/AddEditWaiterScreen");
inline const QString adminSupport = QStringLiteral("/AdminSupportScreen");
inline const QString aboutTunzo = QStringLiteral("/AboutTunzoScreen");
inline const QString myCart = QStringLiteral("/MyCartScreen");
inline const QString userNotifications = QStringLiteral("/UserNotificationScreen");
inline const QString userInvoices = QStringLiteral("/UserInvoiceScreen");
// The guest screens pushed from customer mode. Each name holds its view's class name, which the live-event
// handlers test for (for example "UserPaymentScreen" while the payment screen is on top).
inline const QString searchMenu = QStringLiteral("/SearchMenuScreen");
inline const QString fullMenu = QStringLiteral("/FullMenuScreen");
inline const QString orderProgress = QStringLiteral("/PrepaarationDetails");
inline const QString userPayment = QStringLiteral("/UserPaymentScreen");
inline const QString userInvoicePreview = QStringLiteral("/UserInvoicePreviewScreen");
inline const QString feedback = QStringLiteral("/FeedbackScreen");
inline const QString myRewards = QStringLiteral("/MyRewardsScreen");
// The About page under the customer app bar, from the guest's drawer.
inline const QString guestAbout = QStringLiteral("/GuestAboutScreen");

// "/AdminDashboardScreen", "/ManualBilling", "/OrdersScreen", "/AdminMenuScreen", "/TablesScreen",
// "/InventoryScreen", "/AnalyticsScreen", "/AdminFeedbackScreen", "/SettingScreen", "/home", "/".
QStringList rootRoutes();
// True when the route name, cut at the first "?", is one of the root routes.
bool isRootRoute(const QString &routeName);

} // namespace PageRoutes
