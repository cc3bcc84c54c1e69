// The drain sends a record only while its owner is the signed-in account: an account change or a sign-out
// during a pass ends the pass before the next record goes out with a token that is not its owner's.

#include "drain_fixture.h"

#include "sync/outbox_backend.h"

#include <QTest>

namespace
{

const Json restaurantOne = {{"user", {{"_id", "u1"}, {"restaurantId", "r1"}}}};
const Json restaurantTwo = {{"user", {{"_id", "u2"}, {"restaurantId", "r2"}}}};

struct SessionChangeCase {
    const char *name;
    std::optional<QString> tokenAfter; // none: signed out
    std::optional<Json> profileAfter;
    const char *logged;
};

class OutboxOwnerTest : public OutboxDrainTest, public testing::WithParamInterface<SessionChangeCase>
{
};

TEST_P(OutboxOwnerTest, SessionChangeDuringAPassEndsIt)
{
    const SessionChangeCase &c = GetParam();
    await(db.saveUserProfile(restaurantOne));
    ScriptedReply slow = jsonReply(201, R"({"order":{"_id":"s1"}})");
    slow.delayMs = 300;
    server.reply("POST", "/api/invoices/manual-order", slow);
    const QString first = enqueueBill("A");
    const QString second = enqueueBill("B");
    auto running = drainTask();
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests().size() == 1; }, 5000));

    storedToken = c.tokenAfter;
    if (c.profileAfter)
        await(db.saveUserProfile(*c.profileAfter));
    else
        await(db.clearAll());
    ASSERT_TRUE(runTask(std::move(running)).finished);

    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests().at(0).header("Authorization"), "Bearer tok");
    EXPECT_EQ(statusOf(first), "synced"); // accepted under its own account before the change
    EXPECT_EQ(statusOf(second), "pending");
    EXPECT_TRUE(logText().contains(QString::fromUtf8(c.logged)));
}

INSTANTIATE_TEST_SUITE_P(Outbox, OutboxOwnerTest,
                         testing::Values(SessionChangeCase{"AnotherAccountSignsIn", QStringLiteral("tok-2"),
                                                           restaurantTwo, "another account is signed in"},
                                         SessionChangeCase{"SignOut", std::nullopt, std::nullopt,
                                                           "signed out"}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(OutboxDrainTest, BackendIsHandedOutOnlyWhileTheCheckedSessionLasts)
{
    const OutboxBackend backend(*client, QStringLiteral("tok"));
    EXPECT_EQ(&backend.client(), client.get());

    storedToken = QStringLiteral("tok-2");
    EXPECT_THROW(backend.client(), OutboxSessionEnded);
    storedToken.reset();
    EXPECT_THROW(backend.client(), OutboxSessionEnded);
}

} // namespace
