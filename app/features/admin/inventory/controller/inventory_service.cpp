#include "features/admin/inventory/controller/inventory_service.h"

#include <stdexcept>

InventoryService::InventoryService(QObject *parent) : QObject(parent) {}

QCoro::Task<void> InventoryService::replayOutbox(Json)
{
    // Stock records are not written by this build; one that turns up is refused visibly, never dropped.
    throw std::runtime_error("Stock changes cannot be sent by this version");
    co_return;
}

void InventoryService::onOutboxFailed(const Json &) {}

QCoro::Task<void> InventoryService::afterDrain()
{
    co_return;
}
