#pragma once
// The staff controller of a signed-in administrator on a loopback backend: a REST client on the loopback
// server, the key-value store and local database of the test's temporary home, and a recorder of what the
// user is told.

#include "features/admin/staff/controller/waiter_management_controller.h"
#include "platform/get.h"
#include "platform/in_memory_credential_store.h"
#include "services/network/http_client.h"
#include "services/storage_service/storage_service.h"
#include "session/session_state.h"
#include "shell/feature_wiring.h"
#include "support/await_task.h"
#include "support/loopback_server.h"
#include "support/recording_user_feedback.h"
#include "support/wait_until.h"

#include <QCoreApplication>
#include <algorithm>
#include <gtest/gtest.h>

class StaffFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        // The features' answers to each other's announcements, as the program connects them.
        wireFeatures(&wiring);
        Get::put<CredentialStore>(new InMemoryCredentialStore, true);
        await(StorageService::init());
        client =
            new HttpClient(HttpClient::Options{.baseUrl = server.baseUrl()}, QCoreApplication::instance());
        feedback = &RecordingUserFeedback::install();
        signIn("a1", "admin");
        server.reply("GET", QStringLiteral("/api/restaurant/waiters"), jsonReply(200, kTwoAccounts));
    }

    void TearDown() override { Get::remove<WaiterManagementController>(true); }

    static void signIn(const char *id, const char *role, const char *permissions = nullptr)
    {
        Json user{{"_id", id}, {"username", "asha"}, {"mobile", "9000000001"}, {"role", role}};
        if (permissions)
            user["permissions"] = Json::parse(permissions);
        SessionState::instance().setCurrentUser(SessionState::User::fromJson(user));
    }

    // Registers a controller on the loopback client and waits for its first list.
    WaiterManagementController *putController()
    {
        controller = Get::put(new WaiterManagementController(client));
        waitUntil(
            [this] { return !controller->isLoading() && !requestsTo("/api/restaurant/waiters").isEmpty(); });
        return controller;
    }

    QList<CapturedRequest> requestsTo(const char *path) const
    {
        return server.requestsTo(QString::fromLatin1(path));
    }
    int listLoads() const
    {
        const QList<CapturedRequest> sent = requestsTo("/api/restaurant/waiters");
        return int(std::count_if(sent.cbegin(), sent.cend(),
                                 [](const CapturedRequest &r) { return r.method == "GET"; }));
    }
    static Json bodyOf(const CapturedRequest &request) { return Json::parse(request.body.toStdString()); }

    // Ravi has every permission written out and a name apart from his user name; Kiran carries no
    // permissions (the defaults apply) and no name (his user name stands for it).
    static constexpr const char *kTwoAccounts =
        R"({"waiters":[{"_id":"w1","name":"Ravi Kumar","username":"ravi","mobile":"9000000002","role":"waiter",)"
        R"("permissions":{"manageOrders":false,"manageTables":true,"manageMenu":true,"posBilling":false,)"
        R"("editOrder":false,"printInvoice":true,"whatsappInvoice":false}},)"
        R"({"_id":"w2","username":"Kiran","mobile":"9000000004"}]})";

    LoopbackServer server;
    QObject wiring;
    HttpClient *client = nullptr;
    RecordingUserFeedback *feedback = nullptr;
    WaiterManagementController *controller = nullptr;
};
