#pragma once
// The date-range picker of the board's toolbar and download dialog. Tests replace it to choose a range
// without driving the calendars.

#include "gui/kit/date_range.h"

#include <functional>
#include <optional>
#include <qcorotask.h>

class QWidget;

namespace OrderDateRangePicker
{

using Picker =
    std::function<QCoro::Task<std::optional<DateRange>>(QWidget *context, std::optional<DateRange>)>;

// The chosen range, or none when the picker was dismissed.
QCoro::Task<std::optional<DateRange>> pick(QWidget *context, std::optional<DateRange> initial);
// Replaces the picker; an empty one puts the real picker back.
void setPicker(Picker picker);

} // namespace OrderDateRangePicker
