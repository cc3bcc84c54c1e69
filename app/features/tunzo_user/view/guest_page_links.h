#pragma once
// What a guest page hands its parts of the visit's controller: the state they follow and the actions they
// trigger, so that no part holds the controller.
//
//   new CartBottomButton(GuestPageLinks::bottomBar(page, visit), page);

#include "features/tunzo_user/view/need_assistance_modal.h"
#include "features/tunzo_user/widgets/cart_bottom_button.h"

#include <functional>

class QWidget;
class UserOrderController;

namespace GuestPageLinks
{

// The payment QR dialog of the visit; its "Refresh" loads the table information again. Without a visit the
// dialog shows the signed-in restaurant's identifier alone.
std::function<void()> showPaymentQr(UserOrderController *visit);
// The assistance dialog's: the visit's table, the staff call and the payment QR.
AssistanceLinks assistance(UserOrderController &visit);
// Opens the assistance dialog over `page`.
std::function<void()> askForAssistance(QWidget *page, UserOrderController &visit);
// The floating bottom bar over `page`: the cart, the guest's orders and the assistance dialog.
CartBottomButton::Links bottomBar(QWidget *page, UserOrderController &visit);

} // namespace GuestPageLinks
