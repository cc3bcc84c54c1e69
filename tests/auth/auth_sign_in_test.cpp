// Interactive sign-in, the silent re-login of the REST client and sign-out.

#include "auth_fixture.h"

#include "features/admin/analytics/controller/analytics_controller.h"
#include "features/admin/categories/controller/categories_controller.h"
#include "features/admin/dashboard/controller/dashboard_controller.h"
#include "features/admin/inventory/controller/inventory_controller.h"
#include "features/admin/inventory/controller/inventory_service.h"
#include "features/admin/manual_bill/controller/manual_bill_controller.h"
#include "features/admin/menu/controller/app_menu_controller.h"
#include "features/admin/orders/controller/admin_order_controller.h"
#include "features/admin/settings/controller/admin_profile_controller.h"
#include "features/admin/tables/controller/tables_controller.h"
#include "gui/helpers/helpers.h"
#include "services/local_db_service/outbox_record.h"
#include "services/network/api_service.h"
#include "services/network/dio_client.h"
#include "services/socket/admin_socket_service.h"
#include "services/storage_service/id_gen.h"
#include "shell/admin_controller_table.h"

namespace
{

// Sets the text as given, without trimming, so that tests can check what the controller does with
// surrounding spaces.
void typeForm(AuthController *auth, const QString &user, const QString &password)
{
    auth->usernameField.setText(user);
    auth->passwordField.setText(password);
}

TEST_F(AuthFixture, SignInSendsTrimmedFormAndStoresTheSession)
{
    server.reply("POST", "/api/auth/login", jsonReply(200, LoginAnswer().body()));
    // The spaces around both values must be gone from the request and from the stored pair checked
    // below.
    typeForm(auth, QStringLiteral("  asha  "), QStringLiteral(" secret1 "));
    auth->setIsPasswordVisible(true);
    auth->setRememberMeChecked(true);

    await(auth->signIn());

    ASSERT_EQ(loginRequests().size(), 1);
    // Compared byte for byte, so the order of the keys counts too. The trimmed user name is sent a
    // second time as "mobile".
    EXPECT_EQ(loginRequests().first().body,
              QByteArray(R"({"username":"asha","password":"secret1","mobile":"asha"})"));
    EXPECT_EQ(route(), QStringLiteral("/AdminDashboardScreen"));
    EXPECT_EQ(storedToken(), QStringLiteral("tok-123"));
    // The pair may reach the credential store after signIn() has finished, so it is polled before
    // its content is compared.
    EXPECT_TRUE(waitUntil([] { return StorageService().credentials().has_value(); }));
    EXPECT_EQ(StorageService().credentials(),
              QStringList({QStringLiteral("asha"), QStringLiteral("secret1")}));
    // Stops the test if there is no user, because the next lines read through the optional.
    ASSERT_TRUE(auth->currentUser());
    EXPECT_EQ(auth->currentUser()->role, QStringLiteral("admin"));
    EXPECT_EQ(auth->currentPaymentSettings()->upiId, QStringLiteral("cafe@upi"));

    const std::optional<Json> cached = cachedProfile();
    ASSERT_TRUE(cached);
    // The profile kept in the local database is the sign-in answer without its token; the token
    // belongs in the credential store alone.
    EXPECT_FALSE(cached->contains("token"));
    EXPECT_EQ((*cached)["user"]["role"], "admin");

    // The form is emptied, the password hidden again; "Remember Me" keeps its state.
    EXPECT_TRUE(auth->usernameField.text().isEmpty());
    EXPECT_TRUE(auth->passwordField.text().isEmpty());
    EXPECT_FALSE(auth->isPasswordVisible());
    EXPECT_TRUE(auth->rememberMeChecked());
    EXPECT_FALSE(Helpers::isLoadingShown());
    // The fixture collects the developer log from its set-up on, so these two checks cover the
    // whole sign-in, including the logging of request and answer.
    EXPECT_FALSE(logText().contains(QStringLiteral("secret1")));
    EXPECT_FALSE(logText().contains(QStringLiteral("tok-123")));
}

TEST_F(AuthFixture, SignInWithoutRestaurantLeavesItNone)
{
    // The missing restaurant must not stop the sign-in, and the role "waiter" leads to a different
    // dashboard than "admin".
    LoginAnswer answer;
    answer.role = QStringLiteral("waiter");
    answer.restaurant = false;
    server.reply("POST", "/api/auth/login", jsonReply(200, answer.body()));
    typeForm(auth, QStringLiteral("w1"), QStringLiteral("secret1"));

    await(auth->signIn());

    EXPECT_EQ(route(), QStringLiteral("/WaiterDashboardScreen"));
    EXPECT_FALSE(auth->currentRestaurant());
    // The staff shell registers its modules' controllers; the admin set (categories among them) stays out.
    EXPECT_FALSE(Get::isRegistered<CategoriesController>());
}

// An answer that arrives with status 200 but must not lead to a session. The exact reason goes to
// the developer log, while the user sees one general message.
struct RefusalCase {
    const char *name;
    LoginAnswer answer;
    const char *loggedText;
};

// Changes one part of an otherwise complete answer. With std::nullopt the body still has the
// "role" key, but its value is JSON null, which the log shows as 'null'.
LoginAnswer refusedBecause(std::optional<QString> role, bool token = true, bool user = true)
{
    LoginAnswer a;
    a.role = role;
    a.token = token;
    a.user = user;
    return a;
}

// AuthFixture already is a testing::Test, so the parameter interface is added alone. Deriving from
// TestWithParam would bring in a second Test base.
class SignInRefusal : public AuthFixture, public testing::WithParamInterface<RefusalCase>
{
};

TEST_P(SignInRefusal, StoresNothingAndKeepsTheForm)
{
    server.reply("POST", "/api/auth/login", jsonReply(200, GetParam().answer.body()));
    typeForm(auth, QStringLiteral("asha"), QStringLiteral("secret1"));

    await(auth->signIn());

    EXPECT_EQ(snackbar(), QStringLiteral("An unknown error occurred. Please try again."));
    EXPECT_TRUE(logText().contains(QString::fromUtf8(GetParam().loggedText))) << logText().toStdString();
    // No route at all, which means the sign-in did not navigate anywhere, not even to the sign-in
    // page.
    EXPECT_EQ(route(), QString());
    EXPECT_FALSE(storedToken());
    EXPECT_FALSE(StorageService().credentials());
    EXPECT_FALSE(cachedProfile());
    EXPECT_FALSE(auth->currentUser());
    // Unlike after a successful sign-in, the form stays filled, so the user can try again without
    // typing everything anew.
    EXPECT_EQ(auth->usernameField.text(), QStringLiteral("asha"));
    EXPECT_EQ(auth->passwordField.text(), QStringLiteral("secret1"));
    EXPECT_FALSE(Helpers::isLoadingShown());
}

// The cases without token or user carry the role "admin", so the role check cannot be what refuses
// them. The last three are complete except for a role that has no dashboard.
const RefusalCase kRefusals[] = {
    {"NoToken", refusedBecause(QStringLiteral("admin"), false),
     "Login failed: Authentication token was not returned by the server."},
    {"NoUser", refusedBecause(QStringLiteral("admin"), true, false),
     "User data parsing failed: Missing user details."},
    {"DinerRole", refusedBecause(QStringLiteral("diner")),
     "Access Denied: Role 'diner' is not authorized to access this dashboard."},
    {"CustomerRole", refusedBecause(QStringLiteral("user")),
     "Access Denied: Role 'user' is not authorized to access this dashboard."},
    {"NoRole", refusedBecause(std::nullopt),
     "Access Denied: Role 'null' is not authorized to access this dashboard."},
};

// The case name becomes the end of the test name, as in StoresNothingAndKeepsTheForm/NoToken.
// GoogleTest therefore needs it to be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Answers, SignInRefusal, testing::ValuesIn(kRefusals),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(AuthFixture, SignInRefusedByTheBackendShowsItsMessage)
{
    // An error status takes the other path: the backend's own message reaches the user, not the
    // general one of the refusals above.
    server.reply("POST", "/api/auth/login", jsonReply(400, R"({"message":"Invalid credentials"})"));
    typeForm(auth, QStringLiteral("asha"), QStringLiteral("wrong-pw"));
    await(auth->signIn());
    EXPECT_EQ(snackbar(), QStringLiteral("Invalid credentials"));
    EXPECT_FALSE(storedToken());
    EXPECT_FALSE(Helpers::isLoadingShown());
}

TEST_F(AuthFixture, ReloginSendsOnlyTheStoredPairAndChecksNoRole)
{
    // Handed over with spaces on purpose; the request below must carry the trimmed values.
    storeCredentials(QStringLiteral(" asha "), QStringLiteral(" secret1 "));
    // "diner" is a role that the interactive sign-in refuses. The silent one renews a token for a
    // session that already exists, so it accepts the answer.
    server.reply("POST", "/api/auth/login", jsonReply(200, refusedBecause(QStringLiteral("diner")).body()));

    const std::optional<QString> token = await(auth->refreshToken());

    EXPECT_EQ(token, QStringLiteral("tok-123"));
    ASSERT_EQ(loginRequests().size(), 1);
    // No "mobile" key here, unlike the interactive request.
    EXPECT_EQ(loginRequests().first().body, QByteArray(R"({"username":"asha","password":"secret1"})"));
    EXPECT_EQ(storedToken(), QStringLiteral("tok-123"));
    EXPECT_EQ(auth->currentUser()->role, QStringLiteral("diner"));
    // The re-login sets the token and the current user but leaves the cached profile and the route
    // alone, so the page the user is on stays open.
    EXPECT_FALSE(cachedProfile());
    EXPECT_EQ(route(), QString());
}

TEST_F(AuthFixture, ReloginWithoutCredentialsSignsOut)
{
    storeToken(QStringLiteral("old"));
    // With no stored pair there is nothing to send. The call gives no token, makes no request and
    // starts the sign-out itself.
    EXPECT_FALSE(await(auth->refreshToken()));
    EXPECT_TRUE(loginRequests().isEmpty());
    // The sign-out may still be running when refreshToken() returns, so the route is waited for.
    // The token is checked after it.
    EXPECT_TRUE(waitUntil([&] { return route() == QStringLiteral("/LoginScreen"); }));
    EXPECT_FALSE(storedToken());
}

TEST_F(AuthFixture, ReloginAnswerWithoutTokenGivesNone)
{
    storeCredentials(QStringLiteral("asha"), QStringLiteral("secret1"));
    server.reply("POST", "/api/auth/login",
                 jsonReply(200, refusedBecause(QStringLiteral("admin"), false).body()));
    EXPECT_FALSE(await(auth->refreshToken()));
}

TEST_F(AuthFixture, ReloginAnswerWithAnEmptyTokenGivesNone)
{
    storeToken(QStringLiteral("expired"));
    storeCredentials(QStringLiteral("asha"), QStringLiteral("secret1"));
    server.reply("POST", "/api/auth/login",
                 jsonReply(200, R"({"token":"","user":{"_id":"u1","role":"admin"}})"));
    EXPECT_FALSE(await(auth->refreshToken()));
    // An empty token counts as none, and it must not overwrite the stored one.
    EXPECT_EQ(storedToken(), QStringLiteral("expired"));
}

// A silent sign-in whose answer comes after a sign-out brings nothing of the ended session back.
class SilentSignInAfterSignOut : public AuthFixture
{
protected:
    void SetUp() override
    {
        // Must run first: it sets up the storage, the client and the controller that the following
        // lines rely on.
        AuthFixture::SetUp();
        storeToken(QStringLiteral("expired"));
        storeCredentials(QStringLiteral("asha"), QStringLiteral("secret1"));
        ScriptedReply slow = jsonReply(200, LoginAnswer().body());
        // The delay holds the sign-in open, so that the sign-out can run between its request and
        // its answer.
        slow.delayMs = 300;
        server.reply("POST", "/api/auth/login", slow);
    }

