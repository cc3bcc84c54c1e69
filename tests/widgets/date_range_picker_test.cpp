/*
 * Drives the date range picker with simulated mouse clicks and checks what it shows and returns,
 * always at a fixed moment so that presets and month pages come out the same on any day.
 * PickerFixture holds the translation table, the clock and a shown overlay, and its helpers find
 * controls by object names built from a day's ISO date or a preset's English name. The preset and
 * month grid builders are also checked on their own, without a window. The last tests open the
 * picker through its dialog function and follow the result from start to completion.
 */
#include "gui/kit/custom_date_range_picker_dialog.h"
#include "gui/kit/date_range_picker_overlay.h"
#include "gui/kit/date_range_presets.h"
#include "gui/kit/month_calendar.h"
#include "localization/app_translations.h"
#include "platform/translator.h"
#include "support/widget_test_support.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QVariantAnimation>
#include <algorithm>
#include <functional>

using namespace WidgetTest;

namespace
{

// A Saturday in mid-month with an odd time of day: a bound that should keep 14:30:05 but comes
// back at midnight, or the other way round, fails the equality checks.
const QDateTime kNow(QDate(2025, 3, 15), QTime(14, 30, 5));

// Midnight is the default because day taps and the starts of months carry it; pass kNow.time() for
// bounds that keep the time of day.
QDateTime at(int y, int m, int d, QTime t = QTime(0, 0))
{
    return QDateTime(QDate(y, m, d), t);
}

// The program's translation table, as the picker reads its texts from it.
struct TranslatedTexts {
    TranslatedTexts() { Translator::instance().setTable(AppTranslations::keys()); }
    // Puts an empty table back, so the texts do not carry over into the next test of the same
    // process.
    ~TranslatedTexts() { Translator::instance().setTable({}); }
};

// The order of the members matters. They are built from top to bottom, so the texts and the clock
// are in place before the overlay is constructed, and they are destroyed in reverse, so the
// overlay goes first while what its callbacks write to still exists.
struct PickerFixture {
    TranslatedTexts texts;
    FixedClock clock;
    std::optional<DateRange> applied;
    int closes = 0;
    DateRangePickerOverlay overlay;

    // Both callbacks capture `this`, so a fixture has to stay where it was built and must not be
    // copied or moved.
    explicit PickerFixture(QDateTime now = kNow, std::optional<DateRange> initial = std::nullopt)
        : clock(now), overlay(
                          initial, [this](DateRange r) { applied = r; }, [this] { ++closes; })
    {
        // At this width the picker shows two months. The size is set before show(), so the first
        // layout already uses it.
        overlay.resize(1100, 760);
        overlay.show();
        QApplication::processEvents();
    }
    QString status() { return named<QLabel>(&overlay, "dateRangeStatus")->text(); }
    // A hidden tag reads as an empty string, so a test cannot mistake text left in a hidden label
    // for something the user sees.
    QString tag()
    {
        auto *t = named<QLabel>(&overlay, "dateRangeTag");
        return t->isVisible() ? t->text() : QString();
    }
    QPushButton *apply() { return named<QPushButton>(&overlay, "dateRangeApply"); }
    // 5 March 2025 becomes "day_2025-03-05". The day has to lie in a month the calendars currently
    // hold, or there is no such cell to click.
    void tapDay(QDate d)
    {
        QTest::mouseClick(named<QWidget>(&overlay, "day_" + d.toString(Qt::ISODate)), Qt::LeftButton);
    }
    // "Last 7 days" becomes "preset_Last_7_days". The label is copied first because replace()
    // changes the string in place.
    void tapPreset(const QString &label)
    {
        QTest::mouseClick(named<QPushButton>(&overlay, "preset_" + QString(label).replace(' ', '_')),
                          Qt::LeftButton);
    }
};

} // namespace

