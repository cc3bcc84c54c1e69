#include "features/admin/manual_bill/view/counter_cart.h"

#include "features/admin/manual_bill/view/mobile/mobile_view_cart_bar.h"
#include "platform/navigator.h"
#include "platform/page_routes.h"

namespace CounterCart
{

QWidget *cartBar(CounterBill &bill, const CounterBillCommands &commands, bool inCartScreen)
{
    auto *bar = new MobileViewCartBar(inCartScreen, bill, commands);
    QObject::connect(bar, &MobileViewCartBar::cartScreenRequested, bar,
                     [] { Navigator::instance().to(PageRoutes::counterCart); });
    return bar;
}

} // namespace CounterCart
