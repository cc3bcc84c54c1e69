#pragma once
// Masks a guest's personal data before it reaches the developer log: mobile numbers keep their last
// four digits, names their first letter.

#include "core/models/json_value.h"

#include <QString>

namespace LogMasking
{

// "9876543210" → "******3210"; four characters or fewer are masked whole.
QString mobile(const QString &value);
// "Ravi Kumar" → "R***"; empty stays empty.
QString name(const QString &value);
// A copy of `json` with every mobile or phone number and every guest name masked, at any depth: keys such as
// "mobile", "phone", "customerName", and "name" inside a "user", "customer" or "guest" object.
Json personalData(const Json &json);
// `json` masked and written as compact JSON text.
QString dump(const Json &json);

} // namespace LogMasking
