#include "features/waiter/view/waiter_tab_bodies.h"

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
    case StaffModule::menuStock:
    case StaffModule::posBilling:
        break;
    }
    return unavailable(module);
}

} // namespace WaiterTabBodies
