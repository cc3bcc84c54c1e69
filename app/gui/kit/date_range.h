#pragma once
// A range of local date-times, start not after end.

#include <QDateTime>

struct DateRange {
    QDateTime start;
    QDateTime end;
    bool operator==(const DateRange &) const = default;
};
