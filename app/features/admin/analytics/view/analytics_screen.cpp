#include "features/admin/analytics/view/analytics_screen.h"

#include "core/theme/app_theme.h"
#include "core/widgets/app_scaffold.h"
#include "features/admin/analytics/view/analytics_widget.h"

#include <QVBoxLayout>

AnalyticsScreen::AnalyticsScreen(QWidget *parent) : QWidget(parent), _body(new AnalyticsWidget)
{
    setObjectName(QStringLiteral("analyticsScreen"));
    AppScaffold::Options options;
    options.backgroundColour = AppTheme::dashboardBackground;
    options.showBackButton = false;
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new AppScaffold(_body, options));
}
