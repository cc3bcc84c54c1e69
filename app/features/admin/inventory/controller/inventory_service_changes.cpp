// The stock book's local changes: a movement, a new item and an edited item, each shown at once and kept
// with its outbox record in one transaction.
#include "features/admin/inventory/controller/inventory_service.h"

#include "core/utils/clock.h"
#include "features/admin/inventory/controller/inventory_merge.h"
#include "features/admin/inventory/controller/inventory_outbox_records.h"
#include "platform/stack_trace.h"
#include "platform/translator.h"
#include "platform/user_feedback.h"
#include "services/local_db_service/local_database_service.h"
#include "services/network/error_handler.h"
#include "services/storage_service/id_gen.h"
#include "services/storage_service/storage_service.h"

#include <algorithm>
#include <cmath>

namespace
{

// categories() leaves blanks out, so an item saved without a category would appear under none of
// them; this gives it one.
QString trimmedOrGeneral(const QString &category)
{
    const QString trimmed = category.trimmed();
    return trimmed.isEmpty() ? QStringLiteral("General") : trimmed;
}

} // namespace

// Works out the moved amount and the new quantity, shows both in the lists and only then waits for
// the write. Nothing suspends before that, so two quick calls build on each other: from 10,
// removing 3 and then 4 gives 7 and then 3.
QCoro::Task<std::optional<InventoryTxn>> InventoryService::applyChange(InventoryItem item,
                                                                       InventoryTxnType type, double quantity,
                                                                       std::optional<QString> reason)
{
    // The caller's copy may be out of date, so the listed item with the same id takes its place.
    // An id that is not listed leaves the argument in use.
    for (const InventoryItem &current : _items.value())
        if (current.id == item.id)
            item = current;
    const double previous = roundQty(item.currentQuantity);
    const int sign = InventoryTxnTypeX::sign(type);
    double moved = 0;
    double next = 0;
    // For an adjustment the quantity is the new stock level, not a difference: going from 8 to 5
    // records a movement of 3 and a new quantity of 5. A negative level is taken as 0.
    if (type == InventoryTxnType::adjustment) {
        const double target = roundQty(std::max(0.0, quantity));
        // Both values went through roundQty, so the exact comparison is made on rounded
        // quantities.
        if (target == previous)
            co_return std::nullopt;
        moved = roundQty(std::abs(target - previous));
        next = target;
    } else {
        // The direction comes from the type alone, so the sign of the amount is dropped: 2 and -2
        // both take 2 away when sign is -1.
        moved = roundQty(std::abs(quantity));
        if (sign < 0) {
            // Tested before the amount is, so even a removal of 0 from an empty item shows the
            // message.
            if (previous <= 0) {
                UserFeedback::instance().showMessage(item.name + u' ' +
                                                     trKey(QStringLiteral("invAlreadyOutOfStock")));
                co_return std::nullopt;
            }
            // More than is on hand would record a movement that never happened: refused, saying what is.
            if (moved > previous) {
                UserFeedback::instance().showMessage(
                    trParams(QStringLiteral("invNotEnoughStock"),
                             {{QStringLiteral("quantity"), item.unitInfo().format(previous)},
                              {QStringLiteral("item"), item.name}}));
                co_return std::nullopt;
            }
        }
        // Tested after rounding, so an amount that rounds to 0 leaves no movement either.
        if (moved == 0)
            co_return std::nullopt;
        // With 5 on hand, removing 2 gives 5 + (-1) * 2 = 3. Larger removals were refused above,
        // so a removal ends at 0 at the lowest.
        next = roundQty(previous + sign * moved);
    }

    // The same id names the movement and is handed to the builder of its outbox record.
    const OutboxId id = IdGen::next();
    const QDateTime now = AppClock::now();
    InventoryTxn txn;
    txn.id = id.id;
    txn.inventoryItemId = item.id;
    txn.itemName = item.name;
    txn.type = type;
    txn.quantity = moved;
    txn.unit = item.unit;
    txn.previousQuantity = previous;
    txn.newQuantity = next;
    if (reason && !reason->trimmed().isEmpty())
        txn.reason = reason->trimmed();
    txn.createdAt = txn.updatedAt = now;
    txn.syncStatus = InventorySyncState::pending;
    txn.deviceId = StorageService().deviceId();
    txn.seq = id.seq;

    // Shown before anything is written, so that a second change starts from this quantity.
    item.currentQuantity = next;
    item.updatedAt = now;
    replaceItem(item);
    QList<InventoryTxn> txns = _txns;
    txns.prepend(txn);
    _txns = txns;
    // Raised by hand because a successful commit does not recount; after a failed one loadLocal
    // counts from the stores again, which takes this back.
    _pendingCount = _pendingCount + 1;

    std::optional<InventoryTxn> change = txn;
    Json record = inventoryTxnRecord(id, txn);
    // No member is used after this wait, so the method needs no QPointer of its own.
    const bool kept = co_await commit(item, std::move(change), std::move(record));
    if (!kept)
        co_return std::nullopt;
    co_return txn;
}

