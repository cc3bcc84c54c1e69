/*
 * Checks the English and Hindi text tables against each other and against a list of exact texts.
 * The tests read the finished maps through one look-up by locale, except the check for repeated
 * keys, which needs the raw entry lists because a map has already merged them. Nothing here
 * changes the tables, so the tests can run in any order. Adding or removing a key means adjusting
 * the expected counts, and a key without a Hindi text must also be listed as English-only.
 */
#include "localization/app_translation_entries.h"
#include "localization/app_translations.h"

#include "build_config.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

namespace
{

using Map = QHash<QString, QString>;

// An unknown locale gives an empty map, so the size and key checks fail in the ordinary way
// instead of reading past the table's end.
const Map &localeMap(const QString &locale)
{
    // Static because the function returns a reference, which must outlive the call.
    static const Map none;
    const auto &table = AppTranslations::keys();
    const auto it = table.constFind(locale);
    return it == table.cend() ? none : it.value();
}
const Map &english()
{
    return localeMap(QStringLiteral("en_US"));
}
const Map &hindi()
{
    return localeMap(QStringLiteral("hi_IN"));
}

// Keys that must exist in English and must be absent in Hindi. Giving one a Hindi text means
// taking it off this list and changing the counts of 19 and 1252 below.
const QStringList kEnglishOnlyKeys = {
    QStringLiteral("Key Quantity"),
    QStringLiteral("updateCustomerInfo"),
    QStringLiteral("editCustomerDetails"),
    QStringLiteral("enterCustomerName"),
    QStringLiteral("customerInfoUpdated"),
    QStringLiteral("Link Printed QR Codes (Optional)"),
    QStringLiteral("Click scanner or camera to attach QR code"),
    QStringLiteral("Attached"),
    QStringLiteral("Scan or upload QR code"),
    QStringLiteral("Scan QR"),
    QStringLiteral("Remove QR Code"),
    QStringLiteral("Are you sure you want to remove"),
    QStringLiteral("Yes, Remove"),
    QStringLiteral("QR code copied!"),
    QStringLiteral("Tap to copy:"),
    QStringLiteral("Out of"),
    QStringLiteral("Max"),
    QStringLiteral("Maximum"),
    QStringLiteral("images allowed. Please remove an image first."),
};

// Collects the names after each "@" as a set, so order and repetition do not count. "Next: @reward
// in @count" and a Hindi text with @count first both give {reward, count}.
QSet<QString> placeholders(const QString &text)
{
    // A name ends at the first character that is not an ASCII letter, digit or underscore: "Orders
    // @from–@to" gives "from" and "to", as the dash stops the first name. The group leaves out the
    // "@".
    static const QRegularExpression pattern(QStringLiteral("@([A-Za-z_][A-Za-z0-9_]*)"));
    QSet<QString> names;
    for (auto it = pattern.globalMatch(text); it.hasNext();)
        names.insert(it.next().captured(1));
    return names;
}

TEST(AppTranslations, HasExactlyTheTwoLocalesWithTheirEntryCounts)
{
    const auto &table = AppTranslations::keys();
    EXPECT_EQ(QSet<QString>(table.keyBegin(), table.keyEnd()),
              (QSet<QString>{QStringLiteral("en_US"), QStringLiteral("hi_IN")}));
    // The two sizes differ by 19, the number of English-only keys.
    EXPECT_EQ(english().size(), 1271);
    EXPECT_EQ(hindi().size(), 1252);
}

TEST(AppTranslations, EveryKeyIsWrittenOncePerLocale)
{
    // A repeated row would silently overwrite the earlier one in the map.
    EXPECT_EQ(AppTranslations::englishEntries().size(), std::size_t(english().size()));
    // One repeated key makes the entry list one longer than the map built from it, so the sizes no
    // longer match.
    EXPECT_EQ(AppTranslations::hindiEntries().size(), std::size_t(hindi().size()));
}

TEST(AppTranslations, HindiCoversEveryEnglishKeyButTheEnglishOnlyOnes)
{
    ASSERT_EQ(kEnglishOnlyKeys.size(), 19);
    for (const QString &key : kEnglishOnlyKeys) {
        EXPECT_TRUE(english().contains(key)) << key.toStdString();
        EXPECT_FALSE(hindi().contains(key)) << key.toStdString();
    }
    // Gathered first and reported together, so one run names every key that still needs a Hindi
    // text.
    QStringList missing;
    for (auto it = english().cbegin(); it != english().cend(); ++it) {
        if (!kEnglishOnlyKeys.contains(it.key()) && !hindi().contains(it.key()))
            missing << it.key();
    }
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QStringLiteral(", ")).toStdString();
    // The other direction: a Hindi key with no English counterpart is usually a misspelt or
    // leftover one.
    for (auto it = hindi().cbegin(); it != hindi().cend(); ++it)
        EXPECT_TRUE(english().contains(it.key())) << "Hindi-only key " << it.key().toStdString();
}

TEST(AppTranslations, BothLanguagesUseTheSamePlaceholders)
{
    // The placeholder reader itself, on texts where a name ends at "–", "%" or the end.
    EXPECT_EQ(placeholders(english().value(QStringLiteral("lyProgressLine"))),
              (QSet<QString>{QStringLiteral("done"), QStringLiteral("left"), QStringLiteral("reward")}));
    EXPECT_EQ(placeholders(english().value(QStringLiteral("lyOrdersRange"))),
              (QSet<QString>{QStringLiteral("from"), QStringLiteral("to")}));
    EXPECT_EQ(placeholders(english().value(QStringLiteral("lyPercentOff"))),
              QSet<QString>{QStringLiteral("value")});

    // Runs over the Hindi rows, so the English-only keys, which have nothing to compare with, are
    // left out.
    for (auto it = hindi().cbegin(); it != hindi().cend(); ++it) {
        const QString &englishText = english().value(it.key());
        EXPECT_EQ(placeholders(it.value()), placeholders(englishText))
            << it.key().toStdString() << ": " << englishText.toStdString() << " / "
            << it.value().toStdString();
    }
}

