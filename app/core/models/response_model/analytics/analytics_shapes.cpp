/*
 * Gives the shared analytics shapes their one set of JSON keys and rules. Records declared through
 * SameShape in the answers are read and written by these, so changing a key here changes it in
 * each answer that uses the shape.
 */
#include "core/models/response_model/analytics/analytics_shapes.h"

#include "core/models/json_rules_extra.h"

using namespace json_rules;

namespace analytics_shapes
{

namespace
{

constexpr auto kDateRangeFields = std::tuple{
    field(&DateRange::start, "start", date),
    field(&DateRange::end, "end", date),
};

// Repeats start and end because GroupedDateRange is not derived from DateRange and has members of
// its own.
constexpr auto kGroupedDateRangeFields = std::tuple{
    field(&GroupedDateRange::start, "start", date),
    field(&GroupedDateRange::end, "end", date),
    field(&GroupedDateRange::groupBy, "groupBy", text),
};

constexpr auto kCalendarDateFields = std::tuple{
    field(&CalendarDate::year, "year", integer),
    field(&CalendarDate::month, "month", integer),
    field(&CalendarDate::day, "day", integer),
};

constexpr auto kStatusCountFields = std::tuple{
    field(&StatusCount::id, "_id", text),
    field(&StatusCount::count, "count", integer),
};

} // namespace

JSON_RECORD(DateRange, kDateRangeFields)
JSON_RECORD(GroupedDateRange, kGroupedDateRangeFields)
JSON_RECORD(CalendarDate, kCalendarDateFields)
JSON_RECORD(StatusCount, kStatusCountFields)

} // namespace analytics_shapes
