// Where the application goes at start-up, for every kind of stored session.

#include "auth_fixture.h"

#include "features/admin/categories/controller/categories_controller.h"
#include "features/admin/dashboard/controller/dashboard_controller.h"
#include "features/tunzo_user/controller/user_order_controller.h"
#include "platform/page_routes.h"
#include "platform/startup_address.h"
#include "shell/startup_mode.h"

#include <QTest>

namespace
{

// The first four fields say what is stored and what the test server answers, the last three what
// the checks must find. An empty optional means the item is not stored at all, which is a
// different start from a stored profile that cannot be used.
struct StartupCase {
    const char *name;
    bool token;
    std::optional<QByteArray> cachedProfile;
    std::optional<LoginAnswer> silentSignIn; // stored credentials and the backend's answer to them
    const char *expectedRoute;
    bool adminControllers;
    bool tokenKept;
};

QByteArray profileWithRole(const char *role)
{
    LoginAnswer answer;
    answer.role = QString::fromUtf8(role);
    return answer.body();
}

LoginAnswer silentAs(const char *role)
{
    LoginAnswer answer;
    answer.role = QString::fromUtf8(role);
    return answer;
}

class StartupRouting : public AuthFixture, public testing::WithParamInterface<StartupCase>
{
};

TEST_P(StartupRouting, GoesWhereTheStoredSessionAllows)
{
    const StartupCase &c = GetParam();
    // The server repeats the cached profile, so a refresh that runs during the check brings no
    // other role than the one the case is about. Without a cached profile it answers with an empty
    // object.
    server.reply("GET", "/api/auth/me", jsonReply(200, c.cachedProfile.value_or(QByteArray("{}"))));
    server.reply("GET", "/api/auth/settings/payment", jsonReply(200, R"({"message":"ok"})"));
    if (c.token)
        storeToken(QStringLiteral("stored-token"));
    if (c.cachedProfile)
        cacheProfile(*c.cachedProfile);
    // The login answer exists only together with stored credentials: a case such as
    // NoProfileNoCredentials has neither, so it cannot get in by a silent sign-in.
    if (c.silentSignIn) {
        storeCredentials(QStringLiteral("waiter1"), QStringLiteral("secret1"));
        server.reply("POST", "/api/auth/login", jsonReply(200, c.silentSignIn->body()));
    }

    await(auth->checkForQueryParameters());

    EXPECT_EQ(route(), QString::fromUtf8(c.expectedRoute));
    // The admin set; the staff shell registers only its modules' controllers (categories never among them).
    EXPECT_EQ(Get::isRegistered<CategoriesController>(), c.adminControllers);
    // A missing token and an empty one are folded together, so either way of dropping it counts as
    // not kept.
    EXPECT_EQ(storedToken().value_or(QString()).isEmpty(), !c.tokenKept);
    if (!c.tokenKept) {
        EXPECT_FALSE(auth->currentUser());
    }
}

// Read a row as input, then result. SuperAdminInCapitals stores "  SUPER_ADMIN " and still reaches
// the admin dashboard, so the role has to be compared without its blanks and without regard to
// case; a refused role such as "user" loses its token too.
const StartupCase kStartupCases[] = {
    {"NoToken", false, std::nullopt, std::nullopt, "/LoginScreen", false, false},
    {"Admin", true, profileWithRole("admin"), std::nullopt, "/AdminDashboardScreen", true, true},
    {"SuperAdminInCapitals", true, profileWithRole("  SUPER_ADMIN "), std::nullopt, "/AdminDashboardScreen",
     true, true},
    {"Waiter", true, profileWithRole("waiter"), std::nullopt, "/WaiterDashboardScreen", false, true},
    {"Staff", true, profileWithRole("staff"), std::nullopt, "/WaiterDashboardScreen", false, true},
    {"Manager", true, profileWithRole("manager"), std::nullopt, "/WaiterDashboardScreen", false, true},
    // Start-up admits only what a sign-in admits.
    {"CustomerRole", true, profileWithRole("user"), std::nullopt, "/LoginScreen", false, false},
    {"UnknownRole", true, profileWithRole("diner"), std::nullopt, "/LoginScreen", false, false},
    {"ProfileWithoutUser", true, QByteArray(R"({"restaurant":{"name":"Cafe"}})"), std::nullopt,
     "/LoginScreen", false, false},
    {"NoProfileSilentWaiter", true, std::nullopt, silentAs("waiter"), "/WaiterDashboardScreen", false, true},
    {"NoProfileSilentAdmin", true, std::nullopt, silentAs("admin"), "/AdminDashboardScreen", true, true},
    {"NoProfileNoCredentials", true, std::nullopt, std::nullopt, "/LoginScreen", false, false},
    // An unreadable profile counts as none: the silent sign-in decides.
    {"UnreadableProfile", true, QByteArray(R"({"user":{"role":5}})"), silentAs("manager"),
     "/WaiterDashboardScreen", false, true},
};

INSTANTIATE_TEST_SUITE_P(Cases, StartupRouting, testing::ValuesIn(kStartupCases),
                         [](const auto &info) { return std::string(info.param.name); });

// With a token but no cached profile, the check signs in with the stored pair. The blanks around
// that pair make two things visible: the request carries it trimmed, while the store must still
// hold it as it was.
TEST_F(AuthFixture, SilentSignInAtStartupLeavesFormAndCredentialsAlone)
{
    storeToken(QStringLiteral("stored-token"));
    // Stored untrimmed: a second write of the pair by the silent sign-in would store it trimmed.
    storeCredentials(QStringLiteral(" waiter1 "), QStringLiteral(" secret1 "));
    const LoginAnswer answer = [] {
        LoginAnswer a;
        a.role = QStringLiteral("waiter");
        return a;
    }();
    server.reply("POST", "/api/auth/login", jsonReply(200, answer.body()));

    await(auth->checkLoginStatus());

    EXPECT_EQ(route(), QStringLiteral("/WaiterDashboardScreen"));
    EXPECT_TRUE(auth->usernameField.text().isEmpty());
    EXPECT_TRUE(auth->passwordField.text().isEmpty());
    // A rewrite of the stored pair could come after the route has changed; the pause gives it time
    // to show up before the comparison.
    QTest::qWait(50);
    EXPECT_EQ(StorageService().credentials(),
              QStringList({QStringLiteral(" waiter1 "), QStringLiteral(" secret1 ")}));
    ASSERT_EQ(loginRequests().size(), 1);
    EXPECT_EQ(loginRequests().first().body,
              QByteArray(R"({"username":"waiter1","password":"secret1","mobile":"waiter1"})"));
}

TEST_F(AuthFixture, SilentSignInWithoutCredentialsReportsTypeMismatch)
{
    storeToken(QStringLiteral("stored-token"));
    await(auth->checkLoginStatus());
    EXPECT_EQ(snackbar(), QStringLiteral("A type mismatch occurred."));
    EXPECT_TRUE(loginRequests().isEmpty());
}

TEST_F(AuthFixture, StartupRefreshesTheCachedProfileInTheBackground)
{
    storeToken(QStringLiteral("stored-token"));
    cacheProfile(profileWithRole("staff"));
    LoginAnswer fresh;
    fresh.role = QStringLiteral("staff");
    // Only the cached profile names a restaurant now, so the name checked at the end can have come
    // from nowhere else.
    fresh.restaurant = false;
    server.reply("GET", "/api/auth/me", jsonReply(200, fresh.body()));

    await(auth->checkLoginStatus());

    EXPECT_EQ(route(), QStringLiteral("/WaiterDashboardScreen"));
    // The refresh may reach the server after checkLoginStatus() has finished, so the test polls
    // for it instead of looking once.
    ASSERT_TRUE(waitUntil([&] { return !server.requestsTo(QStringLiteral("/api/auth/me")).isEmpty(); }));
    EXPECT_EQ(server.requestsTo(QStringLiteral("/api/auth/me")).first().header("authorization"),
              QByteArray("Bearer stored-token"));
    // The refresh without a restaurant keeps the cached one.
    EXPECT_TRUE(waitUntil([&] { return auth->currentRestaurant().has_value(); }));
    EXPECT_EQ(auth->currentRestaurant()->name, QStringLiteral("Cafe Uno"));
}

TEST_F(AuthFixture, ATablePayloadOpensTheCustomerHomeWithoutReadingTheSession)
{
    // The address comes first, then the mode, then the controller's check, so the table link is in
    // place for both later steps.
    StartupAddress::set(QUrl(QStringLiteral("https://tunzo.app/?data=table_7")));
    StartupMode::decide();
    Get::put(new DashboardController, true);
    storeToken(QStringLiteral("stored-token"));

    await(auth->checkForQueryParameters());

    EXPECT_EQ(route(), QStringLiteral("/TunzoHomeScreen"));
    EXPECT_TRUE(Get::isRegistered<UserOrderController>());
    EXPECT_TRUE(server.requests().isEmpty());
    // The address is set through a static call and would outlast this test, so it is cleared for
    // the next one. The checks above are all EXPECT, so a failing one still lets this line run.
    StartupAddress::clear();
}

// A data parameter that is not a table payload (an empty one included) is a damaged table link: the invalid
// table link page opens, no visit is registered and nothing is sent.
TEST_F(AuthFixture, ARefusedDataParameterOpensTheInvalidTableLinkPage)
{
    // The first address has the parameter with no value, the second one that decodes to a script
    // tag. Both differ from a start without the parameter, which goes on to the stored session.
    for (const char *address : {"https://tunzo.app/?data=", "https://tunzo.app/?data=%3Cscript%3E"}) {
        StartupAddress::set(QUrl(QString::fromUtf8(address)));
        StartupMode::decide();
        Get::put(new DashboardController, true);
        storeToken(QStringLiteral("stored-token"));

        await(auth->checkForQueryParameters());

        EXPECT_EQ(route(), PageRoutes::invalidTableLink) << address;
        EXPECT_FALSE(Get::isRegistered<UserOrderController>()) << address;
        EXPECT_TRUE(server.requests().isEmpty()) << address;
        Get::remove<DashboardController>(true);
    }
    StartupAddress::clear();
}

TEST_F(AuthFixture, OnReadyRoutesOneSecondAfterTheFirstFrameAndLoadsBanners)
{
    server.reply("GET", "/api/auth/banners", jsonReply(200, R"({"banners":{"login":"null"}})"));
    auth->onReady();
    // Read before the event loop has run again: onReady() must only schedule the routing. The wait
    // below allows 3000 ms, well over the one second delay.
    EXPECT_EQ(route(), QString());
    EXPECT_TRUE(waitUntil([&] { return route() == QStringLiteral("/LoginScreen"); }, 3000));
    EXPECT_FALSE(server.requestsTo(QStringLiteral("/api/auth/banners")).isEmpty());
}

} // namespace
