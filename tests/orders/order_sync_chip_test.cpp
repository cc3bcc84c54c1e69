// The sync chip of this device's unsent orders: nothing for server orders, "Not synced" while the outbox
// record waits, "Sync failed" with Retry and Discard once the drain gave up on it; in the desktop table drawn
// in the order cells, for the pointer, the keyboard and screen readers alike, with no widget per row.

#include "support/board_fixture.h"

#include "features/admin/orders/view/desktop/order_number_delegate.h"
#include "features/admin/orders/view/desktop/order_table_desktop.h"
#include "features/admin/orders/view/desktop/order_table_model.h"
#include "features/admin/orders/widgets/order_sync_chip.h"
#include "platform/navigator.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>

namespace
{

enum class Record { none, pending, failed };

struct ChipCase {
    const char *name;
    bool provisionalId; // the record's client identifier, else a server identifier
    const char *orderNumber;
    Record record;
    const char *shown; // none: the chip takes no space
    bool tapOpensActions;
};

class OrderSyncChipTest : public BoardFixture
{
protected:
    void SetUp() override
    {
        BoardFixture::SetUp();
        SyncController::Options options;
        options.client = client.get();
        options.monitor = &monitor;
        registered = Get::put(new SyncController(options), true);
        registered->applyConnectivity({QStringLiteral("none")}); // a retry starts no real drain
    }

    // An outbox record of this device in `state`; its client identifier.
    QString unsentOrder(Record state)
    {
        const QString id = enqueue("order_status", Json{{"orderId", "x"}, {"status", "ready"}});
        if (state == Record::failed)
            await(db.updateOutbox(id, QStringLiteral("failed")));
        await(registered->refreshOutboxCount());
        return id;
    }

    static QString shownText(const OrderSyncChip &chip)
    {
        return chip.isHidden() ? QStringLiteral("<none>")
                               : chip.findChild<QLabel *>("orderSyncChipText")->text();
    }

