/*
 * Turns each locale's compiled-in rows into a hash map and hands out one shared table that stays
 * unchanged once built.
 */
#include "localization/app_translations.h"

#include "localization/app_translation_entries.h"

namespace AppTranslations
{
namespace
{

QHash<QString, QString> toMap(std::span<const Entry> entries)
{
    QHash<QString, QString> map;
    map.reserve(qsizetype(entries.size()));
    // insert replaces an existing value, so for a repeated key the later row wins.
    for (const Entry &entry : entries)
        map.insert(QString::fromUtf8(entry.key), QString::fromUtf8(entry.text));
    return map;
}

} // namespace

const QHash<QString, QHash<QString, QString>> &keys()
{
    static const QHash<QString, QHash<QString, QString>> table{
        {QStringLiteral("en_US"), toMap(englishEntries())},
        {QStringLiteral("hi_IN"), toMap(hindiEntries())},
    };
    return table;
}

} // namespace AppTranslations
