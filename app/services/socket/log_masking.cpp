/*
 * Copies a JSON value with mobile numbers and names masked, so that it can be logged. The copy is
 * built recursively by masked, which asks PersonalDataMask about each key; the input stays
 * unchanged.
 */
#include "services/socket/log_masking.h"

#include "platform/personal_data_mask.h"

namespace LogMasking
{
namespace
{

QString textOf(const Json &value)
{
    if (value.is_string())
        return QString::fromStdString(value.get<std::string>());
    // A number is masked through its text, so 12345 becomes "12345" first and ends up as a string
    // in the copy.
    return QString::fromStdString(value.dump());
}

Json masked(const Json &json, bool insidePerson)
{
    if (json.is_array()) {
        Json out = Json::array();
        // Elements inherit the flag, so a list of persons is treated like a single person.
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
        // The flag is decided anew by each key and not inherited through nested objects: a plain
        // "name" is masked only directly inside a person.
        if (value.is_null() || value.is_object() || value.is_array())
            out[it.key()] = masked(value, PersonalDataMask::isPersonKey(key));
        else if (PersonalDataMask::isMobileKey(key))
            out[it.key()] = mobile(textOf(value)).toStdString();
        else if (PersonalDataMask::isNameKey(key) || (insidePerson && key == QLatin1String("name")))
            out[it.key()] = name(textOf(value)).toStdString();
        else
            out[it.key()] = value;
    }
    return out;
}

} // namespace

QString mobile(const QString &value)
{
    return PersonalDataMask::mobile(value);
}

QString name(const QString &value)
{
    return PersonalDataMask::name(value);
}

Json personalData(const Json &json)
{
    return masked(json, false);
}

QString dump(const Json &json)
{
    // The replace handler substitutes invalid UTF-8, where the default one would throw while
    // logging.
    return QString::fromStdString(personalData(json).dump(-1, ' ', false, Json::error_handler_t::replace));
}

} // namespace LogMasking
