// The sync chip of this device's unsent orders: nothing for server orders, "Not synced" while the outbox
// record waits, "Sync failed" with Retry and Discard once the drain gave up on it; in the desktop table drawn
// in the order cells, for the pointer, the keyboard and screen readers alike, with no widget per row; on the
// narrow board's cards a widget per card, the cards built once and kept while their orders stay the same.

#include "support/board_fixture.h"

#include "features/admin/orders/view/desktop/order_number_delegate.h"
#include "features/admin/orders/view/desktop/order_table_desktop.h"
#include "features/admin/orders/view/desktop/order_table_model.h"
#include "features/admin/orders/view/mobile/orders_screen_mobile.h"
#include "features/admin/orders/widgets/order_search_bar.h"
#include "features/admin/orders/widgets/order_sync_chip.h"
#include "platform/navigator.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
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
        // Handed to the chips, and registered nowhere: no chip looks one up.
        ownOutbox = std::make_unique<SyncController>(options);
        handed = ownOutbox.get();
        handed->applyConnectivity({QStringLiteral("none")}); // a retry starts no real drain
    }

    void TearDown() override
    {
        ownOutbox.reset();
        BoardFixture::TearDown();
    }

    // An outbox record of this device in `state`; its client identifier.
    QString unsentOrder(Record state)
    {
        const QString id = enqueue("order_status", Json{{"orderId", "x"}, {"status", "ready"}});
        if (state == Record::failed)
            await(db.updateOutbox(id, QStringLiteral("failed")));
        await(handed->refreshOutboxCount());
        return id;
    }

    static QString shownText(const OrderSyncChip &chip)
    {
        return chip.isHidden() ? QStringLiteral("<none>")
                               : chip.findChild<QLabel *>("orderSyncChipText")->text();
    }

    std::unique_ptr<SyncController> ownOutbox;
    SyncController *handed = nullptr;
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
    const OrderSyncStates states(handed);
    OrderSyncChip chip(states, c.provisionalId ? id : QStringLiteral("665f00000000000000000001"),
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
    const OrderSyncStates states(handed);
    OrderSyncChip chip(states, first, QStringLiteral("OFFLINE-AB"));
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
    await(handed->refreshOutboxCount());
    ASSERT_EQ(shownText(chip), "Sync failed");
    QTest::mouseClick(&chip, Qt::LeftButton, {}, QPoint(2, 2));
    Navigator::instance().topDialog()->content()->findChild<QPushButton *>("orderSyncDiscard")->click();
    EXPECT_TRUE(waitUntil([&] { return shownText(chip) == "<none>"; })) << shownText(chip).toStdString();
}

// The board's chips, following the outbox of `shown`.
class BoardChips : public OrderSyncChipTest
{
protected:
    void SetUp() override
    {
        OrderSyncChipTest::SetUp();
        goOffline(); // the board's own sync controller sends nothing either
        board->clearAllFilters(/*fetch=*/false);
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
        await(shown->refreshOutboxCount());
        return QString::fromStdString(id);
    }

    SyncController *shown = nullptr;
};

class TableChips : public BoardChips
{
protected:
    void SetUp() override
    {
        BoardChips::SetUp();
        shown = handed;
        table = std::make_unique<OrderTableDesktop>(board, nullptr, handed);
        table->resize(1400, 700);
        table->show();
    }

    void TearDown() override
    {
        table.reset();
        BoardChips::TearDown();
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
    await(handed->refreshOutboxCount());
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
    await(handed->refreshOutboxCount());
    const qsizetype widgets = table->view()->viewport()->findChildren<QWidget *>().size();
    QSignalSpy inserted(table->model(), &QAbstractItemModel::rowsInserted);

    load();

    ASSERT_EQ(table->model()->rowCount(), 300);
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(table->view()->viewport()->findChildren<QWidget *>().size(), widgets);
    EXPECT_EQ(spoken("dev-till-1000"), "#1000 / Not synced");
}

// The narrow board's cards, their chips following the board's own outbox, which nobody registered.
class CardChips : public BoardChips
{
protected:
    void SetUp() override
    {
        BoardChips::SetUp();
        shown = sync.get();
        page = std::make_unique<OrdersScreenMobile>(board);
        page->resize(600, 900);
        page->show();
    }

    void TearDown() override
    {
        page.reset();
        BoardChips::TearDown();
    }

    // The cards on the list by order number, once they follow the list.
    QHash<QString, QWidget *> cards() const
    {
        QApplication::processEvents();
        QHash<QString, QWidget *> byNumber;
        for (QWidget *card : page->findChildren<QWidget *>(QStringLiteral("orderCard")))
            byNumber.insert(card->findChild<QLabel *>("orderNumber")->text(), card);
        return byNumber;
    }

    OrderSyncChip *chipOf(const QString &number) const
    {
        QWidget *card = cards().value(number);
        return card ? card->findChild<OrderSyncChip *>("orderSyncChip") : nullptr;
    }

    QString chipShown(const QString &number) const
    {
        const OrderSyncChip *chip = chipOf(number);
        return chip ? shownText(*chip) : QStringLiteral("<no card>");
    }

    std::unique_ptr<OrdersScreenMobile> page;
};

TEST_F(CardChips, AFailedChipOffersItsActionsToThePointerAndTheKeyboard)
{
    const QString failed = ringBill("ORD-2", /*failed=*/true);
    ringBill("ORD-1");
    load();
    ASSERT_EQ(cards().size(), 2);
    EXPECT_EQ(chipShown("#1"), "Not synced");
    EXPECT_EQ(chipShown("#2"), "Sync failed");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(chipOf("#2"))->text(QAccessible::Name), "Sync failed");

