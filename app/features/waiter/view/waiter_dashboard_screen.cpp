#include "features/waiter/view/waiter_dashboard_screen.h"

WaiterDashboardScreen::WaiterDashboardScreen(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("waiterDashboardScreen"));
}
