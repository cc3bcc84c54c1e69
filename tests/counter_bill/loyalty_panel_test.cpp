// The loyalty panel of the counter bill (what it shows for a customer, applying and removing a reward) and
// the skip-table switch.

#include "bill_views_fixture.h"

#include "features/admin/manual_bill/view/desktop/desktop_bill_summary_widget.h"
#include "features/admin/manual_bill/widgets/pos_loyalty_panel.h"
#include "features/admin/manual_bill/widgets/pos_skip_table_switch.h"
#include "support/fake_repeating_timer.h"
#include "support/wait_until.h"

#include <QCheckBox>
#include <QPushButton>

using namespace std::chrono_literals;

namespace
{

// A piece of an object without its outer braces, to be placed inside the one customer() builds.
// Its numbers agree: 3 orders in the cycle and 2 to go make the 5 of the milestone.
const char *const milestone = R"("nextMilestone":{"afterOrders":5,"rewardType":"amount","value":100},
  "ordersToNext":2,"ordersInCycle":3,"milestones":[{"afterOrders":5,"rewardType":"amount","value":100}])";

// `rewards` lands between array brackets, so "" gives an empty list and several rewards need
// commas between them. The three texts are filled in by one arg call, so a percent sign in one is
// not taken for a placeholder of the next. The mobile must stay the number that lookUp types.
QByteArray customer(bool enabled, const char *rewards)
{
    return QStringLiteral(R"({"success":true,"data":{"mobile":"9800000001","customerName":"Asha",
      "isEnabled":%1,"availableRewards":[%2],%3}})")
        .arg(enabled ? "true" : "false", QString::fromUtf8(rewards), QString::fromUtf8(milestone))
        .toUtf8();
}

// One reward of each kind: r1 takes 50 off the total, while r2 adds a dish and leaves the total
// alone.
const char *const twoRewards =
    R"({"rewardId":"r1","title":"50 off","rewardType":"amount","value":50},
       {"rewardId":"r2","title":"Free Lassi","rewardType":"free_item","itemName":"Lassi","variantLabel":"glass"})";

class LoyaltyPanel : public BillViewsFixture
{
protected:
    void SetUp() override
    {
        BillViewsFixture::SetUp();
        clock = std::make_unique<FakeClock>(); // before the controller makes its debounce timer
    }
    void TearDown() override
    {
        // The order matters: the widgets go before the controllers whose bill they show, deferred
        // deletes are then carried out, and the clock goes only after the controllers whose timer
        // was made under it.
        window.reset();
        Get::reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        clock.reset();
        BillViewsFixture::TearDown();
    }

    // Types the customer's number and lets the lookup answer with `answer`.
    void lookUp(ManualBillController &b, const QByteArray &answer)
    {
        // The reply is registered before the number is typed, so the lookup finds its answer
        // waiting.
        server.reply("GET", "/api/loyalty/customers/9800000001", jsonReply(200, answer));
        b.customerMobileController.setText(QStringLiteral("9800000001"));
        // Moves the fake time past the debounce, so the lookup starts without a real pause; the
        // wait that follows is for the reply itself.
        clock->advance(400ms);
        ASSERT_TRUE(
            waitUntil([&] { return b.posLoyaltyProgress().has_value() && !b.isPosLoyaltyLoading(); }));
    }

    // A checked chip gets a star, so one comparison covers the order, the texts and the choice:
    // {"50 off*", "Free Lassi"} means the first is applied.
    QStringList chips() const
    {
        QStringList shown;
        for (const QPushButton *chip : window->findChildren<QPushButton *>("rewardChip"))
            shown << chip->text() + (chip->isChecked() ? QStringLiteral("*") : QString());
        return shown;
    }
    // Tests whether the widget exists, not whether it is visible, so a note that is merely hidden
    // would still count as shown.
    bool shows(const char *name) const { return window->findChild<QWidget *>(name) != nullptr; }
    QPushButton *chip(int index) const
    {
        QApplication::processEvents(); // chips built by the last change are shown first
        // The chip is looked up anew for each click because a change of reward builds new chips; a
        // pointer kept from before a click may be stale.
        return window->findChildren<QPushButton *>("rewardChip").at(index);
    }

    std::unique_ptr<FakeClock> clock;
};

