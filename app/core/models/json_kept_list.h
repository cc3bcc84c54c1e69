#pragma once

// A list field that keeps its good entries. An entry its rule refuses is left out, and why (the error text
// with the entry's path, "data[3].status: ...") is kept in a second member of the record that is never
// written, so one malformed entry costs that entry only and the caller can log what was left out.
//
//   struct Page {
//       QList<Order> data;
//       QStringList droppedData; // why entries of "data" were left out
//   };
//   constexpr auto kPageFields = std::tuple{keptList(&Page::data, &Page::droppedData, "data", record)};
//
// A value that is not an array still fails the whole read: the answer is not the list it should be.
// Missing or null reads as an empty list with nothing dropped. Writing writes the kept entries.

#include "core/models/json_read.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace json_rules
{

template <class Rec, class V, class Rule> struct KeptList {
    QList<V> Rec::*member;
    QStringList Rec::*dropped;
    std::string_view key;
    Rule rule;
};

template <class Rec, class V, class Rule>
constexpr KeptList<Rec, V, Rule> keptList(QList<V> Rec::*member, QStringList Rec::*dropped,
                                          std::string_view key, Rule rule)
{
    return KeptList<Rec, V, Rule>{member, dropped, key, rule};
}

template <class Rec, class V, class Rule>
void readField(ObjectView &object, const KeptList<Rec, V, Rule> &f, Rec &out)
{
    const auto value = object.find(f.key);
    if (!value)
        return;
    if (!value->isArray()) {
        try {
            throwTypeError(*value, "an array");
        } catch (JsonReadError &error) {
            error.prependPath(f.key);
            throw;
        }
    }
    QList<V> kept;
    QStringList dropped;
    kept.reserve(static_cast<qsizetype>(value->size()));
    std::size_t index = 0;
    value->forEachElement([&](JsonView item) {
        try {
            V element{};
            readMember(f.rule, item, element);
            kept.push_back(std::move(element));
        } catch (JsonReadError &error) {
            prependListIndex(error, index);
            error.prependPath(f.key);
            dropped << QString::fromUtf8(error.what());
        }
        ++index;
    });
    out.*(f.member) = std::move(kept);
    out.*(f.dropped) = std::move(dropped);
}

template <class Rec, class V, class Rule>
void writeField(Json::object_t &object, const KeptList<Rec, V, Rule> &f, const Rec &record)
{
    appendKey(object, f.key, listOf(f.rule).write(record.*(f.member)));
}

} // namespace json_rules
