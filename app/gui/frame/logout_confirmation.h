#pragma once
// Signing out from a menu: the "Logout Account" question first, and the sign-out only once it is confirmed.
// Every place that offers Logout asks through it.

#include <QString>

namespace LogoutConfirmation
{

// The question asked: it says how many of the restaurant's bills and changes wait to reach the server (sent
// at its next sign-in) and how many failed (sent only when retried).
QString question();

// Opens the question as a dialog and returns at once; "Logout" signs out, "Cancel" leaves all as it was.
void ask();

} // namespace LogoutConfirmation
