#include "features/waiter/view/waiter_tab_bodies.h"

#include "features/admin/manual_bill/controller/manual_bill_controller.h"
#include "features/admin/manual_bill/view/manual_billing_table_screen.h"
#include "features/admin/menu/controller/app_menu_controller.h"
#include "features/admin/menu/view/desktop/admin_menu_desktop.h"
#include "features/admin/menu/view/mobile/admin_menu_mobile.h"
#include "features/admin/orders/controller/admin_order_controller.h"
#include "features/admin/orders/view/admin_orders_screen.h"
#include "features/admin/tables/controller/tables_controller.h"
#include "features/admin/tables/view/tables_desktop.h"
#include "features/admin/tables/view/tables_mobile.h"
#include "platform/get.h"

#include <QLabel>

namespace WaiterTabBodies
{
namespace
{

// A module whose page is not part of this build yet.
QWidget *unavailable(StaffModule module)
{
    auto *label = new QLabel(WaiterDashboardController::tabLabel(module));
    label->setObjectName(QStringLiteral("staffModulePending"));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

QWidget *build(StaffModule module, bool desktop)
{
    switch (module) {
    case StaffModule::tables:
        // A module granted since the last profile refresh gets its controller here at the latest.
        if (!Get::isRegistered<TablesController>())
            Get::put(new TablesController, true);
        return desktop ? static_cast<QWidget *>(new TablesDesktop) : static_cast<QWidget *>(new TablesMobile);
    case StaffModule::orders:
        if (!Get::isRegistered<AdminOrderController>())
            Get::put(new AdminOrderController, true);
        return new AdminOrdersScreen;
    case StaffModule::menuStock:
        if (!Get::isRegistered<AppMenuController>())
            Get::put(new AppMenuController, true);
        return desktop ? static_cast<QWidget *>(new AdminMenuDesktop)
                       : static_cast<QWidget *>(new AdminMenuMobile);
    case StaffModule::posBilling:
        if (!Get::isRegistered<ManualBillController>())
            Get::put(new ManualBillController, true);
        return new ManualBillingTableScreen;
    }
    return unavailable(module);
}

} // namespace WaiterTabBodies
