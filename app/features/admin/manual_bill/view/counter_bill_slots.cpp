#include "features/admin/manual_bill/view/counter_bill_slots.h"

#include "features/admin/manual_bill/view/counter_cart_screens.h"
#include "features/admin/manual_bill/view/desktop/desktop_bill_summary_widget.h"
#include "features/admin/manual_bill/view/desktop/desktop_bottom_actions_widget.h"
#include "features/admin/manual_bill/view/mobile/mobile_bill_summary_widget.h"
#include "features/admin/manual_bill/view/mobile/mobile_view_cart_bar.h"
#include "features/admin/manual_bill/widgets/pos_skip_table_switch.h"
#include "platform/navigator.h"
#include "platform/page_routes.h"

#include <QVBoxLayout>

namespace CounterBillSlots
{

QWidget *desktopBillSummary()
{
    auto *block = new QWidget;
    block->setObjectName(QStringLiteral("counterDesktopBillSummarySlot"));
    auto *column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new DesktopBillSummaryWidget);
    column->addWidget(new DesktopBottomActionsWidget);
    return block;
}

QWidget *mobileBillSummary()
{
    return new MobileBillSummaryWidget;
}

QWidget *mobileCartBar(bool inCartScreen)
{
    auto *bar = new MobileViewCartBar(inCartScreen);
    QObject::connect(bar, &MobileViewCartBar::cartScreenRequested, bar,
                     [] { CounterCart::openCartScreen(); });
    return bar;
}

QWidget *skipTableSwitch()
{
    auto *skip = new PosSkipTableSwitch;
    QObject::connect(skip, &PosSkipTableSwitch::menuScreenRequested, skip,
                     [] { Navigator::instance().to(PageRoutes::manualBillingMenu); });
    return skip;
}

} // namespace CounterBillSlots
