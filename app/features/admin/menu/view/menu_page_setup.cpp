/*
 * Holds the set-up and the controls that the wide and the narrow menu page have in common. A page
 * first takes its controller from menuControllerForPage, then builds the buttons and ties its
 * search field to that controller. The first-load flag sits on the controller, so the second
 * layout, built when the window crosses the threshold, joins the filters and items already there
 * instead of loading again.
 */
#include "features/admin/menu/view/menu_page_setup.h"

#include "features/admin/menu/controller/app_menu_controller.h"
#include "gui/kit/action_button_widget.h"
#include "gui/theme/app_theme.h"
#include "platform/get.h"
#include "platform/guarded_zone.h"
#include "platform/navigator.h"
#include "platform/page_routes.h"
#include "platform/translator.h"
#include "session/session_state.h"

#include <QLineEdit>
#include <QPointer>
#include <QTimer>

AppMenuController *menuControllerForPage()
{
    auto *controller = Get::findOrPut<AppMenuController>([] { return new AppMenuController; }, true);
    if (controller->screenInitialized)
        return controller;
    // Set before the timer is queued, so another page built in the same turn of the event loop
    // does not queue a second load.
    controller->screenInitialized = true;
    // Runs when control is back in the event loop, after the calling constructor has finished and
    // its bindings exist. The controller is the timer's context, so the call is dropped if it is
    // destroyed first.
    QTimer::singleShot(0, controller, [] {
        auto *registered = Get::maybeFind<AppMenuController>();
        if (!registered)
            return;
        // The filters are cleared before either request is started; nothing here waits for the two
        // requests to finish.
        registered->resetFilters();
        registered->selectedFilterSection = AppMenuController::categorySection;
        GuardedZone::spawn(registered->getCategoryList());
        GuardedZone::spawn(registered->getMenuList(true));
    });
    return controller;
}

QWidget *menuCategoriesButton(bool withText)
{
    const QString text = trKey(QStringLiteral("categories"));
    auto *button = new ActionButtonWidget({.onTap =
                                               [] {
                                                   // The selected section is set before navigating, so
                                                   // it is already in place when the categories route
                                                   // opens.
                                                   SessionState::instance().setSelectedScreen(
                                                       HomeScreenType::categories);
                                                   Navigator::instance().to(PageRoutes::categories);
                                               },
                                           .text = withText ? text : QString(),
                                           .icon = AppIcon::restaurantMenu,
                                           .showIcon = true,
                                           .colour = AppTheme::grey});
    button->setObjectName(QStringLiteral("menuCategoriesButton"));
    // Without text the button shows an icon alone, so the accessible name is what still tells it
    // apart.
    button->setAccessibleName(text);
    return button;
}

QWidget *addMenuButton(AppMenuController *controller)
{
    QPointer<AppMenuController> owner = controller;
    auto *button = new ActionButtonWidget({.onTap =
                                               [owner] {
                                                   if (owner)
                                                       owner->onAddMenuTap();
                                               },
                                           .text = trKey(QStringLiteral("addMenu")),
                                           .icon = AppIcon::add,
                                           .showIcon = true});
    button->setObjectName(QStringLiteral("menuAddButton"));
    button->setAccessibleName(button->text());
    return button;
}

// Joins the two directions. Typing writes searchText and calls onSearch; a change of searchText
// made elsewhere is copied back into the field. The returned notifier carries only the second
// direction, while the first is an ordinary connection that ends with the field.
QPropertyNotifier bindMenuSearch(AppMenuController *controller, QLineEdit *field)
{
    const QString hint = trKey(QStringLiteral("searchMenu"));
    field->setObjectName(QStringLiteral("menuSearch"));
    field->setAccessibleName(hint);
    field->setPlaceholderText(hint);
    // Filled before textChanged is connected, so restoring the earlier text does not start a
    // search.
    field->setText(controller->searchText.value());
    QPointer<AppMenuController> owner = controller;
    QObject::connect(field, &QLineEdit::textChanged, field, [owner](const QString &text) {
        if (!owner)
            return;
        owner->searchText = text;
        owner->onSearch(text);
    });
    QPointer<QLineEdit> shown = field;
    return controller->searchText.addNotifier([owner, shown] {
        // The comparison stops the loop: after typing "soup" both sides hold "soup" and nothing is
        // set. When a reset empties searchText, the field is cleared, and its textChanged then
        // calls onSearch with the empty text.
        if (owner && shown && shown->text() != owner->searchText.value())
            shown->setText(owner->searchText.value());
    });
}
