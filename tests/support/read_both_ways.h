#pragma once

// Records read JSON from a decoded tree or straight from parsed text; both ways must agree exactly: the
// same record written back, or the same refusal with the same message.

#include <gtest/gtest.h>
#include <ostream>
#include <string>

#include "core/models/json_document.h"
#include "core/models/json_read.h"

// What one read gave: the JSON the record writes back, or the kind and text of the refusal.
struct ReadOutcome {
    std::string written;
    std::string refusal; // "type: ..." or "format: ..."; empty when the read succeeded

    friend bool operator==(const ReadOutcome &, const ReadOutcome &) = default;
    friend void PrintTo(const ReadOutcome &outcome, std::ostream *out)
    {
        *out << (outcome.refusal.empty() ? outcome.written : outcome.refusal);
    }
};

template <class ReadWrite> ReadOutcome readOutcome(const ReadWrite &readWrite, JsonView input)
{
    try {
        return {readWrite(input).dump(), {}};
    } catch (const JsonFormatError &error) {
        return {{}, std::string("format: ") + error.what()};
    } catch (const JsonTypeError &error) {
        return {{}, std::string("type: ") + error.what()};
    }
}

// Reads `decoded`, and its text through a parsed document, and expects the same outcome.
template <class ReadWrite> void expectSameReadFromText(const ReadWrite &readWrite, const Json &decoded)
{
    const std::string text = decoded.dump();
    const auto parsed = JsonDocument::parse(text);
    ASSERT_TRUE(parsed.has_value()) << text;
    EXPECT_EQ(readOutcome(readWrite, parsed->root()), readOutcome(readWrite, decoded)) << text;
}
