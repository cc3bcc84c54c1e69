#include "features/admin/dashboard/view/admin_dashboard_screen.h"

#include "core/helpers/helpers.h"
#include "core/widgets/admin_header_widget.h"
#include "core/widgets/app_scaffold.h"

#include <QVBoxLayout>

AdminDashboardScreen::AdminDashboardScreen(QWidget *parent) : QWidget(parent), _header(new AdminHeaderWidget)
{
    setObjectName(QStringLiteral("adminDashboardScreen"));
    auto *body = new QWidget;
    body->setObjectName(QStringLiteral("adminDashboardBody"));
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(_header);
    column->addStretch(1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new AppScaffold(body));
}

void AdminDashboardScreen::resizeEvent(QResizeEvent *event)
{
    // Narrow windows carry the header in the page frame's app bar.
    _header->setVisible(Responsive::isDesktop(this));
    QWidget::resizeEvent(event);
}
