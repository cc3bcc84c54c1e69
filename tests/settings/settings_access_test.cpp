// Who may open which settings page and which controls each role sees: the route table's checks by role, the
// settings page of a manager, and the user details of a waiter (no Edit, no logo upload).

#include "routed_settings_fixture.h"

#include "platform/route_access.h"
#include "support/wait_until.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>

namespace
{

// Replaces the session's user with one that differs only in role. It opens no page, so a page
// already on show has to follow the change by itself.
void signInAs(const char *role)
{
    SessionState::instance().setCurrentUser(SessionState::User::fromJson(
        Json{{"_id", "u1"}, {"username", "asha"}, {"email", "asha@example.com"}, {"role", role}}));
}

using SettingsAccess = RoutedSettingsFixture;

TEST_F(SettingsAccess, TheRouteTableOpensEachPageToTheRolesThatMayUseIt)
{
    const QString everyone = QStringLiteral("admin,super_admin,manager,waiter");
    const struct {
        const QString &route;
        const char *roles;
    } cases[] = {
        {PageRoutes::settings, "admin,super_admin,manager"},
        {PageRoutes::editAdminInfo, "admin,super_admin"},
        {PageRoutes::qrUpload, "admin,super_admin"},
        {PageRoutes::waiters, "admin,super_admin"},
        {PageRoutes::addEditWaiter, "admin,super_admin"},
        {PageRoutes::tableQrTheme, "admin,super_admin,manager"},
        {PageRoutes::operatingHours, "admin,super_admin,manager"},
        {PageRoutes::loyalty, "admin,super_admin,manager"},
        {PageRoutes::googleReview, "admin,super_admin,manager"},
        {PageRoutes::adminInfo, "admin,super_admin,manager,waiter"},
        {PageRoutes::adminSupport, "admin,super_admin,manager,waiter"},
    };
    // Four roles against eleven routes make 44 checks. A waiter, for example, may open adminInfo
    // and adminSupport and is refused the other nine.
    for (const QString &role : everyone.split(u',')) {
        signInAs(role.toLatin1().constData());
        for (const auto &c : cases) {
            // The list is split so that whole names are compared. A plain text search for "admin"
            // would also match inside "super_admin".
            const bool expected = QString::fromLatin1(c.roles).split(u',').contains(role);
            EXPECT_EQ(RouteAccess::mayOpen(c.route), expected)
                << role.toStdString() << " " << c.route.toStdString();
        }
    }
}

TEST_F(SettingsAccess, AWaiterIsRefusedTheSettingsAndSeesNoEditOrLogoUpload)
{
    signInAs("waiter");
    open(PageRoutes::adminInfo, 1280);
    // Taken once a permitted page is open, so the comparison below shows that a refused route
    // leaves the stack as it was.
    const QStringList before = Navigator::instance().routeStack();
    EXPECT_EQ(Navigator::instance().to(PageRoutes::settings), nullptr);
    EXPECT_EQ(Navigator::instance().snackbarText(), RouteAccess::kRefusedText);
    EXPECT_EQ(Navigator::instance().routeStack(), before);

    ASSERT_TRUE(find("userAvatar"));
    EXPECT_FALSE(find("editProfile")) << "the waiter's card offers no Edit";
    // The avatar can still be clicked; the check is that no modal window follows.
    find<QAbstractButton>("userAvatar")->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(QApplication::activeModalWidget()) << "the avatar uploads no logo";

    // The same page of an administrator offers both.
    signInAs("admin");
    // The page is not reopened: the Edit button must appear through the page's own response to the
    // new user.
    QCoreApplication::processEvents();
    EXPECT_TRUE(waitUntil([] { return find("editProfile") != nullptr; }));
}

TEST_F(SettingsAccess, AManagersSettingsPageOffersOnlyWhatAManagerMayChange)
{
    signInAs("manager");
    open(PageRoutes::settings, 1280);
    ASSERT_TRUE(find("settingsSidebar"));
    // These sections match the pages that the route table keeps from managers: editAdminInfo,
    // qrUpload and waiters.
    for (const char *hidden : {"sectionProfileSettings", "sectionQrAndUpi", "sectionWaitersAndStaff"})
        EXPECT_FALSE(find(hidden)) << hidden;
    for (const char *shown :
         {"sectionOperatingHours", "sectionLoyalty", "sectionGoogleReview", "sectionUserDetails"})
        EXPECT_TRUE(find(shown)) << shown;
    // The usual first section, Profile Settings, is closed to a manager, so the page has to start
    // at a later one.
    EXPECT_EQ(find<QLabel>("panelTitle")->text(), "Table QR Theme") << "the first section a manager may open";

    // Narrowing the same page checks that the phone menu applies the same limits as the sidebar.
    Navigator::instance().root()->resize(600, 800);
    ASSERT_TRUE(waitUntil([] { return find("settingsHeaderCard") != nullptr; }));
    for (const char *hidden : {"rowProfileSettings", "rowQrAndUpi", "rowWaitersAndStaff"})
        EXPECT_FALSE(find(hidden)) << hidden;
    EXPECT_TRUE(find("rowOperatingHours"));
    find<QAbstractButton>("settingsHeaderCard")->click();
    // For an administrator this card leads to editAdminInfo; here the route must stay unchanged
    // after the click.
    EXPECT_EQ(Navigator::instance().currentRoute(), PageRoutes::settings) << "the card opens no profile form";
}

} // namespace
