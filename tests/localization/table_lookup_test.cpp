// The translation table as the views see it: through the locale-aware lookup.
#include "localization/app_translations.h"
#include "platform/translator.h"

#include <gtest/gtest.h>

namespace
{

// Runs the real translation table through the shared translator, the way the views read it. SetUp
// installs the table, each test then chooses a locale and asks trKey or trParams, and TearDown
// puts en_US back. The translator is a single instance that outlives each test, so a locale left
// behind would change the texts later tests see.
class TableLookup : public ::testing::Test
{
protected:
    void SetUp() override { Translator::instance().setTable(AppTranslations::keys()); }
    void TearDown() override { Translator::instance().setLocale(QStringLiteral("en"), QStringLiteral("US")); }
};

struct LookupCase {
    const char *language;
    const char *country;
    const char *key;
    const char *expected;
};

TEST_F(TableLookup, FindsTheTextOfTheCurrentLocaleWithEnglishAndKeyFallbacks)
{
    // Each row is one step of the fallback: the locale's own text, then the English one, then the
    // key itself. `updateCustomerInfo` has no Hindi text, so hi_IN gives "Update Customer Info".
    const LookupCase cases[] = {
        {"hi", "IN", "success", "सफलता"},
        {"hi", "", "cancel", "रद्द करें"},                             // language alone finds hi_IN
        {"hi", "IN", "updateCustomerInfo", "Update Customer Info"}, // English-only key
        {"hi", "IN", "Something Went Wrong. Please Try Again.", "Something Went Wrong. Please Try Again."},
        {"en", "US", "Pending", "Pending"},
        {"hi", "IN", "₹", "₹"},
        {"en", "US", "space", " "},
        {"hi", "IN", "empty", ""},
        {"en", "US", "Need Assistance?", "Need Assistance?"},
        {"hi", "IN", "Need Assistance?", "क्या सहायता चाहिए?"},
    };
    // The locale is set anew for each row, since rows switch between Hindi and English.
    for (const LookupCase &c : cases) {
        Translator::instance().setLocale(QString::fromUtf8(c.language), QString::fromUtf8(c.country));
        EXPECT_EQ(trKey(QString::fromUtf8(c.key)), QString::fromUtf8(c.expected))
            << c.language << "_" << c.country << " " << c.key;
    }
}

TEST_F(TableLookup, ParametersLandWhereEachLanguagePutsThem)
{
    // One set of parameters serves both languages. Values are matched by name, not position:
    // English puts `left` before `reward`, Hindi puts `reward` first.
    const Translator::Params progress = {{QStringLiteral("done"), QStringLiteral("3")},
                                         {QStringLiteral("left"), QStringLiteral("2")},
                                         {QStringLiteral("reward"), QStringLiteral("Free Lassi")}};
    const Translator::Params next = {{QStringLiteral("reward"), QStringLiteral("₹50 off")},
                                     {QStringLiteral("count"), QStringLiteral("4")}};

    Translator::instance().setLocale(QStringLiteral("en"), QStringLiteral("US"));
    EXPECT_EQ(trParams(QStringLiteral("lyProgressLine"), progress),
              QStringLiteral("3 orders · 2 more for Free Lassi"));
    EXPECT_EQ(trParams(QStringLiteral("lyNextIn"), next), QStringLiteral("Next: ₹50 off in 4"));

    Translator::instance().setLocale(QStringLiteral("hi"), QStringLiteral("IN"));
    EXPECT_EQ(trParams(QStringLiteral("lyProgressLine"), progress),
              QStringLiteral("3 ऑर्डर · Free Lassi के लिए 2 और"));
    EXPECT_EQ(trParams(QStringLiteral("lyNextIn"), next), QStringLiteral("अगला: 4 ऑर्डर में ₹50 off"));
}

} // namespace
