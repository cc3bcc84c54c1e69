#pragma once
// The system's date picker and time picker. Screens use the registered DateTimePickers, and Qt's own
// (QtDateTimePickers) when none is registered; tests register a fake that answers at once.

#include <QDate>
#include <QTime>
#include <optional>
#include <qcorotask.h>

class DateTimePickers
{
public:
    virtual ~DateTimePickers() = default;
    // A day from `first` to `last`, starting at `initial`; none when cancelled.
    virtual QCoro::Task<std::optional<QDate>> pickDate(QDate initial, QDate first, QDate last) = 0;
    // A time of day starting at `initial`; none when cancelled.
    virtual QCoro::Task<std::optional<QTime>> pickTime(QTime initial) = 0;
};

// Qt's calendar and time editor in small modal dialogs over the active window.
class QtDateTimePickers : public DateTimePickers
{
public:
    QCoro::Task<std::optional<QDate>> pickDate(QDate initial, QDate first, QDate last) override;
    QCoro::Task<std::optional<QTime>> pickTime(QTime initial) override;
};
