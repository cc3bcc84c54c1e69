// JSON text read into a document: the same values as decoding it with Json::parse, the same texts
// refused, nesting past the bound refused on every way in, and documents that stay valid on their own.

#include <gtest/gtest.h>
#include <string>

#include "core/models/bounded_json.h"
#include "core/models/json_document.h"

namespace
{

std::string nested(int depth)
{
    return std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']');
}

TEST(JsonDocument, ReadsWhatJsonParseReads)
{
    const std::string texts[] = {
        R"({"a":[1,-2,2.5,true,false,null,"x",{},[]],"b":{"c":"d"}})",
        R"("caf\u00e9 \"quoted\"\n\t\\ \ud83d\ude00")",
        std::string("\"nul\\u0000inside\""),
        "-0",
        "-0.0",
        "1.5e300",
        "9223372036854775807",
        "-9223372036854775808",
        "18446744073709551615",
        // Beyond 64 bits: decoded the usual way.
        "18446744073709551616",
        "-9223372036854775809",
        nested(int(BoundedJson::maxDepth)),
        "  \n 7 \t",
        R"({"a":1,"b":2,"a":3})",
    };
    for (const std::string &text : texts) {
        SCOPED_TRACE(text.substr(0, 60));
        const auto document = JsonDocument::parse(text);
        ASSERT_TRUE(document.has_value());
        EXPECT_EQ(document->toJson().dump(), Json::parse(text).dump());
    }
}

TEST(JsonDocument, WritesCompactTextWithDecodedKeys)
{
    // The developer log redacts secrets by key name: an escaped key must come out in its plain form.
    const auto document = JsonDocument::parse(R"( { "tok\u0065n" : "s", "n" : [ 1 , 2.5 , "caf\u00e9" ] } )");
    ASSERT_TRUE(document.has_value());
    EXPECT_EQ(document->root().dump(), "{\"token\":\"s\",\"n\":[1,2.5,\"caf\u00e9\"]}");
    EXPECT_EQ(JsonView(Json::parse(R"({"a":[true,null]})")).dump(), R"({"a":[true,null]})");
}

TEST(JsonDocument, RefusesWhatJsonParseRefuses)
{
    for (const char *text :
         {"", "   ", "{", "[1,]", "tru", "1 2", R"({"a" 1})", "\"\xff\"", "\"a", "01", "NaN"}) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(Json::parse(text, nullptr, false).is_discarded());
        EXPECT_FALSE(JsonDocument::parse(text).has_value());
    }
}

TEST(BoundedJson, NestingPastTheBoundIsRefusedOnEveryWayIn)
{
    const int bound = int(BoundedJson::maxDepth);
    // A number beyond 64 bits sends the document past the fast parser to the usual decoding.
    const auto withBigNumber = [](int depth) {
        return std::string(std::size_t(depth), '[') + "18446744073709551616" +
               std::string(std::size_t(depth), ']');
    };
    const auto objects = [](int depth) {
        std::string text;
        for (int i = 0; i < depth; ++i)
            text += R"({"a":)";
        return text + "1" + std::string(std::size_t(depth), '}');
    };
    struct Case {
        std::string text;
        bool taken;
    };
    const Case cases[] = {
        {nested(bound), true},
        {nested(bound + 1), false},
        {withBigNumber(bound), true},
        {withBigNumber(bound + 1), false},
        {objects(bound), true},
        {objects(bound + 1), false},
        {nested(100000), false},
        // Brackets inside texts are no nesting.
        {"[\"" + std::string(1000, '[') + "\\\"{\"]", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40) + "… (" + std::to_string(c.text.size()) + " characters)");
        EXPECT_EQ(JsonDocument::parse(c.text).has_value(), c.taken);
        EXPECT_EQ(BoundedJson::parseOrDiscard(c.text).is_discarded(), !c.taken);
        EXPECT_EQ(BoundedJson::nestingWithinLimit(c.text), c.taken);
        if (c.taken)
            EXPECT_NO_THROW(BoundedJson::parse(c.text));
        else
            EXPECT_THROW(BoundedJson::parse(c.text), Json::parse_error);
    }
}

TEST(JsonDocument, ViewsTellKindsAndValues)
{
    const auto document =
        JsonDocument::parse(R"({"n":-3,"u":18446744073709551615,"f":2.0,"s":"t","o":{"k":null}})");
    ASSERT_TRUE(document.has_value());
    const JsonView root = document->root();
    ASSERT_TRUE(root.isObject());
    EXPECT_EQ(root.size(), 5u);
    EXPECT_EQ(root.member("n")->kind(), JsonView::Kind::integer);
    EXPECT_EQ(root.member("n")->int64(), -3);
    EXPECT_EQ(root.member("u")->kind(), JsonView::Kind::unsignedInteger);
    EXPECT_EQ(root.member("u")->uint64(), 18446744073709551615ULL);
    EXPECT_EQ(root.member("f")->kind(), JsonView::Kind::floating);
    EXPECT_EQ(root.member("s")->string(), "t");
    EXPECT_TRUE(root.member("o")->member("k")->isNull());
    EXPECT_FALSE(root.member("missing").has_value());
    EXPECT_FALSE(root.member("s")->member("k").has_value());
    EXPECT_TRUE(JsonView().isNull());

    std::string keys;
    const auto collectKey = [&keys](std::string_view key, JsonView) { keys += key; };
    root.forEachMember(collectKey);
    EXPECT_EQ(keys, "nufso");
}

TEST(JsonDocument, EachDocumentKeepsItsOwnValues)
{
    // A document read earlier does not change when another is read.
    const auto first = JsonDocument::parse(R"({"name":"first","items":[1,2,3]})");
    const auto second = JsonDocument::parse(R"(["second"])");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->toJson().dump(), R"({"name":"first","items":[1,2,3]})");

    // Copies share the document: a view of a copy stays valid after the original is gone.
    std::optional<JsonDocument> copy;
    {
        const JsonDocument original = *JsonDocument::parse(R"({"kept":"yes"})");
        copy = original;
    }
    EXPECT_EQ(copy->root().member("kept")->string(), "yes");
}

} // namespace
