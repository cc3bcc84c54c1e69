// The system date and time pickers speak the page's language: the calendar's month and weekday names, its
// month arrows and the dialogs' buttons; each answers what was picked, or nothing when cancelled.

#include "localization/app_translations.h"
#include "platform/date_time_pickers.h"
#include "platform/translator.h"
#include "support/await_task.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>
#include <gtest/gtest.h>

namespace
{

template <class T> T *shownPicker(const char *name)
{
    T *found = nullptr;
    (void)QTest::qWaitFor([&] {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *picker = top->findChild<T *>(QLatin1String(name)); picker && top->isVisible())
                found = picker;
        return found != nullptr;
    });
    return found;
}

QPushButton *button(QWidget *picker, QDialogButtonBox::StandardButton which)
{
    return picker->window()->findChild<QDialogButtonBox *>()->button(which);
}

class SystemPickers : public testing::Test
{
protected:
    void SetUp() override { Translator::instance().setTable(AppTranslations::keys()); }
    void TearDown() override { Translator::instance().setLocale(QStringLiteral("en"), QStringLiteral("US")); }
    QtDateTimePickers pickers;
};

} // namespace

TEST_F(SystemPickers, TheCalendarReadsInThePagesLanguageAndAnswersThePickedDay)
{
    Translator::instance().setLocale(QStringLiteral("hi"), QStringLiteral("IN"));
    auto picking = pickers.pickDate(QDate(2026, 12, 18), QDate(2020, 1, 1), QDate(2027, 12, 18));
    auto *calendar = shownPicker<QCalendarWidget>("systemDatePicker");
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->locale().language(), QLocale::Hindi);
    EXPECT_EQ(calendar->findChild<QToolButton *>("qt_calendar_prevmonth")->accessibleName(),
              QString::fromUtf8("पिछला महीना"));
    EXPECT_EQ(calendar->findChild<QToolButton *>("qt_calendar_nextmonth")->accessibleName(),
              QString::fromUtf8("अगला महीना"));
    EXPECT_EQ(button(calendar, QDialogButtonBox::Ok)->text(), QString::fromUtf8("ठीक है"));
    EXPECT_EQ(button(calendar, QDialogButtonBox::Cancel)->text(), QString::fromUtf8("रद्द करें"));
    calendar->setSelectedDate(QDate(2026, 12, 20));
    button(calendar, QDialogButtonBox::Ok)->click();
    EXPECT_EQ(await(std::move(picking)), QDate(2026, 12, 20));
}

TEST_F(SystemPickers, TheTimeEditorAnswersThePickedTimeOrNothingWhenCancelled)
{
    auto picking = pickers.pickTime(QTime(9, 30));
    auto *editor = shownPicker<QTimeEdit>("systemTimePicker");
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->accessibleName(), "Time");
    EXPECT_EQ(button(editor, QDialogButtonBox::Ok)->text(), "OK");
    editor->setTime(QTime(14, 5));
    button(editor, QDialogButtonBox::Ok)->click();
    EXPECT_EQ(await(std::move(picking)), QTime(14, 5));

    auto cancelled = pickers.pickTime(QTime(9, 30));
    auto *again = shownPicker<QTimeEdit>("systemTimePicker");
    ASSERT_NE(again, nullptr);
    button(again, QDialogButtonBox::Cancel)->click();
    EXPECT_EQ(await(std::move(cancelled)), std::nullopt);
}
