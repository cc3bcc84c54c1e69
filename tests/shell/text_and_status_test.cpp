/*
 * Checks small text helpers and the colours and labels of statuses, mostly by tables of inputs and
 * expected results. The mobile, case and colour tests call plain functions with no setup. The
 * label test fills the shared Translator with two languages and switches the locale, so it sets
 * the locale back to en_US and empties the table before it ends.
 */
#include "core/utils/string_extensions.h"
#include "gui/frame/staff_sections.h"
#include "gui/theme/order_status_style.h"
#include "platform/translator.h"

#include <gtest/gtest.h>

namespace
{

TEST(StringExtensions, MaskMobile)
{
    using S = std::optional<QString>;
    // The first two and last three characters stay and each one between becomes a star, so ten
    // digits show five stars and six show one. Shorter numbers are left as they are. Ten zeros
    // count as no number; blanks are trimmed to an empty text, which is still a value, unlike the
    // result for an empty input.
    const std::pair<S, S> cases[] = {
        {std::nullopt, std::nullopt},
        {QString(), std::nullopt},
        {QStringLiteral("0000000000"), std::nullopt},
        {QStringLiteral("12345"), QStringLiteral("12345")},
        {QStringLiteral("123456"), QStringLiteral("12*456")},
        {QStringLiteral("9876543210"), QStringLiteral("98*****210")},
        {QStringLiteral(" 9876543210 "), QStringLiteral("98*****210")},
        {QStringLiteral("   "), QString()},
    };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(StringExtensions::maskMobile(in), out)
            << in.value_or(QStringLiteral("<none>")).toStdString();
}

TEST(StringExtensions, BlankAndCase)
{
    EXPECT_TRUE(StringExtensions::isNullEmptyOrWhitespace(std::nullopt));
    EXPECT_TRUE(StringExtensions::isNullEmptyOrWhitespace(QStringLiteral(" \t\n")));
    EXPECT_FALSE(StringExtensions::isNullEmptyOrWhitespace(QStringLiteral(" a ")));
    EXPECT_TRUE(StringExtensions::isNotNullEmptyOrWhitespace(QStringLiteral("a")));

    // Lowers the rest of each word and keeps the double space between words, but blanks alone give
    // an empty text.
    EXPECT_EQ(StringExtensions::toTitleCase(QStringLiteral("hELLO  wORLD")), "Hello  World");
    EXPECT_EQ(StringExtensions::toTitleCase(QStringLiteral("a b")), "A B");
    EXPECT_EQ(StringExtensions::toTitleCase(QStringLiteral("   ")), "");
    // Only the first letter is touched, so "ANEER" stays in capitals.
    EXPECT_EQ(CustomStringCase::capitalizeFirstLetter(QStringLiteral("pANEER tikka")), "PANEER tikka");
    EXPECT_EQ(CustomStringCase::capitalizeFirstLetter(QString()), "");
}

TEST(OrderStatusStyle, StatusColours)
{
    // Case does not matter but the rest must match exactly: " ready" with its space and "canceled"
    // with one l both get the grey of unknown words.
    const std::pair<const char *, QRgb> cases[] = {
        {"paid", 0xFF4CAF50},      {"Pending", 0xFFFF9800},   {"CANCELLED", 0xFFF44336},
        {"Completed", 0xFF016179}, {"delivered", 0xFF4CAF50}, {"preparing", 0xFFD97706},
        {"ready", 0xFF2196F3},     {" ready", 0xFF9E9E9E},    {"", 0xFF9E9E9E},
        {"canceled", 0xFF9E9E9E},
    };
    for (const auto &[word, colour] : cases)
        EXPECT_EQ(OrderStatusStyle::statusColor(QString::fromLatin1(word)).rgba(), colour) << word;
}

TEST(OrderStatusStyle, TableStatusColours)
{
    // An empty or unknown table status gets a darker grey than an unknown order status.
    const std::pair<const char *, QRgb> cases[] = {
        {"available", 0xFF2E7D32}, {"OCCUPIED", 0xFFB00020}, {"Reserved", 0xFF2196F3},
        {"", 0xFF616161},          {"cleaning", 0xFF616161},
    };
    for (const auto &[word, colour] : cases)
        EXPECT_EQ(OrderStatusStyle::tableStatusColor(QString::fromLatin1(word)).rgba(), colour) << word;
}

TEST(OrderStatusStyle, LabelsAreLookedUpAndTextForms)
{
    // Labels are looked up under the statuses' own keys; a language without the entry falls back to English.
    Translator::instance().setTable(
        {{"en_US",
          {{QStringLiteral("preparing"), QStringLiteral("Preparing")},
           {QStringLiteral("cancelled"), QStringLiteral("Cancelled")}}},
         {"hi_IN", {{QStringLiteral("preparing"), QStringLiteral("तैयार हो रहा है")}}}});
    // With hi_IN set, "preparing" is found in Hindi, while "cancelled" is missing there and comes
    // from en_US.
    Translator::instance().setLocale(QStringLiteral("hi"), QStringLiteral("IN"));
    EXPECT_EQ(OrderStatusStyle::label(OrderStatus::preparing), QStringLiteral("तैयार हो रहा है"));
    EXPECT_EQ(OrderStatusStyle::label(OrderStatus::cancelled), "Cancelled");
    Translator::instance().setLocale(QStringLiteral("en"), QStringLiteral("US"));
    Translator::instance().setTable({});

    // toString puts the type's name before the value, while name gives the value alone.
    EXPECT_EQ(OrderStatusStyle::toString(OrderStatus::ready), "OrderStatus.ready");
    EXPECT_EQ(HomeScreenTypeX::toString(HomeScreenType::dashboard), "HomeScreenType.dashboard");
    EXPECT_EQ(HomeScreenTypeX::name(HomeScreenType::settings), "settings");
}

} // namespace
