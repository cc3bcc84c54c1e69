// The stock book's side of the outbox drain: after a pass the conflicts told and the refresh that follows
// an upload.
#include "features/admin/inventory/controller/inventory_service.h"

#include "platform/translator.h"
#include "platform/user_feedback.h"

#include <utility>

namespace
{

// A stock conflict stays longer than other messages: it names the item and what the server found.
constexpr int kConflictMessageSeconds = 6;

} // namespace

void InventoryService::beginReplay()
{
    _draining = true;
    ++_drainGeneration;
}

void InventoryService::addConflict(const InventoryTxn &txn)
{
    for (const InventoryTxn &known : _conflicts)
        if (known.id == txn.id)
            return;
    _conflicts.append(txn);
}

QCoro::Task<void> InventoryService::afterDrain()
{
    _draining = false;
    const bool refresh = _changed || _refreshAfterDrain;
    if (_changed) {
        _changed = false;
        const QList<InventoryTxn> conflicts = std::exchange(_conflicts, {});
        for (const InventoryTxn &txn : conflicts)
            UserFeedback::instance().showMessage(
                QStringLiteral("⚠️ ") + trKey(QStringLiteral("invStockConflict")) +
                    QStringLiteral(" — ") + txn.itemName + QStringLiteral(": ") +
                    txn.conflictNote.value_or(QString()),
                kConflictMessageSeconds);
    }
    if (!refresh)
        co_return;
    _refreshAfterDrain = false;
    QPointer<InventoryService> self(this);
    co_await refreshFromServer();
    if (self)
        co_await reloadTxns();
}
