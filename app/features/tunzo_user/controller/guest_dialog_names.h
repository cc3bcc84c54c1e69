#pragma once
// The dialogs the guest's controllers open, by name (Navigation::dialog). The composition root registers
// the guest views that show them (shell/guest_wiring.cpp). A notice with no view shows nothing; a choice
// with no view answers none.

#include "core/models/response_model/menu/menu_cart_item.h"
#include "features/tunzo_user/controller/guest_cart.h"
#include "features/tunzo_user/controller/order_history_controller.h"
#include "platform/named_dialogs.h"

#include <QList>
#include <QString>
#include <functional>

class UserSocketService;

namespace GuestDialogNames
{

// "Online Ordering Offline" with the restaurant's message, unless a dialog is open already.
inline constexpr DialogName<std::function<void(const QString &message)>> orderingOffline{
    "guest.orderingOffline"};
// The portion of a dish, to add it or to change a cart line's.
inline constexpr DialogName<GuestCart::ChooseVariant> chooseVariant{"guest.chooseVariant"};
// The dishes the backend refused, over the cart they can be taken out of.
inline constexpr DialogName<std::function<void(GuestCart &cart, QList<CartMenuItem> lines)>> unavailableItems{
    "guest.unavailableItems"};
// One order status pop-up of the order history.
inline constexpr DialogName<OrderHistoryController::ShowPopup> statusPopup{"guest.statusPopup"};
// The order notices and the payment status dialog the live connection asks for, for its life.
inline constexpr DialogName<std::function<void(UserSocketService &service)>> liveNotices{"guest.liveNotices"};

} // namespace GuestDialogNames
