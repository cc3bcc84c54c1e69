#pragma once
// The "Need Assistance?" dialog: one tap calls the staff for help, water or a clean table, or opens the
// restaurant's payment QR; "Send Request" asks for general assistance. Each choice closes the dialog first.

class QWidget;
class UserOrderController;

// Opens the dialog for the visit's table; without a visit no table is named and no request goes.
// `context` is the screen that opened it: the payment QR opens only while that screen is still shown.
void showNeedAssistanceModal(QWidget *context, UserOrderController *visit);
