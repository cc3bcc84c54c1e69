#include "features/admin/dashboard/view/admin_dashboard_screen.h"

#include "core/theme/app_theme.h"
#include "core/widgets/app_scaffold.h"
#include "features/admin/dashboard/view/dashboard_widget.h"

#include <QVBoxLayout>

AdminDashboardScreen::AdminDashboardScreen(QWidget *parent) : QWidget(parent), _body(new DashboardWidget)
{
    setObjectName(QStringLiteral("adminDashboardScreen"));
    AppScaffold::Options options;
    options.backgroundColour = AppTheme::dashboardBackground;
    options.showBackButton = false;
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new AppScaffold(_body, options));
}
