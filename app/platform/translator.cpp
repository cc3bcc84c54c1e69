/*
 * Turns keys into texts from a table of maps, one map per locale name. setLocale changes what
 * later look-ups find and emits localeChanged, while lookup takes its map names from a small
 * per-thread cache. The overload with parameters finds the text first and then fills in the
 * values.
 */
#include "platform/translator.h"

Translator &Translator::instance()
{
    static Translator t;
    return t;
}

void Translator::setTable(Table table)
{
    _table = std::move(table);
}

void Translator::setLocale(const QString &languageCode, const QString &countryCode)
{
    if (languageCode == _language && countryCode == _country)
        return;
    _language = languageCode;
    _country = countryCode;
    Q_EMIT localeChanged();
}

namespace
{

// The map names of a locale ("hi_IN" and the prefix "hi_"), made once per locale rather than on every
// look-up: texts are looked up for every cell a table shows.
struct LocaleNames {
    QString language;
    QString country;
    QString full;
    QString prefix;
};

const LocaleNames &namesOf(const QString &language, const QString &country)
{
    thread_local LocaleNames names;
    // A filled prefix holds at least "_", so an empty one marks the first use on this thread.
    if (names.prefix.isEmpty() || names.language != language || names.country != country)
        names = {language, country, country.isEmpty() ? language : language + u'_' + country,
                 language + u'_'};
    return names;
}

} // namespace

QString Translator::lookup(const QString &key) const
{
    const LocaleNames &names = namesOf(_language, _country);
    if (auto it = _table.constFind(names.full); it != _table.cend()) {
        if (auto t = it->constFind(key); t != it->cend())
            return *t;
    }
    // A map without the key does not end the search. QHash has no fixed order, so no map of the
    // language takes precedence here.
    for (auto it = _table.cbegin(); it != _table.cend(); ++it) {
        if (!it.key().startsWith(names.prefix))
            continue;
        if (auto t = it->constFind(key); t != it->cend())
            return *t;
    }
    if (auto it = _table.constFind(_fallback); it != _table.cend()) {
        if (auto t = it->constFind(key); t != it->cend())
            return *t;
    }
    return key;
}

QString Translator::lookup(const QString &key, const Params &params) const
{
    QString text = lookup(key);
    // Works in list order on the text left by the step before: "Table @no" with no = 5 gives
    // "Table 5".
    for (const auto &[name, value] : params)
        text.replace(u'@' + name, value);
    return text;
}
