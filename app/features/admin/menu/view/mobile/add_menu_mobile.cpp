/*
 * Fills the narrow form frame with the shared menu form and passes its save button on to the
 * shared save step.
 */
#include "features/admin/menu/view/mobile/add_menu_mobile.h"

#include "features/admin/menu/controller/app_menu_controller.h"
#include "features/admin/menu/view/add_menu_screen.h"
#include "gui/frame/form_page_frame.h"
#include "gui/kit/single_flight_action.h"

#include <QPointer>
#include <limits>

AddMenuMobile::AddMenuMobile(AppMenuController *controller, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("addMenuMobile"));
    // The save action keeps a guarded pointer, so a tap after the controller has gone reaches
    // _onSave with null and ends there.
    QPointer<AppMenuController> c = controller;
    // One field to a line whatever the width.
    FormPageFrame::buildMobile(this,
                               {.title = AddMenuScreen::title(controller),
                                .onSave = singleFlightAction([c] { return AddMenuScreen::_onSave(c); })},
                               AddMenuScreen::formBody(controller, std::numeric_limits<int>::max()));
}
