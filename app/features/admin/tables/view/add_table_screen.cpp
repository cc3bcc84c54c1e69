/*
 * Shows the add/edit page of a table and carries its save action to the tables controller. The
 * screen finds or registers the controller and picks the desktop or mobile page once, when it is
 * built. Both pages wrap an AddTableForm and share _onSave. Whether selectedTable is set decides
 * between edit and add, so it must be set or emptied before the screen is constructed.
 */
#include "features/admin/tables/view/add_table_screen.h"

#include "features/admin/tables/controller/tables_controller.h"
#include "features/admin/tables/view/add_table_form.h"
#include "gui/frame/admin_header_widget.h"
#include "gui/frame/app_scaffold.h"
#include "gui/frame/common_page_header.h"
#include "gui/frame/sub_screen_app_bar.h"
#include "gui/helpers/helpers.h"
#include "gui/kit/plain_scroll_area.h"
#include "gui/kit/single_flight_action.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "platform/get.h"
#include "platform/translator.h"

#include <QScrollArea>
#include <QVBoxLayout>

AddTableScreen::AddTableScreen(QWidget *parent)
    : QWidget(parent), _controller(Get::findOrPut<TablesController>([] { return new TablesController; }))
{
    setObjectName(QStringLiteral("addTableScreen"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    if (Helpers::isMobile())
        column->addWidget(new AddTableMobile(_controller, this));
    else
        column->addWidget(new AddTableDesktop(_controller, this));
}

// Compares the pointers before using _controller: if the registered instance was removed or
// replaced meanwhile, the old pointer is not followed and no reset is asked for.
AddTableScreen::~AddTableScreen()
{
    if (Get::maybeFind<TablesController>() == _controller && _controller)
        _controller->scheduleFormReset();
}

// Takes the QPointer by value, so the coroutine's frame holds its own copy across suspensions. A
// controller that is gone, or a form that fails validation, ends the save before anything is sent.
QCoro::Task<void> AddTableScreen::_onSave(QPointer<TablesController> controller)
{
    if (!controller || !controller->validateTableForm())
        co_return;
    if (controller->selectedTable.value())
        co_await controller->editTable(true);
    else
        co_await controller->createTable();
}

AddTableDesktop::AddTableDesktop(TablesController *controller, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("addTableDesktop"));
    // Read once, so the title and the save label do not follow a later change of selectedTable.
    const bool isEdit = controller->selectedTable.value().has_value();
    QPointer<TablesController> c = controller;
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // This page also serves widths that are neither mobile nor desktop; those go without the admin
    // header.
    if (Helpers::isDesktop())
        column->addWidget(new AdminHeaderWidget(page));
    column->addWidget(new CommonPageHeader(
        {.title = isEdit ? QStringLiteral("Edit Table") : trKey(QStringLiteral("addTables")),
         .onSave = singleFlightAction([c] { return AddTableScreen::_onSave(c); }),
         .saveLabel = trKey(isEdit ? QStringLiteral("update") : QStringLiteral("save")),
         .showSave = true},
        page));
    auto *form = new AddTableForm(controller, true);
    form->setContentsMargins(Spacing::s6, Spacing::s6, Spacing::s6, Spacing::s6);
    // The stretch gives the scroll area the height left, so the headers stay in place while the
    // form scrolls.
    column->addWidget(plainScrollArea(form), 1);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(new AppScaffold(
        page, AppScaffold::Options{.backgroundColour = AppTheme::white, .isShowAppBar = false}, this));
}

AddTableMobile::AddTableMobile(TablesController *controller, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("addTableMobile"));
    const bool isEdit = controller->selectedTable.value().has_value();
    QPointer<TablesController> c = controller;
    auto *bar = new SubScreenAppBar(
        {.title = isEdit ? QStringLiteral("Edit Table") : trKey(QStringLiteral("addTables")),
         .onSave = singleFlightAction([c] { return AddTableScreen::_onSave(c); }),
         .backgroundColour = AppTheme::appBarBackground});
    auto *form = new AddTableForm(controller, false);
    form->setContentsMargins(Spacing::s4, Spacing::s4, Spacing::s4, Spacing::s4);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // The bar is passed as an option rather than placed in the scroll area, so "Save" does not
    // scroll away with the form.
    outer->addWidget(new AppScaffold(plainScrollArea(form), AppScaffold::Options{.appBar = bar}, this));
}
