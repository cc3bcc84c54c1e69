#pragma once
// The guest pages whose controllers the route binding found or made: each builder takes them from the
// registry and hands them to its page.

class QWidget;

namespace GuestWiring
{

QWidget *homePage();
QWidget *searchMenuPage();
QWidget *myCartPage();
QWidget *fullMenuPage();
QWidget *orderProgressPage();
QWidget *paymentPage();
QWidget *notificationsPage();

} // namespace GuestWiring
