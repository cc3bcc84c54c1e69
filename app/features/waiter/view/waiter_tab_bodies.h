#pragma once
// The page each module of the staff shell shows as its tab's body, for the window's layout. The pages
// belong to the modules' own features: the composition root installs their builder.

#include "features/waiter/controller/waiter_dashboard_controller.h"

#include <functional>

class QWidget;

namespace WaiterTabBodies
{

// The module's page for a wide (`desktop`) or narrow window; registers the module's controller when none
// is registered (a module granted since the last profile refresh gets it here at the latest).
using PageBuilder = std::function<QWidget *(StaffModule module, bool desktop)>;
void setPageBuilder(PageBuilder builder);

// The installed builder's page, or a placeholder naming the module when none is installed.
QWidget *build(StaffModule module, bool desktop);

// Whether the module's page is built for one layout, so that the shell builds it again when the window's
// width crosses the desktop breakpoint. The order board and the counter switch their layouts themselves
// (and keep their state doing so).
bool isBuiltForOneLayout(StaffModule module);

} // namespace WaiterTabBodies
