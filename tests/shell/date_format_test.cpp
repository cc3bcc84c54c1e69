/*
 * Checks how moments and times of day become text, and text becomes times, with the zone and the
 * clock held fixed. The fixture sets the process to India time and makes the application clock
 * return its own `now`, so an age such as 59 or 60 seconds is exact. The time-of-day test needs
 * neither and stands outside the fixture.
 */
#include "core/utils/clock.h"
#include "gui/helpers/helpers.h"

#include <QTimeZone>
#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>

namespace
{

// India has no daylight saving, so every local wall-clock time below is fixed.
class DateFormats : public testing::Test
{
protected:
    void SetUp() override
    {
        setenv("TZ", "Asia/Kolkata", 1);
        tzset();
        // Built after the zone is set, because a local QDateTime is resolved against the process's
        // zone.
        now = QDateTime(QDate(2024, 5, 10), QTime(14, 30, 0), Qt::LocalTime);
        AppClock::setNow([this] { return now; });
    }
    // The clock function captures the fixture, so it is taken out before the fixture is destroyed.
    void TearDown() override { AppClock::setNow({}); }
    QDateTime now;
};

TEST_F(DateFormats, TimeAgoSteps)
{
    // The pairs sit on both sides of the steps, and counts are rounded down: 119 seconds is still
    // 1 minute, 29 days are 29 / 7 = 4 weeks and 364 days are 364 / 30 = 12 months.
    const std::pair<qint64, const char *> cases[] = {
        {0, "0 sec ago"},
        {59, "59 sec ago"},
        {60, "1 min ago"},
        {119, "1 min ago"},
        {120, "2 mins ago"},
        {3599, "59 mins ago"},
        {3600, "1 hour ago"},
        {2 * 3600, "2 hours ago"},
        {24 * 3600 - 1, "23 hours ago"},
        {24 * 3600, "Yesterday"},
        {2 * 86400, "2 days ago"},
        {6 * 86400, "6 days ago"},
        {7 * 86400, "Last week"},
        {13 * 86400, "Last week"},
        {14 * 86400, "2 weeks ago"},
        {29 * 86400, "4 weeks ago"},
        {45 * 86400, "Last month"},
        {60 * 86400, "2 months ago"},
        {364 * 86400, "12 months ago"},
        {400 * 86400, "Last year"},
        {800 * 86400, "2 years ago"},
        {-5, "-5 sec ago"},
    };
    // Seconds are subtracted from `now`, so the -5 row is a moment 5 seconds ahead.
    for (const auto &[seconds, text] : cases)
        EXPECT_EQ(Helpers::timeAgo(now.addSecs(-seconds)), QString::fromLatin1(text)) << seconds;
}

TEST_F(DateFormats, TimeAgoComparesInstantsAcrossZones)
{
    // 90 seconds before 14:30 India time, given in UTC.
    const QDateTime utc = now.toUTC().addSecs(-90);
    EXPECT_EQ(Helpers::timeAgo(utc), "1 min ago");
    // A missing value and an invalid date both show as a dash.
    EXPECT_EQ(Helpers::timeAgo(std::optional<QDateTime>{}), "-");
    EXPECT_EQ(Helpers::timeAgo(QDateTime()), "-");
}

TEST_F(DateFormats, FormatPatternsInLocalTime)
{
    const QDateTime morning(QDate(2024, 1, 5), QTime(9, 7, 3), Qt::LocalTime);
    const QDateTime midnight(QDate(2024, 12, 25), QTime(0, 15), Qt::LocalTime);
    EXPECT_EQ(Helpers::format(QVariant(morning)), "5 Jan 2024, 9:07 AM");
    EXPECT_EQ(Helpers::format(QVariant(midnight)), "25 Dec 2024, 12:15 AM");
    EXPECT_EQ(Helpers::format(QVariant(morning), QStringLiteral("dd MMM yyyy, hh:mm a")),
              "05 Jan 2024, 09:07 AM");
    EXPECT_EQ(Helpers::format(QVariant(morning), QStringLiteral("dd MMM yyyy · hh:mm a")),
              QStringLiteral("05 Jan 2024 · 09:07 AM"));
    EXPECT_EQ(Helpers::format(QVariant(morning), QStringLiteral("EEEE, d MMMM yy HH:mm:ss")),
              "Friday, 5 January 24 09:07:03");
    // Quoted letters are literal, so "at" is not read as pattern letters, and a doubled quote
    // inside quotes yields one apostrophe.
    EXPECT_EQ(Helpers::format(QVariant(morning), QStringLiteral("'at' h 'o''clock'")), "at 9 o'clock");
}

TEST_F(DateFormats, FormatOfTextsAndOtherValues)
{
    // A UTC text is shown in local time (+05:30).
    EXPECT_EQ(Helpers::format(QVariant(QStringLiteral("2024-05-01T10:00:00.000Z"))), "1 May 2024, 3:30 PM");
    // Without a zone mark the text is taken as local time and isn't shifted.
    EXPECT_EQ(Helpers::format(QVariant(QStringLiteral("2024-05-01T10:00:00"))), "1 May 2024, 10:00 AM");
    EXPECT_EQ(Helpers::format(QVariant(QStringLiteral("not a date"))), "not a date");
    EXPECT_EQ(Helpers::format(QVariant()), "-");
    EXPECT_EQ(Helpers::format(QVariant(42)), "42");
    // 20:00 UTC plus 5:30 passes midnight, so the date moves on as well.
    const QDateTime utc(QDate(2024, 5, 1), QTime(20, 0), QTimeZone::utc());
    EXPECT_EQ(Helpers::format(QVariant(utc)), "2 May 2024, 1:30 AM");
}

TEST(TimeOfDay, FormatAndParse)
{
    EXPECT_EQ(Helpers::formatTime(QTime(7, 5)), "07:05");
    EXPECT_EQ(Helpers::formatTime(QTime(23, 59)), "23:59");
    EXPECT_EQ(Helpers::parseTime(QStringLiteral("07:05")), QTime(7, 5));
    EXPECT_EQ(Helpers::parseTime(QStringLiteral("18:30:00")), QTime(18, 30));
    // Empty, without a colon, not numeric, without minutes and out of range: each throws instead
    // of returning an invalid QTime.
    for (const char *bad : {"", "0730", "ab:cd", "7:", "25:00"})
        EXPECT_THROW(Helpers::parseTime(QString::fromLatin1(bad)), std::invalid_argument) << bad;
}

} // namespace
