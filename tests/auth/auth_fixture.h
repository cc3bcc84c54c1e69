#pragma once
// The sign-in controller on a loopback backend: the in-memory credential store, the key-value store and
// local database of this test's temporary home, a REST client that reads the stored token, the captured
// developer log, the application's translation table in English and a window wide enough for the desktop
// layouts.

#include "features/admin/auth/controller/auth_controller.h"
#include "localization/app_translations.h"
#include "platform/dev_log.h"
#include "platform/get.h"
#include "platform/in_memory_credential_store.h"
#include "platform/navigator.h"
#include "platform/translator.h"
#include "services/local_db_service/local_database_service.h"
#include "services/network/http_client.h"
#include "services/network/session_hooks.h"
#include "services/storage_service/storage_service.h"
#include "shell/app_routes.h"
#include "shell/feature_wiring.h"
#include "support/await_task.h"
#include "support/loopback_server.h"
#include "support/wait_until.h"

#include <QCoreApplication>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

// A sign-in answer: token, user with `role`, restaurant and payment settings; each part can be left out.
struct LoginAnswer {
    std::optional<QString> role = QStringLiteral("admin");
    bool token = true;
    bool user = true;
    bool restaurant = true;
    bool paymentSettings = true;

    QByteArray body() const
    {
        Json answer = Json::object();
        if (token)
            answer["token"] = "tok-123";
        if (user) {
            Json u = {{"_id", "u1"}, {"name", "Asha"}, {"username", "asha"}};
            u["role"] = role ? Json(role->toStdString()) : Json();
            answer["user"] = u;
        }
        if (restaurant)
            answer["restaurant"] = {
                {"_id", "r1"}, {"name", "Cafe Uno"}, {"logoUrl", "http://127.0.0.1:9/logo.png"}};
        if (paymentSettings)
            answer["paymentSettings"] = {
                {"upiId", "cafe@upi"}, {"gstNumber", "GST1"}, {"charges", Json::array()}};
        return QByteArray::fromStdString(answer.dump());
    }
};

class AuthFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        // The features' answers to each other's announcements, as the program connects them.
        wireFeatures(&wiring);
        // Everything the program would send to its configured host goes to the loopback server instead.
        qputenv("TUNZO_API_BASE_URL", server.baseUrl().toUtf8());
        DevLog::setSink([this](const QString &line) { log << line; });
        Translator::instance().setTable(AppTranslations::keys());
        Translator::instance().setLocale(QStringLiteral("en"), QStringLiteral("US"));
        StorageService::setSessionKept(true); // as at a program's start
        credentials = new InMemoryCredentialStore;
        Get::put<CredentialStore>(credentials, true);
        await(StorageService::init());
        // Outlives the test, so a request still running when the test ends has its client.
        client =
            new HttpClient(HttpClient::Options{.baseUrl = server.baseUrl()}, QCoreApplication::instance());
        client->setTokenReader([] { return StorageService().accessToken(); });
        // The sign-in page's banner asks for the banners whenever it shows.
        server.reply("GET", "/api/auth/banners", jsonReply(200, R"({"banners":{"login":"null"}})"));
        Navigator::instance().root()->resize(1280, 800);
        declareAppRoutes();
        auth = Get::put(new AuthController(client, AuthController::Routing::manual), true);
    }

    void TearDown() override
    {
        Get::reset();
        Translator::instance().setTable({});
        SessionHooks::setRelogin({});
        SessionHooks::setSignOut({});
        DevLog::setSink(nullptr);
        qunsetenv("TUNZO_API_BASE_URL");
    }

    QString logText() const { return log.join(u'\n'); }
    std::optional<QString> storedToken() const { return StorageService().accessToken(); }
    void storeToken(const QString &token) { await(StorageService().setAccessToken(token)); }
    void storeCredentials(const QString &user, const QString &password)
    {
        await(StorageService().setCredentials({user, password}));
    }
    void cacheProfile(const QByteArray &answer)
    {
        await(LocalDatabaseService::instance().saveUserProfile(Json::parse(answer.toStdString())));
    }
    std::optional<Json> cachedProfile() { return await(LocalDatabaseService::instance().getUserProfile()); }
    QString route() const { return Navigator::instance().currentRoute(); }
    QString snackbar() const
    {
        return Navigator::instance().isSnackbarOpen() ? Navigator::instance().snackbarText() : QString();
    }
    // True once the dialog on top is the shared confirmation dialog (not the loading dialog).
    static bool confirmationOpen()
    {
        const DialogHandle *top = Navigator::instance().topDialog();
        return top && top->content() && top->content()->objectName() == QStringLiteral("confirmationDialog");
    }
    QList<CapturedRequest> loginRequests() const
    {
        return server.requestsTo(QStringLiteral("/api/auth/login"));
    }

    LoopbackServer server;
    QObject wiring;
    HttpClient *client = nullptr;
    InMemoryCredentialStore *credentials = nullptr;
    AuthController *auth = nullptr;
    QStringList log;
};
