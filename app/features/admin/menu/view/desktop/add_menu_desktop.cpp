/*
 * Fills the wide form frame with the shared menu form and wires its save button to the shared save
 * step.
 */
#include "features/admin/menu/view/desktop/add_menu_desktop.h"

#include "features/admin/menu/controller/app_menu_controller.h"
#include "features/admin/menu/view/add_menu_screen.h"
#include "gui/frame/form_page_frame.h"
#include "gui/kit/single_flight_action.h"
#include "platform/translator.h"

#include <QPointer>

AddMenuDesktop::AddMenuDesktop(AppMenuController *controller, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("addMenuDesktop"));
    // The save action may outlive the controller, so it holds a guarded pointer, which _onSave
    // tests before use.
    QPointer<AppMenuController> c = controller;
    // The save label is chosen here once, from the mode at build time. 600 is the width from which
    // the fields pair up.
    FormPageFrame::buildDesktop(this,
                                {.title = AddMenuScreen::title(controller),
                                 .onSave = singleFlightAction([c] { return AddMenuScreen::_onSave(c); }),
                                 .saveLabel = trKey(controller->isEditMode.value() ? QStringLiteral("update")
                                                                                   : QStringLiteral("save")),
                                 .showSave = true},
                                AddMenuScreen::formBody(controller, 600));
}
