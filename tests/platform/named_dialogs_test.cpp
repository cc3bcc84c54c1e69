// Dialogs opened by name: the opener the composition root registered, an empty one when none is, and the
// last registration wins (a test or a new window replaces the view).

#include "platform/named_dialogs.h"

#include <QString>
#include <functional>
#include <gtest/gtest.h>

namespace
{

constexpr DialogName<std::function<int(const QString &)>> askLength{"test.askLength"};
constexpr DialogName<std::function<void()>> neverRegistered{"test.neverRegistered"};
// The same name with another opener type: nothing registered under the name answers it.
constexpr DialogName<std::function<void(int)>> askLengthMistyped{"test.askLength"};

TEST(NamedDialogs, OpenTheRegisteredViewOrNothing)
{
    EXPECT_FALSE(Navigation::dialog(neverRegistered));

    Navigation::registerDialog(askLength, [](const QString &text) { return int(text.size()); });
    const auto open = Navigation::dialog(askLength);
    ASSERT_TRUE(open);
    EXPECT_EQ(open(QStringLiteral("dosa")), 4);
    EXPECT_FALSE(Navigation::dialog(askLengthMistyped));

    Navigation::registerDialog(askLength, [](const QString &) { return -1; });
    EXPECT_EQ(Navigation::dialog(askLength)(QStringLiteral("dosa")), -1);
}

} // namespace
