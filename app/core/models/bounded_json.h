#pragma once
// JSON text read with a bound on its nesting. Copying, writing and logging a value recurse once per level,
// so text from outside (REST answers, socket packets, stored records, settings files) nested deeper than
// `BoundedJson::maxDepth` is refused as malformed before any of that can run.

#include "core/models/json_value.h"

#include <QByteArray>
#include <cstddef>
#include <string_view>

namespace BoundedJson
{

// The deepest nesting of arrays and objects taken: "[[1]]" nests two deep.
inline constexpr std::size_t maxDepth = 256;

// False when some array or object in `text` lies deeper than maxDepth. Only counts brackets outside
// texts; it does not validate.
bool nestingWithinLimit(std::string_view text);

// As Json::parse(text): throws Json::parse_error for text that is no valid JSON or nests too deep.
Json parse(std::string_view text);
// The value of `text`, or a discarded value (is_discarded()) for text that is no valid JSON or nests too
// deep.
Json parseOrDiscard(std::string_view text);

inline std::string_view view(const QByteArray &bytes)
{
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

} // namespace BoundedJson
