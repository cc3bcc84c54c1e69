/*
 * Gives one controller's bill and commands to a desktop and a mobile layout, and runs its start-up
 * steps once per screen object. The first show event queues onFirstFrame, which empties the cart
 * and then tries to open the default table. If that attempt does not get through, each later
 * change of the bill's table list repeats it, until one succeeds and drops the connection.
 */
#include "features/admin/manual_bill/view/manual_billing_table_screen.h"

#include "features/admin/manual_bill/controller/manual_bill_controller.h"
#include "features/admin/manual_bill/view/counter_table_picker.h"
#include "gui/frame/app_scaffold.h"
#include "gui/kit/responsive_switch.h"

#include <QTimer>
#include <QVBoxLayout>

ManualBillingTableScreen::ManualBillingTableScreen(ManualBillController &controller, QWidget *parent)
    : QWidget(parent), _controller(&controller)
{
    setObjectName(QStringLiteral("manualBillingTableScreen"));
    CounterBill &bill = controller.bill();
    const CounterBillCommands commands = controller.commands();
    // Both builders keep a reference to the bill, so the bill must outlive every call of them; the
    // commands are copied in.
    _layouts =
        new ResponsiveSwitch([&bill, commands] { return new ManualBillingTableDesktop(bill, commands); },
                             [&bill, commands] { return new ManualBillingTableMobile(bill, commands); },
                             {.otherLayout = ResponsiveSwitch::OtherLayout::kept});
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_layouts);
}

void ManualBillingTableScreen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Qt sends a show event each time the screen becomes visible again, so without this flag a
    // return to it would empty the cart once more.
    if (_shown)
        return;
    _shown = true;
    // After the first frame of the shown screen.
    QTimer::singleShot(0, this, &ManualBillingTableScreen::onFirstFrame);
}

void ManualBillingTableScreen::onFirstFrame()
{
    if (!_controller)
        return;
    _controller->clearCartAndSelection();
    _openDefaultTable();
    if (!_defaultTableOpened)
        _tableListWorker = connect(&_controller->bill(), &CounterBill::tableListChanged, this,
                                   &ManualBillingTableScreen::_openDefaultTable);
}

void ManualBillingTableScreen::_openDefaultTable()
{
    // A list change that arrives while the screen is hidden opens nothing and leaves the flag
    // unset, so a later change can still try.
    if (_defaultTableOpened || !_controller || !isVisible() || !_controller->skipTableSelection())
        return;
    const std::optional<TableModel> first = _controller->defaultTable();
    if (!first)
        return;
    // Set before openTable runs, so that a table list change raised during the opening cannot open
    // a second table.
    _defaultTableOpened = true;
    disconnect(_tableListWorker);
    CounterTablePicker::openTable(_controller->commands(), *first);
}

ManualBilling::ManualBilling(ManualBillController &controller, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("manualBilling"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    AppScaffold::Options options;
    options.showBackButton = false;
    layout->addWidget(new AppScaffold(new ManualBillingTableScreen(controller), options));
}
