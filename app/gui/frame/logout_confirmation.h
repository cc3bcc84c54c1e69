#pragma once
// Signing out from a menu: the "Logout Account" question first, and the sign-out only once it is confirmed.
// Every place that offers Logout asks through it.

namespace LogoutConfirmation
{

// Opens the question as a dialog and returns at once; "Logout" signs out, "Cancel" leaves all as it was.
void ask();

} // namespace LogoutConfirmation
