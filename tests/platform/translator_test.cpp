#include "platform/translator.h"

#include <gtest/gtest.h>

namespace
{

class TranslatorTest : public testing::Test
{
protected:
    void SetUp() override
    {
        Translator::instance().setTable({
            {"en_US",
             {{"hello", "Hello"}, {"line", "@done orders · @left more"}, {"onlyEn", "English only"}}},
            {"hi_IN", {{"hello", "नमस्ते"}, {"line", "@done ऑर्डर · @left और"}}},
        });
    }
    void TearDown() override { Translator::instance().setLocale("en", "US"); }
};

TEST_F(TranslatorTest, LookupOrder)
{
    struct Case {
        QString language, country, key, expected;
    } cases[] = {
        {"en", "US", "hello", "Hello"},
        {"hi", "IN", "hello", "नमस्ते"},
        {"hi", "", "hello", "नमस्ते"},            // language only: a map whose name starts with "hi_"
        {"hi", "XX", "hello", "नमस्ते"},          // unknown country: same
        {"hi", "IN", "onlyEn", "English only"}, // missing in Hindi: the en_US fallback
        {"fr", "FR", "hello", "Hello"},         // unknown language: fallback
        {"hi", "IN", "Not a key", "Not a key"}, // no entry anywhere: the key itself
    };
    for (const auto &c : cases) {
        Translator::instance().setLocale(c.language, c.country);
        EXPECT_EQ(trKey(c.key), c.expected) << c.language.toStdString() << "_" << c.country.toStdString();
    }
}

TEST_F(TranslatorTest, ParametersReplaceEveryOccurrenceInEachLanguage)
{
    EXPECT_EQ(trParams("line", {{"done", "3"}, {"left", "2"}}), "3 orders · 2 more");
    Translator::instance().setLocale("hi", "IN");
    EXPECT_EQ(trParams("line", {{"done", "3"}, {"left", "2"}}), "3 ऑर्डर · 2 और");
    EXPECT_EQ(trParams("@x and @x", {{"x", "y"}}), "y and y");
}

TEST_F(TranslatorTest, LocaleSwitchNotifies)
{
    int changes = 0;
    QObject context;
    QObject::connect(&Translator::instance(), &Translator::localeChanged, &context, [&] { ++changes; });
    Translator::instance().setLocale("hi", "IN");
    EXPECT_EQ(changes, 1);
    Translator::instance().setLocale("hi", "IN");
    EXPECT_EQ(changes, 1) << "the same locale again is no switch";
}

} // namespace
