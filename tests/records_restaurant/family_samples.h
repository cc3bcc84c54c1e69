#pragma once

// One full document per record family, written exactly as the family's toJson writes it (every key, in
// writing order, amounts in their written kind), with the family's reader and writer.

#include "core/models/json_read.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

struct FamilySample {
    std::string name;
    std::string json;
    std::function<void(JsonView)> read;                   // fromJson; throws JsonReadError on refusal
    std::function<Json(JsonView)> readWrite;              // fromJson then toJson; empty for readers only
    std::function<bool(JsonView)> readsBackToEqualRecord; // empty where the record has no equality

    // fromJson then toJson, or for a reader only fromJson and an empty document.
    Json readAndWriteAny(JsonView json) const
    {
        if (readWrite)
            return readWrite(json);
        read(json);
        return Json();
    }
};

const std::vector<FamilySample> &familySamples();

// Names the family in test output.
inline void PrintTo(const FamilySample &sample, std::ostream *out)
{
    *out << sample.name;
}

template <class T> FamilySample familySample(std::string name, std::string json)
{
    FamilySample sample{std::move(name), std::move(json), [](JsonView j) { (void)T::fromJson(j); }, {}, {}};
    if constexpr (requires(const T &t) { t.toJson(); }) {
        sample.readWrite = [](JsonView j) { return T::fromJson(j).toJson(); };
        if constexpr (std::equality_comparable<T>) {
            sample.readsBackToEqualRecord = [](JsonView j) {
                const T first = T::fromJson(j);
                return T::fromJson(first.toJson()) == first;
            };
        }
    }
    return sample;
}
