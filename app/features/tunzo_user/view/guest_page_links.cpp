#include "features/tunzo_user/view/guest_page_links.h"

#include "features/tunzo_user/controller/order_history_controller.h"
#include "features/tunzo_user/controller/user_order_controller.h"
#include "features/tunzo_user/view/restaurant_payment_qr_dialog.h"
#include "platform/guarded_zone.h"

#include <QPointer>

namespace GuestPageLinks
{

std::function<void()> showPaymentQr(UserOrderController *visit)
{
    return [held = QPointer<UserOrderController>(visit)] {
        showRestaurantPaymentQrDialog(held ? &held->visit() : nullptr, [held] {
            if (held)
                GuardedZone::spawn(held->refreshQrInfo());
        });
    };
}

AssistanceLinks assistance(UserOrderController &visit)
{
    return {.visit = &visit.visit(),
            .request =
                [held = QPointer<UserOrderController>(&visit)](const QString &reason) {
                    if (held)
                        GuardedZone::spawn(held->requestAssistance(reason));
                },
            .showPaymentQr = showPaymentQr(&visit)};
}

std::function<void()> askForAssistance(QWidget *page, UserOrderController &visit)
{
    return [opener = QPointer<QWidget>(page), held = QPointer<UserOrderController>(&visit)] {
        if (opener && held)
            showNeedAssistanceModal(opener, assistance(*held));
    };
}

CartBottomButton::Links bottomBar(QWidget *page, UserOrderController &visit)
{
    OrderHistoryController *history = visit.history();
    return {.cart = &visit.cart(),
            .orders = history ? &history->guestOrders() : nullptr,
            .askForAssistance = askForAssistance(page, visit)};
}

} // namespace GuestPageLinks
