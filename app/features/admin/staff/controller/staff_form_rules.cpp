#include "features/admin/staff/controller/staff_form_rules.h"

#include <algorithm>

namespace StaffFormRules
{

std::optional<QString> nameProblem(const QString &name)
{
    if (name.trimmed().isEmpty())
        return QStringLiteral("Name is required");
    return std::nullopt;
}

std::optional<QString> mobileProblem(const QString &mobile)
{
    const QString trimmed = mobile.trimmed();
    if (trimmed.isEmpty())
        return QStringLiteral("Mobile number is required");
    const bool tenDigits = trimmed.size() == 10 && std::all_of(trimmed.cbegin(), trimmed.cend(), [](QChar c) {
                               return c >= u'0' && c <= u'9';
                           });
    if (!tenDigits)
        return QStringLiteral("Enter a valid 10-digit mobile number");
    return std::nullopt;
}

std::optional<QString> passwordProblem(const QString &password, bool editing)
{
    const QString trimmed = password.trimmed();
    if (!editing && trimmed.isEmpty())
        return QStringLiteral("Password is required");
    if (!password.isEmpty() && trimmed.size() < 4)
        return QStringLiteral("Password must be at least 4 characters");
    return std::nullopt;
}

} // namespace StaffFormRules
