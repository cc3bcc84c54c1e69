// The sync chip of this device's unsent orders: nothing for server orders, "Not synced" while the outbox
// record waits, "Sync failed" with Retry and Discard once the drain gave up on it.

#include "support/board_fixture.h"

#include "features/admin/orders/widgets/order_sync_chip.h"
#include "platform/navigator.h"

#include <QLabel>
#include <QPushButton>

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

} // namespace
