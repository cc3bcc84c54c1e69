// The guest's loyalty rewards: the rewards screen from the public loyalty answer, and the banner of the
// current restaurant on the home and in the cart.

#include "guest_visit_fixture.h"

#include "features/tunzo_user/controller/notification_controller.h"
#include "features/tunzo_user/view/my_rewards_screen.h"
#include "features/tunzo_user/widgets/restaurant_rewards_card.h"
#include "features/tunzo_user/widgets/user_loyalty_banner.h"
#include "gui/kit/icon_view.h"
#include "gui/theme/app_theme.h"
#include "shell/guest_wiring.h"
#include "support/wait_until.h"
#include "support/widget_test_support.h"

#include <QAbstractButton>
#include <QLabel>
#include <gtest/gtest.h>

namespace
{

// Drives the guest's rewards screen and the restaurant banner with prepared data and checks the
// labels, icons and requests that result. MyRewards scripts an answer for the loyalty path, builds
// the screen, waits for loading to end and then reads the visible cards. LoyaltyBanner scripts no
// answer of its own: it parses a status, writes it into the visit and lets the banner on that
// visit's cart react. Both read their results through the two helpers that collect label texts and
// count icons. The scripted reply and the stored mobile number have to be in place before a screen
// is built.
const QString kMyRewards = QStringLiteral("/api/public/loyalty/my");

// Every text the widget's labels show, in order.
QStringList shownTexts(const QWidget *widget)
{
    QStringList texts;
    // The search goes through all descendants and does not look at visibility, so a hidden label
    // that still holds text would be listed too. Tests that compare the whole list also depend on
    // the order in which the labels were added.
    for (const QLabel *label : widget->findChildren<QLabel *>())
        if (!label->text().isEmpty())
            texts << label->text();
    return texts;
}

// How many of the widget's icons show `icon` in `colour`.
int iconsShown(const QWidget *widget, AppIcon icon, const QColor &colour)
{
    int count = 0;
    // The two comparisons combine to a bool that adds 0 or 1, so an icon with the right picture in
    // the wrong colour is not counted.
    for (const IconView *view : widget->findChildren<IconView *>())
        count += view->icon() == icon && view->colour() == colour;
    return count;
}

// Builds one reward whose value is ten times the last digit of its id: "a5" is worth 50 and "r3"
// 30, so a test can tell rewards apart by their text alone. The id must end in a digit, because
// digitValue() gives -1 for another character and the value would become -10.
QString rewardJson(const char *id, const char *redeemedAt = nullptr)
{
    QString json = QStringLiteral(R"({"rewardId":"%1","rewardType":"amount","value":%2)")
                       .arg(QString::fromLatin1(id))
                       .arg(QString::fromLatin1(id).back().digitValue() * 10);
    // Without a day the status is left out as well, so such a reward counts as used purely through
    // the list it is placed in.
    if (redeemedAt)
        json +=
            QStringLiteral(R"(,"status":"redeemed","redeemedAt":"%1")").arg(QString::fromLatin1(redeemedAt));
    return json + u'}';
}

class MyRewards : public GuestFixture
{
protected:
    void SetUp() override
    {
        // The base set-up runs first because the lines after it already use api and server.
        GuestFixture::SetUp();
        // The app bar's bell asks this controller for the unread count.
        Get::put(new NotificationController({.api = api.get(), .loadWhenReady = false}), true);
        server.reply("GET", QStringLiteral("/api/public/notifications/unread-count"),
                     jsonReply(200, R"({"success":true,"data":{"unreadCount":0}})"));
    }

    void TearDown() override
    {
        // The screen goes before the controller that its app bar asks, and both go before the base
        // fixture takes down what they were built on.
        screen.reset();
        Get::remove<NotificationController>(true);
        GuestFixture::TearDown();
    }

    // The answer is scripted before the screen exists, so the first load already finds it. A
    // failed wait leaves only this function, not the calling test, which is why the caller asserts
    // the number of cards itself before indexing them.
    void openWith(const QByteArray &answer)
    {
        server.reply("GET", kMyRewards, jsonReply(200, answer));
        screen = std::make_unique<MyRewardsScreen>(GuestWiring::guestReach(), api.get());
        WidgetTest::showIn(screen.get(), 600);
        ASSERT_TRUE(waitUntil([&] { return !screen->isLoading(); }));
        // Lets work queued at the end of loading run before a test looks at the widgets.
        QApplication::processEvents();
    }

