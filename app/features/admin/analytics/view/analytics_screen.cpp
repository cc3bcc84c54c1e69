/*
 * Places a new analytics body inside the shared page frame on the dashboard background and keeps
 * its pointer for body().
 */
#include "features/admin/analytics/view/analytics_screen.h"

#include "features/admin/analytics/view/analytics_widget.h"
#include "gui/frame/section_page_frame.h"
#include "gui/theme/app_theme.h"

AnalyticsScreen::AnalyticsScreen(QWidget *parent) : QWidget(parent), _body(new AnalyticsWidget)
{
    setObjectName(QStringLiteral("analyticsScreen"));
    SectionPageFrame::fill(this, _body, AppTheme::dashboardBackground);
}
