#include "features/admin/dashboard/view/admin_dashboard_screen.h"

#include "core/theme/app_theme.h"
#include "core/widgets/section_page_frame.h"
#include "features/admin/dashboard/view/dashboard_widget.h"

AdminDashboardScreen::AdminDashboardScreen(QWidget *parent) : QWidget(parent), _body(new DashboardWidget)
{
    setObjectName(QStringLiteral("adminDashboardScreen"));
    SectionPageFrame::fill(this, _body, AppTheme::dashboardBackground);
}