    QList<RestaurantRewardsCard *> cards() const
    {
        QList<RestaurantRewardsCard *> shown;
        // isVisible() is true only when the parents are shown as well, so this depends on the
        // screen having been shown first. The order of the children is kept, and the test takes
        // index 0 as the first restaurant of the answer.
        for (auto *card : screen->findChildren<RestaurantRewardsCard *>())
            if (card->isVisible())
                shown << card;
        return shown;
    }

    std::unique_ptr<MyRewardsScreen> screen;
};

// One card per restaurant of the answer: progress only while the programme is on, every ready and reserved
// reward as ready, the first three used ones with their day.
TEST_F(MyRewards, CardsFromThePublicLoyaltyAnswer)
{
    // Five used rewards worth 10 to 50. The third has no day, to cover the text without one inside
    // the three that are shown, and the fourth is the first that must be missing.
    const QString used = rewardJson("u1", "2026-12-01T10:00:00.000Z") + u',' +
                         rewardJson("u2", "2026-12-02T10:00:00.000Z") + u',' + rewardJson("u3") + u',' +
                         rewardJson("u4", "2026-12-04T10:00:00.000Z") + u',' +
                         rewardJson("u5", "2026-12-05T10:00:00.000Z");
    // The four texts go into %1 to %4 in a single pass, giving ready rewards of ₹50 (a5) and ₹20
    // (b2) and a reserved one of ₹30 (r3). The second restaurant leaves out the reserved and used
    // lists, the logo and ordersToNext, so missing fields are covered too.
    const QByteArray answer =
        QStringLiteral(
            R"({"success":true,"data":{"restaurants":[)"
            R"({"mobile":"9876543210","isEnabled":true,"totalOrders":4,"ordersToNext":1,"nextOrderMinValue":300,)"
            R"("nextMilestone":{"afterOrders":5,"rewardType":"percentage","value":10,"maxDiscount":100},)"
            R"("availableRewards":[%1],"reservedRewards":[%2],"redeemedRewards":[%3],)"
            R"("restaurant":{"restaurantId":"r1","name":"Spice","logoUrl":""}},)"
            R"({"mobile":"9876543210","isEnabled":false,"totalOrders":9,)"
            R"("nextMilestone":{"afterOrders":10,"rewardType":"amount","value":50},)"
            R"("availableRewards":[%4],"restaurant":{"restaurantId":"r2","name":"Chai Corner"}}]}})")
            .arg(rewardJson("a5"), rewardJson("r3"), used, rewardJson("b2"))
            .toUtf8();
    openWith(answer);
    EXPECT_EQ(server.requestsTo(kMyRewards).first().query.queryItemValue("mobile"), kMobile);
    ASSERT_EQ(cards().size(), 2);

    const QStringList spice = shownTexts(cards().at(0));
    EXPECT_TRUE(spice.contains("Spice")) << spice.join(u'|').toStdString();
    EXPECT_TRUE(spice.contains("4 orders counted"));
    // Put together from totalOrders 4, ordersToNext 1 and the milestone's 10 percent with its
    // maximum of 100.
    EXPECT_TRUE(spice.contains("4 orders · 1 more for 10% off (max ₹100)")) << spice.join(u'|').toStdString();
    EXPECT_TRUE(spice.contains("min bill ₹300")) << spice.join(u'|').toStdString();
    EXPECT_TRUE(spice.contains("Reward ready: ₹50 off"));
    EXPECT_TRUE(spice.contains("Reward ready: ₹30 off")) << "a reserved reward is listed as ready";
    EXPECT_TRUE(spice.contains("₹10 off · Used on 01 Dec 2026")) << spice.join(u'|').toStdString();
    EXPECT_TRUE(spice.contains("₹20 off · Used on 02 Dec 2026"));
    EXPECT_TRUE(spice.contains("₹30 off · Used on ")) << "a used reward without its day";
    // The list's own contains() matches whole entries, so the texts are joined first. That way
    // "₹40 off" is found whatever day follows it.
    EXPECT_FALSE(spice.join(u'|').contains("₹40 off")) << "only the first three used rewards";
    EXPECT_NE(cards().at(0)->findChild<QWidget *>("loyaltyProgressBar"), nullptr);
    // One green gift for the ready a5 and one for the reserved r3; the used rewards carry a grey
    // check mark instead.
    EXPECT_EQ(iconsShown(cards().at(0), AppIcon::loyalty, AppTheme::green), 2)
        << "a gift by each ready reward";
    EXPECT_EQ(iconsShown(cards().at(0), AppIcon::checkCircle, AppTheme::greyText), 3);
    auto *placeholder = cards().at(0)->findChild<QWidget *>("restaurantLogoPlaceholder");
    ASSERT_NE(placeholder, nullptr) << "no logo: the shop front";
    EXPECT_EQ(iconsShown(placeholder, AppIcon::store, AppTheme::primary), 1);

    const QStringList chai = shownTexts(cards().at(1));
    EXPECT_EQ(cards().at(1)->findChild<QWidget *>("loyaltyProgressBar"), nullptr)
        << "programme off: no progress";
    EXPECT_TRUE(chai.contains("Reward ready: ₹20 off"));
}

// No stored number: nothing is asked and the guest is told to enter one; a number without records: the
// empty text; a refused request: the error handler's message and the empty text.
TEST_F(MyRewards, EmptyStates)
{
    struct Case {
        const char *name;
        QString mobile;
        ScriptedReply reply;
        QString text;
        int requests;
    };
    // The first case scripts an answer too, so its zero requests show that nothing was asked. The
    // last two expect the same text and differ in the reply: an empty list against a status of
    // 500.
    const Case cases[] = {
        {"no number", QString(), jsonReply(200, "{}"),
         QStringLiteral("Enter your mobile number to see your rewards"), 0},
        {"no records", kMobile, jsonReply(200, R"({"success":true,"data":{"restaurants":[]}})"),
         QStringLiteral("No rewards yet. Order at restaurants with a loyalty program to earn rewards."), 1},
        {"refused", kMobile, jsonReply(500, R"({"message":"down"})"),
         QStringLiteral("No rewards yet. Order at restaurants with a loyalty program to earn rewards."), 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Requests are cleared in each round so that the count below belongs to one case.
        server.clearRequests();
        // The number is stored before the screen is built, because the load that follows depends
        // on it.
        StorageService().setUserInfo({QStringLiteral("Asha"), c.mobile});
        server.reply("GET", kMyRewards, c.reply);
        screen = std::make_unique<MyRewardsScreen>(GuestWiring::guestReach(), api.get());
        WidgetTest::showIn(screen.get(), 600);
        ASSERT_TRUE(waitUntil([&] { return !screen->isLoading(); }));
        QApplication::processEvents();
        auto *text = WidgetTest::visibleChild<QLabel>(screen.get(), "myRewardsEmptyText");
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text(), c.text);
        EXPECT_EQ(server.requestsTo(kMyRewards).size(), c.requests);
        EXPECT_EQ(screen->findChild<QWidget *>("myRewardsList"), nullptr);
    }
}

class LoyaltyBanner : public GuestVisitFixture
{
protected:
    void TearDown() override
    {
        // The banner was given a pointer to the visit's cart, so it is destroyed before the
        // fixture is taken down.
        banner.reset();
        GuestVisitFixture::TearDown();
    }

