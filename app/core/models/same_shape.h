#pragma once

// A record that has exactly the fields, reading and writing of another record, under a name of its own:
//
//     struct HourlyPeriod : SameShape<HourlyPeriod, DateRange> {};
//
// `HourlyPeriod::fromJson` gives a HourlyPeriod; `toJson` and equality are those of the shape.

#include "core/models/json_value.h"

template <class Self, class Shape> struct SameShape : Shape {
    static Self fromJson(JsonView json)
    {
        Self out{};
        static_cast<Shape &>(out) = Shape::fromJson(json);
        return out;
    }
};
