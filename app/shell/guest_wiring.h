#pragma once
// The guest pages whose controllers the route binding found or made: each builder takes them from the
// registry (the binding made sure they are there) and hands them to its page by reference, with what the
// page's parts reach beyond it (guestReach).

#include "features/tunzo_user/widgets/guest_reach.h"

class QWidget;

namespace GuestWiring
{

// Finds the registered guest visit, which then stays while the route does, or makes one with its reach.
void bindVisit();
QWidget *homePage();
QWidget *searchMenuPage();
QWidget *myCartPage();
// The visit and the full menu, which belongs to the route when the route makes it.
void bindFullMenu();
QWidget *fullMenuPage();
QWidget *orderProgressPage();
QWidget *paymentPage();
QWidget *feedbackPage();
QWidget *myRewardsPage();
// The About page under the customer app bar.
QWidget *aboutPage();
// Refreshes the registered notifications, or registers them for the app's life.
void bindNotifications();
QWidget *notificationsPage();
// Registers the preview controller for the response the preview is opened with, unless another preview's
// is registered; the page then makes its own.
void bindInvoicePreview();
QWidget *invoicePreviewPage();
// Registers the bills controller the details form hands over (in place of any registered one), or makes one
// when the page is opened alone; either leaves with the page.
void bindInvoices();
QWidget *invoicesPage();

// Registers the views behind the dialogs the guest's controllers open by name (GuestDialogNames); run with
// the feature builders.
void registerGuestDialogs();
// What the guest's details form, links, bell and app bar reach beyond their page: the live events, the
// open visit's order form and payment QR, the push token and the notifications. The reach made with the
// registered visit when a route made it; otherwise one made now of what is registered.
GuestReach guestReach();

} // namespace GuestWiring
