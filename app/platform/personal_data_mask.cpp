#include "platform/personal_data_mask.h"

#include "platform/key_words.h"

using namespace Qt::StringLiterals;

namespace PersonalDataMask
{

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
    return keyIsOneOf(key, {"mobile"_L1, "phone"_L1, "mobilenumber"_L1, "phonenumber"_L1, "customermobile"_L1,
                            "customerphone"_L1, "usermobile"_L1, "guestmobile"_L1});
}

bool isNameKey(QStringView key)
{
    return keyIsOneOf(key, {"customername"_L1, "guestname"_L1, "userfullname"_L1});
}

bool isPersonKey(QStringView key)
{
    return keyIsOneOf(key, {"user"_L1, "customer"_L1, "guest"_L1, "userinfo"_L1});
}

} // namespace PersonalDataMask
