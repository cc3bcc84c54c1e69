// How server data meets the changes this device has not uploaded yet.

#include "features/admin/inventory/controller/inventory_merge.h"

#include <gtest/gtest.h>

namespace
{

// Both quantities start equal, as for an item without local movements. A test that needs them
// apart changes one afterwards.
InventoryItem item(const char *id, double serverQuantity,
                   InventorySyncState state = InventorySyncState::synced, const char *name = "")
{
    InventoryItem made;
    made.id = id;
    made.name = name;
    made.serverQuantity = made.currentQuantity = serverQuantity;
    made.syncStatus = state;
    return made;
}

// Builds a movement that still waits for upload. The new quantity matters to adjustments, which
// set the stock to it; for the other types used here the quantity alone decides, so it can stay 0.
InventoryTxn pending(const char *itemId, InventoryTxnType type, double quantity, double newQuantity = 0)
{
    InventoryTxn txn;
    txn.inventoryItemId = itemId;
    txn.type = type;
    txn.quantity = quantity;
    txn.newQuantity = newQuantity;
    txn.syncStatus = InventorySyncState::pending;
    return txn;
}

QStringList idsOf(const QList<InventoryItem> &items)
{
    QStringList ids;
    for (const InventoryItem &i : items)
        ids << i.id;
    return ids;
}

TEST(InventoryMerge, ServerItemsWinUnlessTheLocalOneWaitsForUpload)
{
    // The server list covers a, b and c only. What happens to the stored d, e and f therefore
    // depends on their sync state alone.
    const QList<InventoryItem> server{item("a", 7, InventorySyncState::synced, "Server A"),
                                      item("b", 3, InventorySyncState::synced, "Server B"),
                                      item("c", 1, InventorySyncState::synced, "Server C")};
    const QList<InventoryItem> stored{
        item("b", 1, InventorySyncState::pending, "Edited B"), // local edit waiting: kept, takes the quantity
        item("c", 0, InventorySyncState::failed, "Failed C"),  // failed edit the server lists: replaced
        item("d", 0, InventorySyncState::synced, "Gone D"),    // synced, no longer on the server: removed
        item("e", 0, InventorySyncState::pending, "New E"),    // new here, unknown to the server: kept
        item("f", 0, InventorySyncState::failed, "Refused F"), // refused new item: kept, failed
    };

    const ItemMerge merge = mergeServerItems(server, stored);

    // The server's items come first in this expected order, followed by the local ones that
    // survive. Nothing appears twice, although b and c are in both lists.
    EXPECT_EQ(idsOf(merge.items), (QStringList{"a", "b", "c", "e", "f"}));
    EXPECT_EQ(merge.items[1].name, "Edited B");
    // A waiting edit protects the item's own fields but not its server quantity: b keeps its name
    // and stays pending, while the stored 1 gives way to the server's 3. Otherwise pending
    // movements would be replayed on an outdated base.
    EXPECT_EQ(merge.items[1].serverQuantity, 3);
    EXPECT_EQ(merge.items[1].syncStatus, InventorySyncState::pending);
    // A failed edit does not hold its ground once the server lists the item: name and state both
    // come from the server.
    EXPECT_EQ(merge.items[2].name, "Server C");
    EXPECT_EQ(merge.items[2].syncStatus, InventorySyncState::synced);
    // The removed ids name just the item that was synced before and is now absent from the server.
    // The unsent e and the refused f are equally absent there but must not be reported, or local
    // work would be lost.
    EXPECT_EQ(merge.removedIds, QStringList{"d"});
}

// One replay: the server's quantity, the movements in the order they are applied, and the quantity
// that should be shown at the end.
struct RecomputeCase {
    const char *name;
    double serverQuantity;
    QList<InventoryTxn> pendingTxns;
    double shown;
};

class InventoryRecompute : public testing::TestWithParam<RecomputeCase>
{
};

TEST_P(InventoryRecompute, ReplaysPendingMovementsOnTheServerQuantity)
{
    const RecomputeCase &c = GetParam();
    // The second item has no movements and must come out at 50, which shows that movements are
    // matched by item id.
    QList<InventoryItem> items{item("a", c.serverQuantity), item("other", 50)};
    items[0].currentQuantity = -99; // never read: always computed from serverQuantity

    recomputeQuantities(items, c.pendingTxns);

    EXPECT_DOUBLE_EQ(items[0].currentQuantity, c.shown);
    EXPECT_DOUBLE_EQ(items[1].currentQuantity, 50);
}

// Order matters in these cases. An adjustment sets the stock to its new quantity: 7 - 2 = 5, then
// 4, whatever came before it; a stock-in of 1 after it gives 5. The floor of zero holds at each
// step, not just at the end: 1 - 3 stops at 0 and + 2 gives 2, where a floor applied to the final
// sum would give 0. In the last case 0.1 + 0.2 + 0.0004 is shown as 0.3.
INSTANTIATE_TEST_SUITE_P(
    Inventory, InventoryRecompute,
    testing::Values(RecomputeCase{"NoPendingShowsTheServer", 7, {}, 7},
                    RecomputeCase{"StockOutOnTop", 7, {pending("a", InventoryTxnType::stockOut, 2)}, 5},
                    RecomputeCase{"StockInAndWastage",
                                  7,
                                  {pending("a", InventoryTxnType::stockIn, 1.5),
                                   pending("a", InventoryTxnType::wastage, 0.25)},
                                  8.25},
                    RecomputeCase{"AdjustmentSetsWhateverTheServerSays",
                                  7,
                                  {pending("a", InventoryTxnType::stockOut, 2),
                                   pending("a", InventoryTxnType::adjustment, 3, 4)},
                                  4},
                    RecomputeCase{"MovementsAfterAnAdjustmentCount",
                                  7,
                                  {pending("a", InventoryTxnType::adjustment, 3, 4),
                                   pending("a", InventoryTxnType::stockIn, 1)},
                                  5},
                    RecomputeCase{"NeverBelowZero",
                                  1,
                                  {pending("a", InventoryTxnType::stockOut, 3),
                                   pending("a", InventoryTxnType::stockIn, 2)},
                                  2},
                    RecomputeCase{"RoundedToThreeDecimals",
                                  0.1,
                                  {pending("a", InventoryTxnType::stockIn, 0.2),
                                   pending("a", InventoryTxnType::stockIn, 0.0004)},
                                  0.3}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(InventoryMerge, ServerMovementOverTheStoredCopy)
{
    InventoryTxn server;
    server.id = "t";
    server.previousQuantity = 9;
    server.newQuantity = 7;
    server.conflict = true;
    server.conflictNote = "changed elsewhere";

    // Starts as a copy of the server's movement and then differs in both quantities, the conflict
    // and its note, and in two fields set on the stored side alone, so each assertion below shows
    // which side a value came from.
    InventoryTxn stored = server;
    stored.previousQuantity = 5;
    stored.newQuantity = 3;
    stored.conflict = false;
    stored.conflictNote.reset();
    stored.seq = 4;
    stored.reason = "kept";

    // While the stored movement waits for upload it comes back unchanged, in every field, even
    // though the server already has a version with a conflict.
    stored.syncStatus = InventorySyncState::pending;
    EXPECT_EQ(mergeServerTxn(stored, server), stored);

    // Once it no longer waits, the server decides the quantities and the conflict, and the
    // movement counts as synced.
    stored.syncStatus = InventorySyncState::failed;
    const InventoryTxn merged = mergeServerTxn(stored, server);
    EXPECT_EQ(merged.previousQuantity, 9);
    EXPECT_EQ(merged.newQuantity, 7);
    EXPECT_TRUE(merged.conflict);
    EXPECT_EQ(merged.conflictNote, "changed elsewhere");
    EXPECT_EQ(merged.syncStatus, InventorySyncState::synced);
    // Sequence number and reason survive from the stored copy. Taking the server's movement
    // wholesale would lose them.
    EXPECT_EQ(merged.seq, 4);
    EXPECT_EQ(merged.reason, "kept");

    // Without a stored copy there is nothing to keep, so the server's movement is taken as it is.
    EXPECT_EQ(mergeServerTxn(std::nullopt, server), server);
}

} // namespace
