// The loyalty lookup by the mobile number's last ten digits after 400 ms, the reward toggle, and the
// skip-table switch.

#include "counter_bill_fixture.h"

#include "support/fake_repeating_timer.h"
#include "support/wait_until.h"

using namespace std::chrono_literals;

namespace
{

// Enabled loyalty with a single reward of 50 off as an amount, the figure behind the total of 350
// in the toggle test.
const QByteArray asha =
    R"({"success":true,"data":{"mobile":"9800000001","customerName":"Asha","isEnabled":true,
  "availableRewards":[{"rewardId":"r1","title":"50 off","rewardType":"amount","value":50}]}})";

class BillLoyalty : public CounterBillFixture
{
protected:
    void SetUp() override
    {
        CounterBillFixture::SetUp();
        clock = std::make_unique<FakeClock>(); // before the controller makes its debounce timer
        server.reply("GET", "/api/loyalty/customers/9800000001", jsonReply(200, asha));
    }
    // The order is the point: Get::reset() lets go of the controller, sending the DeferredDelete
    // events destroys objects waiting in deleteLater() without an event loop, and only then may
    // the fake clock go, because the timers run on it.
    void TearDown() override
    {
        Get::reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // timers go before the clock
        clock.reset();
        CounterBillFixture::TearDown();
    }

    // Counts by path prefix and not by one number, so a lookup for a wrong or half-typed number is
    // caught too.
    int lookups() const
    {
        int n = 0;
        for (const CapturedRequest &r : server.requests())
            n += r.path.startsWith(QStringLiteral("/api/loyalty/customers/")) ? 1 : 0;
        return n;
    }

    std::unique_ptr<FakeClock> clock;
};

// The first two texts have 5 and 9 digits. The third has the digits 919800000001, whose last ten
// are 9800000001. Each change restarts the wait, so nothing is sent at 399 ms and one request goes
// out at 400 ms.
TEST_F(BillLoyalty, OneLookup400MsAfterTheLastChangeOfTheLastTenDigits)
{
    ManualBillController &b = registerBill();
    for (const char *typed : {"98000", "980000000", "+91 98000 00001"})
        b.customerMobileController.setText(QString::fromUtf8(typed));
    clock->advance(399ms);
    // Gives a request sent too early the time to reach the server; without it the count of 0 would
    // prove nothing.
    settle();
    EXPECT_EQ(lookups(), 0);
    clock->advance(1ms);
    ASSERT_TRUE(waitUntil([&] { return b.posLoyaltyProgress().has_value(); }));
    EXPECT_EQ(lookups(), 1);
    EXPECT_EQ(b.posLoyaltyProgress()->customerName, QStringLiteral("Asha"));
    EXPECT_FALSE(b.isPosLoyaltyLoading());

    b.customerMobileController.setText(QStringLiteral("9800000001")); // same ten digits: nothing new
    clock->advance(1s);
    settle();
    EXPECT_EQ(lookups(), 1);
}

// 0000000000 and 7777777777 have the right length but repeat one digit, and 98000 is too short.
// The single lookup counted at the end is that of the valid number typed first.
TEST_F(BillLoyalty, ShortOrRepeatedNumbersAreNeverLookedUpAndClearThePanel)
{
    ManualBillController &b = registerBill();
    b.customerMobileController.setText(QStringLiteral("9800000001"));
    clock->advance(400ms);
    ASSERT_TRUE(waitUntil([&] { return b.posLoyaltyProgress().has_value(); }));

    for (const char *typed : {"0000000000", "98000", "7777777777"}) {
        b.customerMobileController.setText(QString::fromUtf8(typed));
        clock->advance(1s);
        settle();
        EXPECT_FALSE(b.posLoyaltyProgress().has_value()) << typed;
    }
    EXPECT_EQ(lookups(), 1);
}

TEST_F(BillLoyalty, RewardTogglesAndAChangedNumberDropsItAtOnce)
{
    ManualBillController &b = registerBill();
    b.addItem(dish("d1", "Thali", {variant("full", 400)}));
    b.customerMobileController.setText(QStringLiteral("9800000001"));
    clock->advance(400ms);
    ASSERT_TRUE(waitUntil([&] { return b.posLoyaltyProgress().has_value(); }));
    const LoyaltyReward reward = b.posLoyaltyProgress()->availableRewards.at(0);

    b.togglePosReward(reward);
    // 400 for the Thali less the reward of 50.
    EXPECT_DOUBLE_EQ(b.grandTotal(), 350);
    b.togglePosReward(reward);
    EXPECT_DOUBLE_EQ(b.loyaltyDiscount(), 0);

    b.togglePosReward(reward);
    // The clock is not advanced after this change: the reward has to go at once and not with the
    // next lookup, or a bill made in between would carry another customer's discount.
    b.customerMobileController.setText(QStringLiteral("9800000002"));
    EXPECT_FALSE(b.selectedPosReward().has_value());
    EXPECT_TRUE(b.posLoyaltyProgress().has_value()) << "the progress shown stays until the next answer";
}

TEST_F(BillLoyalty, ALateAnswerForAnOlderNumberIsDropped)
{
    ScriptedReply slow = jsonReply(200, asha);
    slow.delayMs = 300;
    server.reply("GET", "/api/loyalty/customers/9800000001", slow);
    server.reply("GET", "/api/loyalty/customers/9800000002", jsonReply(404, R"({"message":"no"})"));
    ManualBillController &b = registerBill();
    b.customerMobileController.setText(QStringLiteral("9800000001"));
    clock->advance(400ms);
    // Typed while the answer for the first number is still held back by the server for 300 ms.
    b.customerMobileController.setText(QStringLiteral("9800000002"));
    clock->advance(400ms);
    ASSERT_TRUE(waitUntil([&] { return lookups() == 2 && !b.isPosLoyaltyLoading(); }));
    // The server's delay runs in real time, not on the fake clock. Waiting longer than its 300 ms
    // makes sure that the old answer has come in and was dropped, and is not merely still on its
    // way.
    QTest::qWait(400);
    EXPECT_FALSE(b.posLoyaltyProgress().has_value());
}

// The second controller is a new object, so a true here must come from storage outside the
// controller.
TEST_F(BillLoyalty, SkipTableChoiceIsKeptAcrossControllers)
{
    EXPECT_FALSE(registerBill().skipTableSelection());
    bill->setSkipTableSelection(true);
    Get::remove<ManualBillController>(true);
    EXPECT_TRUE(registerBill().skipTableSelection());
}

} // namespace