    // A tap on the failed chip offers Retry and Discard, and opens no order.
    QTest::mouseClick(chipOf("#2"), Qt::LeftButton, {}, QPoint(2, 2));
    ASSERT_TRUE(Navigator::instance().isDialogOpen());
    EXPECT_FALSE(board->selectedOrder());
    Navigator::instance().topDialog()->content()->findChild<QPushButton *>("orderSyncRetry")->click();
    EXPECT_TRUE(waitUntil([&] { return chipShown("#2") == "Not synced"; })) << chipShown("#2").toStdString();
    EXPECT_EQ(statusOf(failed), "pending");

    // Tab from the search field reaches the failed chip, and Enter offers the same.
    await(db.updateOutbox(failed, QStringLiteral("failed")));
    await(shown->refreshOutboxCount());
    ASSERT_EQ(chipShown("#2"), "Sync failed");
    page->searchBar()->findChild<QLineEdit *>()->setFocus();
    for (int press = 0; press < 30 && page->focusWidget() != chipOf("#2"); ++press)
        QTest::keyClick(page->focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(page->focusWidget(), chipOf("#2"));
    QTest::keyClick(chipOf("#2"), Qt::Key_Return);
    ASSERT_TRUE(Navigator::instance().isDialogOpen());
    Navigator::instance().topDialog()->content()->findChild<QPushButton *>("orderSyncDiscard")->click();
    EXPECT_TRUE(waitUntil([&] {
        const QString left = chipShown("#2");
        return left == "<none>" || left == "<no card>";
    })) << chipShown("#2").toStdString();
    EXPECT_FALSE(board->selectedOrder());
}

TEST_F(CardChips, TabFollowsTheCardsOrderWhenABillComesOnTopAndLeavesTheListAtItsEnd)
{
    ringBill("ORD-1", /*failed=*/true);
    ringBill("ORD-2", /*failed=*/true);
    load();
    ASSERT_EQ(cards().size(), 2);
    ringBill("ORD-3", /*failed=*/true);
    await(board->showCommittedCounterBills());
    ASSERT_EQ(cards().size(), 3);

    // The list shows the new bill on top of the two it had: #3, #1, #2.
    chipOf("#3")->setFocus();
    QTest::keyClick(page->focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(page->focusWidget(), chipOf("#1"));
    QTest::keyClick(page->focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(page->focusWidget(), chipOf("#2"));
    QTest::keyClick(page->focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(page->focusWidget(), chipOf("#1"));
    QTest::keyClick(page->focusWidget(), Qt::Key_Tab);
    QTest::keyClick(page->focusWidget(), Qt::Key_Tab);
    EXPECT_FALSE(page->findChild<QWidget *>("orderCards")->isAncestorOf(page->focusWidget()))
        << "Tab past the last card leaves the list";
}

TEST_F(CardChips, ManyWaitingBillsOpenWithTheirTopCardsAndAnotherBuildsOneCardMore)
{
    // The board shows a page of the backend's from the cache, then the bills come on top of it.
    await(db.saveOrders(BoardFixture::page(Json::array({order("665f00000000000000000001")}))));
    load();
    ASSERT_EQ(cards().size(), 1);
    for (int bill = 1; bill <= 500; ++bill) {
        const std::string id = "dev-till-" + std::to_string(bill);
        Json waiting = order(id, "completed");
        waiting["orderNumber"] = "ORD-" + std::to_string(bill);
        storeWaitingBill(id, waiting);
    }
    await(shown->refreshOutboxCount());
    load();

    // The list comes in with the cards of its top and counts every order; cards follow the scrolling.
    const qsizetype first = cards().size();
    EXPECT_GT(first, 0);
    EXPECT_LT(first, 100);
    EXPECT_EQ(page->findChild<QLabel *>("orderCount")->text(), "- <b>501</b> orders");
    QScrollBar *bar = page->findChild<QScrollArea *>("orderCardList")->verticalScrollBar();
    // The scroll bar spans the whole list, built or not.
    ASSERT_TRUE(waitUntil([&] { return bar->maximum() > 40 * page->height(); })) << bar->maximum();
    bar->setValue(bar->maximum() / 2);
    EXPECT_TRUE(waitUntil([&] { return cards().size() > first; }));
    EXPECT_LT(cards().size(), 400);
    bar->setValue(bar->maximum());
    EXPECT_TRUE(waitUntil([&] {
        bar->setValue(bar->maximum());
        return cards().size() == 501;
    })) << cards().size();
    const QHash<QString, QWidget *> before = cards();
    ASSERT_EQ(before.size(), 501);
    EXPECT_EQ(chipShown("#1"), "Not synced");
    EXPECT_EQ(chipShown("#500"), "Not synced");
    const qsizetype widgets = page->findChildren<QWidget *>().size();
    QList<QPointer<QWidget>> kept;
    for (QWidget *card : before)
        kept << card;

    ringBill("ORD-501");
    await(board->showCommittedCounterBills());

    const QHash<QString, QWidget *> after = cards();
    ASSERT_EQ(after.size(), 502);
    for (const QPointer<QWidget> &card : kept)
        ASSERT_TRUE(card && after.value(card->findChild<QLabel *>("orderNumber")->text()) == card)
            << "an existing card was built again";
    QWidget *added = after.value("#501");
    EXPECT_EQ(page->findChild<QWidget *>("orderCards")->layout()->itemAt(0)->widget(), added) << "on top";
    EXPECT_EQ(page->findChildren<QWidget *>().size(), widgets + 1 + added->findChildren<QWidget *>().size());
    EXPECT_EQ(chipShown("#501"), "Not synced");
}

} // namespace
