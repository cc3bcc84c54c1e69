#pragma once
// Where the customer header, app bar and drawer lead that needs the guest's details first.

#include "features/tunzo_user/widgets/guest_reach.h"

namespace GuestLinks
{

// The notification list; asks for the guest's name and mobile number first when either is not stored
// (stores them and connects the live events on submit).
void openNotifications(const GuestReach &reach);
// The bills: the details dialog prefilled with the stored values, whose submission loads the bills.
void openBills(const GuestReach &reach);

} // namespace GuestLinks