TEST(DateRangePresets, BoundsFromAFixedNow)
{
    TranslatedTexts texts;
    const auto presets = DateRangePresets::build(kNow);
    const QTime t = kNow.time();
    // Day counts include both ends: seven days back from 15 March start on the 9th (15 - 6), and
    // thirty days start on 14 February, 29 days earlier. Month and year starts fall at midnight,
    // while the other starts keep the time of now. The order of the list counts too, since the
    // loop compares by index.
    const QList<std::pair<QString, DateRange>> expected{
        {"Today", {kNow, kNow}},
        {"Yesterday", {at(2025, 3, 14, t), at(2025, 3, 14, t)}},
        {"Last 7 days", {at(2025, 3, 9, t), kNow}},
        {"Last 30 days", {at(2025, 2, 14, t), kNow}},
        {"This month", {at(2025, 3, 1), kNow}},
        {"Last month", {at(2025, 2, 1), at(2025, 2, 28)}},
        {"This year", {at(2025, 1, 1), kNow}},
    };
    // Stops the test on a mismatch, because the loop below would otherwise index past the end of
    // the shorter list.
    ASSERT_EQ(presets.size(), expected.size());
    for (int i = 0; i < presets.size(); ++i) {
        EXPECT_EQ(presets[i].name, expected[i].first);
        EXPECT_EQ(presets[i].label, expected[i].first);
        EXPECT_EQ(presets[i].range, expected[i].second) << presets[i].label.toStdString();
    }
    // In January the previous month is December of the year before.
    const auto january = DateRangePresets::build(at(2025, 1, 10, QTime(9, 0)));
    // Index 5 is "Last month" in the order listed above.
    EXPECT_EQ(january[5].range, (DateRange{at(2024, 12, 1), at(2024, 12, 31)}));
}

// A Hindi page shows and reads the presets, the title and "Apply Range" in Hindi; the controls keep their
// names.
TEST(DateRangePicker, AHindiPageReadsThePresetsInHindi)
{
    TranslatedTexts texts;
    // The locale is shared by the whole process. Putting it back in a destructor restores English
    // even when an ASSERT below leaves the test early.
    struct InHindi {
        InHindi() { Translator::instance().setLocale(QStringLiteral("hi"), QStringLiteral("IN")); }
        ~InHindi() { Translator::instance().setLocale(QStringLiteral("en"), QStringLiteral("US")); }
    } hindi;
    // Built after the switch of locale, so that the labels come out in Hindi.
    const auto presets = DateRangePresets::build(kNow);
    PickerFixture f;
    ASSERT_EQ(presets.size(), 7);
    // The name stays English under any locale and is what the object names are made from; only the
    // label is translated.
    EXPECT_EQ(presets[3].name, QStringLiteral("Last 30 days"));
    EXPECT_EQ(presets[3].label, QString::fromUtf8("पिछले 30 दिन"));
    EXPECT_EQ(named<QPushButton>(&f.overlay, "preset_Last_30_days")->text(),
              QString::fromUtf8("पिछले 30 दिन"));
    EXPECT_EQ(named<QPushButton>(&f.overlay, "preset_Today")->text(), QString::fromUtf8("आज"));
    EXPECT_EQ(f.apply()->text(), QString::fromUtf8("सीमा लागू करें"));
}

TEST(DateRangePicker, PresetsSelectTheirRangeAndReadTheirDayCount)
{
    struct Case {
        QString preset;
        QString status;
        QString tag;
        QDate leftMonth;
    };
    // The left calendar goes to the month in which the range starts: "Today" brings March to the
    // left although the picker opens on February. The count is end date minus start date plus one,
    // so the single instant of "Today" is 1 day, and 1 to 28 February is 28 days even though its
    // end lies at midnight.
    const QList<Case> cases{
        {"Today", "1 days selected", "Mar 15 \u2013 Mar 15", QDate(2025, 3, 1)},
        {"Last 7 days", "7 days selected", "Mar 9 \u2013 Mar 15", QDate(2025, 3, 1)},
        {"Last month", "28 days selected", "Feb 1 \u2013 Feb 28", QDate(2025, 2, 1)},
        {"Last 30 days", "30 days selected", "Feb 14 \u2013 Mar 15", QDate(2025, 2, 1)},
    };
    for (const Case &c : cases) {
        // A new picker for each case, so neither the selection nor the month shown by the previous
        // preset can help the next one pass.
        PickerFixture f;
        f.tapPreset(c.preset);
        EXPECT_EQ(f.status(), c.status) << c.preset.toStdString();
        EXPECT_EQ(f.tag(), c.tag) << c.preset.toStdString();
        EXPECT_EQ(f.overlay.leftMonth(), c.leftMonth) << c.preset.toStdString();
        EXPECT_TRUE(f.apply()->isEnabled());
        auto *button = named<QPushButton>(&f.overlay, "preset_" + QString(c.preset).replace(' ', '_'));
        EXPECT_TRUE(button->property("active").toBool());
    }
}

