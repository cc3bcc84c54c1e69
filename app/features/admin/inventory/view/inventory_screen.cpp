/*
 * Puts one of two stock layouts, desktop or mobile, inside an app scaffold and swaps them as the
 * window's width crosses the limit. The constructor registers the service and the controller if
 * they are missing and leaves the body empty; chooseLayout() fills it at the first show or resize
 * event and does nothing on later ones that stay on the same side.
 */
#include "features/admin/inventory/view/inventory_screen.h"

#include "features/admin/inventory/controller/inventory_controller.h"
#include "features/admin/inventory/controller/inventory_service.h"
#include "features/admin/inventory/view/desktop/inventory_desktop.h"
#include "features/admin/inventory/view/mobile/inventory_mobile.h"
#include "features/admin/inventory/widgets/inventory_style.h"
#include "gui/frame/app_scaffold.h"
#include "gui/helpers/helpers.h"
#include "gui/kit/widget_retiring.h"
#include "platform/get.h"

#include <QVBoxLayout>

InventoryScreen::InventoryScreen(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("inventoryScreen"));
    if (!Get::isRegistered<InventoryService>())
        Get::put(new InventoryService, true);
    if (!Get::isRegistered<InventoryController>())
        Get::put(new InventoryController, true);
    _controller = Get::find<InventoryController>();
    _controller->onScreenOpened();

    _body = new QWidget;
    auto *bodyLayout = new QVBoxLayout(_body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    AppScaffold::Options options;
    options.showBackButton = false;
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new AppScaffold(_body, options));
}

void InventoryScreen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    chooseLayout();
}

void InventoryScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    chooseLayout();
}

void InventoryScreen::chooseLayout()
{
    if (!_controller)
        return;
    const bool desktop = window()->width() >= Helpers::kDesktopMinWidth;
    // _desktop is unset until the first call, and an empty optional equals neither true nor false,
    // so that call gets past this test. Afterwards going from 1100 to 1030 wide changes nothing,
    // while going from 1100 to 1000 swaps the layouts.
    if (_desktop == desktop)
        return;
    _desktop = desktop;
    if (_layoutWidget) {
        retireLater(_layoutWidget);
    }
    _layoutWidget = desktop ? static_cast<QWidget *>(new InventoryDesktop(*_controller))
                            : static_cast<QWidget *>(new InventoryMobile(*_controller));
    _body->layout()->addWidget(_layoutWidget);
}
