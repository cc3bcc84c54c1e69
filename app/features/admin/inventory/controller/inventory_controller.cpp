#include "features/admin/inventory/controller/inventory_controller.h"

InventoryController::InventoryController(QObject *parent) : QObject(parent) {}
