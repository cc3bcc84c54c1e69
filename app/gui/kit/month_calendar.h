#pragma once
// One month of the date-range picker: a header with the month's name and the optional previous and next
// buttons, the weekday row, and a grid of day cells starting on Sunday. Days after today cannot be tapped or
// hovered.

#include <QDate>
#include <QDateTime>
#include <QWidget>
#include <functional>
#include <optional>

class QGridLayout;

struct MonthCalendarState {
    std::optional<QDateTime> start;
    std::optional<QDateTime> end;
    std::optional<QDate> hovered;
    QDate today;
};

class MonthCalendar : public QWidget
{
    Q_OBJECT
public:
    struct Options {
        QDate month; // its first day
        bool showPrevious = false;
        bool showNext = false;
        std::function<void(QDate)> onDayTap;
        std::function<void(std::optional<QDate>)> onHover;
        std::function<void()> onPrevious;
        std::function<void()> onNext;
    };
    MonthCalendar(Options options, MonthCalendarState state, QWidget *parent = nullptr);

    void setState(MonthCalendarState state);
    const MonthCalendarState &state() const { return _state; }
    QDate month() const { return _options.month; }
    // The grid's cells: invalid dates for the empty cells before the 1st and after the last day.
    static QList<QDate> buildDays(QDate month);

private:
    Options _options;
    MonthCalendarState _state;
};