    // Wraps the data in the success envelope and parses it the way an answer would be. It may be
    // called before or after show(): later calls replace the status under a banner that is already
    // open, which tests that it follows the change.
    void setStatus(const QByteArray &data)
    {
        visit->loyaltyStatus = LoyaltyStatusResponse::fromJson(
            Json::parse(QByteArray("{\"success\":true,\"data\":" + data + "}").toStdString()));
    }

    void show(bool cart)
    {
        banner = std::make_unique<UserLoyaltyBanner>(&visit->cart(), cart);
        WidgetTest::showIn(banner.get(), 600, 400);
    }

    std::unique_ptr<UserLoyaltyBanner> banner;
};

// Off: nothing. Without a record: the programme with its milestones in ascending order. With progress on the
// home: the progress and the first ready reward.
TEST_F(LoyaltyBanner, HomeForm)
{
    visitAt("r1");
    setStatus(R"({"isEnabled":false})");
    show(false);
    EXPECT_FALSE(banner->hasItems());
    EXPECT_TRUE(shownTexts(banner.get()).isEmpty());

    // The milestone for 10 orders is sent before the one for 3, so the expected list proves the
    // sorting. Quantity 2 and the variant become "Free 2 × Lassi (Large)".
    setStatus(
        R"({"isEnabled":true,"restaurant":{"restaurantId":"r1","name":"Spice"},"milestones":[)"
        R"({"afterOrders":10,"rewardType":"amount","value":100},)"
        R"({"afterOrders":3,"rewardType":"free_item","itemName":"Lassi","quantity":2,"variantLabel":"Large"}]})");
    QApplication::processEvents();
    EXPECT_TRUE(banner->isVisible());
    EXPECT_EQ(shownTexts(banner.get()),
              (QStringList{"Rewards at Spice", "• After 3 orders: Free 2 × Lassi (Large)",
                           "• After 10 orders: ₹100 off", "Enter your mobile number to see your rewards"}));

    setStatus(
        R"({"isEnabled":true,"progress":{"totalOrders":2,"ordersToNext":1,)"
        R"("nextMilestone":{"afterOrders":3,"rewardType":"amount","value":50},)"
        R"("availableRewards":[{"rewardId":"a1","rewardType":"percentage","value":10},{"rewardId":"a2","rewardType":"amount","value":5}]}})");
    QApplication::processEvents();
    // The whole list is compared, so a line for the second ready reward, a2 worth ₹5, would fail
    // here.
    EXPECT_EQ(shownTexts(banner.get()),
              (QStringList{"2 orders · 1 more for ₹50 off", "Reward ready: 10% off"}));
    EXPECT_EQ(iconsShown(banner.get(), AppIcon::loyalty, AppTheme::green), 1);
}

// The cart: the reward already on the open order and no toggles; otherwise a toggle per ready reward that
// selects and clears; the minimum-bill note from the sub-total, none while items join an open order.
TEST_F(LoyaltyBanner, CartForm)
{
    visitAt("r1");
    // A reserved and an available reward are present together; the reserved one has to win and
    // suppress the toggle for a1.
    setStatus(R"({"isEnabled":true,"progress":{"totalOrders":2,"nextOrderMinValue":300,)"
              R"("reservedRewards":[{"rewardId":"r9","rewardType":"amount","value":40}],)"
              R"("availableRewards":[{"rewardId":"a1","rewardType":"amount","value":50}]}})");
    show(true);
    QStringList texts = shownTexts(banner.get());
    EXPECT_TRUE(texts.contains("Reward on this order: ₹40 off")) << texts.join(u'|').toStdString();
    EXPECT_TRUE(banner->findChildren<QAbstractButton *>("loyaltyRewardToggle").isEmpty());
    EXPECT_EQ(texts.last(), "Progress updates after your bill is generated");

    setStatus(R"({"isEnabled":true,"progress":{"totalOrders":2,"nextOrderMinValue":300,)"
              R"("availableRewards":[{"rewardId":"a1","rewardType":"amount","value":50}]}})");
    QApplication::processEvents();
    // Looked up afresh on each use, so the checks still hold if the banner replaces the button
    // after a change. It gives null while there is none, which the wait below allows for.
    auto toggle = [&] { return banner->findChild<QAbstractButton *>("loyaltyRewardToggle"); };
    ASSERT_NE(toggle(), nullptr);
    EXPECT_FALSE(toggle()->isChecked());
    EXPECT_EQ(iconsShown(toggle(), AppIcon::loyalty, AppTheme::primary), 1);
    EXPECT_EQ(toggle()->accessibleName(), "Use my reward: ₹50 off");
    QTest::mouseClick(toggle(), Qt::LeftButton);
    EXPECT_EQ(visit->selectedLoyaltyRewardId.value(), QStringLiteral("a1"));
    QApplication::processEvents();
    ASSERT_TRUE(waitUntil([&] { return toggle() && toggle()->isChecked(); }));
    QTest::mouseClick(toggle(), Qt::LeftButton);
    EXPECT_EQ(visit->selectedLoyaltyRewardId.value(), std::nullopt) << "a second tap clears the choice";

    struct Case {
        double price;
        std::optional<QString> parent;
        QString note; // empty: no minimum-bill note
    };
    // The minimum is still 300 from the status above. A sub-total of 250 lacks 50, 250.5 lacks
    // 49.50 and is written with two decimals, and exactly 300 already counts. The last case
    // repeats 250 with an open order, so the missing note can come only from that order.
    const Case cases[] = {
        {250, std::nullopt, QStringLiteral("Add ₹50 more to count this order")},
        {250.5, std::nullopt, QStringLiteral("Add ₹49.50 more to count this order")},
        {300, std::nullopt, QStringLiteral("This order will count towards your next reward")},
        {250, QStringLiteral("o1"), QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.price);
        CartMenuItem line;
        line.id = QStringLiteral("m1");
        line.name = QStringLiteral("Thali");
        line.quantity = 1;
        line.price = c.price;
        visit->parentOrderId = c.parent;
        visit->setCartItems({line});
        QApplication::processEvents();
        texts = shownTexts(banner.get());
        // Looks for both wordings, so the case with an open order fails on either of them.
        const bool hasNote = texts.join(u'|').contains("more to count") ||
                             texts.contains("This order will count towards your next reward");
        if (c.note.isEmpty())
            EXPECT_FALSE(hasNote) << texts.join(u'|').toStdString();
        else
            EXPECT_TRUE(texts.contains(c.note)) << texts.join(u'|').toStdString();
    }
}

} // namespace
