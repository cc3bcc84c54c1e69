#pragma once
// How one named backend operation looks on the wire: method, path, query keys, body and answer record.

#include <array>

enum class BodyKind {
    none,
    json,      // a request record's toJson() or a plain map
    multipart, // text fields and file parts
};

struct QueryKey {
    const char *name = nullptr;
    const char *fixedValue = nullptr; // sent with this value on every call; the caller passes nothing
    bool always = false;              // sent even when the caller's value is empty text
};

constexpr QueryKey optionalKey(const char *name)
{
    return {name};
}
constexpr QueryKey fixedKey(const char *name, const char *value)
{
    return {name, value};
}
constexpr QueryKey alwaysKey(const char *name)
{
    return {name, nullptr, true};
}

struct EndpointSpec {
    const char *method;
    const char *path; // "{id}" stands for the identifier, sent as one percent-encoded path segment
    BodyKind body = BodyKind::none;
    std::array<QueryKey, 7> query{};
    std::array<const char *, 7> textFields{}; // multipart text fields, in order
    const char *fileField = nullptr;          // multipart: the field name of every file part
    bool readOffThread = false; // a large answer: parsed, logged and read into its record on a pool thread
};

// An operation together with the record its answer is read into.
template <class Answer> struct Endpoint {
    EndpointSpec spec;
};
