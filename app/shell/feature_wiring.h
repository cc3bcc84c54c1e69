#pragma once
// The features' answers to what the levels below them and the other features announce, connected by the
// composition root so that no shared widget and no feature names another feature: a section chosen in the
// staff navigation lets its feature start afresh (POS empties the counter bill, Orders clears the board's
// filters, also when the section is already shown); what SessionState announces (an account loaded, a
// sign-out, an admin session starting or ending, categories, menu, staff permissions or settings changed)
// reaches push messaging, the admin home, the menu, the counter bill and the staff home; and the guest
// pages' frame gets the guest feature's header.

class QObject;
class UserOrderController;

// Connects for as long as `context` lives.
void wireFeatures(QObject *context);

// A guest visit's placed order refreshes the guest's notifications when they are registered.
UserOrderController *wireGuestVisit(UserOrderController *visit);
