// The staff form's checks: the first message that applies to each field.

#include "features/admin/staff/controller/staff_form_rules.h"
#include "localization/app_translations.h"
#include "platform/translator.h"

#include <gtest/gtest.h>

namespace
{

// Gives sample texts to the staff form's three field checks and compares the message each returns.
// A missing problem is written as "ok", so one column of plain strings can hold both outcomes. The
// translator is shared, so its table is filled before the checks and emptied after them.
QString problemText(const std::optional<QString> &problem)
{
    return problem.value_or(QStringLiteral("ok"));
}

} // namespace

TEST(StaffFormRules, NameMobileAndPassword)
{
    // The messages come from the program's translation table.
    Translator::instance().setTable(AppTranslations::keys());
    // Two mobile rows, "90000-0000" and "+919000000", are ten characters long with only nine
    // digits, so length alone does not pass. Blanks around a password do not count: " abc " has
    // five characters but is judged as three.
    const struct {
        const char *field;
        const char *text;
        // While editing, an empty password passes; four blanks do not, because they are not empty
        // and come out too short once trimmed.
        bool editing;
        const char *expected;
    } cases[] = {
        {"name", "", false, "Name is required"},
        {"name", "   ", false, "Name is required"},
        {"name", " Rahul ", false, "ok"},
        {"mobile", "", false, "Mobile number is required"},
        {"mobile", "  ", false, "Mobile number is required"},
        {"mobile", "900000000", false, "Enter a valid 10-digit mobile number"},
        {"mobile", "90000000001", false, "Enter a valid 10-digit mobile number"},
        {"mobile", "90000-0000", false, "Enter a valid 10-digit mobile number"},
        {"mobile", "+919000000", false, "Enter a valid 10-digit mobile number"},
        {"mobile", " 9000000001 ", false, "ok"},
        {"password", "", false, "Password is required"},
        {"password", "    ", false, "Password is required"},
        {"password", "abc", false, "Password must be at least 4 characters"},
        {"password", " abc ", false, "Password must be at least 4 characters"},
        {"password", "abcd", false, "ok"},
        {"password", "", true, "ok"},
        {"password", "    ", true, "Password must be at least 4 characters"},
        {"password", "abc", true, "Password must be at least 4 characters"},
        {"password", "abcd", true, "ok"},
    };
    for (const auto &c : cases) {
        const QString text = QString::fromUtf8(c.text);
        const QString field = QString::fromLatin1(c.field);
        // A field that is neither "name" nor "mobile" goes to the password check, the only one
        // that looks at editing.
        const auto problem = field == "name"     ? StaffFormRules::nameProblem(text)
                             : field == "mobile" ? StaffFormRules::mobileProblem(text)
                                                 : StaffFormRules::passwordProblem(text, c.editing);
        EXPECT_EQ(problemText(problem), QString::fromUtf8(c.expected))
            << c.field << " \"" << c.text << "\" editing=" << c.editing;
    }
    Translator::instance().setTable({});
}
