// The JSON rules layer on a small record that uses every rule once.

#include <gtest/gtest.h>

#include "core/models/json_read.h"
#include "core/models/order_status_json.h"
#include "tz_fixture.h"

using namespace json_rules;

namespace
{

// Exercises the JSON field rules through two small records whose fromJson and toJson do nothing
// but hand a field table to readRecord and writeRecord. Each table lists the fields once, and that
// one list drives both reading and writing. The tests cover an empty and a full record first, then
// a long parameter list that sets one key at a time and expects either a written value or a
// certain kind of error. The rest check flags, error paths, non-object input and date text.
// Expected local dates depend on the time zone of the fixture.
struct Tag {
    std::optional<QString> name;
    static Tag fromJson(JsonView json);
    Json toJson() const;
};

// Has a member for each rule of the field table. Most are optional, so that a missing key can be
// told from a real value such as "" or false and written back as null.
struct Sample {
    std::optional<QString> text;
    // Takes a number as well and keeps it as text, so 12.5 becomes "12.5"; false is refused.
    std::optional<QString> label;
    std::optional<double> money;
    // Keeps the number kind it was given: 5 stays 5 and 5.5 stays 5.5, where money would write
    // 5.0.
    std::optional<JsonNumber> number;
    // Strict: 2.0 and 2e0 are refused although their value is whole, and so is 3000000000, which
    // does not fit a 32-bit int.
    std::optional<int> integer;
    // Cuts toward zero, so 2.9 gives 2 and -2.9 gives -2. A value far out of range, such as 1e300,
    // is an error.
    std::optional<int> whole;
    // Not optional: anything but a JSON true reads as false, without an error.
    bool flag = false;
    std::optional<bool> boolean;
    std::optional<DateTime> local;
    // Keeps the zone kind: text without a zone stays local, and an offset is turned into UTC.
    std::optional<DateTime> asGiven;
    // Text that is no date empties the field instead of failing, but a number is still a type
    // error.
    std::optional<DateTime> lenient;
    Json raw;
    std::optional<Tag> tag;
    // Anything that is no object leaves this empty, yet an object is read strictly, so a wrong
    // name inside it still fails.
    std::optional<Tag> looseTag;
    QList<Tag> tags;
    QList<QString> words;
    // Takes numbers and numeric text (" 42 " gives 42, 2.9 gives 2); anything else, such as "12x"
    // or {}, empties it.
    std::optional<int> lenientCount;
    std::optional<double> lenientAmount;
    // Spaces and case are ignored: " Canceled " gives cancelled and "DONE" gives completed.
    // Unknown text falls back to pending, but a number is refused.
    std::optional<OrderStatus> status;
    std::optional<QString> onlyWhenSet;
    std::optional<QString> neverWritten;

