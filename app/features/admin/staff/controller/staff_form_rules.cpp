/*
 * Checks the name, mobile number and password of the staff form. The checks look at trimmed text
 * but do not return it, so trimming what is sent is left to the caller.
 */
#include "features/admin/staff/controller/staff_form_rules.h"

#include "platform/translator.h"

#include <algorithm>

namespace StaffFormRules
{

std::optional<QString> nameProblem(const QString &name)
{
    if (name.trimmed().isEmpty())
        return trKey(QStringLiteral("staffNameRequired"));
    return std::nullopt;
}

std::optional<QString> mobileProblem(const QString &mobile)
{
    const QString trimmed = mobile.trimmed();
    if (trimmed.isEmpty())
        return trKey(QStringLiteral("staffMobileRequired"));
    const bool tenDigits = trimmed.size() == 10 && std::all_of(trimmed.cbegin(), trimmed.cend(), [](QChar c) {
                               // Compares with ASCII digits because QChar::isDigit() would also
                               // accept the digits of other scripts.
                               return c >= u'0' && c <= u'9';
                           });
    if (!tenDigits)
        return trKey(QStringLiteral("staffMobileInvalid"));
    return std::nullopt;
}

std::optional<QString> passwordProblem(const QString &password, bool editing)
{
    const QString trimmed = password.trimmed();
    if (!editing && trimmed.isEmpty())
        return trKey(QStringLiteral("staffPasswordRequired"));
    // Testing the untrimmed text makes an edit with only blanks fail as too short, instead of
    // passing as an empty field.
    if (!password.isEmpty() && trimmed.size() < 4)
        return trKey(QStringLiteral("staffPasswordTooShort"));
    return std::nullopt;
}

} // namespace StaffFormRules