TEST(DateRangePicker, OnTheFirstOfAMonthTodayAndThisMonthAreBothActive)
{
    // At 10:00 on 1 March, "Today" runs from 10:00 to 10:00 and "This month" from 00:00 to 10:00.
    // The two differ in time but cover the same day, so the active mark has to compare dates and
    // not moments.
    PickerFixture f(at(2025, 3, 1, QTime(10, 0)));
    f.tapPreset("Today");
    EXPECT_TRUE(named<QPushButton>(&f.overlay, "preset_Today")->property("active").toBool());
    EXPECT_TRUE(named<QPushButton>(&f.overlay, "preset_This_month")->property("active").toBool());
    EXPECT_FALSE(named<QPushButton>(&f.overlay, "preset_Yesterday")->property("active").toBool());
    // An active preset carries a tick in front of its label; the others show the label alone.
    const struct {
        const char *preset;
        bool ticked;
    } cases[] = {{"Today", true}, {"This month", true}, {"Yesterday", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.preset);
        auto *button = named<QPushButton>(&f.overlay, "preset_" + QString(c.preset).replace(' ', '_'));
        // The tick is an icon, so the text must equal the bare label whether the preset is active
        // or not.
        EXPECT_EQ(button->text(), c.preset);
        EXPECT_EQ(!button->icon().isNull(), c.ticked);
    }
}

TEST(DateRangePicker, DayTapsBuildARangeInEitherOrder)
{
    PickerFixture f;
    // With nothing selected, the current month is on the right and the one before it on the left.
    EXPECT_EQ(f.overlay.leftMonth(), QDate(2025, 2, 1));
    EXPECT_EQ(f.status(), "Click a day to start selecting");
    EXPECT_FALSE(f.apply()->isEnabled());
    f.tapDay(QDate(2025, 3, 12));
    EXPECT_EQ(f.status(), "Now click the end date");
    EXPECT_EQ(f.tag(), "Pick end date");
    f.tapDay(QDate(2025, 3, 5));
    // The second tap came before the first in time, so the ends are swapped: 12 then 5 gives 5 to
    // 12 March, 12 - 5 + 1 = 8 days. Tapped days start at midnight, unlike the presets that keep
    // the time of now.
    EXPECT_EQ(f.overlay.selectionStart(), at(2025, 3, 5));
    EXPECT_EQ(f.overlay.selectionEnd(), at(2025, 3, 12));
    EXPECT_EQ(f.status(), "8 days selected");
    EXPECT_TRUE(f.apply()->isEnabled());
    // With both ends chosen a tap starts a new selection.
    f.tapDay(QDate(2025, 2, 20));
    EXPECT_EQ(f.overlay.selectionStart(), at(2025, 2, 20));
    EXPECT_FALSE(f.overlay.selectionEnd().has_value());
    EXPECT_FALSE(f.apply()->isEnabled());
    // A second tap on the start day gives that one day.
    f.tapDay(QDate(2025, 2, 20));
    EXPECT_EQ(f.status(), "1 days selected");
}

TEST(DateRangePicker, FutureDaysCannotBeChosenButTodayCan)
{
    PickerFixture f;
    // The day after the fixed now. The tap leaves the selection empty, so the tap on the 15th
    // below still counts as a first one.
    f.tapDay(QDate(2025, 3, 16));
    EXPECT_FALSE(f.overlay.selectionStart().has_value());
    f.tapDay(QDate(2025, 3, 15));
    EXPECT_EQ(f.overlay.selectionStart(), at(2025, 3, 15));
}

TEST(DateRangePicker, JanuaryOpensOnDecemberAndTheMonthsMoveTogether)
{
    PickerFixture f(at(2025, 1, 10, QTime(8, 0)));
    EXPECT_EQ(f.overlay.leftMonth(), QDate(2024, 12, 1));
    EXPECT_EQ(f.overlay.rightMonth(), QDate(2025, 1, 1));
    QTest::mouseClick(named<QWidget>(&f.overlay, "calendarPreviousMonth"), Qt::LeftButton);
    EXPECT_EQ(f.overlay.leftMonth(), QDate(2024, 11, 1));
    // November 2024 plus two steps is January 2025, which puts February on the right: paging may
    // go past the current month even though future days cannot be chosen.
    QTest::mouseClick(named<QWidget>(&f.overlay, "calendarNextMonth"), Qt::LeftButton);
    QTest::mouseClick(named<QWidget>(&f.overlay, "calendarNextMonth"), Qt::LeftButton);
    EXPECT_EQ(f.overlay.leftMonth(), QDate(2025, 1, 1));
    EXPECT_EQ(f.overlay.rightMonth(), QDate(2025, 2, 1));
}

