#include "services/socket/log_masking.h"

#include <QSet>

namespace LogMasking
{
namespace
{

bool isMobileKey(const QString &key)
{
    static const QSet<QString> keys{"mobile",         "phone",         "mobilenumber", "phonenumber",
                                    "customermobile", "customerphone", "usermobile",   "guestmobile"};
    return keys.contains(key.toLower());
}

bool isNameKey(const QString &key)
{
    static const QSet<QString> keys{"customername", "guestname", "userfullname"};
    return keys.contains(key.toLower());
}

bool isPersonKey(const QString &key)
{
    static const QSet<QString> keys{"user", "customer", "guest", "userinfo"};
    return keys.contains(key.toLower());
}

QString textOf(const Json &value)
{
    if (value.is_string())
        return QString::fromStdString(value.get<std::string>());
    return QString::fromStdString(value.dump());
}

Json masked(const Json &json, bool insidePerson)
{
    if (json.is_array()) {
        Json out = Json::array();
        for (const auto &element : json)
            out.push_back(masked(element, insidePerson));
        return out;
    }
    if (!json.is_object())
        return json;
    Json out = Json::object();
    for (auto it = json.begin(); it != json.end(); ++it) {
        const QString key = QString::fromStdString(it.key());
        const Json &value = it.value();
        if (value.is_null() || value.is_object() || value.is_array())
            out[it.key()] = masked(value, isPersonKey(key));
        else if (isMobileKey(key))
            out[it.key()] = mobile(textOf(value)).toStdString();
        else if (isNameKey(key) || (insidePerson && key == QLatin1String("name")))
            out[it.key()] = name(textOf(value)).toStdString();
        else
            out[it.key()] = value;
    }
    return out;
}

} // namespace

QString mobile(const QString &value)
{
    if (value.size() <= 4)
        return QString(value.size(), QLatin1Char('*'));
    return QString(value.size() - 4, QLatin1Char('*')) + value.right(4);
}

QString name(const QString &value)
{
    const QString trimmed = value.trimmed();
    if (trimmed.isEmpty())
        return trimmed;
    return trimmed.left(1) + QStringLiteral("***");
}

Json personalData(const Json &json)
{
    return masked(json, false);
}

QString dump(const Json &json)
{
    return QString::fromStdString(personalData(json).dump(-1, ' ', false, Json::error_handler_t::replace));
}

} // namespace LogMasking
