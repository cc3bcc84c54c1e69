#pragma once
// The notices and choices the guest's controllers open, installed by the composition root with the guest
// views that show them (shell/guest_wiring.cpp), so that no controller includes a view. A notice not
// installed shows nothing; a choice not installed answers none.

#include "core/models/response_model/menu/menu_cart_item.h"
#include "features/tunzo_user/controller/guest_cart.h"
#include "features/tunzo_user/controller/order_history_controller.h"

#include <QList>
#include <QString>
#include <functional>

class UserSocketService;

struct GuestDialogs {
    // "Online Ordering Offline" with the restaurant's message, unless a dialog is open already.
    std::function<void(const QString &message)> showOrderingOffline;
    // The portion of a dish, to add it or to change a cart line's.
    GuestCart::ChooseVariant chooseVariant;
    // The dishes the backend refused, over the cart they can be taken out of.
    std::function<void(GuestCart &cart, QList<CartMenuItem> lines)> showUnavailableItems;
    // One order status pop-up of the order history.
    OrderHistoryController::ShowPopup showStatusPopup;
    // The order notices and the payment status dialog the live connection asks for, for its life.
    std::function<void(UserSocketService &service)> followLiveNotices;

    static void install(GuestDialogs dialogs);
    static const GuestDialogs &installed();
};
