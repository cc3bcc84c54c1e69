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

QString Translator::lookup(const QString &key) const
{
    const QString full = _country.isEmpty() ? _language : _language + u'_' + _country;
    if (auto it = _table.constFind(full); it != _table.cend()) {
        if (auto t = it->constFind(key); t != it->cend())
            return *t;
    }
    const QString prefix = _language + u'_';
    for (auto it = _table.cbegin(); it != _table.cend(); ++it) {
        if (!it.key().startsWith(prefix))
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
    for (const auto &[name, value] : params)
        text.replace(u'@' + name, value);
    return text;
}
