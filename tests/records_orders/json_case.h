#pragma once

// Table-driven checks of a record family: JSON text in, the record's fromJson, its toJson, and the
// written JSON text compared with the expected text (key order and number kinds included). Every case
// is read twice: from the decoded tree and straight from the parsed text.

#include <gtest/gtest.h>
#include <string>
#include <string_view>

#include "core/models/json_document.h"
#include "core/models/json_read.h"

enum class Expect { writes, typeError, formatError };

struct JsonCase {
    std::string_view label;
    const char *in;
    Expect expect = Expect::writes;
    // The expected JSON text, of the whole written object or of the part that `at` points to.
    const char *out = nullptr;
    const char *at = "";
};

using ReadWrite = Json (*)(JsonView);

template <class R> Json readWrite(JsonView json)
{
    return R::fromJson(json).toJson();
}

// The compact text of a JSON text, so that expected texts may be written with spaces and line breaks.
inline std::string compact(const char *text)
{
    return Json::parse(text).dump();
}

inline void checkCaseFrom(ReadWrite readAndWrite, const JsonCase &c, const char *source, JsonView in)
{
    SCOPED_TRACE(source);
    switch (c.expect) {
    case Expect::writes: {
        Json written;
        try {
            written = readAndWrite(in);
        } catch (const JsonReadError &error) {
            FAIL() << "read failed: " << error.what();
        }
        const Json part = written.at(Json::json_pointer(c.at));
        EXPECT_EQ(part.dump(), compact(c.out));
        break;
    }
    case Expect::typeError:
        EXPECT_THROW(readAndWrite(in), JsonTypeError);
        break;
    case Expect::formatError:
        EXPECT_THROW(readAndWrite(in), JsonFormatError);
        break;
    }
}

inline void checkCase(ReadWrite readAndWrite, const JsonCase &c)
{
    SCOPED_TRACE(std::string(c.label));
    const Json decoded = Json::parse(c.in);
    const auto parsed = JsonDocument::parse(c.in);
    ASSERT_TRUE(parsed.has_value());
    for (const auto &[source, in] :
         {std::pair{"decoded", JsonView(decoded)}, std::pair{"text", parsed->root()}})
        checkCaseFrom(readAndWrite, c, source, in);
}

template <std::size_t N> void checkCases(ReadWrite readAndWrite, const JsonCase (&cases)[N])
{
    for (const JsonCase &c : cases)
        checkCase(readAndWrite, c);
}
