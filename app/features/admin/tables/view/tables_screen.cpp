/*
 * Swaps the whole tables page between its desktop and mobile form as the widget is resized.
 */
#include "features/admin/tables/view/tables_screen.h"

#include "features/admin/tables/view/tables_desktop.h"
#include "features/admin/tables/view/tables_mobile.h"
#include "gui/frame/app_scaffold.h"
#include "gui/helpers/helpers.h"

#include <QVBoxLayout>

TablesResponsiveBody::TablesResponsiveBody(QWidget *parent) : QWidget(parent)
{
    // choose() adds the page to this layout, so the layout must exist first.
    new QVBoxLayout(this);
    layout()->setContentsMargins(0, 0, 0, 0);
    choose();
}

void TablesResponsiveBody::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    choose();
}

// _desktop starts false, so the test on _shown is what lets the first call build a mobile page.
// Later resizes that give the same answer return early and keep the page.
void TablesResponsiveBody::choose()
{
    const bool desktop = Helpers::isDesktop();
    if (_shown && desktop == _desktop)
        return;
    _desktop = desktop;
    // The old page goes first, so the two never exist together; deleting it also takes it out of
    // the layout.
    delete _shown;
    _shown = desktop ? static_cast<QWidget *>(new TablesDesktop(this))
                     : static_cast<QWidget *>(new TablesMobile(this));
    layout()->addWidget(_shown);
}

TablesScreen::TablesScreen(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tablesScreen"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(
        new AppScaffold(new TablesResponsiveBody, AppScaffold::Options{.showBackButton = false}, this));
}
