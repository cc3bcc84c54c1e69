#pragma once
// The page each module of the staff shell shows as its tab's body, for the window's layout.

#include "features/waiter/controller/waiter_dashboard_controller.h"

class QWidget;

namespace WaiterTabBodies
{

QWidget *build(StaffModule module, bool desktop);

} // namespace WaiterTabBodies
