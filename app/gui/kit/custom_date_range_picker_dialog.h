#pragma once
// The desktop date-range picker, shown in an overlay above the current page (not as a route).
//
//   std::optional<DateRange> range = co_await CustomDateRangePickerDialog::show(this, currentRange);

#include "gui/kit/date_range.h"

#include <optional>
#include <qcorotask.h>

class QWidget;

class CustomDateRangePickerDialog
{
public:
    // Completes with the applied range, or with nothing after Cancel or a tap on the backdrop. Days picked in
    // the calendars are at local midnight; preset bounds keep their time of day.
    static QCoro::Task<std::optional<DateRange>> show(QWidget *context,
                                                      std::optional<DateRange> initialRange = std::nullopt);
};
