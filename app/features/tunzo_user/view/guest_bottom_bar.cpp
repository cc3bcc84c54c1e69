#include "features/tunzo_user/view/guest_bottom_bar.h"

#include "features/tunzo_user/controller/user_order_controller.h"
#include "features/tunzo_user/view/need_assistance_modal.h"
#include "features/tunzo_user/widgets/cart_bottom_button.h"

#include <QPointer>

CartBottomButton *addGuestBottomBar(QWidget *page, UserOrderController *visit)
{
    QPointer<UserOrderController> held(visit);
    return new CartBottomButton({.cart = visit ? &visit->cart() : nullptr,
                                 .history = visit ? visit->history() : nullptr,
                                 .askForAssistance = [page, held] { showNeedAssistanceModal(page, held); }},
                                page);
}
