// The guest's rating of the latest order: the body on the wire as the screen fills it, the reset after a
// sent rating, the form kept after a refusal, and the checks before anything is sent.

#include "guest_fixture.h"

#include "features/tunzo_user/controller/notification_controller.h"
#include "features/tunzo_user/view/feedback_screen.h"
#include "gui/kit/icon_view.h"
#include "gui/theme/app_theme_accents.h"
#include "shell/guest_wiring.h"
#include "support/wait_until.h"
#include "support/widget_test_support.h"

#include <QAbstractButton>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace
{

const QString kFeedbackSubmit = QStringLiteral("/api/user/feedback/submit");

class FeedbackTest : public GuestFixture
{
protected:
    void SetUp() override
    {
        GuestFixture::SetUp();
        makeHistory();
        // The app bar's bell asks this controller for the unread count.
        Get::put(new NotificationController({.api = api.get(), .loadWhenReady = false}), true);
        server.reply("GET", QStringLiteral("/api/public/notifications/unread-count"),
                     jsonReply(200, R"({"success":true,"data":{"unreadCount":0}})"));
        controller =
            Get::put(new FeedbackController({.api = api.get(), .closeScreen = [this] { ++closed; }}));
    }

    void TearDown() override
    {
        screen.reset();
        Get::remove<FeedbackController>(true);
        Get::remove<NotificationController>(true);
        Navigator::instance().reset();
        GuestFixture::TearDown();
    }

    void loadOrders(QList<QByteArray> orders)
    {
        server.reply("GET", QStringLiteral("/api/user/orders"), ordersReply(std::move(orders)));
        await(history->getOrderHistory(kRestaurant));
    }

    void openScreen(int width = 600)
    {
        screen = std::make_unique<FeedbackScreen>(GuestWiring::guestReach());
        WidgetTest::showIn(screen.get(), width, 900);
    }

    void click(const char *name)
    {
        auto *button = WidgetTest::named<QAbstractButton>(screen.get(), QString::fromLatin1(name));
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    void typeInto(const char *name, const QString &text)
    {
        auto *edit = WidgetTest::named<QPlainTextEdit>(screen.get(), QString::fromLatin1(name));
        edit->setFocus();
        QTest::keyClicks(edit, text);
    }

    static QByteArray latestOrder()
    {
        return order("1042", "delivered", R"(,"restaurantId":{"_id":"r1","name":"Spice"})");
    }

    FeedbackController *controller = nullptr;
    std::unique_ptr<FeedbackScreen> screen;
    int closed = 0;
};

// What the guest chose on the screen goes out for the first order, keys in their order, texts trimmed (spaces
// only become empty); the screen closes, the guest is thanked and the form is empty again.
TEST_F(FeedbackTest, ScreenSendsTheRatingOfTheLatestOrder)
{
    loadOrders({latestOrder(), order("1041", "completed", R"(,"restaurantId":{"_id":"r9"})")});
    openScreen();
    click("overallRatingStar4");
    click("overallRatingStar4");
    EXPECT_EQ(controller->overallRating.value(), 4) << "a second tap on the same star keeps it";
    EXPECT_EQ(WidgetTest::named<QLabel>(screen.get(), "overallRatingWord")->text(), "Very Good");
    click("foodQualityStar5");
    click("cleanlinessStar2");
    click("cleanlinessStar1");
    typeInto("featureRequestField", QStringLiteral("   "));
    typeInto("commentsField", QStringLiteral("  Lovely dosa  "));
    server.reply("POST", kFeedbackSubmit,
                 jsonReply(201, R"({"success":true,"message":"Feedback submitted"})"));
    click("submitFeedback");
    ASSERT_TRUE(waitUntil([&] { return closed == 1; }));

    ASSERT_EQ(server.requestsTo(kFeedbackSubmit).size(), 1);
    EXPECT_EQ(server.requestsTo(kFeedbackSubmit).first().body.toStdString(),
              R"({"user":{"name":"Asha","mobile":"9876543210"},"restaurantId":"r1","orderId":"o1042",)"
              R"("foodQuality":5,"foodTaste":0,"serviceQuality":0,"cleanliness":1,"valueForMoney":0,)"
              R"("deliverySpeed":0,"overallRating":4,"featureRequest":"","comments":"Lovely dosa"})");
    EXPECT_EQ(feedback->messages, QStringList{FeedbackController::kThanks});
    EXPECT_EQ(feedback->busyShown, 1);
    EXPECT_EQ(feedback->busyHidden, 1);
    EXPECT_EQ(controller->overallRating.value(), 0);
    EXPECT_EQ(controller->foodQuality.value(), 0);
    EXPECT_EQ(controller->cleanliness.value(), 0);
    EXPECT_TRUE(controller->commentsField.text().isEmpty());
    EXPECT_TRUE(WidgetTest::named<QPlainTextEdit>(screen.get(), "commentsField")->toPlainText().isEmpty());
    EXPECT_TRUE(WidgetTest::named<QLabel>(screen.get(), "overallRatingWord")->text().isEmpty());
}

// Up to the rating a star is a filled orange star, beyond it a grey outline; each says what it rates and its
// count.
TEST_F(FeedbackTest, StarsShowTheRatingAndSayTheirCount)
{
    loadOrders({latestOrder()});
    openScreen();
    click("cleanlinessStar3");
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE(k);
        auto *star =
            WidgetTest::named<QAbstractButton>(screen.get(), QStringLiteral("cleanlinessStar%1").arg(k));
        ASSERT_NE(star, nullptr);
        auto *icon = star->findChild<IconView *>();
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->icon(), k <= 3 ? AppIcon::star : AppIcon::starOutline);
        EXPECT_EQ(icon->colour(), k <= 3 ? AppTheme::coral : AppTheme::lightGrey);
        EXPECT_EQ(star->accessibleName(),
                  QStringLiteral("Cleanliness: %1 %2").arg(k).arg(k == 1 ? "star" : "stars"));
    }
}

