#pragma once
// Small text helpers shared by the screens.

#include <QString>
#include <optional>

struct StringExtensions {
    // A phone number with all but its first 2 and last 3 characters starred; none for a missing or empty
    // text or one of zeros only; a trimmed text shorter than 6 characters is returned as it is.
    static std::optional<QString> maskMobile(const std::optional<QString> &text);
    static bool isNullEmptyOrWhitespace(const std::optional<QString> &text);
    static bool isNotNullEmptyOrWhitespace(const std::optional<QString> &text)
    {
        return !isNullEmptyOrWhitespace(text);
    }
    // Each space-separated word capitalised and the rest lower-cased; runs of spaces are kept.
    static QString toTitleCase(const QString &text);
};

struct CustomStringCase {
    // The first character upper-cased, the rest unchanged.
    static QString capitalizeFirstLetter(const QString &text);
};
