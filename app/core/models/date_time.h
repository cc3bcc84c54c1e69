#pragma once
// The date-time of the records: a QDateTime (which holds milliseconds) with the microseconds within its
// millisecond, so a date read with microseconds ("…T10:00:00.123456Z") is written back with them. Everything
// QDateTime offers works on it; what QDateTime's own operations return (toLocalTime(), addSecs(), …) has
// whole milliseconds.

#include <QDateTime>
#include <compare>

class DateTime : public QDateTime
{
public:
    DateTime() = default;
    // Implicit: any QDateTime is a DateTime without microseconds.
    DateTime(const QDateTime &time, int microsecond = 0) : QDateTime(time), _microsecond(microsecond) {}

    // The microseconds within the millisecond, 0 to 999.
    int microsecond() const { return _microsecond; }
    // The same time in local time, microseconds kept.
    DateTime toLocal() const { return {toLocalTime(), _microsecond}; }

    friend bool operator==(const DateTime &a, const DateTime &b)
    {
        return static_cast<const QDateTime &>(a) == static_cast<const QDateTime &>(b) &&
               a._microsecond == b._microsecond;
    }
    friend std::weak_ordering operator<=>(const DateTime &a, const DateTime &b)
    {
        const QDateTime &x = a;
        const QDateTime &y = b;
        if (x < y)
            return std::weak_ordering::less;
        if (y < x)
            return std::weak_ordering::greater;
        return a._microsecond <=> b._microsecond;
    }
    // A QDateTime counts as a time without microseconds.
    friend bool operator==(const DateTime &a, const QDateTime &b) { return a == DateTime(b); }
    friend std::weak_ordering operator<=>(const DateTime &a, const QDateTime &b) { return a <=> DateTime(b); }

private:
    int _microsecond = 0;
};
