// The programme tab driven as the owner uses it: the loaded programme in the editor, its preview and
// statistics, milestone edits, the number fields' input rules, the free-item picker, the date and Save.

#include "loyalty_screen_fixture.h"

#include "core/utils/clock.h"
#include "features/admin/loyalty/view/loyalty_menu_search_dialog.h"
#include "features/admin/loyalty/view/loyalty_program_tab.h"
#include "gui/kit/icon_view.h"
#include "platform/date_time_pickers.h"
#include "platform/navigator.h"
#include "support/pointer_gestures.h"
#include "support/switch_look.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>

namespace
{

// Stands in for the platform's date dialog: it answers at once with what the test put in answer
// and keeps what it was asked, so no real dialog has to be operated.
class AnsweringDatePicker : public DateTimePickers
{
public:
    QCoro::Task<std::optional<QDate>> pickDate(QDate initial, QDate first, QDate last) override
    {
        // The list is replaced on each call and holds the latest request alone, in the order
        // initial, first, last.
        asked = {initial, first, last};
        co_return answer;
    }
    QCoro::Task<std::optional<QTime>> pickTime(QTime) override { co_return std::nullopt; }

    // Left empty, it plays a cancelled dialog.
    std::optional<QDate> answer;
    QList<QDate> asked;
};

using LoyaltyProgramTabTest = LoyaltyScreenFixture;

// Finds a line edit by the row's field name plus "Edit", so "minBill" looks up "minBillEdit". A
// wrong name gives null, which callers dereference straight away.
QLineEdit *fieldIn(QWidget *row, const char *name)
{
    return row->findChild<QLineEdit *>(QString::fromLatin1(name) + QStringLiteral("Edit"));
}

// Replaces a field's text through key events instead of setText, so the field's input rules see
// every character as they would from a keyboard.
void retype(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->selectAll();
    // Clearing is a step of its own so that an empty text still empties the field. The views
    // therefore also pass through the emptied state before the new characters arrive.
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
    QTest::qWait(20); // rebuilt views show once the event loop runs
}

TEST_F(LoyaltyProgramTabTest, ShowsTheLoadedProgrammeItsPreviewAndStatistics)
{
    // The expected texts below come from the replies set in the fixture: 5 orders, a ₹200 minimum
    // and ₹50 off. With no smaller milestone the range starts at 1.
    open();
    EXPECT_EQ(text("milestoneRange"), QStringLiteral("Orders 1–5 · min ₹200 each"));
    EXPECT_EQ(text("milestoneRewardText"), QStringLiteral("₹50 off on the next order"));
    EXPECT_EQ(fieldIn(find("milestoneRow"), "afterOrders")->text(), "5");
    EXPECT_EQ(fieldIn(find("milestoneRow"), "minBill")->text(), "200");
    EXPECT_EQ(texts("previewLine"), QStringList{QStringLiteral("Orders 1–5 (min ₹200 each) → ₹50 off")});
    EXPECT_EQ(text("loyaltyProgressLine"), QStringLiteral("4 orders · 1 more for ₹50 off"));
    EXPECT_EQ(text("stat_lyRewardsUnlocked"), "12");
    EXPECT_EQ(text("stat_lyRewardsUsed"), "7");
    // The reply holds 1250.5; an amount with a fraction is shown with two decimals.
    EXPECT_EQ(text("stat_lyDiscountGiven"), QStringLiteral("₹1250.50"));
    EXPECT_EQ(text("stat_lyRepeatCustomers"), "30");
    EXPECT_TRUE(find<QAbstractButton>("loyaltyEnabledSwitch")->isChecked());
    // The programme's on/off control is drawn as a switch, not as a check box.
    EXPECT_TRUE(WidgetTest::drawnAsSwitch(find<QCheckBox>("loyaltyEnabledSwitch")));
}

TEST_F(LoyaltyProgramTabTest, ColumnsStandSideBySideOnlyOnWideWindows)
{
    open(1280);
    EXPECT_TRUE(find<LoyaltyProgramTab>("loyaltyProgramTab")->isSideBySide());
    screen->resize(800, 900);
    // The resize has to pass through the event loop before the layout is asked again.
    settle();
    EXPECT_FALSE(find<LoyaltyProgramTab>("loyaltyProgramTab")->isSideBySide());
}

TEST_F(LoyaltyProgramTabTest, EditsFollowEveryViewWhileRowsKeepTheirTypedText)
{
    open();
    click("addMilestone");
    ASSERT_EQ(findAll("milestoneRow").size(), 2);
    QWidget *first = find("milestoneRow", 0);
    QWidget *added = find("milestoneRow", 1);
    // The new milestone takes the last count plus 3, here 5 + 3 = 8, and copies its ₹200 minimum.
    EXPECT_EQ(fieldIn(added, "afterOrders")->text(), "8");
    EXPECT_EQ(text("milestoneRange", 1), QStringLiteral("Orders 6–8 · min ₹200 each"));
    EXPECT_EQ(findAll<QLabel>("milestoneRewardText").size(), 1); // no reward yet on the new one

    // Moving the first milestone past the second swaps their ranges but not their rows: with
    // counts 12 and 8, the 8 now starts at 1 and the 12 starts at 8 + 1 = 9. The added milestone
    // has no value yet, which the preview writes as ₹0 off.
    retype(fieldIn(first, "afterOrders"), QStringLiteral("12"));
    EXPECT_EQ(find("milestoneRow", 0), first); // the same rows, refreshed in place
    EXPECT_EQ(fieldIn(first, "afterOrders")->text(), "12");
    EXPECT_EQ(text("milestoneRange", 0), QStringLiteral("Orders 9–12 · min ₹200 each"));
    EXPECT_EQ(text("milestoneRange", 1), QStringLiteral("Orders 1–8 · min ₹200 each"));
    // The preview lists the milestones by order count.
    EXPECT_EQ(texts("previewLine"), (QStringList{QStringLiteral("Orders 1–8 (min ₹200 each) → ₹0 off"),
                                                 QStringLiteral("Orders 9–12 (min ₹200 each) → ₹50 off")}));

    // An emptied count ranges 1 to 0 and leaves the preview.
    retype(fieldIn(added, "afterOrders"), QString());
    EXPECT_EQ(text("milestoneRange", 1), QStringLiteral("Orders 1–0 · min ₹200 each"));
    EXPECT_EQ(texts("previewLine"), QStringList{QStringLiteral("Orders 1–12 (min ₹200 each) → ₹50 off")});

    click("removeMilestone", 0);
    ASSERT_EQ(findAll("milestoneRow").size(), 1);
    // The remaining row must be the same widget as before, not a rebuilt one, or text being typed
    // and the focus would be lost when another row is removed.
    EXPECT_EQ(find("milestoneRow"), added);
    click("removeMilestone", 0);
    EXPECT_TRUE(findAll("milestoneRow").isEmpty());
    EXPECT_EQ(text("previewEmpty"), QStringLiteral("Add at least one milestone"));
}

TEST_F(LoyaltyProgramTabTest, NumberFieldsTakeOnlyWhatTheyMayHold)
{
    open();
    // This pointer is used across all the cases, which works because edits refresh the row in
    // place.
    QWidget *row = find("milestoneRow");
    const struct {
        const char *field;
        const char *typed;
        const char *kept;
    } cases[] = {{"minBill", "12.345", "12.34"},
                 {"minBill", "abc7", "7"},
                 {"minBill", "1.2.3", "1.23"},
                 {"afterOrders", "4x.5", "45"},
                 {"rewardValue", "99.999", "99.99"}};
    // Refused characters are dropped one by one and typing goes on: in "1.2.3" the second point is
    // skipped and the 3 still lands, giving 1.23. A count takes digits alone, so "4x.5" becomes
    // 45, while amounts stop after two decimals.
    for (const auto &c : cases) {
        QLineEdit *edit = fieldIn(row, c.field);
        retype(edit, QString::fromUtf8(c.typed));
        EXPECT_EQ(edit->text(), QString::fromUtf8(c.kept)) << c.field << " " << c.typed;
    }
    // The cases share one row, so what is stored is the last case of each field: 1.23, 45 and
    // 99.99.
    const LoyaltyMilestone stored = controller->milestones().at(0);
    EXPECT_EQ(stored.minOrderValue, 1.23);
    EXPECT_EQ(stored.afterOrders, 45);
    EXPECT_EQ(stored.value, 99.99);
    // An emptied reward value is stored as no value and not as 0.
    retype(fieldIn(row, "rewardValue"), QString());
    EXPECT_FALSE(controller->milestones().at(0).value);
}

TEST_F(LoyaltyProgramTabTest, SwitchingTypeKeepsTheTypedNumberAndShowsTheFieldsOfTheType)
{
    open();
    click("rewardType_percentage");
    QWidget *row = find("milestoneRow");
    EXPECT_EQ(fieldIn(row, "rewardValue")->text(), "50");
    EXPECT_EQ(fieldIn(row, "rewardValue")->accessibleName(), QStringLiteral("Discount (%)"));
    // The cap on the discount belongs to percentage rewards; the field shows once that type is
    // chosen.
    ASSERT_TRUE(fieldIn(row, "maxDiscount")->isVisibleTo(screen));
    retype(fieldIn(row, "maxDiscount"), QStringLiteral("100"));
    EXPECT_EQ(text("milestoneRewardText"), QStringLiteral("50% off (max ₹100) on the next order"));

    click("rewardType_amount");
    // The field must stay in the row, merely hidden: fieldIn would give null for a removed one.
    EXPECT_FALSE(fieldIn(row, "maxDiscount")->isVisibleTo(screen));
    // The cap of 100 typed a moment ago must not travel with an amount reward.
    EXPECT_EQ(controller->programBody()["milestones"][0].contains("maxDiscount"), false);
    EXPECT_TRUE(find<QAbstractButton>("rewardType_amount")->isChecked());
    EXPECT_FALSE(find<QAbstractButton>("rewardType_percentage")->isChecked());
}

TEST_F(LoyaltyProgramTabTest, TheFreeItemIsPickedFromTheMenuWithItsFirstSize)
{
    open();
    // open() waits for the programme and the customers but not for the menu, which the picker
    // needs, so this waits for its two items.
    ASSERT_TRUE(waitUntil([&] { return controller->menuItems().size() == 2; }));
    click("rewardType_free_item");
    auto *itemField = find<QAbstractButton>("freeItemField");
    ASSERT_TRUE(itemField);
    EXPECT_EQ(itemField->text(), QStringLiteral("Select a menu item"));
    EXPECT_TRUE(findAll("rewardValue").isEmpty());
    // Sizes come from the chosen item, so there are none to offer yet.
    EXPECT_EQ(find<QComboBox>("freeItemSize")->count(), 0);

    QTest::mouseClick(itemField, Qt::LeftButton);
    settle();
    // The dialog is looked up under the navigator's root because find() searches the loyalty
    // screen alone.
    auto *dialog = Navigator::instance().root()->findChild<LoyaltyMenuSearchDialog *>(
        QStringLiteral("loyaltyMenuSearch"));
    ASSERT_TRUE(dialog);
    // No item is chosen yet, so no entry may be marked.
    EXPECT_FALSE(dialog->findChild<IconView *>(QStringLiteral("selectedMenuItemCheck")));
    auto *search = dialog->findChild<QLineEdit *>(QStringLiteral("menuSearchField"));
    auto *list = dialog->findChild<QListWidget *>(QStringLiteral("menuSearchList"));
    EXPECT_EQ(list->count(), 2);
    // The leading space and the capitals must not matter: " BREAD" finds Butter Naan through its
    // category, Breads.
    QTest::keyClicks(search, QStringLiteral(" BREAD")); // the category's name matches too
    QStringList listedForBread;
    // The names are copied now because the next searches change the list; they are compared
    // further down.
    for (int i = 0; i < list->count(); ++i)
        listedForBread << list->item(i)->data(Qt::AccessibleTextRole).toString();
    // Without clearing, the next keys would be added to the previous search text.
    search->clear();
    QTest::keyClicks(search, QStringLiteral("zzz"));
    EXPECT_TRUE(dialog->findChild<QWidget *>(QStringLiteral("menuSearchEmpty"))->isVisibleTo(dialog));
    search->clear();
    QTest::keyClicks(search, QStringLiteral("tikka"));
    ASSERT_EQ(list->count(), 1);
    Q_EMIT list->itemClicked(list->item(0)); // what a tap on the entry sends
    settle();

    EXPECT_EQ(listedForBread, QStringList{QStringLiteral("Butter Naan")});
    // This is a copy taken after the pick. Later changes, such as the quantity, have to be read
    // from the controller again.
    const LoyaltyMilestone stored = controller->milestones().at(0);
    EXPECT_EQ(stored.menuItemId, QStringLiteral("m1"));
    EXPECT_EQ(stored.itemName, QStringLiteral("Paneer Tikka"));
    // Picking an item with sizes also picks its first one, so the reward is complete without
    // touching the size box.
    EXPECT_EQ(stored.variantLabel, QStringLiteral("half"));
    EXPECT_EQ(itemField->text(), QStringLiteral("Paneer Tikka"));
    auto *size = find<QComboBox>("freeItemSize");
    ASSERT_EQ(size->count(), 2);
    // 240.5 is written with two decimals, while the whole price 140 has none.
    EXPECT_EQ(size->itemText(1), QStringLiteral("full · ₹240.50"));
    EXPECT_EQ(size->currentText(), QStringLiteral("half · ₹140"));
    EXPECT_EQ(text("milestoneRewardText"), QStringLiteral("Free Paneer Tikka (half) on the next order"));

    // Listed again, only the chosen item carries the check mark.
    const LoyaltyMenuSearchDialog reopened(controller->menuItems(), stored.menuItemId);
    // The reopened dialog is not shown, so its children are searched directly and not through a
    // visibility filter.
    const QList<IconView *> checks =
        reopened.findChildren<IconView *>(QStringLiteral("selectedMenuItemCheck"));
    ASSERT_EQ(checks.size(), 1);
    EXPECT_EQ(checks[0]->icon(), AppIcon::check);

    auto *quantity = find<QComboBox>("freeItemQuantity");
    quantity->setFocus();
    // One step down moves the box from its starting quantity 1 to 2, and the change must reach the
    // stored milestone.
    QTest::keyClick(quantity, Qt::Key_Down);
    EXPECT_EQ(controller->milestones().at(0).quantity, 2);
    const Json sent = controller->programBody()["milestones"][0];
    EXPECT_EQ(sent["menuItemId"], "m1");
    EXPECT_EQ(sent["quantity"], 2);
    // The milestone began as an amount of 50; as a free item it must be sent without that value.
    EXPECT_FALSE(sent.contains("value"));
}

TEST_F(LoyaltyProgramTabTest, AnItemNoLongerOnTheMenuStillCompletesTheReward)
{
    // This takes the place of the programme reply from SetUp and has to be set before open() runs
    // the event loop and lets the load finish.
    server.reply("GET", "/api/loyalty/program",
                 jsonReply(200, dataReply({{"milestones", Json::array({{{"afterOrders", 3},
                                                                        {"rewardType", "free_item"},
                                                                        {"menuItemId", "gone"},
                                                                        {"itemName", "Old Soup"}}})}})));
    open();
    // The picker and its sizes go by the menu, which has m1 and m2 but not "gone", whereas the
    // reward text uses the item name stored in the milestone.
    EXPECT_EQ(find<QAbstractButton>("freeItemField")->text(), QStringLiteral("Select a menu item"));
    EXPECT_EQ(find<QComboBox>("freeItemSize")->count(), 0);
    EXPECT_EQ(text("milestoneRewardText"), QStringLiteral("Free Old Soup on the next order"));
}

TEST_F(LoyaltyProgramTabTest, TheDateIsPickedFrom2020ToTodayAndClearedToAllOrders)
{
    auto *picker = new AnsweringDatePicker;
    // Registered under the interface type, the one the application looks up, and before any button
    // can ask for a date.
    Get::put<DateTimePickers>(picker, true);
    // Today is fixed because it is both the suggested date and the latest one allowed.
    AppClock::setNow([] { return QDateTime(QDate(2026, 12, 15), QTime(9, 0)); });
    // The clock override is shared by the whole process. Its reset sits in a destructor so that it
    // happens however the test body ends.
    const struct RestoreClock {
        ~RestoreClock() { AppClock::setNow({}); }
    } restore;
    open();
    auto *date = find<QAbstractButton>("countFromButton");
    EXPECT_EQ(date->text(), QStringLiteral("All past orders"));
    // The button that clears the date is shown once there is a date to clear.
    EXPECT_FALSE(find("countAllOrders"));

    picker->answer = QDate(2025, 3, 5);
    click("countFromButton");
    // With no date chosen the dialog suggests today, and the allowed days run from 1 January 2020
    // to today.
    EXPECT_EQ(picker->asked, (QList<QDate>{QDate(2026, 12, 15), QDate(2020, 1, 1), QDate(2026, 12, 15)}));
    EXPECT_EQ(date->text(), QStringLiteral("05/03/2025"));
    // The day is sent as its midnight, without a time zone.
    EXPECT_EQ(controller->programBody()["countFrom"], "2025-03-05T00:00:00.000");

    picker->answer = std::nullopt; // cancelled: nothing changes
    click("countFromButton");
    // The second request starts at the date already chosen. value(0) gives an invalid date instead
    // of failing if nothing was asked.
    EXPECT_EQ(picker->asked.value(0), QDate(2025, 3, 5));
    EXPECT_EQ(date->text(), QStringLiteral("05/03/2025"));

    click("countAllOrders");
    EXPECT_EQ(date->text(), QStringLiteral("All past orders"));
    EXPECT_FALSE(controller->countFrom());
}

TEST_F(LoyaltyProgramTabTest, SaveSendsTheEditedProgramme)
{
    server.reply("PUT", "/api/loyalty/program", jsonReply(200, R"({"success":true})"));
    open();
    click("loyaltyEnabledSwitch");
    EXPECT_FALSE(controller->isEnabled());
    QTest::mouseClick(find("saveLoyalty"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] {
        // Loading the programme uses the same path, so the wait looks for a last request that is a
        // PUT; the emptiness check comes first because last() needs an entry.
        return !requestsTo("/api/loyalty/program").isEmpty() &&
               requestsTo("/api/loyalty/program").last().method == "PUT";
    }));
    // The request is recorded before its answer is handled, so the message needs a wait of its
    // own.
    ASSERT_TRUE(
        waitUntil([&] { return feedback->messages.contains(QStringLiteral("Loyalty program saved")); }));
    const Json body = bodyOf(requestsTo("/api/loyalty/program").last());
    EXPECT_EQ(body["isEnabled"], false);
    EXPECT_EQ(body["milestones"][0]["afterOrders"], 5);
}

// Both clicks of a double click reach Save before the backend answers: the programme is sent once.
TEST_F(LoyaltyProgramTabTest, ADoubleClickedSaveSendsTheProgrammeOnce)
{
    server.reply("PUT", "/api/loyalty/program", jsonReply(200, R"({"success":true})"));
    open();
    doubleClick(find("saveLoyalty"));
    ASSERT_TRUE(
        waitUntil([&] { return feedback->messages.contains(QStringLiteral("Loyalty program saved")); }));
    // Gives a second PUT time to arrive; counting at once could miss it and pass wrongly.
    QTest::qWait(50);
    int puts = 0;
    // The load's GET is recorded under the same path, so the PUTs are counted and not the
    // requests.
    for (const CapturedRequest &request : requestsTo("/api/loyalty/program"))
        puts += request.method == "PUT";
    EXPECT_EQ(puts, 1);
}

} // namespace
