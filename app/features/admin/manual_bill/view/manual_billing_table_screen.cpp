#include "features/admin/manual_bill/view/manual_billing_table_screen.h"

#include "features/admin/manual_bill/controller/manual_bill_controller.h"
#include "features/admin/manual_bill/view/manual_billing_table_layouts.h"
#include "gui/frame/app_scaffold.h"
#include "gui/kit/responsive_switch.h"
#include "platform/get.h"

#include <QTimer>
#include <QVBoxLayout>

ManualBillingTableScreen::ManualBillingTableScreen(QWidget *parent)
    : QWidget(parent), _controller(Get::find<ManualBillController>())
{
    setObjectName(QStringLiteral("manualBillingTableScreen"));
    QPointer<ManualBillController> controller = _controller;
    _layouts = new ResponsiveSwitch([controller] { return new ManualBillingTableDesktop(controller); },
                                    [controller] { return new ManualBillingTableMobile(controller); },
                                    {.otherLayout = ResponsiveSwitch::OtherLayout::kept});
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_layouts);
    QTimer::singleShot(0, this, &ManualBillingTableScreen::onFirstFrame);
}

void ManualBillingTableScreen::onFirstFrame()
{
    if (!_controller)
        return;
    _controller->clearCartAndSelection();
    _openDefaultTable();
    if (!_defaultTableOpened)
        _tableListWorker = connect(_controller, &ManualBillController::tableListChanged, this,
                                   &ManualBillingTableScreen::_openDefaultTable);
}

void ManualBillingTableScreen::_openDefaultTable()
{
    if (_defaultTableOpened || !_controller || !isVisible() || !_controller->skipTableSelection())
        return;
    const std::optional<TableModel> first = _controller->defaultTable();
    if (!first)
        return;
    _defaultTableOpened = true;
    disconnect(_tableListWorker);
    CounterTablePicker::openTable(_controller, *first);
}

ManualBilling::ManualBilling(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("manualBilling"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    AppScaffold::Options options;
    options.showBackButton = false;
    layout->addWidget(new AppScaffold(new ManualBillingTableScreen, options));
}
