#pragma once
// Joins the guest's live connection to the guest's screens: the order notices and the payment status dialog
// it asks for, and the order history it reloads on connecting and on order, payment and invoice events.

class UserSocketService;

namespace GuestLiveEvents
{
void follow(UserSocketService &service);
} // namespace GuestLiveEvents
