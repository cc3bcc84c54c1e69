/*
 * Holds the lease on the staff controller and picks the layout inside it. The lease is set up
 * before the constructor's body creates a list screen, so that screen finds the controller already
 * registered.
 */
#include "features/admin/staff/view/waiters_screen.h"

#include "features/admin/staff/controller/waiter_management_controller.h"
#include "features/admin/staff/view/waiters_screen_desktop.h"
#include "features/admin/staff/view/waiters_screen_mobile.h"
#include "gui/kit/responsive_switch.h"

#include <QVBoxLayout>

WaitersScreen::WaitersScreen(bool embedded, QWidget *parent)
    : QWidget(parent), _lease([] { return new WaiterManagementController; })
{
    setObjectName(QStringLiteral("waitersScreen"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    if (embedded)
        column->addWidget(new WaitersScreenDesktop(true));
    else
        column->addWidget(new ResponsiveSwitch([] { return new WaitersScreenDesktop(false); },
                                               [] { return new WaitersScreenMobile; }));
}

// Defined here, where the controller's type is complete; the header only declares it.
WaitersScreen::~WaitersScreen() = default;
