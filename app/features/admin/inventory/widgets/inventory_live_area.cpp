#include "features/admin/inventory/widgets/inventory_live_area.h"

#include "features/admin/inventory/controller/inventory_controller.h"

#include "features/admin/inventory/widgets/inventory_style.h"
#include "gui/kit/widget_retiring.h"

#include <QTimer>
#include <QVBoxLayout>

InventoryLiveArea::InventoryLiveArea(InventoryController &controller, Builder builder, QWidget *parent)
    : QWidget(parent), _builder(std::move(builder))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    connect(&controller, &InventoryController::stateChanged, this, &InventoryLiveArea::scheduleRebuild);
    connect(&controller, &InventoryController::dataChanged, this, &InventoryLiveArea::scheduleRebuild);
    rebuild();
}

void InventoryLiveArea::scheduleRebuild()
{
    if (_scheduled)
        return;
    _scheduled = true;
    QTimer::singleShot(0, this, [this] {
        if (_scheduled)
            rebuild();
    });
}

void InventoryLiveArea::rebuild()
{
    _scheduled = false;
    if (_content) {
        retireLater(_content);
    }
    _content = _builder();
    layout()->addWidget(_content);
}
