/*
 * Creates the dashboard body and hands it to the page frame, which fills this widget around it on
 * the dashboard background.
 */
#include "features/admin/dashboard/view/admin_dashboard_screen.h"

#include "features/admin/dashboard/view/dashboard_widget.h"
#include "gui/frame/section_page_frame.h"
#include "gui/theme/app_theme.h"

AdminDashboardScreen::AdminDashboardScreen(QWidget *parent) : QWidget(parent), _body(new DashboardWidget)
{
    setObjectName(QStringLiteral("adminDashboardScreen"));
    SectionPageFrame::fill(this, _body, AppTheme::dashboardBackground);
}
