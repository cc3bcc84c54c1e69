#pragma once
// The quick-select presets of the date-range picker, built from a given "now".

#include "gui/kit/date_range.h"

#include <QList>
#include <QString>

struct DateRangePreset {
    QString name;  // English, names the preset's control
    QString label; // the text shown and read, in the page's language
    DateRange range;
};

namespace DateRangePresets
{
// "Today", "Yesterday", "Last 7 days", "Last 30 days", "This month", "Last month", "This year", their labels
// looked up in the translation table.
QList<DateRangePreset> build(const QDateTime &now);
// True when year, month and day are equal; the time of day is ignored.
bool isSameDay(const QDateTime &a, const QDateTime &b);
// A preset is active when the selection's start and end fall on its start and end days.
bool isActive(const DateRangePreset &preset, const std::optional<QDateTime> &start,
              const std::optional<QDateTime> &end);
// "Click a day to start selecting", "Now click the end date" or "<n> days selected".
QString statusText(const std::optional<QDateTime> &start, const std::optional<QDateTime> &end);
} // namespace DateRangePresets
