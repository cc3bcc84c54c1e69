// The operating hours page driven as a user does: the time picker opened through the navigator (a picked time
// stored as "HH:mm", Cancel changing nothing), a day switched off and on again, the day cards' state colours,
// the guests' message field while orders are off, the tap on the whole around-the-clock block with its
// notice, and the wide page's one Save and admin header.

#include "routed_settings_fixture.h"

#include "features/admin/settings/view/day_schedule_card.h"
#include "gui/frame/admin_header_widget.h"
#include "gui/kit/icon_view.h"
#include "gui/kit/time_picker_dialog.h"
#include "support/wait_until.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>

namespace
{

// Works the operating hours page through its widgets and compares three things: what the page
// shows, what the controller's week schedule holds and how often it signals a change. openPage()
// routes to the page and waits for the day cards, and a click or schedule edit is followed by
// settle(), since the page rebuilds its widgets. Widgets are therefore looked up by name again
// after a change instead of being kept. Days are numbered from 0, and the number ends the widget
// names, as in "openTime0" or "day6".
class OperatingHoursPage : public RoutedSettingsFixture
{
protected:
    void SetUp() override
    {
        RoutedSettingsFixture::SetUp();
        hours = Get::find<AdminProfileController>();
    }

    // The pages are taken down and their deferred deletes delivered before the base class cleans
    // up, so no page is left waiting for deletion while what it uses goes away.
    void TearDown() override
    {
        Navigator::instance().reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        RoutedSettingsFixture::TearDown();
    }

    // The page at `width`, once its day cards are built.
    QWidget *openPage(int width)
    {
        QWidget *page = open(PageRoutes::operatingHours, width);
        // day6 is the last card of the week, so once it exists the other days can be looked up.
        // This is an EXPECT because an ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(waitUntil([] { return find("day6") != nullptr; }));
        return page;
    }

    // Lets the page rebuild after a change.
    static void settle()
    {
        QCoreApplication::processEvents();
        // processEvents() by itself does not carry out deleteLater() here, so replaced widgets
        // would still be found by name. The second processEvents() handles whatever the deletions
        // and the rebuild have posted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    static void click(QWidget *w)
    {
        ASSERT_NE(w, nullptr);
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    }

    static QString shownTime(const char *field)
    {
        QWidget *button = find(field);
        // An absent field gives an empty string, so a comparison with a time fails without a
        // crash.
        return button ? button->findChild<QLabel *>(QStringLiteral("timeValue"))->text() : QString();
    }

    // The open time picker; null when none is open.
    static TimePickerDialog *picker()
    {
        DialogHandle *top = Navigator::instance().topDialog();
        // A different dialog on top also gives null, so the caller's ASSERT tells a wrong dialog
        // from the picker.
        if (!top || top->name() != TimePickerDialog::dialogName)
            return nullptr;
        return qobject_cast<TimePickerDialog *>(top->content());
    }

    static void typeInto(QLineEdit *edit, const QString &text)
    {
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        // The typed text replaces the selected one; without the selection it would be added to the
        // old digits.
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    AdminProfileController *hours = nullptr;
};

TEST_F(OperatingHoursPage, APickedTimeIsStoredAsHourAndMinuteWithOneNotification)
{
    // Single digits are padded when stored: 7 and 30 become "07:30", 23 and 5 become "23:05". The
    // opening flag tells which end of the day the case edits and so which stored time must stay as
    // it was.
    const struct {
        const char *field;
        QString hour;
        QString minute;
        QString stored;
        bool opening;
    } cases[] = {{"openTime0", QStringLiteral("7"), QStringLiteral("30"), QStringLiteral("07:30"), true},
                 {"closeTime2", QStringLiteral("23"), QStringLiteral("5"), QStringLiteral("23:05"), false}};
    openPage(1280);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.field);
        // A sun marks the opening time, a moon the closing time.
        const auto *mark = find(c.field)->findChild<IconView *>();
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(mark->icon(), c.opening ? AppIcon::sunny : AppIcon::moon);
        // Created before the click, and anew for each case, so it counts the signals of one whole
        // edit.
        QSignalSpy changes(hours, &AdminProfileController::weekScheduleChanged);
        click(find(c.field));
        // The picker is a dialog of the navigator and the loop runs on: the test is here while it is open.
        TimePickerDialog *dialog = picker();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->time(), c.opening ? QTime(9, 0) : QTime(22, 0)) << "it starts at the field's time";
        typeInto(dialog->findChild<QLineEdit *>(QStringLiteral("timePickerHour")), c.hour);
        typeInto(dialog->findChild<QLineEdit *>(QStringLiteral("timePickerMinute")), c.minute);
        click(dialog->findChild<QAbstractButton *>(QStringLiteral("timePickerOk")));
        ASSERT_TRUE(waitUntil([&] { return changes.size() > 0; }));
        // Also gives a surplus second notification the chance to arrive before the count is
        // compared with 1.
        settle();

