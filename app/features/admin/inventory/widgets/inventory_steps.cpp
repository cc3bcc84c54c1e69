/*
 * Decides which quick amounts a list mode offers for an item, when they can be used, and which
 * controller call a click makes. The sign of an action's amount drives its label, its danger flag
 * and, in items mode, the change itself.
 */
#include "features/admin/inventory/widgets/inventory_steps.h"

#include "features/admin/inventory/controller/inventory_controller.h"
#include "platform/guarded_zone.h"

#include <algorithm>
#include <cmath>

QString inventoryListModeName(InventoryListMode mode)
{
    switch (mode) {
    case InventoryListMode::items:
        return QStringLiteral("items");
    case InventoryListMode::stockIn:
        return QStringLiteral("stockIn");
    case InventoryListMode::stockOut:
        return QStringLiteral("stockOut");
    case InventoryListMode::wastage:
        return QStringLiteral("wastage");
    }
    return {};
}

QList<InventoryStepAction> inventoryStepsFor(const InventoryItem &item, InventoryListMode mode)
{
    const InventoryUnit &unit = item.unitInfo();
    QList<double> amounts;
    int sign = 1;
    switch (mode) {
    case InventoryListMode::items:
        amounts = unit.quickSteps;
        // Ascending order puts removing steps before adding ones.
        std::sort(amounts.begin(), amounts.end());
        break;
    case InventoryListMode::stockIn:
        amounts = unit.stockSteps;
        break;
    case InventoryListMode::stockOut:
        amounts = unit.stockSteps;
        sign = -1;
        break;
    case InventoryListMode::wastage:
        amounts = unit.wastageSteps;
        sign = -1;
        break;
    }
    QList<InventoryStepAction> steps;
    for (double amount : amounts) {
        // Items mode keeps the unit's own sign; elsewhere the mode sets it, so a wastage step of
        // 0.5 becomes -0.5 and is marked as danger.
        const double signedAmount = mode == InventoryListMode::items ? amount : sign * std::abs(amount);
        steps.append({unit.formatSigned(signedAmount), signedAmount, signedAmount < 0});
    }
    return steps;
}

bool inventoryStepEnabled(const InventoryItem &item, const InventoryStepAction &action)
{
    // Empty stock blocks only the removing steps; an inactive item blocks them all.
    return item.isActive && !(action.danger && item.isOutOfStock());
}

namespace
{

void finishInBackground(QCoro::Task<std::optional<InventoryTxn>> change)
{
    // The task is passed as a parameter, not captured, because parameters live in the coroutine's
    // frame while captures would die with the temporary lambda. The resulting movement is dropped.
    GuardedZone::spawn([](QCoro::Task<std::optional<InventoryTxn>> running) -> QCoro::Task<void> {
        co_await std::move(running);
    }(std::move(change)));
}

} // namespace

void onInventoryStep(InventoryController &controller, const InventoryItem &item, InventoryListMode mode,
                     const InventoryStepAction &action)
{
    // Outside items mode the called method gives the direction, so a step of -5 becomes stockOut
    // with 5.
    const double amount = std::abs(action.amount);
    switch (mode) {
    case InventoryListMode::items:
        controller.quickChange(item, action.amount);
        return;
    case InventoryListMode::stockIn:
        finishInBackground(controller.stockIn(item, amount));
        return;
    case InventoryListMode::stockOut:
        finishInBackground(controller.stockOut(item, amount));
        return;
    case InventoryListMode::wastage:
        finishInBackground(controller.recordWastage(item, amount));
        return;
    }
}
