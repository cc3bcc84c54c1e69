#include "features/admin/menu/view/menu_page_setup.h"

#include "core/session/session_state.h"
#include "features/admin/menu/controller/app_menu_controller.h"
#include "platform/get.h"
#include "platform/guarded_zone.h"
#include "platform/navigator.h"
#include "platform/page_routes.h"

#include <QTimer>

AppMenuController *menuControllerForPage()
{
    auto *controller = Get::findOrPut<AppMenuController>([] { return new AppMenuController; }, true);
    if (controller->screenInitialized)
        return controller;
    controller->screenInitialized = true;
    QTimer::singleShot(0, controller, [] {
        auto *registered = Get::maybeFind<AppMenuController>();
        if (!registered)
            return;
        registered->resetFilters();
        registered->selectedFilterSection = AppMenuController::categorySection;
        GuardedZone::spawn(registered->getCategoryList());
        GuardedZone::spawn(registered->getMenuList(true));
    });
    return controller;
}

void openMenuCategories()
{
    SessionState::instance().setSelectedScreen(HomeScreenType::categories);
    Navigator::instance().to(PageRoutes::categories);
}

void openAddMenu()
{
    Navigator::instance().to(PageRoutes::addMenu);
}