        EXPECT_FALSE(Navigator::instance().isDialogOpen());
        const int day = c.opening ? 0 : 2;
        const Schedule entry = hours->weekSchedule().at(day);
        EXPECT_EQ(c.opening ? entry.openTime : entry.closeTime, c.stored);
        // Editing one end leaves the other at its starting value, 22:00 for closing or 09:00 for
        // opening.
        EXPECT_EQ(c.opening ? entry.closeTime : entry.openTime, c.opening ? "22:00" : "09:00");
        EXPECT_EQ(changes.size(), 1) << "one notification per edit";
        EXPECT_EQ(shownTime(c.field), c.stored);
    }
}

TEST_F(OperatingHoursPage, CancelAndATimeThatDoesNotReadChangeNothing)
{
    openPage(1280);
    // A copy to compare the whole week with, so a change to a day other than the edited one would
    // show as well.
    const QList<Schedule> before = hours->weekSchedule();
    QSignalSpy changes(hours, &AdminProfileController::weekScheduleChanged);
    click(find("openTime1"));
    TimePickerDialog *dialog = picker();
    ASSERT_NE(dialog, nullptr);
    // Nine steps take the hour from 9 to 0 and the tenth wraps it to 23. The picker now holds a
    // time different from the stored one, so Cancel has something to throw away.
    for (int i = 0; i < 10; ++i)
        click(dialog->findChild<QAbstractButton *>(QStringLiteral("timePickerHourDown")));
    EXPECT_EQ(dialog->time(), QTime(23, 0)) << "the hour wraps below 00";
    click(dialog->findChild<QAbstractButton *>(QStringLiteral("timePickerCancel")));
    settle();
    EXPECT_FALSE(Navigator::instance().isDialogOpen());
    EXPECT_EQ(hours->weekSchedule(), before);
    EXPECT_EQ(changes.size(), 0);
    EXPECT_EQ(shownTime("openTime1"), "09:00");

    // A stored time that does not read as hour and minute opens no picker.
    hours->updateDaySchedule(1, before.at(1).copyWith(std::nullopt, QStringLiteral("9am")));
    settle();
    click(find("openTime1"));
    settle();
    EXPECT_FALSE(Navigator::instance().isDialogOpen());
    // The unreadable text stays as it is; the click neither clears it nor puts a default in its
    // place.
    EXPECT_EQ(hours->weekSchedule().at(1).openTime, "9am");
}

