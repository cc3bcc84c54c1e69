#pragma once
// The settings controller of a signed-in administrator on a loopback backend: the key-value store and local
// database of this test's temporary home, a REST client on the loopback server, a recorder of what the user
// is told and an image picker that answers with the test's choice.

#include "features/admin/settings/controller/admin_profile_controller.h"
#include "localization/app_translations.h"
#include "platform/get.h"
#include "platform/image_picker.h"
#include "platform/in_memory_credential_store.h"
#include "platform/translator.h"
#include "services/local_db_service/local_database_service.h"
#include "services/network/http_client.h"
#include "services/storage_service/storage_service.h"
#include "session/session_state.h"
#include "support/await_task.h"
#include "support/loopback_server.h"
#include "support/recording_user_feedback.h"
#include "support/signed_in_client.h"

#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <ostream>

inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

class FakeImagePicker : public ImagePicker
{
public:
    QCoro::Task<std::optional<QString>> pickImage(int quality) override
    {
        askedQuality = quality;
        co_return choice;
    }
    std::optional<QString> choice;
    int askedQuality = -1;
};

class SettingsFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        // The pages show the application's own texts.
        Translator::instance().setTable(AppTranslations::keys());
        client = signedInClient(server.baseUrl());
        feedback = &RecordingUserFeedback::install();
        picker = new FakeImagePicker;
        Get::put<ImagePicker>(picker, true);
        signIn();
        controller = new AdminProfileController(client);
    }

    void TearDown() override
    {
        delete controller;
        QTest::qWait(20);
        Translator::instance().setTable({});
    }

    // An administrator of "Cafe Uno" with two days of stored hours.
    void signIn()
    {
        SessionState &session = SessionState::instance();
        session.setCurrentUser(SessionState::User::fromJson(Json{{"_id", "u1"},
                                                                 {"username", "asha"},
                                                                 {"email", "asha@example.com"},
                                                                 {"mobile", "9000000001"},
                                                                 {"role", "admin"}}));
        session.setCurrentRestaurant(CommonRestaurant::fromJson(restaurantJson()));
    }

    static Json restaurantJson()
    {
        return {{"_id", "r1"},
                {"name", "Cafe Uno"},
                {"address", "1 Main Road"},
                {"phone", "020-1234"},
                {"latitude", 27},
                {"longitude", 73.85},
                {"status", true},
                {"logoUrl", "/uploads/old.png"}};
    }

    QList<CapturedRequest> requestsTo(const char *path) const
    {
        return server.requestsTo(QString::fromLatin1(path));
    }
    static Json bodyOf(const CapturedRequest &request) { return Json::parse(request.body.toStdString()); }
    std::optional<Json> cachedProfile() { return await(LocalDatabaseService::instance().getUserProfile()); }

    LoopbackServer server;
    HttpClient *client = nullptr;
    RecordingUserFeedback *feedback = nullptr;
    FakeImagePicker *picker = nullptr;
    AdminProfileController *controller = nullptr;
};
