// Push messaging on the desktop: no token, so nothing is withdrawn at a sign-out; a held token is withdrawn
// and a refusal is swallowed; the rule that turns a background message into a local notification.

#include "guest_fixture.h"

#include "app_services/fcm_controller.h"
#include "platform/push_messaging.h"
#include "support/await_task.h"

#include <gtest/gtest.h>

namespace
{

// A push service that issues a chosen token and records what it was asked to show.
class RecordingPushMessaging final : public PushMessaging
{
public:
    QCoro::Task<void> initialize() override
    {
        ++initialized;
        co_return;
    }
    QCoro::Task<std::optional<QString>> requestToken() override { co_return token; }
    void initLocalNotifications() override { ++localInitialized; }
    void showLocalNotification(const LocalNotification &notification) override { shown << notification; }

    std::optional<QString> token;
    int initialized = 0;
    int localInitialized = 0;
    QList<LocalNotification> shown;
};

const QString kDeleteToken = QStringLiteral("/api/notifications/delete-token");

class PushMessagingTest : public GuestFixture
{
protected:
    void TearDown() override
    {
        Get::remove<PushMessaging>(true);
        GuestFixture::TearDown();
    }
};

TEST_F(PushMessagingTest, DesktopHasNoTokenSoNothingIsWithdrawn)
{
    DesktopPushMessaging desktop;
    FcmController fcm(api.get(), &desktop);
    fcm.initialize();
    EXPECT_TRUE(fcm.isInitialized());
    EXPECT_EQ(await(fcm.updateAndRegisterToken()), std::nullopt);
    EXPECT_TRUE(fcm.fcmToken.value().isEmpty());
    await(fcm.deleteTokenFromApi());
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(PushMessagingTest, HeldTokenIsWithdrawnAndRefusalsAreSwallowed)
{
    RecordingPushMessaging push;
    push.token = QStringLiteral("tok-1");
    FcmController fcm(api.get(), &push);
    EXPECT_EQ(await(fcm.updateAndRegisterToken()), QStringLiteral("tok-1"));
    EXPECT_EQ(fcm.fcmToken.value(), "tok-1");
    server.reply("POST", kDeleteToken, jsonReply(500, R"({"message":"down"})"));
    await(fcm.deleteTokenFromApi());
    ASSERT_EQ(server.requestsTo(kDeleteToken).size(), 1);
    EXPECT_EQ(Json::parse(server.requestsTo(kDeleteToken).first().body.toStdString()),
              Json({{"token", "tok-1"}}));
    EXPECT_TRUE(feedback->messages.isEmpty());
    EXPECT_TRUE(feedback->errors.empty());
}

TEST(PushBackgroundRule, WhichMessagesBecomeLocalNotifications)
{
    using Part = PushMessage::Notification;
    struct Case {
        const char *name;
        QHash<QString, QString> data;
        std::optional<Part> part;
        std::optional<QString> title; // the shown title; none when nothing is shown
        QString body;
        std::optional<QString> image;
    };
    const Case cases[] = {
        {"silent flag", {{"silent", "true"}, {"title", "Hi"}}, std::nullopt, std::nullopt, {}, {}},
        {"silent sync", {{"type", "silent_sync"}, {"body", "x"}}, std::nullopt, std::nullopt, {}, {}},
        {"blank title, no body", {{"title", "   "}}, std::nullopt, std::nullopt, {}, {}},
        {"nothing to say", {}, std::nullopt, std::nullopt, {}, {}},
        {"shown by the service",
         {},
         Part{QStringLiteral("Paid"), QStringLiteral("Thanks")},
         std::nullopt,
         {},
         {}},
        {"body only",
         {{"body", "Order ready"}},
         std::nullopt,
         QStringLiteral("TUNZo Notification"),
         "Order ready",
         {}},
        {"data message",
         {{"title", "Paid"}, {"body", "Thanks"}, {"image", "a.png"}},
         std::nullopt,
         QStringLiteral("Paid"),
         "Thanks",
         QStringLiteral("a.png")},
        {"image address first",
         {{"title", "T"}, {"imageUrl", "u.png"}, {"image", "a.png"}},
         std::nullopt,
         QStringLiteral("T"),
         "",
         QStringLiteral("u.png")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto *push = new RecordingPushMessaging;
        Get::put<PushMessaging>(push, true);
        await(firebaseMessagingBackgroundHandler(PushMessage{c.data, c.part}));
        EXPECT_EQ(push->initialized, 1);
        if (!c.title) {
            EXPECT_TRUE(push->shown.isEmpty());
        } else {
            ASSERT_EQ(push->shown.size(), 1);
            EXPECT_EQ(push->shown.first().title, *c.title);
            EXPECT_EQ(push->shown.first().body, c.body);
            EXPECT_EQ(push->shown.first().imageUrl, c.image);
            EXPECT_EQ(push->shown.first().data, c.data);
        }
        Get::remove<PushMessaging>(true);
    }
}

} // namespace
