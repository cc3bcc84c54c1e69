#pragma once
// The input rules of the settings forms, without widgets or state: the profile form's checks, the GST
// field's filter, the UPI id's shape and the charge values as they are shown and sent.

#include "core/models/json_value.h"

#include <QString>
#include <optional>

namespace SettingsInputRules
{

// The eight texts of the profile form.
struct ProfileForm {
    QString username;
    QString email;
    QString mobile;
    QString restaurantName;
    QString address;
    QString phone;
    QString latitude;
    QString longitude;
};

// An optional sign, digits with an optional fraction and an optional exponent ("26.85", "-0.5", "1e2").
bool isDecimalNumber(const QString &text);
// The message of the first problem of the trimmed form, none when it may be saved.
std::optional<QString> profileFormProblem(const ProfileForm &form);

// Letters and digits only, upper case, at most 15 characters.
QString filterGstInput(const QString &text);

// A payment address "name@handle": letters, digits, ".", "-" and "_" on both sides of one "@"; never "&",
// "?", "=" or white space, which would change a payment link built from it.
bool isValidUpiId(const QString &upiId);

// A charge value as the form shows it: an integer as its digits, a decimal in its shortest form with at
// least one digit after the point; nothing gives "".
QString chargeValueText(const std::optional<JsonNumber> &value);
// The trimmed value text as sent: an integer (decimal, or hexadecimal with "0x") as a JSON integer, a
// decimal (with a point or an exponent) as a JSON decimal. None for any other text, the empty one, a
// negative value, a value JSON cannot hold, or a percentage above 100.
std::optional<JsonNumber> parseChargeValue(const QString &text, const QString &chargeType);

} // namespace SettingsInputRules