    std::optional<QString> shout() const
    {
        // Stays empty when there is no text, so that whenSet() leaves the "shout" key out instead
        // of writing null.
        return text ? std::optional<QString>(text->toUpper()) : std::nullopt;
    }
    static Sample fromJson(JsonView json);
    Json toJson() const;
};

// required() makes a missing name a type error; without it {} would be accepted as a tag with an
// empty name.
constexpr auto kTagFields = std::tuple{field(&Tag::name, "name", text).required()};

// The order here is the order of the written keys. whenSet() leaves a key out while its value is
// empty or false, though "" counts as set. readOnly() reads and checks a value but does not write
// it. "shout" is computed by a method, so there is no member to read it into.
constexpr auto kSampleFields = std::tuple{
    field(&Sample::text, "text", text),
    derived("shout", &Sample::shout, text).whenSet(),
    field(&Sample::label, "label", textOrNumber),
    field(&Sample::money, "money", money),
    field(&Sample::number, "number", number),
    field(&Sample::integer, "integer", integer),
    field(&Sample::whole, "whole", wholeNumber),
    field(&Sample::flag, "flag", flag).whenSet(),
    field(&Sample::boolean, "boolean", boolean),
    field(&Sample::local, "local", localDate),
    field(&Sample::asGiven, "asGiven", date),
    field(&Sample::lenient, "lenient", lenientDate),
    field(&Sample::raw, "raw", raw),
    field(&Sample::tag, "tag", record),
    field(&Sample::looseTag, "looseTag", recordIfObject),
    field(&Sample::tags, "tags", listOf(record)),
    field(&Sample::words, "words", listOf(text)),
    field(&Sample::lenientCount, "lenientCount", lenientInt),
    field(&Sample::lenientAmount, "lenientAmount", lenientDouble),
    field(&Sample::status, "status", orderStatus),
    field(&Sample::onlyWhenSet, "onlyWhenSet", text).whenSet(),
    field(&Sample::neverWritten, "neverWritten", text).readOnly(),
};

// Defined after the tables, because the tables need the complete structs and these functions need
// the tables.
Tag Tag::fromJson(JsonView json)
{
    return readRecord<Tag>(json, kTagFields);
}
Json Tag::toJson() const
{
    return writeRecord(*this, kTagFields);
}
Sample Sample::fromJson(JsonView json)
{
    return readRecord<Sample>(json, kSampleFields);
}
Json Sample::toJson() const
{
    return writeRecord(*this, kSampleFields);
}

// Builds an object with one key, so that an error can come from that key alone; the other fields
// are simply missing.
Json sampleWith(const char *key, const char *valueJson)
{
    Json json = Json::object();
    json[key] = Json::parse(valueJson);
    return json;
}

// Expected local dates assume UTC+05:30, so 10:00Z must read back as 15:30.
class JsonRules : public KolkataTime
{
};

// An empty object is valid input for Sample. Lists are written as [] and other missing values as
// null, while shout, flag, onlyWhenSet and neverWritten do not appear.
TEST_F(JsonRules, EmptyObjectWritesEveryKeyInTableOrder)
{
    const Json written = Sample::fromJson(Json::object()).toJson();
    EXPECT_EQ(written.dump(), R"({"text":null,"label":null,"money":null,"number":null,"integer":null,)"
                              R"("whole":null,"boolean":null,"local":null,"asGiven":null,"lenient":null,)"
                              R"("raw":null,"tag":null,"looseTag":null,"tags":[],"words":[],)"
                              R"("lenientCount":null,"lenientAmount":null,"status":null})");
}

// Each key is present, some with odd values. The offset date 10:00:00.120+05:30 is written as
// 04:30:00.120Z, the tag given as "id-only" becomes null, and the unknown key is ignored.
TEST_F(JsonRules, FullRecordRoundTrips)
{
    const Json in = Json::parse(R"({
        "text": "a", "label": 12, "money": 120, "number": 5, "integer": 3, "whole": -2.9,
        "flag": true, "boolean": false, "local": "2024-05-01T10:00:00Z", "asGiven": "2024-05-01T10:00:00.120+05:30",
        "lenient": "not a date", "raw": {"x": [1, 2.5]}, "tag": {"name": "t"}, "looseTag": "id-only",
        "tags": [{"name": "a"}, {"name": "b"}], "words": ["x", "y"], "lenientCount": " 42 ",
        "lenientAmount": "1.5", "status": " Canceled ", "onlyWhenSet": "", "neverWritten": "n", "unknown": 1})");
    const Sample sample = Sample::fromJson(in);
    EXPECT_EQ(sample.toJson().dump(),
              R"({"text":"a","shout":"A","label":"12","money":120.0,"number":5,"integer":3,"whole":-2,)"
              R"("flag":true,"boolean":false,"local":"2024-05-01T15:30:00.000",)"
              R"("asGiven":"2024-05-01T04:30:00.120Z","lenient":null,"raw":{"x":[1,2.5]},)"
              R"("tag":{"name":"t"},"looseTag":null,"tags":[{"name":"a"},{"name":"b"}],"words":["x","y"],)"
              R"("lenientCount":42,"lenientAmount":1.5,"status":"cancelled","onlyWhenSet":""})");
    // Reading what was written gives the same JSON again.
    EXPECT_EQ(Sample::fromJson(sample.toJson()).toJson(), sample.toJson());
}

