#pragma once
// Masks a guest's personal data for the developer log: mobile numbers keep their last four characters,
// names their first letter. The key tests name where such data sits in a JSON body.

#include <QString>
#include <QStringView>

namespace PersonalDataMask
{

// "9876543210" → "******3210"; four characters or fewer are masked whole.
QString mobile(const QString &value);
// "Ravi Kumar" → "R***"; empty stays empty.
QString name(const QString &value);

// "mobile", "phone", "customerMobile"… (any case).
bool isMobileKey(QStringView key);
// "customerName", "guestName", "userFullName" (any case).
bool isNameKey(QStringView key);
// "user", "customer", "guest", "userInfo" (any case): objects whose own "name" is a person's name.
bool isPersonKey(QStringView key);

} // namespace PersonalDataMask