// The panel appears when the programme is enabled or a reward is ready. The progress card follows
// the enabled flag alone, and the text about no reward needs the programme enabled and the list
// empty.
TEST_F(LoyaltyPanel, WhatTheCustomerSees)
{
    struct Case {
        const char *name;
        bool enabled;
        const char *rewards;
        bool panel;
        QStringList chips;
        bool noRewardText;
        bool progressCard;
    };
    const Case cases[] = {
        {"enabled with rewards", true, twoRewards, true, {"50 off", "Free Lassi"}, false, true},
        {"enabled without rewards", true, "", true, {}, true, true},
        {"disabled but a reward ready", false, twoRewards, true, {"50 off", "Free Lassi"}, false, false},
        {"disabled without rewards", false, "", false, {}, false, false},
    };
    for (const Case &c : cases) {
        ManualBillController &b = registerBill();
        auto *panel = new PosLoyaltyPanel(b.bill());
        host({panel});
        // isHidden looks at the panel's own state, whatever its window does, so the check does not
        // depend on the window being on screen.
        EXPECT_TRUE(panel->isHidden()) << c.name << ": nothing before a customer is known";
        lookUp(b, customer(c.enabled, c.rewards));
        EXPECT_EQ(!panel->isHidden(), c.panel) << c.name;
        EXPECT_EQ(chips(), c.chips) << c.name;
        EXPECT_EQ(shows("noRewardReady"), c.noRewardText) << c.name;
        EXPECT_EQ(shows("loyaltyProgressCard"), c.progressCard) << c.name;
        if (c.panel) {
            EXPECT_EQ(find<QLabel>("loyaltyHeading")->text(), "Loyalty reward · Asha") << c.name;
        }
        // Each case needs a controller that knows no customer yet. The window goes first because
        // its panel uses the bill, and the deferred deletes are sent so that nothing of this round
        // reaches the next.
        window.reset();
        Get::remove<ManualBillController>(true);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(LoyaltyPanel, ChoosingAChipAppliesTheRewardAndChoosingItAgainRemovesIt)
{
    ManualBillController &b = billOf(400);
    host({new DesktopBillSummaryWidget(b.bill(), b.commands())});
    lookUp(b, customer(true, twoRewards));

    QTest::mouseClick(chip(0), Qt::LeftButton);
    // From a bill of 400 the reward of 50 leaves 350. The note about needing internet comes with
    // the applied reward and goes again when it is removed.
    EXPECT_EQ(chips(), (QStringList{"50 off*", "Free Lassi"}));
    EXPECT_EQ(lines("loyaltyLine"), QStringList{"Loyalty reward: = - ₹50.00"});
    EXPECT_DOUBLE_EQ(b.grandTotal(), 350);
    EXPECT_TRUE(shows("needsInternetNote"));
    EXPECT_FALSE(shows("freeItemNote"));

    QTest::mouseClick(chip(1), Qt::LeftButton);
    // One reward at a time: choosing the second chip releases the first without a click on it.
    EXPECT_EQ(chips(), (QStringList{"50 off", "Free Lassi*"}));
    EXPECT_EQ(find<QLabel>("freeItemNote")->text(), "Lassi (glass) will be added free");
    EXPECT_TRUE(lines("loyaltyLine").isEmpty()) << "a free item takes nothing off";

    QTest::mouseClick(chip(1), Qt::LeftButton);
    // A click on the checked chip clears the choice, and the total is back at 400.
    EXPECT_EQ(chips(), (QStringList{"50 off", "Free Lassi"}));
    EXPECT_FALSE(b.selectedPosReward().has_value());
    EXPECT_FALSE(shows("needsInternetNote"));
    EXPECT_DOUBLE_EQ(b.grandTotal(), 400);
}

TEST_F(LoyaltyPanel, SkipTableSwitchNamesTheFirstTableAndStartsItsBill)
{
    ManualBillController &b = registerBill();
    auto *skip = new PosSkipTableSwitch(b.bill(), b.commands());
    host({skip});
    int opened = 0;
    QObject::connect(skip, &PosSkipTableSwitch::menuScreenRequested, [&] { ++opened; });
    // An empty list makes the tooltip show "-" in place of a table name.
    b.setTableList({});
    EXPECT_EQ(skip->toggle()->text(), "Skip tables");
    EXPECT_EQ(skip->toggle()->toolTip(), "POS opens the menu directly with the first table (-)");

    // With no table the choice is still taken, but the menu is not requested.
    skip->toggle()->click();
    EXPECT_TRUE(b.skipTableSelection());
    EXPECT_EQ(opened, 0) << "no table, nothing to open";
    // Switched off again so that the click after the tables arrive is a switching on, the
    // direction that selects a table and opens the menu.
    skip->toggle()->click();
    EXPECT_FALSE(b.skipTableSelection());

    b.setTableList({table("t-1", "T1"), table("t-2", "T2")});
    // The tooltip follows the table list without a click on the switch.
    EXPECT_EQ(skip->toggle()->toolTip(), "POS opens the menu directly with the first table (T1)");
    skip->toggle()->click();
    EXPECT_EQ(opened, 1);
    ASSERT_TRUE(b.selectedTable().has_value());
    EXPECT_EQ(b.selectedTable()->id, "t-1");
    // The controller is removed so that the next one has to read the choice from storage and
    // cannot have it from memory.
    Get::remove<ManualBillController>(true);
    EXPECT_TRUE(registerBill().skipTableSelection()) << "the choice is stored";
}

} // namespace
