// Who may change which setting, on the wire against the fake backend: each role signs in and tries every
// settings write through its controller. A refused write is told to the user and never leaves the program;
// the backend refuses the same write with 403 when it is sent anyway.

#include "features/admin/loyalty/controller/loyalty_controller.h"
#include "features/admin/review/controller/google_review_controller.h"
#include "features/admin/settings/controller/admin_profile_controller.h"
#include "features/admin/staff/controller/waiter_management_controller.h"
#include "localization/app_translations.h"
#include "platform/dev_log.h"
#include "platform/get.h"
#include "platform/in_memory_credential_store.h"
#include "platform/translator.h"
#include "services/network/api_service.h"
#include "services/network/http_client.h"
#include "services/network/http_exception.h"
#include "services/storage_service/storage_service.h"
#include "session/session_state.h"
#include "session/settings_rights.h"
#include "support/await_task.h"
#include "support/fake_backend.h"
#include "support/png_bytes.h"
#include "support/recording_user_feedback.h"

#include <QCoreApplication>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace
{

// One row ties together the key that `SignedInAccount::run` branches on, the right the program
// checks and the request the backend sees. Method and path are compared as text with logged lines,
// so they must match what the controller sends, down to the trailing slash.
struct SettingsWrite {
    const char *name;
    SettingsRight right;
    QByteArray method;
    QString path;
};

// Each name must be spelled the same in `SignedInAccount::run` and in the `allowed` lists of
// kRoles. `run` does nothing for a name it doesn't know, so an allowed write would then count 0
// requests where 1 is expected.
const SettingsWrite kWrites[] = {
    {"profile", SettingsRight::restaurantProfile, "PUT", QStringLiteral("/api/restaurant/profile")},
    {"logo", SettingsRight::logo, "POST", QStringLiteral("/api/auth/settings/logo")},
    {"payment", SettingsRight::payment, "POST", QStringLiteral("/api/auth/settings/payment")},
    {"hours", SettingsRight::operatingHours, "PUT", QStringLiteral("/api/restaurant/")},
    {"loyalty", SettingsRight::loyaltyProgramme, "PUT", QStringLiteral("/api/loyalty/program")},
    {"review", SettingsRight::reviewLink, "PUT", QStringLiteral("/api/review/settings")},
    {"staff", SettingsRight::staffAccounts, "POST", QStringLiteral("/api/restaurant/waiters")},
};

struct Role {
    const char *username;
    const char *password;
    QStringList allowed; // the writes of kWrites this role may make
};

// These accounts must exist on the fake backend, since signIn posts the names and passwords to its
// login. Over the seven writes the lists give 7 + 3 + 0 = 10 allowed and 11 refused cases.
const Role kRoles[] = {
    {"demo", "demo1234", {"profile", "logo", "payment", "hours", "loyalty", "review", "staff"}},
    {"manager", "manager1234", {"hours", "loyalty", "review"}},
    {"waiter", "waiter1234", {}},
};

// The controllers of one signed-in account, on a client that sends its token.
class SignedInAccount
{
public:
    SignedInAccount(const QString &baseUrl, const QString &token)
        : client(new HttpClient(HttpClient::Options{.baseUrl = baseUrl}, QCoreApplication::instance())),
          api(*client), profile(client), loyalty(client), staff(client),
          review(GoogleReviewController::Options{.api = &api, .loadOnInit = false})
    {
        // The reader keeps its own copy of the token, because the client is a child of the
        // application object and outlives both this account and the caller's string.
        client->setTokenReader([token] { return token; });
    }

    // Runs the write of `name` the way its page does.
    void run(const QString &name)
    {
        if (name == u"profile") {
            // The new name goes in after the initialising call, so nothing that call writes into
            // the fields can replace it.
            profile.initializeProfileControllers();
            profile.restaurantNameCtrl.setText(QStringLiteral("Renamed Bistro"));
            await(profile.updateRestaurantProfile());
        } else if (name == u"logo") {
            profile.setLogoFiles({PickedFile{QString(), QStringLiteral("logo.png"), 0, pngBytes()}});
            // Without this catch the first refused logo, the manager's, would throw out of the
            // test body and the remaining roles and writes would not run. The outcome is judged
            // afterwards from the messages and the logged requests.
            try {
                await(profile.uploadLogo());
            } catch (...) {
                // A refused or failed upload fails again after telling the user.
            }
        } else if (name == u"payment") {
            profile.upiIdCtrl.setText(QStringLiteral("bistro@upi"));
            await(profile.createPaymentGST());
        } else if (name == u"hours") {
            await(profile.updateRestaurantWorkingHours());
        } else if (name == u"loyalty") {
            // The programme is loaded first so that there is one to save. Requests made by the
            // load are logged too, but sentTo counts just those with the write's own method and
            // path.
            await(loyalty.loadProgram());
            await(loyalty.saveProgram());
        } else if (name == u"review") {
            await(review.setEnabled(true));
        } else if (name == u"staff") {
            await(staff.createWaiter(QStringLiteral("Kiran"), QStringLiteral("9000000077"),
                                     QStringLiteral("secret1"), UserPermissions{}));
        }
    }

    // The write sent as it is, whatever the program's checks say; the answer's status.
    int sendAnyway(const SettingsWrite &write)
    {
        try {
            // The bodies are placeholders rather than what the pages send, since the caller looks
            // at nothing but the status.
            if (write.method == "PUT")
                (void)await(client->send(write.method, write.path, Json{{"isEnabled", true}}));
            else
                (void)await(client->send(write.method, write.path, Json{{"name", "x"}}));
            // A send that doesn't throw counts as 200, whichever success status the backend gave.
            return 200;
        } catch (const HttpException &error) {
            // An error without a status becomes 0, which can't be mistaken for the expected 403.
            return error.statusCode().value_or(0);
        }
    }

    // Declared first because members are built in this order and the controllers below need it.
    // The application object owns it, so it is not deleted here.
    HttpClient *client;
    // `review` is given this object's address. Being declared earlier, `api` is built before
    // `review` and destroyed after it.
    ApiService api;
    AdminProfileController profile;
    LoyaltyController loyalty;
    WaiterManagementController staff;
    GoogleReviewController review;
};

// The development log is the fixture's view of the traffic: the sink sorts its lines into `sent`
// and `answered`, and sentTo and accepted search those lists. Session, translator and log sink are
// shared by the whole process, so SetUp and signIn set them anew.
class SettingsRightsOnTheWire : public testing::Test
{
protected:
    void SetUp() override
    {
        Translator::instance().setTable(AppTranslations::keys());
        Translator::instance().setLocale(QStringLiteral("en"), QStringLiteral("US"));
        // Registered before StorageService::init runs, so that an init looking for a credential
        // store finds the one in memory.
        Get::put<CredentialStore>(new InMemoryCredentialStore, true);
        await(StorageService::init());
        feedback = &RecordingUserFeedback::install();
        // Both prefixes must equal what the program logs, emoji included. If the wording changed,
        // the lists would stay empty: allowed writes would fail, but the check that a refused
        // write sent nothing would pass without proving it.
        DevLog::setSink([this](const QString &line) {
            if (line.startsWith(QStringLiteral("🚀 API Request: ")))
                sent << line;
            else if (line.startsWith(QStringLiteral("✅ API Response (")))
                answered << line;
        });
    }

    void TearDown() override
    {
        // The sink captures the fixture, so it has to go before the fixture does; a later log line
        // would otherwise append to destroyed lists.
        DevLog::setSink(nullptr);
        Translator::instance().setTable({});
    }

    // Signs `role` in on the backend and into the session; the token.
    QString signIn(const Role &role)
    {
        const std::optional<Json> answer = backend.post(
            QStringLiteral("/api/auth/login"), {{"username", role.username}, {"password", role.password}});
        // A failed login or an answer without a token gives an empty string, which the test
        // asserts on before it builds controllers.
        if (!answer || !answer->contains("token"))
            return {};
        // The session is one shared instance, so each sign-in replaces the user and restaurant of
        // the role before.
        SessionState &session = SessionState::instance();
        session.setCurrentUser(SessionState::User::fromJson((*answer)["user"]));
        session.setCurrentRestaurant(CommonRestaurant::fromJson((*answer)["restaurant"]));
        return QString::fromStdString((*answer)["token"].get<std::string>());
    }

    int sentTo(const SettingsWrite &write) const
    {
        // Matching the end of the line keeps the hours write apart from its longer neighbours:
        // "PUT <base> /api/restaurant/" doesn't count a request to "/api/restaurant/profile".
        const QString line = QString::fromLatin1(write.method) + u' ' + backend.baseUrl() + u' ' + write.path;
        return int(
            std::count_if(sent.cbegin(), sent.cend(), [&](const QString &l) { return l.endsWith(line); }));
    }

    // The backend answered the write with a 2xx status.
    bool accepted(const SettingsWrite &write) const
    {
        // For a PUT this looks for "): PUT 2", the first digit of the status standing for the
        // whole 2xx range. Answer lines join base and path without the space that request lines
        // have between them.
        const QString status =
            QStringLiteral("): ") + QString::fromLatin1(write.method) + QStringLiteral(" 2");
        return std::any_of(answered.cbegin(), answered.cend(), [&](const QString &l) {
            return l.contains(status) && l.endsWith(backend.baseUrl() + write.path);
        });
    }

    FakeBackend backend;
    RecordingUserFeedback *feedback = nullptr;
    QStringList sent;
    QStringList answered;
};

TEST_F(SettingsRightsOnTheWire, EachRoleChangesOnlyWhatItsRightsAllow)
{
    if (!backend.start())
        GTEST_SKIP() << "the fake backend did not start";
    for (const Role &role : kRoles) {
        const QString token = signIn(role);
        ASSERT_FALSE(token.isEmpty()) << role.username;
        // Built after the sign-in and destroyed at the end of each pass, so no controller carries
        // state from one role to the next.
        SignedInAccount account(backend.baseUrl(), token);
        // Lets events queued while the controllers were built run now, before the logs are cleared
        // for the first write.
        QCoreApplication::processEvents();
        for (const SettingsWrite &write : kWrites) {
            const QString name = QString::fromLatin1(write.name);
            const bool allowed = role.allowed.contains(name);
            const std::string label = std::string(role.username) + " × " + write.name;
            EXPECT_EQ(SettingsRights::currentUserMay(write.right), allowed) << label;
            // Cleared for each write, so that requests and messages of the previous one are not
            // counted for this one.
            sent.clear();
            answered.clear();
            feedback->messages.clear();
            account.run(name);
            const QString refusal = SettingsRights::refusal(write.right);
            if (allowed) {
                EXPECT_EQ(sentTo(write), 1) << label;
                EXPECT_TRUE(accepted(write)) << label << ": " << feedback->messages.join(u'|').toStdString();
            } else {
                EXPECT_EQ(sentTo(write), 0) << label << ": a refused write left the program";
                EXPECT_TRUE(feedback->messages.contains(refusal)) << label;
                // This comes last because sendAnyway logs a request of its own, which would break
                // the count of 0 above.
                EXPECT_EQ(account.sendAnyway(write), 403) << label << ": the backend let the write through";
            }
        }
    }
}

} // namespace
