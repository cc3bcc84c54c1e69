#pragma once
// The checks of the staff form, run when it is saved: each gives the first message that applies to its
// field, or none when the entry passes.

#include <QString>
#include <optional>

namespace StaffFormRules
{

std::optional<QString> nameProblem(const QString &name);
// A staff mobile number is the login: exactly ten digits.
std::optional<QString> mobileProblem(const QString &mobile);
// A new account needs a password; an edit may leave it empty to keep the old one. A password that is given
// has at least four characters besides the surrounding blanks.
std::optional<QString> passwordProblem(const QString &password, bool editing);

} // namespace StaffFormRules
