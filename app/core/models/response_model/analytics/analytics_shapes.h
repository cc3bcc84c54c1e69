#pragma once

// Shapes that several analytics answers share. Each answer names its own records; a record of a shared
// shape is declared as `struct Period : SameShape<Period, DateRange> {};` and is read and written by the
// one reader and writer of the shape.

#include "core/models/date_time.h"
#include "core/models/json_value.h"
#include "core/models/same_shape.h"

#include <QString>
#include <optional>

namespace analytics_shapes
{

// A date range.
struct DateRange {
    std::optional<DateTime> start;
    std::optional<DateTime> end;

    static DateRange fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const DateRange &) const = default;
};

// A date range with the grouping of its series ("day", …).
struct GroupedDateRange {
    std::optional<DateTime> start;
    std::optional<DateTime> end;
    std::optional<QString> groupBy;

    static GroupedDateRange fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const GroupedDateRange &) const = default;
};

// A calendar date in three numbers; `month` is 1 for January.
struct CalendarDate {
    std::optional<int> year;
    std::optional<int> month;
    std::optional<int> day;

    static CalendarDate fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const CalendarDate &) const = default;
};

// The number of orders in one order status.
struct StatusCount {
    std::optional<QString> id; // "_id": the status as the backend names it
    std::optional<int> count;

    static StatusCount fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const StatusCount &) const = default;
};

// The envelope of every analytics answer: the backend's flag and message, and the figures under "data".
template <class Data> struct AnalyticsEnvelope {
    std::optional<bool> success;
    std::optional<QString> message;
    std::optional<Data> data;

    static AnalyticsEnvelope fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const AnalyticsEnvelope &) const = default;
};

} // namespace analytics_shapes