// Keeps the item first and adds the opening stock through applyChange, so that the quantity has a
// movement behind it. These are two separate commits: if the second fails, the item stays and is
// returned without its opening stock.
QCoro::Task<std::optional<InventoryItem>> InventoryService::addItem(QString name, QString category,
                                                                    QString unit, double minimumQuantity,
                                                                    std::optional<double> costPrice,
                                                                    double openingQuantity)
{
    QPointer<InventoryService> self(this);
    const OutboxId id = IdGen::next();
    InventoryItem item;
    item.id = id.id;
    item.name = name.trimmed();
    item.category = trimmedOrGeneral(category);
    item.unit = unit;
    item.minimumQuantity = roundQty(minimumQuantity);
    item.costPrice = costPrice;
    item.createdAt = item.updatedAt = AppClock::now();
    item.syncStatus = InventorySyncState::pending;

    QList<InventoryItem> items = _items;
    items.append(item);
    sortItemsByName(items);
    _items = items;
    std::optional<InventoryTxn> noMovement;
    Json record = newInventoryItemRecord(id, item);
    const bool kept = co_await commit(item, std::move(noMovement), std::move(record));
    if (!kept)
        co_return std::nullopt;
    // The item is already stored at this point, so it is returned even when the service is gone;
    // only the remaining steps are dropped.
    if (!self)
        co_return item;
    co_await reloadTxns(); // counts the new item among the pending records
    if (!self)
        co_return item;
    if (openingQuantity <= 0)
        co_return item;
    // The opening quantity travels as a movement, in a record after the item's.
    co_await applyChange(item, InventoryTxnType::openingStock, openingQuantity);
    if (!self)
        co_return item;
    // applyChange worked on its own copy, so the quantity with the opening stock has to be read
    // back from the list.
    for (const InventoryItem &current : _items.value())
        if (current.id == item.id)
            co_return current;
    co_return item;
}

// Changes the descriptive fields of the listed item only. The quantity is not a parameter and
// stays as listed, so an edit made from an old copy cannot bring back an earlier stock level.
QCoro::Task<bool> InventoryService::updateItem(InventoryItem item, QString name, QString category,
                                               QString unit, double minimumQuantity,
                                               std::optional<double> costPrice, bool clearCostPrice,
                                               bool isActive)
{
    for (const InventoryItem &current : _items.value())
        if (current.id == item.id)
            item = current;
    item.name = name.trimmed();
    item.category = trimmedOrGeneral(category);
    item.unit = unit;
    item.minimumQuantity = roundQty(minimumQuantity);
    // Clearing wins over a new price, and giving neither keeps the old one. With 4.5 stored,
    // clearing leaves none, a price of 5 gives 5, and no price without clearing leaves 4.5.
    if (clearCostPrice)
        item.costPrice.reset();
    else if (costPrice)
        item.costPrice = costPrice;
    item.isActive = isActive;
    item.updatedAt = AppClock::now();
    item.syncStatus = InventorySyncState::pending;
    replaceItem(item);
    QPointer<InventoryService> self(this);
    std::optional<InventoryTxn> noMovement;
    Json record = changedInventoryItemRecord(IdGen::next(), item);
    const bool kept = co_await commit(item, std::move(noMovement), std::move(record));
    if (!kept || !self)
        co_return kept;
    // Recounts instead of adding 1, because an item that was already pending must not be counted
    // twice.
    co_await reloadTxns();
    co_return true;
}

QCoro::Task<bool> InventoryService::commit(InventoryItem item, std::optional<InventoryTxn> txn,
                                           Json outboxRecord)
{
    QPointer<InventoryService> self(this);
    std::exception_ptr failure;
    // Built in named locals: GCC 12 mishandles temporaries of a conditional inside a co_await expression.
    Json itemJson = item.toJson();
    std::optional<Json> txnJson;
    if (txn)
        txnJson = txn->toJson();
    try {
        co_await _db.saveStockChange(std::move(itemJson), std::move(txnJson), std::move(outboxRecord));
    } catch (...) {
        // A co_await is not allowed inside a catch handler, so the exception is kept and handled
        // below, where loadLocal can be awaited.
        failure = std::current_exception();
    }
    if (!failure)
        co_return true;
    ErrorHandler::handleError(failure, QString::fromStdString(currentStackTrace()));
    if (self)
        co_await loadLocal(); // nothing of the change was kept: show what was
    co_return false;
}

// Changes a copy and assigns it once, so watchers see a single, sorted update; the sort is needed
// because an edit may change the name. An item whose id is not listed is not added.
void InventoryService::replaceItem(const InventoryItem &item)
{
    QList<InventoryItem> items = _items;
    for (InventoryItem &current : items)
        if (current.id == item.id)
            current = item;
    sortItemsByName(items);
    _items = items;
}
