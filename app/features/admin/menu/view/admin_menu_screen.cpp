/*
 * Picks between two page layouts by window width and keeps those already built in a stack, so
 * crossing the threshold again brings back the same widget with its state. The choice is made once
 * in the constructor and again on each resize.
 */
#include "features/admin/menu/view/admin_menu_screen.h"

#include "features/admin/menu/view/desktop/admin_menu_desktop.h"
#include "features/admin/menu/view/mobile/admin_menu_mobile.h"
#include "gui/frame/app_scaffold.h"
#include "gui/helpers/helpers.h"

#include <QStackedWidget>
#include <QVBoxLayout>

AdminMenuScreen::AdminMenuScreen(QWidget *parent) : QWidget(parent), _layouts(new QStackedWidget)
{
    setObjectName(QStringLiteral("adminMenuScreen"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    AppScaffold::Options options;
    options.showBackButton = false;
    layout->addWidget(new AppScaffold(_layouts, options));
    chooseLayout();
}

bool AdminMenuScreen::showsDesktop() const
{
    // False until the desktop layout has been built, and while the mobile one is in front.
    return _desktop && _layouts->currentWidget() == _desktop;
}

void AdminMenuScreen::chooseLayout()
{
    // During construction the page is not yet visible and its own width says nothing about the
    // final window, so Helpers supplies the width until then.
    const int width = isVisible() ? window()->width() : Helpers::width();
    if (width >= Helpers::kDesktopMinWidth) {
        if (!_desktop)
            _layouts->addWidget(_desktop = new AdminMenuDesktop);
        _layouts->setCurrentWidget(_desktop);
    } else {
        if (!_mobile)
            _layouts->addWidget(_mobile = new AdminMenuMobile);
        _layouts->setCurrentWidget(_mobile);
    }
}

void AdminMenuScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    chooseLayout();
}