TEST_F(OperatingHoursPage, ADaySwitchedOffAndOnAgainOpensFromNineToTenInItsStateColours)
{
    openPage(1280);
    // Times other than 09:00 and 22:00 are needed here, or the reset on switching the day back on
    // could not be told from keeping the old times.
    hours->updateDaySchedule(4, hours->weekSchedule().at(4).copyWith(std::nullopt, QStringLiteral("07:30"),
                                                                     QStringLiteral("23:05")));
    settle();
    struct Look {
        bool open;
        QString cardTone;
        QString dotTone;
        QString state;
    };
    // The card and its badge share one tone, the dot and the state text the other. The time button
    // has to be there exactly when the day is open. The card is looked up on each call because a
    // rebuild may have replaced it.
    const auto expectLook = [](const Look &look) {
        auto *card = find<DayScheduleCard>("day4");
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->property("tone").toString(), look.cardTone);
        EXPECT_EQ(card->findChild<QLabel *>(QStringLiteral("dayBadge"))->text(), "FRI");
        EXPECT_EQ(card->findChild<QLabel *>(QStringLiteral("dayBadge"))->property("tone").toString(),
                  look.cardTone);
        EXPECT_EQ(card->findChild<QLabel *>(QStringLiteral("dayName"))->text(), "Friday");
        EXPECT_EQ(card->findChild<QWidget *>(QStringLiteral("dayStateDot"))->property("tone").toString(),
                  look.dotTone);
        auto *state = card->findChild<QLabel *>(QStringLiteral("dayState"));
        EXPECT_EQ(state->text(), look.state);
        EXPECT_EQ(state->property("tone").toString(), look.dotTone);
        EXPECT_EQ(find("openTime4") != nullptr, look.open);
    };
    expectLook({true, "primary", "success", "Open"});
    EXPECT_EQ(shownTime("openTime4"), "07:30");

    click(find("daySwitch4"));
    settle();
    expectLook({false, "neutral", "danger", "Closed"});
    EXPECT_EQ(hours->weekSchedule().at(4).openTime, "07:30") << "switching off keeps the times";

    // Switching on resets the times: the 07:30 and 23:05 that survived switching off give way to
    // 09:00 and 22:00, in the fields and in the stored schedule.
    click(find("daySwitch4"));
    settle();
    expectLook({true, "primary", "success", "Open"});
    EXPECT_EQ(shownTime("openTime4"), "09:00");
    EXPECT_EQ(shownTime("closeTime4"), "22:00");
    const Schedule friday = hours->weekSchedule().at(4);
    EXPECT_EQ(friday.isOpen, true);
    EXPECT_EQ(friday.openTime, "09:00");
    EXPECT_EQ(friday.closeTime, "22:00");
}

TEST_F(OperatingHoursPage, TheMessageFieldShowsOnlyWhileOrdersAreOff)
{
    Json restaurant = restaurantJson();
    restaurant["orderAcceptanceMessage"] = "Back at six";
    SessionState::instance().setCurrentRestaurant(CommonRestaurant::fromJson(restaurant));
    // The controller takes the message over from the session, so the session has to be set first;
    // both happen before the page is opened.
    hours->loadRestaurantData();
    openPage(1280);
    EXPECT_EQ(find("offlineMessage"), nullptr);
    EXPECT_EQ(find<QLabel>("acceptanceStatus")->text(), "Online Ordering: ACCEPTING ORDERS");
    EXPECT_EQ(find("orderAcceptanceBlock")->property("tone").toString(), "success");

    click(find("acceptingOrdersSwitch"));
    settle();
    EXPECT_FALSE(hours->isAcceptingOrders());
    // The field was absent before the click, so it is looked up only now. It comes up with the
    // stored message, which shows that hiding the field does not lose the text.
    auto *message = find<QLineEdit>("offlineMessageEdit");
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(message->isVisible());
    EXPECT_EQ(message->text(), "Back at six");
    EXPECT_EQ(find<QLabel>("acceptanceStatus")->text(), "Online Ordering: NOT ACCEPTING ORDERS");
    EXPECT_EQ(find("orderAcceptanceBlock")->property("tone").toString(), "danger");

    click(find("acceptingOrdersSwitch"));
    settle();
    EXPECT_TRUE(hours->isAcceptingOrders());
    EXPECT_EQ(find("offlineMessage"), nullptr);
}