TEST(DateRangePicker, AnInitialRangeIsSelectedWhileTheCalendarsShowTheRecentMonths)
{
    PickerFixture f(kNow, DateRange{at(2024, 6, 1), at(2024, 6, 10)});
    // Unlike a tapped preset, a range handed in at the start does not move the calendars to its
    // own month.
    EXPECT_EQ(f.overlay.leftMonth(), QDate(2025, 2, 1));
    EXPECT_TRUE(f.apply()->isEnabled());
    EXPECT_EQ(f.status(), "10 days selected");
}

TEST(DateRangePicker, ANarrowWindowShowsOneMonthWithEveryControlInsideTheCard)
{
    PickerFixture f; // 15 March 2025, a Saturday
    // findChildren also returns hidden calendars, hence the filter on visibility.
    const auto shownCalendars = [&] {
        QList<MonthCalendar *> shown;
        for (auto *calendar : f.overlay.findChildren<MonthCalendar *>())
            if (calendar->isVisible())
                shown << calendar;
        return shown;
    };
    // Narrowed while open, once its entrance has played (each frame of it places the card anew), in a window
    // tall enough for the whole narrow card. The narrow rows are shown over a few turns of the event loop;
    // the card must have room for them once they are.
    const auto *entrance = f.overlay.findChild<QVariantAnimation *>();
    ASSERT_TRUE(entrance);
    ASSERT_TRUE(QTest::qWaitFor([&] { return entrance->state() == QAbstractAnimation::Stopped; }, 1000));
    f.overlay.resize(600, 720);
    QApplication::processEvents();
    ASSERT_TRUE(f.overlay.isNarrow());
    auto *card = named<QWidget>(&f.overlay, "dateRangeCard");
    const auto presets = card->findChildren<QPushButton *>(QRegularExpression("^preset_"));
    // An EXPECT, so that after a timeout the checks below still run and name the preset that is
    // too small.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return std::all_of(presets.begin(), presets.end(),
                               [](QPushButton *p) { return p->height() >= p->sizeHint().height(); });
        },
        1000))
        << "the narrow rows get their height";
    // geometry() is given in the parent's coordinates, so this comparison holds only while the
    // card is a direct child of the overlay.
    EXPECT_TRUE(f.overlay.rect().contains(card->geometry()));
    const auto insideCard = [card](QWidget *w) {
        return card->rect().contains(QRect(w->mapTo(card, QPoint()), w->size()));
    };
    QList<QWidget *> controls{f.apply(), named<QWidget>(&f.overlay, "dateRangeCancel"),
                              named<QWidget>(&f.overlay, "day_2025-03-15")};
    for (auto *preset : presets) {
        controls << preset;
        EXPECT_GE(preset->width(), preset->sizeHint().width()) << preset->text().toStdString();
        EXPECT_GE(preset->height(), preset->sizeHint().height()) << preset->text().toStdString();
    }
    // The month's last week (30 and 31 March) is inside the card, not cut off below it.
    controls << named<QWidget>(&f.overlay, "day_2025-03-31");
    for (QWidget *control : controls)
        EXPECT_TRUE(insideCard(control)) << control->objectName().toStdString();

    const auto calendars = shownCalendars();
    ASSERT_EQ(calendars.size(), 1);
    // The single month left in a narrow window is the right-hand one, which is why the paging
    // below is read from rightMonth().
    EXPECT_EQ(calendars[0]->objectName(), "monthCalendar_2025-03");
    QTest::mouseClick(visibleChild<QWidget>(&f.overlay, "calendarPreviousMonth"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(f.overlay.rightMonth(), QDate(2025, 2, 1));
    QTest::mouseClick(visibleChild<QWidget>(&f.overlay, "calendarNextMonth"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(f.overlay.rightMonth(), QDate(2025, 3, 1));

    f.overlay.resize(1100, 760);
    QApplication::processEvents();
    EXPECT_FALSE(f.overlay.isNarrow());
    EXPECT_EQ(shownCalendars().size(), 2);
}

TEST(MonthCalendar, GridStartsOnSundayAndFillsWholeWeeks)
{
    // March 2025 starts on a Saturday: six empty cells, 31 days, five filling the last week.
    const auto march = MonthCalendar::buildDays(QDate(2025, 3, 1));
    // 6 + 31 + 5 = 42 cells, six whole weeks. Padding cells are invalid dates, so code that walks
    // the grid has to test isValid().
    EXPECT_EQ(march.size(), 42);
    EXPECT_EQ(std::count_if(march.begin(), march.begin() + 6, [](QDate d) { return !d.isValid(); }), 6);
    EXPECT_EQ(march[6], QDate(2025, 3, 1));
    // June 2025 starts on a Sunday: no leading cells.
    const auto june = MonthCalendar::buildDays(QDate(2025, 6, 1));
    EXPECT_EQ(june.first(), QDate(2025, 6, 1));
    // 0 + 30 + 5 = 35 cells, five weeks: the number of rows follows the month and is not fixed at
    // six.
    EXPECT_EQ(june.size(), 35);
}

TEST(CustomDateRangePickerDialog, CompletesWithTheAppliedRangeOrNothing)
{
    FixedClock clock(kNow);
    QWidget page;
    page.resize(1280, 800);
    page.show();

    // Two optionals are nested here. The outer one is filled once the dialog has finished; the
    // inner one holds the range, or nothing when none was applied.
    auto cancelled = start(CustomDateRangePickerDialog::show(&page));
    auto *overlay = page.findChild<DateRangePickerOverlay *>();
    ASSERT_NE(overlay, nullptr);
    QTest::mouseClick(named<QPushButton>(overlay, "dateRangeCancel"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return cancelled->has_value(); }));
    EXPECT_FALSE(cancelled->value().has_value());

    auto backdrop = start(CustomDateRangePickerDialog::show(&page));
    overlay = page.findChild<DateRangePickerOverlay *>();
    ASSERT_NE(overlay, nullptr);
    // The point (5, 5) lies in the overlay's corner, outside the card, so this is a click on the
    // backdrop and counts as a cancel.
    QTest::mouseClick(overlay, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(QTest::qWaitFor([&] { return backdrop->has_value(); }));
    EXPECT_FALSE(backdrop->value().has_value());

    auto applied = start(CustomDateRangePickerDialog::show(&page));
    overlay = page.findChild<DateRangePickerOverlay *>();
    ASSERT_NE(overlay, nullptr);
    QTest::mouseClick(named<QPushButton>(overlay, "preset_Last_7_days"), Qt::LeftButton);
    QTest::mouseClick(named<QPushButton>(overlay, "dateRangeApply"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return applied->has_value(); }));
    ASSERT_TRUE(applied->value().has_value());
    // Preset bounds keep the current time of day.
    EXPECT_EQ(applied->value()->start, at(2025, 3, 9, kNow.time()));
    EXPECT_EQ(applied->value()->end, kNow);
    // The result arriving is not enough: the overlay must also leave the page, and the event loop
    // is given time for that.
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.findChild<DateRangePickerOverlay *>() == nullptr; }));
}

