#include "platform/personal_data_mask.h"

#include <QSet>

namespace PersonalDataMask
{
namespace
{

bool isOneOf(const QSet<QString> &keys, QStringView key)
{
    return keys.contains(key.toString().toLower());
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

bool isMobileKey(QStringView key)
{
    static const QSet<QString> keys{"mobile",         "phone",         "mobilenumber", "phonenumber",
                                    "customermobile", "customerphone", "usermobile",   "guestmobile"};
    return isOneOf(keys, key);
}

bool isNameKey(QStringView key)
{
    static const QSet<QString> keys{"customername", "guestname", "userfullname"};
    return isOneOf(keys, key);
}

bool isPersonKey(QStringView key)
{
    static const QSet<QString> keys{"user", "customer", "guest", "userinfo"};
    return isOneOf(keys, key);
}

} // namespace PersonalDataMask
