#pragma once
// The guest's payment status dialog, raised by the payment and invoice events of the live connection:
//   verified                 "Payment Verified! 🎉"; with an invoice "View Invoice" (the invoice preview) and
//                            "Close", else "Ok"; both lead back to the customer home
//   rejected                 "Payment Rejected ❌" with the staff's reason; "Ok" goes to the payment page to
//   pay
//                            again (the page that is open stays, with its stored status cleared)
//   anything else            "Payment Under Review ⏳" (pending, submitted…): "Ok" only closes the dialog and
//                            the stored status stays until the outcome is known
// The stored status is forgotten when the guest presses a button of a verified or rejected outcome.

#include "services/socket/user_socket_service.h"

#include <chrono>
#include <functional>
#include <qcorotask.h>

class ApiService;

namespace PaymentStatusDialog
{

struct Options {
    ApiService *api = nullptr;                    // the shared client's when none
    std::chrono::milliseconds invoicePause{1000}; // the loading overlay stays at least this long
    // After a rejection's "Ok": the open payment page forgets its status; nothing when none is given.
    std::function<void()> resetPayment;
};

// Completes when the dialog closes. Does nothing while the navigator shows no page yet.
QCoro::Task<void> show(PaymentStatusNotice notice, Options options = {});

// Shows the dialogs the service asks for, for as long as the service lives.
void listenTo(UserSocketService &service, Options options = {});

} // namespace PaymentStatusDialog
