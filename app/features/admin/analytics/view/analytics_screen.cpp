#include "features/admin/analytics/view/analytics_screen.h"

#include "core/theme/app_theme.h"
#include "core/widgets/section_page_frame.h"
#include "features/admin/analytics/view/analytics_widget.h"

AnalyticsScreen::AnalyticsScreen(QWidget *parent) : QWidget(parent), _body(new AnalyticsWidget)
{
    setObjectName(QStringLiteral("analyticsScreen"));
    SectionPageFrame::fill(this, _body, AppTheme::dashboardBackground);
}
