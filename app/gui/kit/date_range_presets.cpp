/*
 * Turns one given time into the quick ranges, and compares or describes a selection. Nothing here
 * reads the clock or keeps state, so the same time and the same translations give the same
 * presets. A selection's two ends are optional, and an unfinished one matches no preset.
 */
#include "gui/kit/date_range_presets.h"

#include "platform/translator.h"

#include <optional>

namespace DateRangePresets
{

QList<DateRangePreset> build(const QDateTime &now)
{
    const QDate today = now.date();
    const QDate firstOfMonth(today.year(), today.month(), 1);
    const QDate firstOfLastMonth = firstOfMonth.addMonths(-1);
    // Stepping back a day from the first of this month needs no month lengths: 1 March 2024 gives
    // 29 February.
    const QDate lastOfLastMonth = firstOfMonth.addDays(-1);
    const auto midnight = [](QDate d) { return QDateTime(d, QTime(0, 0)); };
    // Days here are periods of 24 hours taken from now, so those bounds keep the time of day.
    const auto daysAgo = [&now](int days) { return now.addSecs(-qint64(days) * 24 * 3600); };
    // Named in English (the control's object name), shown in the page's language.
    const auto preset = [](const char *name, const char *key, DateRange range) {
        return DateRangePreset{QString::fromLatin1(name), trKey(QString::fromLatin1(key)), range};
    };
    // Today counts as one of the days, so "Last 7 days" goes back 6 and "Last 30 days" 29.
    return {
        preset("Today", "dateRangeToday", {now, now}),
        preset("Yesterday", "dateRangeYesterday", {daysAgo(1), daysAgo(1)}),
        preset("Last 7 days", "dateRangeLast7Days", {daysAgo(6), now}),
        preset("Last 30 days", "dateRangeLast30Days", {daysAgo(29), now}),
        preset("This month", "dateRangeThisMonth", {midnight(firstOfMonth), now}),
        preset("Last month", "dateRangeLastMonth", {midnight(firstOfLastMonth), midnight(lastOfLastMonth)}),
        preset("This year", "dateRangeThisYear", {midnight(QDate(today.year(), 1, 1)), now}),
    };
}

bool isSameDay(const QDateTime &a, const QDateTime &b)
{
    return a.date() == b.date();
}

bool isActive(const DateRangePreset &preset, const std::optional<QDateTime> &start,
              const std::optional<QDateTime> &end)
{
    // Several presets can be active at once: on 7 June both "Last 7 days" and "This month" run
    // from 1 June to today.
    return start && end && isSameDay(*start, preset.range.start) && isSameDay(*end, preset.range.end);
}

QString statusText(const std::optional<QDateTime> &start, const std::optional<QDateTime> &end)
{
    if (!start)
        return QStringLiteral("Click a day to start selecting");
    if (!end)
        return QStringLiteral("Now click the end date");
    // Whole 24-hour periods are counted and both end days included: 6 to 12 May is 6 periods,
    // shown as 7.
    const qint64 days = start->msecsTo(*end) / (qint64(24) * 3600 * 1000);
    return QString::number(days + 1) + QStringLiteral(" days selected");
}

} // namespace DateRangePresets
