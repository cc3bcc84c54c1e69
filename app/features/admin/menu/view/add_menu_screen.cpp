/*
 * Hosts the menu item form and holds what its two layouts share: the save step, the title and the
 * field column. The controller is found before the base page is built, and a switch then creates
 * the wide or the narrow layout around it. Both layouts call back into the static methods here, so
 * a change to formBody or _onSave reaches both.
 */
#include "features/admin/menu/view/add_menu_screen.h"

#include "features/admin/menu/controller/app_menu_controller.h"
#include "features/admin/menu/view/desktop/add_menu_desktop.h"
#include "features/admin/menu/view/mobile/add_menu_mobile.h"
#include "features/admin/menu/widgets/menu_field_wrap.h"
#include "features/admin/menu/widgets/menu_form_fields.h"
#include "features/admin/menu/widgets/menu_variants_widget.h"
#include "gui/kit/custom_image_picker.h"
#include "gui/kit/responsive_switch.h"
#include "gui/theme/spacing.h"
#include "platform/get.h"
#include "platform/translator.h"

#include <QVBoxLayout>

const QString AddMenuScreen::resetTimerName = QStringLiteral("menuFormReset");

// Delegates so that the controller exists before the FormRoutePage constructor runs, which needs
// it as an argument along with the reset callback.
AddMenuScreen::AddMenuScreen(QWidget *parent)
    : AddMenuScreen(Get::findOrPut<AppMenuController>([] { return new AppMenuController; }, true), parent)
{
}

AddMenuScreen::AddMenuScreen(AppMenuController *controller, QWidget *parent)
    : FormRoutePage(
          controller, resetTimerName, [controller] { controller->resetController(); }, parent)
{
    setObjectName(QStringLiteral("addMenuScreen"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // The layout follows the window across 1024 px; the fields live in the controller, so a rebuilt layout
    // shows what was typed.
    column->addWidget(new ResponsiveSwitch([controller] { return new AddMenuDesktop(controller); },
                                           [controller] { return new AddMenuMobile(controller); }, this));
    backWhen(controller, &AppMenuController::formDone);
}

// The QPointer is taken by value, so the coroutine frame holds its own copy and a controller
// destroyed before the save starts ends it quietly. Failed validation also ends it before any
// request. The edit flag is read only after validation, to choose between update and create.
QCoro::Task<void> AddMenuScreen::_onSave(QPointer<AppMenuController> controller)
{
    if (!controller || !controller->validateMenuForm())
        co_return;
    if (controller->isEditMode.value())
        co_await controller->updateMenu();
    else
        co_await controller->createMenu();
}

// The text is worked out at the time of the call; a title already on show does not follow a later
// change of isEditMode.
QString AddMenuScreen::title(const AppMenuController *controller)
{
    return trKey(controller->isEditMode.value() ? QStringLiteral("updateMenu") : QStringLiteral("addMenu"));
}

// Returns a widget without a parent, so the caller must place it in a layout or give it an owner.
// The desktop layout passes 600 as the two-column threshold, the mobile one the largest int, which
// no width exceeds.
QWidget *AddMenuScreen::formBody(AppMenuController *controller, int twoColumnMinWidth)
{
    auto *body = new QWidget;
    body->setObjectName(QStringLiteral("menuFormBody"));
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(Spacing::s5, Spacing::s5, Spacing::s5, Spacing::s5);
    column->setSpacing(Spacing::s5);
    column->addWidget(
        new MenuFieldWrap({MenuFormFields::nameField(controller), MenuFormFields::categoryField(controller),
                           MenuFormFields::preparationTimeField(controller),
                           MenuFormFields::descriptionField(controller), new FoodTypeTiles(controller)},
                          twoColumnMinWidth, body));
    column->addWidget(new MenuVariantsWidget(controller, body));
    column->addWidget(
        CustomImagePicker::boundTo(controller, trKey(QStringLiteral("foodImage")), /*single=*/false, body));
    // Takes up the spare height, so the fields stay at the top of a tall window.
    column->addStretch();
    return body;
}