    // Signs out while the sign-in waits for its answer, then lets the answer come.
    void signOutBefore(const bool &signInDone)
    {
        // Once the request has arrived, the sign-in has read its credentials and waits. Signing
        // out earlier would test a different case.
        ASSERT_TRUE(waitUntil([&] { return loginRequests().size() == 1; }));
        // Guards the test itself: if the answer had already come, the sign-out would simply erase
        // a finished session and prove nothing about late answers.
        ASSERT_FALSE(signInDone);
        await(auth->logOut());
        // The flag is passed by reference because it changes while this function waits. A copy
        // would stay false and the wait would run out.
        ASSERT_TRUE(waitUntil([&] { return signInDone; }));
        // Leaves time for writes that might still follow the end of the sign-in, so that a late
        // one would show in the checks below.
        QTest::qWait(50);

        EXPECT_FALSE(storedToken());
        EXPECT_FALSE(auth->currentUser());
        EXPECT_FALSE(cachedProfile());
        EXPECT_EQ(route(), QStringLiteral("/LoginScreen"));
    }
};

TEST_F(SilentSignInAfterSignOut, ReloginOfTheRestClientIsDiscarded)
{
    // Starts with a value so that the final check means something: an empty optional can only have
    // come from the callback.
    std::optional<QString> token = QStringLiteral("unset");
    bool done = false;
    // Runs the task without blocking, which lets the sign-out overlap it. The callback writes to
    // local variables, and signOutBefore() waits for it before they go out of scope.
    QCoro::connect(auth->refreshToken(), auth, [&](std::optional<QString> answer) {
        token = answer;
        done = true;
    });
    signOutBefore(done);
    EXPECT_FALSE(token);
}

TEST_F(SilentSignInAfterSignOut, StartUpSignInIsDiscarded)
{
    bool done = false;
    // The start-up variant uses the stored pair, not the form, and must be discarded in the same
    // way when its answer comes late.
    QCoro::connect(auth->signIn(/*isLoggedInUser=*/true), auth, [&] { done = true; });
    signOutBefore(done);
}

TEST_F(AuthFixture, ExpiredTokenIsRenewedThroughTheInstalledHook)
{
    storeToken(QStringLiteral("expired"));
    storeCredentials(QStringLiteral("asha"), QStringLiteral("secret1"));
    server.reply("POST", "/api/auth/login", jsonReply(200, LoginAnswer().body()));
    // The first call is refused with 401 and the repeated one succeeds. In between, the client has
    // to sign in again through the hook the controller installed.
    server.replySequence(
        "GET", "/api/auth/me",
        {jsonReply(401, R"({"msg":"Token is not valid"})"), jsonReply(200, LoginAnswer().body())});

    await(auth->fetchFreshProfile());

    const auto calls = server.requestsTo(QStringLiteral("/api/auth/me"));
    ASSERT_EQ(calls.size(), 2);
    EXPECT_EQ(calls.at(0).header("authorization"), QByteArray("Bearer expired"));
    // The repeated request carries the new token because the client's token reader asks the
    // storage again. Sending the old header twice would fail here.
    EXPECT_EQ(calls.at(1).header("authorization"), QByteArray("Bearer tok-123"));
    // The renewal is invisible to the user: no sign-out and no change of page.
    EXPECT_EQ(route(), QString());
}

TEST_F(AuthFixture, UnauthorisedAnswerSignsOutThroughTheErrorHandler)
{
    storeToken(QStringLiteral("revoked"));
    // No credentials are stored and no sign-in reply is scripted, so nothing can renew this
    // session. It has to end, with the backend's text shown as the reason.
    server.reply("GET", "/api/auth/me", jsonReply(401, R"({"message":"Account disabled"})"));
    await(auth->fetchFreshProfile());
    EXPECT_TRUE(waitUntil([&] { return route() == QStringLiteral("/LoginScreen"); }));
    EXPECT_FALSE(storedToken());
    EXPECT_EQ(snackbar(), QStringLiteral("Account disabled"));
}

// ---- Admin feature controllers ----

QStringList namesOf(const QVector<AdminControllerStep> &steps)
{
    QStringList names;
    for (const auto &step : steps)
        names << step.name;
    return names;
}

// Looks at the names in the tables without running a step, so it needs no fixture.
TEST(AdminControllerTables, RegisterAndRemoveInTheirOwnOrders)
{
    EXPECT_EQ(namesOf(adminControllerRegistrations()),
              QStringList({"AdminOrderController", "AppMenuController", "CategoriesController",
                           "TablesController", "ManualBillController", "AdminProfileController",
                           "InventoryService", "InventoryController"}));
    // Not simply the reverse of the registration. ManualBillController goes before
    // TablesController, InventoryController before InventoryService, and AnalyticsController is
    // removed here although the other table does not register it.
    EXPECT_EQ(namesOf(adminControllerRemovals()),
              QStringList({"AdminOrderController", "AppMenuController", "CategoriesController",
                           "ManualBillController", "TablesController", "AnalyticsController",
                           "AdminProfileController", "InventoryController", "InventoryService"}));
}

TEST_F(AuthFixture, AdminControllersComeAndGoWithTheSession)
{
    // Registered up front because removing the admin controllers also resets the dashboard, which
    // is checked at the end.
    auto *dashboard = Get::put(new DashboardController, true);
    auth->setCurrentUser(User::fromJson(Json{{"role", "admin"}})); // the signed-in administrator
    auth->initializeAdminControllers();
    auto *orders = Get::find<AdminOrderController>();
    auth->initializeAdminControllers(); // a repeated call keeps the registered ones
    // The same pointer proves that the second call did not replace the controller, whose state
    // would otherwise be lost.
    EXPECT_EQ(Get::find<AdminOrderController>(), orders);
    EXPECT_TRUE(Get::isRegistered<AppMenuController>() && Get::isRegistered<CategoriesController>() &&
                Get::isRegistered<TablesController>() && Get::isRegistered<ManualBillController>() &&
                Get::isRegistered<AdminProfileController>() && Get::isRegistered<InventoryService>() &&
                Get::isRegistered<InventoryController>() && Get::isRegistered<AnalyticsController>());
    // Any screen other than the default will do; otherwise the return to the dashboard screen
    // could not be seen.
    dashboard->setSelectedScreen(HomeScreenType::tables);

    auth->deleteAdminControllers();

    EXPECT_FALSE(Get::isRegistered<AdminOrderController>() || Get::isRegistered<AppMenuController>() ||
                 Get::isRegistered<CategoriesController>() || Get::isRegistered<TablesController>() ||
                 Get::isRegistered<ManualBillController>() || Get::isRegistered<AdminProfileController>() ||
                 Get::isRegistered<InventoryService>() || Get::isRegistered<InventoryController>() ||
                 Get::isRegistered<AnalyticsController>());
    EXPECT_EQ(dashboard->selectedScreen(), HomeScreenType::dashboard);
    EXPECT_FALSE(dashboard->isInitialized());
}

TEST_F(AuthFixture, SignOutErasesTheSessionBeforeTheControllersGo)
{
    server.reply("GET", "/api/auth/banners", jsonReply(200, R"({"banners":{"login":"null"}})"));
    storeToken(QStringLiteral("tok"));
    storeCredentials(QStringLiteral("asha"), QStringLiteral("secret1"));
    cacheProfile(LoginAnswer().body());
    auth->setCurrentUser(User::fromJson(Json{{"role", "admin"}}));
    auth->usernameField.setText(QStringLiteral("asha"));

    // What a removal step finds at the moment it runs. Looking after logOut() would show the final
    // state but not the order in which it was reached.
    struct Seen {
        QString name;
        QString route;
        bool tokenGone;
        bool userGone;
    };
    QList<Seen> seen;
    QVector<AdminControllerStep> removals;
    // The name is captured by value because the loop variable changes, while the list is captured
    // by reference and outlives the steps, which run during logOut().
    for (const char *name : {"First", "Second"})
        removals.push_back({QString::fromLatin1(name), [&, name] {
                                seen.push_back({QString::fromLatin1(name), route(),
                                                !storedToken().has_value(),
                                                !auth->currentUser().has_value()});
                            }});
    // Puts the recording steps in place of the real removals, so no admin controller is needed for
    // this test.
    auth->setAdminControllerSteps({}, removals);

    await(auth->logOut());

    // Stops here if a step did not run, since the elements are read by index below.
    ASSERT_EQ(seen.size(), 2);
    EXPECT_EQ(seen.at(0).name, QStringLiteral("First"));
    EXPECT_EQ(seen.at(1).name, QStringLiteral("Second"));
    // The sign-in page is open and the session erased by the time the controllers are removed.
    EXPECT_EQ(seen.at(0).route, QStringLiteral("/LoginScreen"));
    EXPECT_TRUE(seen.at(0).tokenGone);
    EXPECT_TRUE(seen.at(0).userGone);
    EXPECT_FALSE(StorageService().credentials());
    EXPECT_FALSE(cachedProfile());
    EXPECT_EQ(auth->resetToken(), QString());
    EXPECT_FALSE(auth->otpResponse());
    // The form keeps what was typed.
    EXPECT_EQ(auth->usernameField.text(), QStringLiteral("asha"));
    // The request comes from the sign-in page that logOut() opens and may be sent a little later,
    // so it is waited for.
    EXPECT_TRUE(waitUntil([&] { return !server.requestsTo(QStringLiteral("/api/auth/banners")).isEmpty(); }));
}

TEST_F(AuthFixture, SignOutKeepsTheWritesNotYetSent)
{
    auto &db = LocalDatabaseService::instance();
    // A bill that has not reached the backend yet. Signing out erases the token, the credentials
    // and the cached profile, but dropping this record would lose the sale.
    await(
        db.enqueueOutbox(makeOutboxRecord(IdGen::next(), OutboxType::manualBilling, "bill", Json::object())));
    // Makes sure the record was there before the sign-out; the count afterwards would mean little
    // without it.
    ASSERT_EQ(await(db.getPendingOutbox()).size(), 1);
    await(auth->logOut());
    EXPECT_EQ(await(db.getPendingOutbox()).size(), 1);
}

TEST_F(AuthFixture, SecondSignOutFindsNothingToRemove)
{
    auth->initializeAdminControllers();
    await(auth->logOut());
    // Session and controllers are already gone, so the removal steps run with nothing registered
    // and must cope with that.
    await(auth->logOut());
    EXPECT_EQ(route(), QStringLiteral("/LoginScreen"));
    // One entry means that the second sign-out did not put another sign-in page on top of the
    // first.
    EXPECT_EQ(Navigator::instance().routeStack().size(), 1);
}

TEST_F(AuthFixture, SignInConnectsTheStaffSocket)
{
    server.reply("POST", "/api/auth/login", jsonReply(200, LoginAnswer().body()));
    typeForm(auth, QStringLiteral("asha"), QStringLiteral("secret1"));
    await(auth->signIn());
    auto *socket = Get::maybeFind<AdminSocketService>();
    // maybeFind() may come back empty, so the pointer is checked before it is used.
    ASSERT_TRUE(socket);
    EXPECT_TRUE(socket->isSocketInitialized());
}

} // namespace
