#include "features/admin/inventory/controller/inventory_service.h"

InventoryService::InventoryService(QObject *parent) : QObject(parent) {}
