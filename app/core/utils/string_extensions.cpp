/*
 * Masks phone numbers and changes letter case, keeping no state between calls.
 */
#include "core/utils/string_extensions.h"

#include <QStringList>
#include <algorithm>

std::optional<QString> StringExtensions::maskMobile(const std::optional<QString> &text)
{
    if (!text || text->isEmpty())
        return std::nullopt;
    const QString trimmed = text->trimmed();
    // The empty test is needed because all_of is true for an empty range; a text of spaces
    // therefore gives an empty text, not none.
    if (!trimmed.isEmpty() &&
        std::all_of(trimmed.cbegin(), trimmed.cend(), [](QChar c) { return c == u'0'; }))
        return std::nullopt;
    if (trimmed.size() < 6)
        return trimmed;
    // The three parts add up to the full length: "9876543210" has 10 characters and becomes
    // "98*****210"; the shortest masked text, 6 characters, gets one star.
    return trimmed.left(2) + QString(trimmed.size() - 5, u'*') + trimmed.right(3);
}

bool StringExtensions::isNullEmptyOrWhitespace(const std::optional<QString> &text)
{
    return !text || text->trimmed().isEmpty();
}

QString StringExtensions::toTitleCase(const QString &text)
{
    if (text.trimmed().isEmpty())
        return {};
    QStringList words = text.split(u' ');
    for (QString &word : words) {
        if (word.isEmpty())
            continue;
        word = word.size() == 1 ? word.toUpper() : word.left(1).toUpper() + word.mid(1).toLower();
    }
    return words.join(u' ');
}

QString CustomStringCase::capitalizeFirstLetter(const QString &text)
{
    if (text.isEmpty())
        return text;
    return text.left(1).toUpper() + text.mid(1);
}