TEST(AppTranslations, TextsAreOnlyEmptyWhereTheEnglishTextIsEmpty)
{
    QStringList emptyEnglish;
    for (auto it = english().cbegin(); it != english().cend(); ++it) {
        if (it.value().isEmpty())
            emptyEnglish << it.key();
    }
    // Just one English text may be empty, the one under the key "empty"; a second would be named
    // in the failure.
    EXPECT_EQ(emptyEnglish, QStringList{QStringLiteral("empty")});
    for (auto it = hindi().cbegin(); it != hindi().cend(); ++it) {
        // Compares both ways: an empty Hindi text needs an empty English one, and an empty English
        // text must not have gained a Hindi one.
        EXPECT_EQ(it.value().isEmpty(), english().value(it.key()).isEmpty()) << it.key().toStdString();
    }
}

TEST(AppTranslations, AllRowsAreValidUtf8)
{
    for (const auto *map : {&english(), &hindi()}) {
        for (auto it = map->cbegin(); it != map->cend(); ++it) {
            // Qt puts the replacement character where bytes cannot be decoded as UTF-8, so finding
            // it in a key or text points to a damaged row.
            EXPECT_FALSE(it.key().contains(QChar::ReplacementCharacter)) << it.key().toStdString();
            EXPECT_FALSE(it.value().contains(QChar::ReplacementCharacter)) << it.key().toStdString();
        }
    }
}

struct FixedText {
    const char *locale;
    const char *key;
    const char *text;
};

// Pins texts where a small change is easily overlooked: single or trailing spaces, line breaks,
// quotes, typographic dashes, and placeholders whose order differs by language. The rows with
// BuildConfig values check that the table passes those settings on unchanged.
TEST(AppTranslations, FixedTextsAreExact)
{
    const FixedText cases[] = {
        {"en_US", "space", " "},
        {"hi_IN", "space", " "},
        {"en_US", "empty", ""},
        {"en_US", "reason", "Reason: "},
        {"en_US", "gsthint", " '22AAAAA0000A1Z5',"},
        {"en_US", "payAtCounterHindi", "कृपया काउंटर पर जाकर भुगतान करें"},
        {"en_US", "payAtCounter", "Please pay at the counter"},
        {"hi_IN", "payAtCounter", "कृपया काउंटर पर भुगतान करें"},
        {"en_US", "lyNextIn", "Next: @reward in @count"},
        {"hi_IN", "lyNextIn", "अगला: @count ऑर्डर में @reward"},
        {"en_US", "lyProgressLine", "@done orders · @left more for @reward"},
        {"hi_IN", "lyProgressLine", "@done ऑर्डर · @reward के लिए @left और"},
        {"hi_IN", "success", "सफलता"},
        {"hi_IN", "cancel", "रद्द करें"},
        {"hi_IN", "Need Assistance?", "क्या सहायता चाहिए?"},
        {"hi_IN", "dash", "-"},
        {"hi_IN", "statusPendingVerification", "pending_verification"},
        {"hi_IN", "appName", "TUNZo"},
        {"en_US", "available", "available"},
        {"en_US", "Pay Bill 📄", "Pay Bill 📄"},
        {"en_US", "scanToExperienceMessage", "Your table, your moment.\nScan to start ordering instantly"},
        {"en_US", "aboutDescription",
         "Scan, Order, and Enjoy!\n\nMaking dining experiences seamless and delightful."},
        {"en_US", "categoryUploadGuidelines", "You can upload \"png\", \"jpg\", \"jpeg\" files."},
        {"en_US", "noOrdersFoundMatchingQuery",
         "No orders found matching \"@query\". Try checking for spelling errors or clearing filters."},
        {"en_US", "whatsAppNumberHint", "We don’t store or share it — it will be used only for this order."},
        {"en_US", "lyOrdersRange", "Orders @from–@to"},
        {"en_US", "posSkipTablesHint", "POS opens the menu directly with the first table (@table)"},
        {"en_US",
         "Your food has been served at your table! Enjoy your meal.\nWould you like to pay your bill now?",
         "Your food has been served at your table! Enjoy your meal.\nWould you like to pay your bill now?"},
        {"en_US", "Key Quantity", "Quantity"},
        {"en_US", "tunzo", BuildConfig::webAddress},
        {"hi_IN", "tunzo", BuildConfig::webAddress},
        {"en_US", "companyContact", BuildConfig::supportPhone},
        {"en_US", "supportEmail", BuildConfig::supportEmail},
        {"en_US", "whatsappNumber", BuildConfig::supportWhatsapp},
        {"en_US", "copyrightText", BuildConfig::rightsNotice},
        {"en_US", "restaurant", BuildConfig::defaultRestaurantName},
        {"en_US", "foodImageUrl", BuildConfig::sampleFoodImageUrl},
    };
    for (const FixedText &fixed : cases) {
        const Map &map = localeMap(QString::fromUtf8(fixed.locale));
        // The literals hold Hindi and an emoji, so they must be decoded as UTF-8; Latin-1 would
        // garble them.
        const QString key = QString::fromUtf8(fixed.key);
        // Needed before the comparison, because value() returns an empty string for a missing key
        // and the row expecting an empty text would then pass.
        ASSERT_TRUE(map.contains(key)) << fixed.locale << " " << fixed.key;
        EXPECT_EQ(map.value(key), QString::fromUtf8(fixed.text)) << fixed.locale << " " << fixed.key;
    }
}

} // namespace