// The picker covers the window, not the page that opened it: when that page goes under another page or is
// deleted, the picker closes with nothing instead of staying over the next page.
TEST(CustomDateRangePickerDialog, ClosesWithNothingWhenThePageThatOpenedItLeavesTheScreen)
{
    FixedClock clock(kNow);
    const QList<std::pair<const char *, std::function<void(QWidget *)>>> leaves{
        {"hidden under another page", [](QWidget *page) { page->hide(); }},
        {"deleted", [](QWidget *page) { delete page; }},
    };
    for (const auto &[how, leave] : leaves) {
        SCOPED_TRACE(how);
        // On the stack and outside the page, so the window outlives a deleted page; a page that
        // was only hidden is freed by the window as its parent.
        QWidget window;
        window.resize(1280, 800);
        auto *page = new QWidget(&window);
        auto *chip = new QPushButton(QStringLiteral("Mar 1 – Mar 15"), page);
        window.show();
        // Opened from the button inside the page, so the picker has to notice that an ancestor of
        // the widget it was given goes away, not just that widget itself.
        auto picked = start(CustomDateRangePickerDialog::show(chip));
        ASSERT_NE(window.findChild<DateRangePickerOverlay *>(), nullptr);

        leave(page);
        ASSERT_TRUE(QTest::qWaitFor([&] { return picked->has_value(); }));
        EXPECT_FALSE(picked->value().has_value());
        // Checked without a wait: once the result is in, the overlay must already be gone from the
        // window.
        EXPECT_EQ(window.findChild<DateRangePickerOverlay *>(), nullptr);
    }
}
