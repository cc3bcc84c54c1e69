// The stock lists as item models: a new list is taken in row by row under the model tester, so a change of
// one item or movement touches one row and never resets the list; the controller keeps its models equal
// to its derived lists.

#include "inventory_service_fixture.h"

#include "features/admin/inventory/controller/inventory_controller.h"
#include "features/admin/inventory/controller/inventory_history_model.h"
#include "features/admin/inventory/controller/inventory_items_model.h"

#include "support/model_under_test.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace
{

// "rice:4" is the item "rice" with 4 in stock.
QList<InventoryItem> stockRows(const QStringList &specs)
{
    QList<InventoryItem> items;
    for (const QString &spec : specs) {
        InventoryItem item;
        item.id = spec.section(u':', 0, 0);
        item.name = item.id;
        item.currentQuantity = spec.section(u':', 1, 1).toDouble();
        items << item;
    }
    return items;
}

// Turns the model back into specs, so a test can compare it directly with the list it put in. The
// id is read through data() and the quantity through at(), so both ways of reading a row have to
// agree with the list. QString::number writes 4.0 as "4", which is why the specs use short
// numbers.
QStringList specsOf(const InventoryItemsModel &model)
{
    QStringList specs;
    for (int row = 0; row < model.rowCount(); ++row)
        specs << model.index(row).data(InventoryItemsModel::IdRole).toString() + u':' +
                     QString::number(model.at(row).currentQuantity);
    return specs;
}

// A list under the model tester; the spies count from after the first list.
struct StockList : ModelUnderTest<InventoryItemsModel> {
    explicit StockList(const QStringList &specs)
    {
        // Filling the model emits insert signals of its own. They are cleared here, so a test
        // counts only what its own replaceRows causes.
        model.replaceRows(stockRows(specs));
        clearSpies();
    }
};

TEST(InventoryItemsModel, TakesANewListInRowByRow)
{
    // The three numbers count signals, not rows. "first list" expects 2 inserts for two rows, so
    // one signal covering both rows would fail. In "swap, drop and add at once" b goes (1
    // removed), d comes (1 inserted), and c and a trade places with their quantities untouched, so
    // nothing counts as changed. "a key twice" shows that ids need not be unique: the second "a"
    // is one more inserted row.
    struct Case {
        const char *name;
        QStringList before, after;
        int inserted, removed, changed;
        bool moves;
    } cases[] = {
        {"same list", {"a:1", "b:2"}, {"a:1", "b:2"}, 0, 0, 0, false},
        {"one quantity", {"a:1", "b:2", "c:3"}, {"a:1", "b:5", "c:3"}, 0, 0, 1, false},
        {"new item where it sorts", {"a:1", "c:3"}, {"a:1", "b:2", "c:3"}, 1, 0, 0, false},
        {"item filtered out", {"a:1", "b:2", "c:3"}, {"a:1", "c:3"}, 0, 1, 0, false},
        {"first list", {}, {"a:1", "b:2"}, 2, 0, 0, false},
        {"every item gone", {"a:1", "b:2"}, {}, 0, 2, 0, false},
        {"changed item sorts last", {"a:0", "b:2", "c:3"}, {"b:2", "c:3", "a:9"}, 0, 0, 1, true},
        {"reversed", {"a:1", "b:2", "c:3"}, {"c:3", "b:2", "a:1"}, 0, 0, 0, true},
        {"swap, drop and add at once", {"a:1", "b:2", "c:3"}, {"d:4", "c:3", "a:1"}, 1, 1, 0, true},
        {"a key twice", {"a:1"}, {"a:1", "a:1"}, 1, 0, 0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh model and fresh spies, so no count carries over from the case
        // before.
        StockList list(c.before);

        list.model.replaceRows(stockRows(c.after));

        EXPECT_EQ(specsOf(list.model), c.after);
        EXPECT_EQ(list.inserted.count(), c.inserted);
        EXPECT_EQ(list.removed.count(), c.removed);
        EXPECT_EQ(list.changed.count(), c.changed);
        // Only whether rows moved is checked, because the same new order can be reached with
        // different numbers of moves.
        EXPECT_EQ(list.moved.count() > 0, c.moves);
        // A reset would also leave the right rows behind, so the content check above could not
        // tell the difference. This count can.
        EXPECT_EQ(list.reset.count(), 0);
    }
}

TEST(InventoryItemsModel, RowsTellTheStockLevel)
{
    StockList list({"out:0", "low:1", "plenty:9"});
    // This is a copy, so setting the minimums below does not touch the model. The model learns of
    // them when the list is handed back.
    QList<InventoryItem> items = list.model.rows();
    for (InventoryItem &item : items)
        item.minimumQuantity = 2;
    list.model.replaceRows(items);

    // With a minimum of 2, a quantity of 0 is out, 1 is low and 9 is neither. The two flags
    // exclude each other: an empty item is not reported as low as well, although 0 is below its
    // minimum.
    struct Case {
        int row;
        bool low, out;
    } cases[] = {{0, false, true}, {1, true, false}, {2, false, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.row);
        const QModelIndex index = list.model.index(c.row);
        EXPECT_EQ(index.data(InventoryItemsModel::LowStockRole).toBool(), c.low);
        EXPECT_EQ(index.data(InventoryItemsModel::OutOfStockRole).toBool(), c.out);
        // ItemRole carries the whole item, so a view can get every field from one role.
        EXPECT_EQ(index.data(InventoryItemsModel::ItemRole).value<InventoryItem>(), list.model.at(c.row));
    }
}

class InventoryListModels : public InventoryServiceFixture
{
protected:
    void TearDown() override
    {
        // The controller works on the fixture's service, so it has to go before the base class
        // tears its part down. Left to the member's destructor it would outlive that step, since
        // gtest destroys the fixture object after TearDown.
        controller.reset();
        InventoryServiceFixture::TearDown();
    }

    void startController()
    {
        // The service is read at this moment, so a test seeds its items and calls startService
        // before this.
        InventoryController::Options options;
        options.service = service;
        controller = std::make_unique<InventoryController>(options);
    }

    std::unique_ptr<InventoryController> controller;
};

// Follows one stock-out from the controller into both of its models. The items are seeded in name
// order, which puts rice at row 1.
TEST_F(InventoryListModels, AStockChangeChangesOneItemRowAndAddsOneHistoryRow)
{
    seedItem("oil", "Oil", 5, "litre");
    seedItem("rice", "Rice", 4, "kg");
    seedItem("salt", "Salt", 2, "kg");
    startService();
    startController();
    controller->setTab(InventoryTab::stockOut);
    InventoryItemsModel *items = controller->listedItemsModel();
    InventoryHistoryModel *history = controller->historyModel();
    // In Fatal mode a broken model rule ends the test program at once, at the signal that broke
    // it, rather than being noted as a failure.
    QAbstractItemModelTester itemsTester(items, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester historyTester(history, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_EQ(items->rowCount(), 3);
    // The spies are made after the tab is set and the three rows are in, so they see just the
    // signals of the movement below.
    QSignalSpy itemRowsChanged(items, &QAbstractItemModel::dataChanged);
    QSignalSpy itemRowsInserted(items, &QAbstractItemModel::rowsInserted);
    QSignalSpy itemRowsRemoved(items, &QAbstractItemModel::rowsRemoved);
    QSignalSpy itemsReset(items, &QAbstractItemModel::modelReset);
    QSignalSpy historyInserted(history, &QAbstractItemModel::rowsInserted);
    QSignalSpy historyReset(history, &QAbstractItemModel::modelReset);

    const auto txn = await(controller->stockOut(shown("rice"), 1.5));

    ASSERT_TRUE(txn);
    // More than one change signal is accepted, as long as each one starts at rice's row.
    ASSERT_GE(itemRowsChanged.count(), 1);
    for (const QList<QVariant> &signal : itemRowsChanged)
        EXPECT_EQ(signal.at(0).value<QModelIndex>().row(), 1); // only rice's row
    // 4 kg in stock less the 1.5 taken out.
    EXPECT_DOUBLE_EQ(items->at(1).currentQuantity, 2.5);
    // Counts cannot be negative, so a sum of 0 means that none of the three signals came.
    EXPECT_EQ(itemRowsInserted.count() + itemRowsRemoved.count() + itemsReset.count(), 0);
    EXPECT_EQ(historyInserted.count(), 1);
    EXPECT_EQ(historyReset.count(), 0);
    // The new movement stands at the top of the history, and it already shows there while it still
    // waits for upload.
    EXPECT_EQ(history->index(0).data(InventoryHistoryModel::IdRole).toString(), txn->id);
    EXPECT_EQ(history->index(0).data(InventoryHistoryModel::SyncStateRole).toString(), "pending");
}

TEST_F(InventoryListModels, TheItemListFollowsTabFilterAndSearch)
{
    seedItem("oil", "Oil", 0, "litre");
    seedItem("rice", "Rice", 4, "kg");
    seedItem("old", "Old jaggery", 1, "kg");
    startService();
    // This leaves "old" inactive before the controller starts: below it shows on the Items tab and
    // is missing from the stock-in list.
    await(service->updateItem(shown("old"), "Old jaggery", "Dry", "kg", 0, std::nullopt, true, false));
    startController();
    controller->setShowInactive(true);
    // One tester watches the same model through all the changes of tab, filter and search below,
    // so each transition has to be a valid series of row changes.
    QAbstractItemModelTester tester(controller->listedItemsModel(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Reads the model anew on each call, so the same helper serves after every change.
    const auto ids = [&] {
        QStringList out;
        for (const InventoryItem &item : controller->listedItemsModel()->rows())
            out << item.id;
        return out;
    };

    controller->setTab(InventoryTab::items);
    EXPECT_EQ(ids(), (QStringList{"oil", "old", "rice"})); // the Items tab lists inactive items too
    EXPECT_EQ(controller->listedItems(), controller->listedItemsModel()->rows());
    // Showing inactive items is still switched on, yet "old" drops out here: that choice does not
    // reach the stock-in list.
    controller->setTab(InventoryTab::stockIn);
    EXPECT_EQ(ids(), (QStringList{"oil", "rice"}));
    controller->setFilter(InventoryFilter::out);
    EXPECT_EQ(ids(), QStringList{"oil"});
    // The filter has to be lifted before the search. Rice has 4 in stock, so under the "out"
    // filter the search would find nothing.
    controller->setFilter(InventoryFilter::all);
    controller->onSearchChanged(" RI ");
    // The search text does not take effect at once, so the test waits for it. It arrives trimmed
    // and in lower case: " RI " becomes "ri".
    ASSERT_TRUE(waitUntil([&] { return controller->query() == "ri"; }));
    EXPECT_EQ(ids(), QStringList{"rice"});
}

} // namespace
