#pragma once

// JSON text read into one compact, immutable document that records read from directly, without
// building a `Json` tree first: the fast way in for large answers. Copies share the document.

#include "core/models/json_value.h"

#include <memory>
#include <optional>
#include <string_view>

class JsonDocument
{
public:
    // The document of one JSON value, or nullopt when the text is not valid JSON or nests deeper than
    // BoundedJson::maxDepth. Otherwise accepts exactly what `Json::parse` accepts, numbers beyond 64 bits
    // included.
    static std::optional<JsonDocument> parse(std::string_view text);
    // A document over a value that is already decoded.
    explicit JsonDocument(Json decoded);

    JsonView root() const;
    Json toJson() const { return root().toJson(); }

private:
    struct Data;
    explicit JsonDocument(std::shared_ptr<const Data> data);
    std::shared_ptr<const Data> d;
};
