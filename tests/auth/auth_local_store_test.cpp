// A sign-in whose local save fails ends without a session: no token is left behind, and the user reads why.

#include "auth_fixture.h"

#include "gui/helpers/helpers.h"
#include "support/held_db_lock.h"

#include <chrono>

namespace
{

TEST_F(AuthFixture, SignInOnALockedStoreLeavesNoTokenAndSaysWhy)
{
    server.reply("POST", "/api/auth/login", jsonReply(200, LoginAnswer().body()));
    auto &db = LocalDatabaseService::instance();
    await(db.open());
    db.setLockWait(std::chrono::milliseconds(200));
    HeldDbLock otherProgram(db.filePath());
    auth->usernameField.setText(QStringLiteral("asha"));
    auth->passwordField.setText(QStringLiteral("secret1"));

    await(auth->signIn());

    EXPECT_EQ(snackbar(), QStringLiteral("The data on this device is in use by another program. Please try "
                                         "again in a moment."));
    EXPECT_FALSE(storedToken());
    EXPECT_TRUE(
        waitUntil([&] { return !credentials->entries().contains(QStringLiteral("_accessTokenKey")); }));
    EXPECT_FALSE(auth->currentUser());
    EXPECT_NE(route(), QStringLiteral("/AdminDashboardScreen"));
    EXPECT_FALSE(Helpers::isLoadingShown());
}

} // namespace
