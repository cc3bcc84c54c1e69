#include "features/admin/dashboard/view/admin_dashboard_screen.h"

AdminDashboardScreen::AdminDashboardScreen(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("adminDashboardScreen"));
}
