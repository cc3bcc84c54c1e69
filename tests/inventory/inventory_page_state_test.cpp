// The inventory page's derived lists and sync state, as tables over small stock books.

#include "features/admin/inventory/controller/inventory_page_state.h"

#include <gtest/gtest.h>

namespace
{

// The id is the name in lower case. All items share one day and hour and differ only in the
// minute, so the minute alone decides the "recent" order; it has to stay within 0 to 59, or QTime
// is invalid.
InventoryItem item(const char *name, double quantity, double minimum, const char *category = "Dry",
                   bool active = true, int updatedMinute = 0)
{
    InventoryItem i;
    i.id = QString::fromLatin1(name).toLower();
    i.name = QString::fromLatin1(name);
    i.category = QString::fromLatin1(category);
    i.currentQuantity = quantity;
    i.minimumQuantity = minimum;
    i.isActive = active;
    i.updatedAt = QDateTime(QDate(2026, 1, 5), QTime(10, updatedMinute));
    return i;
}

// Keeps the order of the list, so comparing names checks the sorting along with the selection.
QStringList names(const QList<InventoryItem> &items)
{
    QStringList out;
    for (const InventoryItem &i : items)
        out << i.name;
    return out;
}

// Sorted by name, as the service keeps them.
const QList<InventoryItem> book = {
    item("Atta", 12, 5, "Grains", true, 5),     item("Ghee", 2, 5, "Dairy", true, 30),
    item("Mustard oil", 0, 5, "Oils", true, 1), item("Old stock", 1, 5, "Grains", false, 59),
    item("Paneer", -1, 0, "Dairy", true, 20),   item("Salt", 4, 0, "Spices oil", true, 10),
};

struct VisibleCase {
    // Also becomes part of the gtest name, which allows only letters, digits and underscores and
    // must be unique in the suite.
    const char *name;
    InventoryItemCriteria criteria;
    QStringList expected;
};

class VisibleItems : public testing::TestWithParam<VisibleCase>
{
};

TEST_P(VisibleItems, KeepsAndOrdersWhatTheCriteriaAskFor)
{
    // The book itself is never changed; each case gets its own derived list from it.
    EXPECT_EQ(names(visibleInventoryItems(book, GetParam().criteria)), GetParam().expected);
}

// The defaults mean active items only, no filter and name order. Low asks for stock above zero:
// Ghee has 2 of 5 and counts, Mustard oil has 0 and is out instead. "oil" finds Salt through its
// category "Spices oil". Old stock has the latest minute, 59, and would lead the recent order if
// inactive items were let in. In the last case "a" and "out" leave Mustard oil and Paneer, and the
// category then keeps Paneer.
INSTANTIATE_TEST_SUITE_P(
    Criteria, VisibleItems,
    testing::Values(
        VisibleCase{"EveryActiveItemByName", {}, {"Atta", "Ghee", "Mustard oil", "Paneer", "Salt"}},
        VisibleCase{"InactiveOnlyWhenAsked",
                    {.showInactive = true},
                    {"Atta", "Ghee", "Mustard oil", "Old stock", "Paneer", "Salt"}},
        VisibleCase{"QueryMatchesNameOrCategory", {.query = "oil"}, {"Mustard oil", "Salt"}},
        VisibleCase{"LowLeavesOutTheEmptyOnes", {.filter = InventoryFilter::low}, {"Ghee"}},
        VisibleCase{"OutIncludesNegative", {.filter = InventoryFilter::out}, {"Mustard oil", "Paneer"}},
        VisibleCase{"CategoryIsExact", {.category = QStringLiteral("Dairy")}, {"Ghee", "Paneer"}},
        VisibleCase{"CategoryNeedsTheWholeText", {.category = QStringLiteral("dairy")}, {}},
        VisibleCase{"QuantitySmallestFirst",
                    {.sort = InventorySort::quantity},
                    {"Paneer", "Mustard oil", "Ghee", "Salt", "Atta"}},
        VisibleCase{"RecentNewestFirst",
                    {.sort = InventorySort::recent},
                    {"Ghee", "Paneer", "Salt", "Atta", "Mustard oil"}},
        VisibleCase{"FiltersCombine",
                    {.query = "a", .filter = InventoryFilter::out, .category = QStringLiteral("Dairy")},
                    {"Paneer"}}),
    [](const auto &info) { return info.param.name; });

TEST(InventoryAttention, ActiveLowOrOutItemsSmallestFirst)
{
    // The quantities run -1, 0, 2. Old stock, with 1 of 5, would stand between Mustard oil and
    // Ghee, but being inactive it asks for no attention.
    EXPECT_EQ(names(inventoryAttentionItems(book)), QStringList({"Paneer", "Mustard oil", "Ghee"}));
    EXPECT_EQ(names(activeInventoryItems(book)).contains("Old stock"), false);
}

TEST(InventoryHistoryList, FiltersByTypeAndItemName)
{
    // Sets just the id to recognise a movement by and the two fields the filter looks at.
    auto txn = [](const char *id, const char *itemName, InventoryTxnType type) {
        InventoryTxn t;
        t.id = QString::fromLatin1(id);
        t.itemName = QString::fromLatin1(itemName);
        t.type = type;
        return t;
    };
    // "Mustard Oil" has a capital O, so the lower-case query below also checks that the item name
    // is matched regardless of capitals.
    const QList<InventoryTxn> txns = {
        txn("1", "Mustard Oil", InventoryTxnType::wastage), txn("2", "Atta", InventoryTxnType::openingStock),
        txn("3", "Coconut oil", InventoryTxnType::stockIn), txn("4", "Atta", InventoryTxnType::stockIn)};
    auto ids = [](const QList<InventoryTxn> &list) {
        QStringList out;
        for (const InventoryTxn &t : list)
            out << t.id;
        return out;
    };
    // No type and an empty query each mean "no restriction", so the whole list comes back. The
    // order of the movements is kept in all four calls.
    EXPECT_EQ(ids(filteredInventoryTxns(txns, std::nullopt, {})), QStringList({"1", "2", "3", "4"}));
    EXPECT_EQ(ids(filteredInventoryTxns(txns, InventoryTxnType::stockIn, {})), QStringList({"3", "4"}));
    EXPECT_EQ(ids(filteredInventoryTxns(txns, std::nullopt, "oil")), QStringList({"1", "3"}));
    // Both conditions must hold: 1 has the name but is wastage, 4 is a stock-in but of Atta.
    EXPECT_EQ(ids(filteredInventoryTxns(txns, InventoryTxnType::stockIn, "oil")), QStringList({"3"}));
}

struct BadgeCase {
    const char *name;
    // Left empty, the inputs describe the good state: connection up, service online, nothing
    // running and nothing waiting. A case therefore names only what departs from it.
    InventorySyncInputs in;
    InventorySyncBadge expected;
};

class SyncBadge : public testing::TestWithParam<BadgeCase>
{
};

TEST_P(SyncBadge, FirstRuleThatHoldsWins)
{
    EXPECT_EQ(inventorySyncBadge(GetParam().in), GetParam().expected);
}

// The rules rank from offline down to synced. A lost connection hides 3 pending changes. An app
// sync with a change waiting shows as syncing, but a mere refresh does so only when nothing is
// pending: with 2 waiting the badge says pending. One pending change outranks two failed ones, so
// failed shows only once nothing waits.
INSTANTIATE_TEST_SUITE_P(
    States, SyncBadge,
    testing::Values(
        BadgeCase{"AllClear", {}, InventorySyncBadge::synced},
        BadgeCase{"ConnectionDownWithPending",
                  {.connectionUp = false, .pendingCount = 3},
                  InventorySyncBadge::offline},
        BadgeCase{"LastReadFailed", {.serviceOnline = false}, InventorySyncBadge::offline},
        BadgeCase{
            "PendingWhileAppSyncs", {.appSyncing = true, .pendingCount = 1}, InventorySyncBadge::syncing},
        BadgeCase{"RefreshingNothingPending", {.refreshing = true}, InventorySyncBadge::syncing},
        BadgeCase{
            "RefreshingWithPending", {.refreshing = true, .pendingCount = 2}, InventorySyncBadge::pending},
        BadgeCase{"PendingBeatsFailed", {.pendingCount = 1, .failedCount = 2}, InventorySyncBadge::pending},
        BadgeCase{"Failed", {.failedCount = 2}, InventorySyncBadge::failed}),
    [](const auto &info) { return info.param.name; });

} // namespace