// The submit bar's button is filled in the stars' coral and reads in white, whatever the form holds.
TEST_F(FeedbackTest, SubmitButtonIsCoralWithWhiteText)
{
    loadOrders({latestOrder()});
    openScreen();
    auto *submit = WidgetTest::named<QAbstractButton>(screen.get(), QStringLiteral("submitFeedback"));
    ASSERT_NE(submit, nullptr);
    EXPECT_TRUE(submit->isEnabled());
    const QImage shown = submit->grab().toImage();
    const qreal ratio = shown.devicePixelRatio();
    EXPECT_EQ(shown.pixelColor(qRound(submit->width() / 2 * ratio), qRound(4 * ratio)), AppTheme::coral);
    EXPECT_EQ(submit->palette().color(QPalette::ButtonText), AppTheme::white);
}

// Nothing touched: seven zeros and two empty texts.
TEST_F(FeedbackTest, UntouchedFormIsSentAsItStands)
{
    loadOrders({latestOrder()});
    server.reply("POST", kFeedbackSubmit, jsonReply(200, R"({"success":true})"));
    await(controller->submitFeedback());
    const Json sent = Json::parse(server.requestsTo(kFeedbackSubmit).first().body.toStdString());
    for (const char *key : {"foodQuality", "foodTaste", "serviceQuality", "cleanliness", "valueForMoney",
                            "deliverySpeed", "overallRating"})
        EXPECT_EQ(sent.at(key), 0) << key;
    EXPECT_EQ(sent.at("featureRequest"), "");
    EXPECT_EQ(sent.at("comments"), "");
}

// A refused rating: the overlay closes, the error handler reports, the screen stays with its values.
TEST_F(FeedbackTest, RefusalKeepsTheForm)
{
    loadOrders({latestOrder()});
    controller->overallRating = 3;
    controller->commentsField.setText(QStringLiteral("Cold food"));
    server.reply("POST", kFeedbackSubmit, jsonReply(500, R"({"message":"Server error"})"));
    await(controller->submitFeedback());
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(controller->overallRating.value(), 3);
    EXPECT_EQ(controller->commentsField.text(), "Cold food");
    EXPECT_GE(feedback->busyHidden, feedback->busyShown) << "the overlay is closed";
    EXPECT_FALSE(feedback->messages.contains(FeedbackController::kThanks));
    EXPECT_FALSE(feedback->messages.isEmpty() && feedback->errors.empty()) << "the failure is reported";
}

// Without an order, or with one that lacks its identifiers, nothing is sent and the guest is told why.
TEST_F(FeedbackTest, ChecksBeforeSending)
{
    struct Case {
        const char *name;
        QList<QByteArray> orders;
        QString message;
    };
    const Case cases[] = {
        {"no orders", {}, FeedbackController::kNoOrders},
        {"no restaurant", {order("7", "delivered")}, FeedbackController::kInvalidOrder},
        {"restaurant without id",
         {order("7", "delivered", R"(,"restaurantId":{"name":"Spice"})")},
         FeedbackController::kInvalidOrder},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        feedback->messages.clear();
        loadOrders(c.orders);
        await(controller->submitFeedback());
        EXPECT_EQ(feedback->messages, QStringList{c.message});
        EXPECT_EQ(feedback->busyShown, 0);
    }
    EXPECT_TRUE(server.requestsTo(kFeedbackSubmit).isEmpty());
}

} // namespace
