#pragma once
// Translation lookup with run-time locale switching.
//
// Lookup order for a key: the map named "<language>_<country>" of the current locale, then a map whose name
// starts with "<language>_", then the fallback map "en_US", then the key itself. Parameters replace every
// "@name" in the found text.

#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

class Translator : public QObject
{
    Q_OBJECT
public:
    using Table = QHash<QString, QHash<QString, QString>>;
    using Params = QList<QPair<QString, QString>>;

    static Translator &instance();

    void setTable(Table table);
    // Switches the locale ("hi", "IN") and tells every listener; the locale already set changes nothing.
    void setLocale(const QString &languageCode, const QString &countryCode = {});
    QString languageCode() const { return _language; }
    QString countryCode() const { return _country; }

    QString lookup(const QString &key) const;
    QString lookup(const QString &key, const Params &params) const;

Q_SIGNALS:
    void localeChanged();

private:
    Table _table;
    QString _language = QStringLiteral("en");
    QString _country = QStringLiteral("US");
    QString _fallback = QStringLiteral("en_US");
};

// The translated text of `key` in the current locale (the key itself when there is no entry).
inline QString trKey(const QString &key)
{
    return Translator::instance().lookup(key);
}
inline QString trParams(const QString &key, const Translator::Params &params)
{
    return Translator::instance().lookup(key, params);
}