TEST_F(OperatingHoursPage, ATapAnywhereOnTheRoundTheClockBlockFlipsItAndTheNoticeStandsForTheDays)
{
    openPage(1280);
    // Kept to show at the end that going around the clock and back leaves the seven days
    // untouched.
    const QList<Schedule> week = hours->weekSchedule();
    QWidget *block = find("is24x7Block");
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->property("tone").toString(), "neutral");
    // Beside the texts, away from the switch.
    QTest::mouseClick(block, Qt::LeftButton, {}, QPoint(6, block->height() / 2));
    settle();
    EXPECT_TRUE(hours->is24x7());
    EXPECT_EQ(find("day0"), nullptr) << "the days are hidden";
    QWidget *notice = find("alwaysOpenNotice");
    ASSERT_NE(notice, nullptr);
    QStringList texts;
    // Labels without text are skipped, so one that shows no words does not disturb the comparison.
    for (const QLabel *label : notice->findChildren<QLabel *>())
        if (!label->text().isEmpty())
            texts << label->text();
    EXPECT_EQ(texts,
              (QStringList{"Always Open",
                           "Your Restaurant Is Set To Operate 24/7. Custom Weekly Schedules Are Disabled."}));
    EXPECT_EQ(find<QLabel>("is24x7Line")->text(), "Always Open Message");
    // The notice's words start under the block's.
    const QWidget *card = find("operatingHoursCard");
    const QLabel *noticeLine = notice->findChildren<QLabel *>().constLast();
    // Both positions are mapped to the card that holds the two blocks, since an x within different
    // parents says nothing about alignment.
    EXPECT_EQ(noticeLine->mapTo(card, QPoint(0, 0)).x(),
              find<QLabel>("is24x7Line")->mapTo(card, QPoint(0, 0)).x());
    EXPECT_EQ(find("is24x7Block")->property("tone").toString(), "success");
    // The tap landed beside the switch, so this shows that the switch follows the block and does
    // not keep a state of its own.
    EXPECT_TRUE(find<QCheckBox>("is24x7Switch")->isChecked());

    // The switch flips it once.
    click(find("is24x7Switch"));
    settle();
    EXPECT_FALSE(hours->is24x7());
    EXPECT_EQ(find("alwaysOpenNotice"), nullptr);
    EXPECT_EQ(find<QLabel>("is24x7Line")->text(), "Enable 24x7 Mode");
    EXPECT_NE(find("day6"), nullptr);
    EXPECT_EQ(hours->weekSchedule(), week) << "the days come back unchanged";
}

// From 1024 px on, however much of the width the side menu takes, the page has its Save, its header and a
// back control.
TEST_F(OperatingHoursPage, TheWidePageHasOneSaveAndTheAdminHeaderTheNarrowOneTheBarsSave)
{
    // 1024 and 1023 sit on either side of the limit, so the change of layout is pinned to the
    // pixel.
    const struct {
        int width;
        bool wide;
    } cases[] = {{1280, true}, {1253, true}, {1100, true}, {1024, true}, {1023, false}, {600, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.width);
        QWidget *page = openPage(c.width);
        settle();
        int saves = 0;
        // Both names of a Save button are counted, and only where visible within the page, so a
        // hidden one is ignored while two on show would fail the test.
        for (const QWidget *w : page->findChildren<QWidget *>())
            if (w->isVisibleTo(page) && (w->objectName() == QStringLiteral("saveOperatingHours") ||
                                         w->objectName() == QStringLiteral("subScreenSave")))
                ++saves;
        EXPECT_EQ(saves, 1);
        auto *ownSave = WidgetTest::visibleChild(page, QStringLiteral("saveOperatingHours"));
        EXPECT_EQ(ownSave != nullptr, c.wide);
        auto *header = page->findChild<AdminHeaderWidget *>();
        // A header may exist but be hidden, so existence and visibility are checked together; a
        // missing one counts as not shown.
        EXPECT_EQ(header && header->isVisibleTo(page), c.wide);
        EXPECT_EQ(WidgetTest::visibleChild(page, QStringLiteral("headerBackButton")) != nullptr, c.wide);
        EXPECT_EQ(find("operatingHoursMobile") != nullptr, !c.wide);
        // Leaves the page before the next width opens it again, so pages do not stack up on the
        // navigator.
        Navigator::instance().back();
    }

    server.reply("PUT", "/api/restaurant/", jsonReply(200, R"({"success":true})"));
    QWidget *page = openPage(1280);
    settle();
    click(WidgetTest::visibleChild(page, QStringLiteral("saveOperatingHours")));
    // The message comes once the save has been answered, so counting the requests after it would
    // also catch a second one sent by the same press.
    ASSERT_TRUE(waitUntil([&] { return !feedback->messages.isEmpty(); }));
    EXPECT_EQ(requestsTo("/api/restaurant/").size(), 1);
}

} // namespace
