/*
 * Sends a request for a date range to the replacement picker if one is set, otherwise to the real
 * dialog.
 */
#include "features/admin/orders/widgets/order_date_range_picker.h"

#include "gui/kit/custom_date_range_picker_dialog.h"

namespace OrderDateRangePicker
{

namespace
{

Picker &replacement()
{
    static Picker picker;
    return picker;
}

} // namespace

QCoro::Task<std::optional<DateRange>> pick(QWidget *context, std::optional<DateRange> initial)
{
    // The copy lives in the coroutine while it waits, so calling setPicker() meanwhile does not
    // destroy the function in use.
    if (const Picker picker = replacement())
        co_return co_await picker(context, std::move(initial));
    co_return co_await CustomDateRangePickerDialog::show(context, std::move(initial));
}

void setPicker(Picker picker)
{
    replacement() = std::move(picker);
}

} // namespace OrderDateRangePicker
