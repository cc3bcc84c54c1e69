#pragma once
// A list that keeps its good entries. `listOfValid(label, rule)` reads a JSON array element by element as
// `listOf(rule)` does, with the same strict rules inside each element, but an element its rule refuses is
// left out and logged instead of failing the whole list: one dish with a malformed price, one
// notification with a bad date or one order with a text total costs the guest that entry, not the list.
//
//   field(&UserMenuResponse::data, "data", listOfValid("dish", record)),
//   // log: "⚠️ One dish was left out of its list: [2].variants[0].price: expected a number, got \"120\""
//
// A value that is not an array still fails (the answer as a whole is malformed). Writing is listOf's.

#include "core/models/json_read.h"

#include <string_view>

namespace json_rules
{

// Writes the developer log line for an element that was left out.
void logLeftOutEntry(std::string_view label, const JsonReadError &error);

template <class ElementRule> struct ListOfValid {
    std::string_view label; // what one element is, for the log ("dish", "order")
    ElementRule element;

    template <class V> void read(JsonView value, QList<V> &out) const
    {
        if (!value.isArray())
            throwTypeError(value, "an array");
        QList<V> list;
        list.reserve(static_cast<qsizetype>(value.size()));
        std::size_t index = 0;
        value.forEachElement([&](JsonView item) {
            try {
                V element_value{};
                element.read(item, element_value);
                list.push_back(std::move(element_value));
            } catch (JsonReadError &error) {
                prependListIndex(error, index);
                logLeftOutEntry(label, error);
            }
            ++index;
        });
        out = std::move(list);
    }
    template <class V> Json write(const QList<V> &values) const { return listOf(element).write(values); }
};

template <class ElementRule>
constexpr ListOfValid<ElementRule> listOfValid(std::string_view label, ElementRule element)
{
    return ListOfValid<ElementRule>{label, element};
}

} // namespace json_rules
