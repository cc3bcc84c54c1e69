// How the owner reaches the loyalty page: the desktop settings panel embeds it, the narrow settings menu
// pushes its route as a page of its own with the sub-page app bar.

#include "loyalty_screen_fixture.h"

#include "features/admin/settings/controller/admin_profile_controller.h"
#include "platform/navigator.h"
#include "platform/page_routes.h"
#include "session/session_state.h"
#include "shell/app_routes.h"

namespace
{

class LoyaltySettingsEntry : public LoyaltyScreenFixture
{
protected:
    void SetUp() override
    {
        LoyaltyScreenFixture::SetUp();
        // A controller the route creates talks to the application's client: this test's backend.
        qputenv("TUNZO_API_BASE_URL", server.baseUrl().toUtf8());
        Get::put(new AdminProfileController(client), true);
        SessionState::instance().setCurrentUser(SessionState::User::fromJson(
            Json{{"_id", "u1"}, {"username", "asha"}, {"role", "admin"}})); // the settings page needs one
        declareAppRoutes();
    }

    void TearDown() override
    {
        qunsetenv("TUNZO_API_BASE_URL");
        LoyaltyScreenFixture::TearDown();
    }

    QWidget *openSettings(int width)
    {
        QWidget *root = Navigator::instance().root();
        root->resize(width, 800);
        root->show();
        Navigator::instance().to(PageRoutes::settings);
        settle();
        return Navigator::instance().currentPage();
    }
};

TEST_F(LoyaltySettingsEntry, TheDesktopPanelEmbedsTheScreen)
{
    QWidget *page = openSettings(1280);
    page->findChild<QAbstractButton *>(QStringLiteral("sectionLoyalty"))->click();
    settle();
    auto *embedded = page->findChild<LoyaltyScreen *>(QStringLiteral("loyaltyScreen"));
    ASSERT_TRUE(embedded);
    EXPECT_EQ(page->findChild<QLabel *>(QStringLiteral("panelTitle"))->text(),
              QStringLiteral("Loyalty Program"));
    EXPECT_EQ(Get::find<LoyaltyController>(), controller); // the registered controller serves it
}

TEST_F(LoyaltySettingsEntry, AControllerThePanelRegisteredGoesWithTheSettingsPage)
{
    Get::remove<LoyaltyController>(true);
    controller = nullptr;
    settle();
    QWidget *page = openSettings(1280);
    page->findChild<QAbstractButton *>(QStringLiteral("sectionLoyalty"))->click();
    settle();
    ASSERT_TRUE(Get::isRegistered<LoyaltyController>());
    page->findChild<QAbstractButton *>(QStringLiteral("sectionProfileSettings"))->click();
    settle();
    EXPECT_TRUE(Get::isRegistered<LoyaltyController>()); // unsaved edits survive another section

    Navigator::instance().addRoute({QStringLiteral("/elsewhere"), [] { return new QWidget; }, {}});
    Navigator::instance().offAll(QStringLiteral("/elsewhere")); // as a sign-out leaves every page
    settle();
    EXPECT_FALSE(Get::isRegistered<LoyaltyController>());
}

TEST_F(LoyaltySettingsEntry, TheNarrowMenuOpensItsOwnPage)
{
    Get::remove<LoyaltyController>(true); // the page's route brings its own
    controller = nullptr;
    QWidget *settings = openSettings(600);
    settings->findChild<QAbstractButton *>(QStringLiteral("rowLoyalty"))->click();
    settle();
    EXPECT_EQ(Navigator::instance().currentRoute(), PageRoutes::loyalty);
    QWidget *page = Navigator::instance().currentPage();
    ASSERT_TRUE(page->findChild<LoyaltyScreen *>(QStringLiteral("loyaltyScreen")));
    EXPECT_TRUE(Get::isRegistered<LoyaltyController>());
    QStringList labels;
    for (QLabel *label : page->findChildren<QLabel *>())
        labels << label->text();
    EXPECT_TRUE(labels.contains(QStringLiteral("Loyalty Program"))) << labels.join(u'|').toStdString();

    Navigator::instance().back(); // the controller goes with its route
    settle();
    EXPECT_FALSE(Get::isRegistered<LoyaltyController>());
}

} // namespace