struct RuleCase {
    const char *key;
    const char *value;
    const char *written; // the key's written value, or nullptr when the read must fail
    // Matters only when written is nullptr: true expects a JsonFormatError (text that is no valid
    // date), false a JsonTypeError.
    bool formatError = false;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the case; otherwise it
// would show the raw bytes of the struct.
void PrintTo(const RuleCase &c, std::ostream *os)
{
    *os << c.key << " = " << c.value;
}

class JsonRuleCases : public KolkataTime, public testing::WithParamInterface<RuleCase>
{
};

TEST_P(JsonRuleCases, ReadsOrRefuses)
{
    const RuleCase &c = GetParam();
    const Json in = sampleWith(c.key, c.value);
    if (c.written == nullptr) {
        try {
            Sample::fromJson(in);
            // Reached only if nothing was thrown; without it a read that wrongly succeeds would
            // pass.
            FAIL() << c.key << " = " << c.value << " should fail";
        } catch (const JsonFormatError &error) {
            EXPECT_TRUE(c.formatError) << error.what();
            // Compares just the start of the path, since the failing value may lie deeper: for the
            // key "tags" the path can be "tags[1]".
            EXPECT_EQ(error.path().substr(0, std::string(c.key).size()), c.key);
        } catch (const JsonTypeError &error) {
            EXPECT_FALSE(c.formatError) << error.what();
            EXPECT_EQ(error.path().substr(0, std::string(c.key).size()), c.key);
        }
        return;
    }
    const Json out = Sample::fromJson(in).toJson();
    // Has to stop the test: out is const, and indexing a const Json with a missing key is
    // undefined.
    ASSERT_TRUE(out.contains(c.key)) << c.key;
    // Compares dumped text, so 5 and 5.0 count as different.
    EXPECT_EQ(out[c.key].dump(), c.written) << c.key << " = " << c.value;
}

// Rows for neverWritten can only expect a failure, because a successful read leaves no key to
// compare. Digits past microseconds are dropped, not rounded: .9999995 stays .999999 instead of
// carrying into the next second. An offset of -0130 adds to the time, so 10:00 becomes 11:30Z.
INSTANTIATE_TEST_SUITE_P(
    Rules, JsonRuleCases,
    testing::Values(
        RuleCase{"text", "\"\"", "\"\""}, RuleCase{"text", "1", nullptr}, RuleCase{"text", "true", nullptr},
        RuleCase{"text", "[]", nullptr}, RuleCase{"label", "12.5", "\"12.5\""},
        RuleCase{"label", "false", nullptr}, RuleCase{"money", "5", "5.0"}, RuleCase{"money", "5.25", "5.25"},
        RuleCase{"money", "\"5\"", nullptr}, RuleCase{"number", "5", "5"}, RuleCase{"number", "5.5", "5.5"},
        RuleCase{"number", "-3", "-3"}, RuleCase{"number", "\"5\"", nullptr}, RuleCase{"integer", "2", "2"},
        RuleCase{"integer", "-7", "-7"}, RuleCase{"integer", "2.0", nullptr},
        RuleCase{"integer", "2e0", nullptr}, RuleCase{"integer", "\"2\"", nullptr},
        RuleCase{"integer", "3000000000", nullptr}, RuleCase{"whole", "2.9", "2"},
        RuleCase{"whole", "-2.9", "-2"}, RuleCase{"whole", "1e300", nullptr},
        RuleCase{"whole", "\"2\"", nullptr}, RuleCase{"boolean", "true", "true"},
        RuleCase{"boolean", "\"true\"", nullptr}, RuleCase{"boolean", "0", nullptr},
        RuleCase{"local", "\"2024-05-01\"", "\"2024-05-01T00:00:00.000\""},
        RuleCase{"local", "\"2024-05-01 10:00\"", "\"2024-05-01T10:00:00.000\""},
        RuleCase{"local", "\"2024-13-01T10:00:00Z\"", nullptr, true},
        RuleCase{"local", "\"yesterday\"", nullptr, true}, RuleCase{"local", "12", nullptr},
        // Microseconds are kept and written only when there are some; digits beyond them are dropped.
        RuleCase{"asGiven", "\"2024-05-01T10:00:00.123456Z\"", "\"2024-05-01T10:00:00.123456Z\""},
        RuleCase{"asGiven", "\"2024-05-01T10:00:00.000001\"", "\"2024-05-01T10:00:00.000001\""},
        RuleCase{"asGiven", "\"2024-05-01T10:00:00.250000Z\"", "\"2024-05-01T10:00:00.250Z\""},
        RuleCase{"asGiven", "\"2024-05-01T10:00:00.1234567Z\"", "\"2024-05-01T10:00:00.123456Z\""},
        RuleCase{"asGiven", "\"2024-05-01T10:00:00.9999995+05:30\"", "\"2024-05-01T04:30:00.999999Z\""},
        RuleCase{"local", "\"2024-05-01T10:00:00.000250Z\"", "\"2024-05-01T15:30:00.000250\""},
        RuleCase{"lenient", "\"2024-05-01T10:00:00.500001\"", "\"2024-05-01T10:00:00.500001\""},
        RuleCase{"asGiven", "\"20240501T100000Z\"", "\"2024-05-01T10:00:00.000Z\""},
        RuleCase{"asGiven", "\"2024-05-01T10:00:00-0130\"", "\"2024-05-01T11:30:00.000Z\""},
        RuleCase{"asGiven", "\"2024-05-01T10:00:00\"", "\"2024-05-01T10:00:00.000\""},
        RuleCase{"asGiven", "\"2024-05-01T25:00:00\"", nullptr, true},
        RuleCase{"asGiven", "\"2024-05-01T10:00:00Zjunk\"", nullptr, true},
        RuleCase{"lenient", "\"2024-05-01T10:00:00Z\"", "\"2024-05-01T10:00:00.000Z\""},
        RuleCase{"lenient", "5", nullptr}, RuleCase{"raw", "\"x\"", "\"x\""}, RuleCase{"raw", "1.5", "1.5"},
        RuleCase{"tag", "\"t\"", nullptr}, RuleCase{"tag", "{}", nullptr},
        RuleCase{"tag", "{\"name\":5}", nullptr},
        RuleCase{"looseTag", "{\"name\":\"n\"}", "{\"name\":\"n\"}"}, RuleCase{"looseTag", "17", "null"},
        RuleCase{"looseTag", "{\"name\":1}", nullptr}, RuleCase{"tags", "{}", nullptr},
        RuleCase{"tags", "[{\"name\":\"a\"},null]", nullptr},
        RuleCase{"tags", "[{\"name\":\"a\"},3]", nullptr}, RuleCase{"words", "[\"a\",1]", nullptr},
        RuleCase{"lenientCount", "2.9", "2"}, RuleCase{"lenientCount", "\"12x\"", "null"},
        RuleCase{"lenientCount", "{}", "null"}, RuleCase{"lenientAmount", "\"abc\"", "null"},
        RuleCase{"lenientAmount", "\"-2.5e1\"", "-25.0"}, RuleCase{"lenientAmount", "[]", "null"},
        RuleCase{"status", "\"DONE\"", "\"completed\""}, RuleCase{"status", "\"whatever\"", "\"pending\""},
        RuleCase{"status", "3", nullptr}, RuleCase{"neverWritten", "1", nullptr}));

// Contrast with the boolean rule, which refuses "true" as text and 0: here wrong kinds quietly
// count as false, and false is not written.
TEST_F(JsonRules, FlagAnyOtherValueIsFalseAndLeftOut)
{
    for (const char *value : {"\"true\"", "1", "false", "null", "{}"}) {
        const Json out = Sample::fromJson(sampleWith("flag", value)).toJson();
        EXPECT_FALSE(out.contains("flag")) << value;
    }
}

TEST_F(JsonRules, ErrorNamesThePathOfTheFailingValue)
{
    try {
        Sample::fromJson(Json::parse(R"({"tags":[{"name":"a"},{"name":2}]})"));
        FAIL();
    } catch (const JsonTypeError &error) {
        // List positions count from zero, so the second tag is tags[1].
        EXPECT_EQ(error.path(), "tags[1].name");
        EXPECT_STREQ(error.what(), "tags[1].name: expected a text, got 2");
    }
    try {
        Sample::fromJson(Json::parse(R"({"tags":[{}]})"));
        FAIL();
    } catch (const JsonTypeError &error) {
        // The path names the required key even though it is absent from the input.
        EXPECT_EQ(error.path(), "tags[0].name");
    }
}

// Null is refused too: at the top level it is not taken for an empty record.
TEST_F(JsonRules, ANonObjectIsATypeError)
{
    for (const char *text : {"[]", "\"x\"", "1", "null"})
        EXPECT_THROW(Sample::fromJson(Json::parse(text)), JsonTypeError) << text;
}

TEST_F(JsonRules, DatesAreWrittenWithZoneOnlyForUtc)
{
    const QDateTime utc(QDate(2024, 5, 1), QTime(8, 33, 7, 120), Qt::UTC);
    EXPECT_EQ(isoDateTimeText(utc), "2024-05-01T08:33:07.120Z");
    // The same moment in local time, 5:30 later, is written without a zone mark.
    EXPECT_EQ(isoDateTimeText(utc.toLocalTime()), "2024-05-01T14:03:07.120");
    // Years past 9999 get a sign and six digits.
    EXPECT_EQ(isoDateTimeText(QDateTime(QDate(12345, 1, 2), QTime(0, 0), Qt::UTC)),
              "+012345-01-02T00:00:00.000Z");
    // One hour east this clock shows 09:33:07; it is converted back to UTC, not written with its
    // offset.
    EXPECT_EQ(isoDateTimeText(utc.toOffsetFromUtc(3600)), "2024-05-01T08:33:07.120Z");
}

} // namespace
