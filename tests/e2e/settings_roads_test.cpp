// Settings end to end: every sidebar section opens its panel on the first and on the second click, and a
// profile save reaches the backend; a waiter is offered nothing that changes the restaurant, and sends none
// of those requests.

#include "road_fixture.h"

#include "features/admin/settings/view/settings_section.h"

namespace
{

// The nodes named `name` on the screen.
int shownCount(const QString &name)
{
    int count = 0;
    for (QAccessibleInterface *node : ScreenUser::nodes())
        count += node->text(QAccessible::Name) == name ? 1 : 0;
    return count;
}

TEST_F(Road, SettingsSectionsOpenOnEveryClickAndAProfileSaveReachesTheBackend)
{
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_NO_FATAL_FAILURE(signInAsAdmin());
    ASSERT_NO_FATAL_FAILURE(openFromSideMenu(QStringLiteral("Settings"), PageRoutes::settings));
    for (const SettingsSectionInfo &info : settingsSections) {
        if (!info.inSidebar)
            continue;
        const QString label = settingsSectionTitle(info.section);
        for (int click = 0; click < 2; ++click) {
            ASSERT_TRUE(screen.click(label)) << ScreenUser::describeScreen().toStdString();
            // The entry and the panel's title.
            EXPECT_TRUE(screen.waitUntil([&] { return shownCount(label) >= 2; }))
                << label.toStdString() << " click " << click << "\n"
                << ScreenUser::describeScreen().toStdString();
        }
    }

    ASSERT_TRUE(screen.click(QStringLiteral("Profile Settings")));
    // The panel holds the profile form itself; its header's Save sends it.
    ASSERT_TRUE(screen.type(QStringLiteral("Restaurant Name *"), QStringLiteral("Demo Bistro & Bar")))
        << ScreenUser::describeScreen().toStdString();
    ASSERT_TRUE(screen.click(QStringLiteral("Save"))) << ScreenUser::describeScreen().toStdString();
    ASSERT_TRUE(waitForRequests(QStringLiteral("PUT"), QStringLiteral("/api/restaurant/profile"), 1));
    const Json saves = requestsTo(QStringLiteral("PUT"), QStringLiteral("/api/restaurant/profile"));
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0]["body"].value("restaurantName", std::string()), "Demo Bistro & Bar") << saves.dump();
}

// What only the restaurant's admin may change: its profile, logo, payment and staff.
const QStringList kAdminOnly{QStringLiteral("Settings"),
                             QStringLiteral("Profile Settings"),
                             QStringLiteral("QR & UPI"),
                             QStringLiteral("Waiters & Staff"),
                             QStringLiteral("Update Profile Logo"),
                             QStringLiteral("Restaurant Name *"),
                             QStringLiteral("Upload Your Organization Logo"),
                             QStringLiteral("Edit"),
                             QStringLiteral("Save Logo")};

QStringList adminOnlyShown()
{
    QStringList shown;
    for (QAccessibleInterface *node : ScreenUser::nodes()) {
        if (kAdminOnly.contains(node->text(QAccessible::Name)))
            shown << node->text(QAccessible::Name);
    }
    return shown;
}

TEST_F(Road, AWaiterIsOfferedNothingThatChangesTheRestaurant)
{
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_NO_FATAL_FAILURE(
        signIn(QStringLiteral("waiter"), QStringLiteral("waiter1234"), PageRoutes::waiterDashboard));
    EXPECT_EQ(adminOnlyShown(), QStringList()) << ScreenUser::describeScreen().toStdString();

    // Every page the waiter's side menu offers.
    QStringList entries;
    for (QAccessibleInterface *node : ScreenUser::nodes()) {
        if (node->object() && node->object()->inherits("DrawerMenuItem") &&
            node->text(QAccessible::Name) != QLatin1String("Logout"))
            entries << node->text(QAccessible::Name);
    }
    for (const QString &entry : entries) {
        const QString before = RunningProgram::route();
        ASSERT_TRUE(screen.click(entry));
        screen.waitUntil([&] { return RunningProgram::route() != before; });
        EXPECT_EQ(adminOnlyShown(), QStringList()) << entry.toStdString() << "\n"
                                                   << ScreenUser::describeScreen().toStdString();
    }

    // The account menu's profile page.
    if (ScreenUser::find(QStringLiteral("Account"), &ScreenUser::isClickable)) {
        ASSERT_TRUE(screen.click(QStringLiteral("Account")));
        ASSERT_TRUE(screen.click(QStringLiteral("Profile"))) << ScreenUser::describeScreen().toStdString();
        ASSERT_TRUE(RunningProgram::waitForRoute(PageRoutes::adminInfo));
        EXPECT_EQ(adminOnlyShown(), QStringList()) << ScreenUser::describeScreen().toStdString();
    }

    for (const char *path : {"/api/restaurant", "/api/auth/settings"}) {
        for (const char *method : {"PUT", "POST", "DELETE", "PATCH"})
            EXPECT_TRUE(requestsTo(QString::fromLatin1(method), QString::fromLatin1(path)).empty())
                << method << ' ' << path;
    }
}

} // namespace