    SyncController *registered = nullptr;
};

class ChipStates : public OrderSyncChipTest, public testing::WithParamInterface<ChipCase>
{
};

TEST_P(ChipStates, FollowsTheOutboxRecordOfTheOrder)
{
    const ChipCase &c = GetParam();
    QString id = QStringLiteral("665f00000000000000000001");
    if (c.record != Record::none)
        id = unsentOrder(c.record);
    OrderSyncChip chip(c.provisionalId ? id : QStringLiteral("665f00000000000000000001"),
                       QString::fromLatin1(c.orderNumber));
    chip.resize(chip.sizeHint());

    EXPECT_EQ(shownText(chip), QString::fromUtf8(c.shown));
    QTest::mouseClick(&chip, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(Navigator::instance().isDialogOpen(), c.tapOpensActions);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChipStates,
    testing::Values(ChipCase{"ServerOrder", false, "ORD-1001", Record::none, "<none>", false},
                    ChipCase{"WaitingRecord", true, "OFFLINE-AB", Record::pending, "Not synced", false},
                    ChipCase{"FailedRecord", true, "OFFLINE-AB", Record::failed, "Sync failed", true},
                    ChipCase{"OfflineNumberWithoutRecord", false, "OFFLINE-AB", Record::none, "<none>",
                             false}),
    [](const testing::TestParamInfo<ChipCase> &info) { return std::string(info.param.name); });

TEST_F(OrderSyncChipTest, RetrySendsItAgainAndDiscardRemovesIt)
{
    const QString first = unsentOrder(Record::failed);
    OrderSyncChip chip(first, QStringLiteral("OFFLINE-AB"));
    chip.resize(chip.sizeHint());

    QTest::mouseClick(&chip, Qt::LeftButton, {}, QPoint(2, 2));
    QWidget *dialog = Navigator::instance().topDialog()->content();
    EXPECT_EQ(dialog->findChild<QLabel *>("orderSyncActionsText")->text(),
              "Order OFFLINE-AB could not sync to the server. Retry now, or discard it if it was created by "
              "mistake.");
    dialog->findChild<QPushButton *>("orderSyncRetry")->click();
    EXPECT_FALSE(Navigator::instance().isDialogOpen());
    EXPECT_TRUE(waitUntil([&] { return shownText(chip) == "Not synced"; })) << shownText(chip).toStdString();
    EXPECT_EQ(statusOf(first), "pending");

    await(db.updateOutbox(first, QStringLiteral("failed")));
    await(registered->refreshOutboxCount());
    ASSERT_EQ(shownText(chip), "Sync failed");
    QTest::mouseClick(&chip, Qt::LeftButton, {}, QPoint(2, 2));
    Navigator::instance().topDialog()->content()->findChild<QPushButton *>("orderSyncDiscard")->click();
    EXPECT_TRUE(waitUntil([&] { return shownText(chip) == "<none>"; })) << shownText(chip).toStdString();
}

class TableChips : public OrderSyncChipTest
{
protected:
    void SetUp() override
    {
        OrderSyncChipTest::SetUp();
        goOffline(); // the board's own sync controller sends nothing either
        board->clearAllFilters(/*fetch=*/false);
        table = std::make_unique<OrderTableDesktop>(board, nullptr, registered);
        table->resize(1400, 700);
        table->show();
    }

    void TearDown() override
    {
        table.reset();
        OrderSyncChipTest::TearDown();
    }

    // A counter bill waiting with its provisional order numbered `number`; failed when `failed`.
    QString ringBill(const std::string &number, bool failed = false)
    {
        const std::string id = "dev-till-" + number;
        Json bill = order(id, "completed");
        bill["orderNumber"] = number;
        storeWaitingBill(id, bill);
        if (failed)
            await(db.updateOutbox(QString::fromStdString(id), QStringLiteral("failed")));
        await(registered->refreshOutboxCount());
        return QString::fromStdString(id);
    }

    QModelIndex cellOf(const QString &id) const
    {
        OrderTableModel *model = table->model();
        for (int row = 0; row < model->rowCount(); ++row)
            if (model->orderAt(row).id == id)
                return model->index(row, OrderTableModel::orderId);
        ADD_FAILURE() << "no row for " << id.toStdString();
        return {};
    }

    // What a screen reader reads of the order cell: its name and its description.
    QString spoken(const QString &id) const
    {
        const QModelIndex cell = cellOf(id);
        QAccessibleInterface *view = QAccessible::queryAccessibleInterface(table->view());
        QAccessibleInterface *node = view->tableInterface()->cellAt(cell.row(), cell.column());
        const QString description = node->text(QAccessible::Description);
        return node->text(QAccessible::Name) + (description.isEmpty() ? QString() : " / " + description);
    }

    std::unique_ptr<OrderTableDesktop> table;
};

TEST_F(TableChips, AFailedChipOffersItsActionsToThePointerAndTheKeyboard)
{
    const QString failed = ringBill("OFFLINE-B", /*failed=*/true);
    const QString waiting = ringBill("OFFLINE-A");
    load();
    ASSERT_EQ(table->model()->rowCount(), 2);
    EXPECT_EQ(spoken(waiting), "#LINE-A / Not synced");
    EXPECT_EQ(spoken(failed), "#LINE-B / Sync failed");

    // A click on the failed chip offers Retry and Discard, and opens no order.
    QTableView *view = table->view();
    const QModelIndex cell = cellOf(failed);
    const QRect chip = OrderNumberDelegate::chipRect(cell, view->visualRect(cell));
    ASSERT_FALSE(chip.isEmpty());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, chip.center());
    ASSERT_TRUE(Navigator::instance().isDialogOpen());
    EXPECT_FALSE(board->selectedOrder());
    Navigator::instance().topDialog()->content()->findChild<QPushButton *>("orderSyncRetry")->click();
    EXPECT_TRUE(waitUntil([&] { return spoken(failed) == "#LINE-B / Not synced"; }))
        << spoken(failed).toStdString();

    // Enter on the order cell does the same from the keyboard.
    await(db.updateOutbox(failed, QStringLiteral("failed")));
    await(registered->refreshOutboxCount());
    view->setFocus();
    view->setCurrentIndex(cellOf(failed));
    QTest::keyClick(view, Qt::Key_Return);
    ASSERT_TRUE(Navigator::instance().isDialogOpen());
    Navigator::instance().topDialog()->content()->findChild<QPushButton *>("orderSyncDiscard")->click();
    EXPECT_TRUE(waitUntil([&] { return spoken(failed) == "#LINE-B"; })) << spoken(failed).toStdString();
    EXPECT_FALSE(board->selectedOrder());
}

TEST_F(TableChips, ManyWaitingBillsComeInOneInsertionWithNoWidgetPerRow)
{
    for (int bill = 0; bill < 300; ++bill)
        storeWaitingBill("dev-till-" + std::to_string(1000 + bill),
                         order("dev-till-" + std::to_string(1000 + bill)));
    await(registered->refreshOutboxCount());
    const qsizetype widgets = table->view()->viewport()->findChildren<QWidget *>().size();
    QSignalSpy inserted(table->model(), &QAbstractItemModel::rowsInserted);

    load();

    ASSERT_EQ(table->model()->rowCount(), 300);
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(table->view()->viewport()->findChildren<QWidget *>().size(), widgets);
    EXPECT_EQ(spoken("dev-till-1000"), "#1000 / Not synced");
}

} // namespace
