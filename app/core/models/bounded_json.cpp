/*
 * Scans the text for its bracket depth before handing it to the JSON parser, so too deep input
 * never reaches it. The two entry points differ only in reporting failure: one throws, the other
 * returns a discarded value.
 */
#include "core/models/bounded_json.h"

#include <string>

namespace BoundedJson
{

bool nestingWithinLimit(std::string_view text)
{
    std::size_t depth = 0;
    bool inText = false;
    bool escaped = false;
    for (const char c : text) {
        if (inText) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inText = false;
            continue;
        }
        switch (c) {
        case '"':
            inText = true;
            break;
        case '[':
        case '{':
            // Level 256 passes and level 257 stops the scan.
            if (++depth > maxDepth)
                return false;
            break;
        case ']':
        case '}':
            // A stray closing bracket must not wrap the unsigned depth; the parser rejects it
            // later.
            if (depth > 0)
                --depth;
            break;
        default:
            break;
        }
    }
    return true;
}

Json parse(std::string_view text)
{
    if (!nestingWithinLimit(text))
        throw Json::parse_error::create(
            101, 0, "JSON nested deeper than " + std::to_string(maxDepth) + " levels", nullptr);
    return Json::parse(text);
}

Json parseOrDiscard(std::string_view text)
{
    if (!nestingWithinLimit(text))
        return Json(Json::value_t::discarded);
    return Json::parse(text, nullptr, false);
}

} // namespace BoundedJson
