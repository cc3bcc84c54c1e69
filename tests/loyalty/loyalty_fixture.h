#pragma once
// The loyalty controller of a signed-in owner on a loopback backend: this test's key-value store and local
// database (with a cached menu), a REST client on the loopback server, a recorder of what the user is told
// and a fake clock for the search delay.

#include "features/admin/loyalty/controller/loyalty_controller.h"
#include "localization/app_translations.h"
#include "platform/get.h"
#include "platform/in_memory_credential_store.h"
#include "platform/translator.h"
#include "services/local_db_service/local_database_service.h"
#include "services/network/http_client.h"
#include "services/storage_service/storage_service.h"
#include "session/session_state.h"
#include "support/await_task.h"
#include "support/fake_repeating_timer.h"
#include "support/loopback_server.h"
#include "support/recording_user_feedback.h"
#include "support/signed_in_client.h"
#include "support/wait_until.h"

#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

class LoyaltyFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        client = signedInClient(server.baseUrl());
        SessionState::instance().setCurrentUser(SessionState::User::fromJson(Json{{"role", "admin"}}));
        feedback = &RecordingUserFeedback::install();
        clock = std::make_unique<FakeClock>(); // before any controller makes its search timer
        await(LocalDatabaseService::instance().saveCompleteMenu(menuJson()));
    }

    void TearDown() override
    {
        owned.reset();
        Get::reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // timers go before the clock
        clock.reset();
        Translator::instance().setTable({});
    }

    // A controller of its own (not registered, no loads started).
    LoyaltyController &makeController()
    {
        owned = std::make_unique<LoyaltyController>(client);
        return *owned;
    }

    // Paneer tikka with two sizes, plain naan without any, both with their category.
    static Json menuJson()
    {
        return {
            {"menuItems", Json::array({{{"_id", "m1"},
                                        {"name", "Paneer Tikka"},
                                        {"categoryId", {{"_id", "c1"}, {"name", "Starters"}}},
                                        {"variants", Json::array({{{"label", "half"}, {"price", 140}},
                                                                  {{"label", "full"}, {"price", 240.5}}})}},
                                       {{"_id", "m2"},
                                        {"name", "Butter Naan"},
                                        {"categoryId", {{"_id", "c2"}, {"name", "Breads"}}},
                                        {"variants", Json::array()}}})},
            {"page", 1},
            {"totalPages", 1}};
    }

    static QByteArray dataReply(const Json &data)
    {
        return QByteArray::fromStdString(Json{{"success", true}, {"data", data}}.dump());
    }

    // A page of customers named after `mobiles`, reporting `page` of `totalPages`.
    static QByteArray customersPage(const QStringList &mobiles, int page, int totalPages)
    {
        Json rows = Json::array();
        for (const QString &mobile : mobiles)
            rows.push_back({{"mobile", mobile.toStdString()}, {"name", "C" + mobile.toStdString()}});
        return dataReply({{"customers", rows},
                          {"pagination", {{"page", page}, {"totalPages", totalPages}, {"totalCount", 45}}}});
    }

    QList<CapturedRequest> requestsTo(const char *path) const
    {
        return server.requestsTo(QString::fromLatin1(path));
    }
    static Json bodyOf(const CapturedRequest &request) { return Json::parse(request.body.toStdString()); }
    static QStringList mobilesOf(const QList<LoyaltyCustomerRow> &rows)
    {
        QStringList mobiles;
        for (const LoyaltyCustomerRow &row : rows)
            mobiles << row.mobile;
        return mobiles;
    }
    static void settle() { QTest::qWait(30); }

    LoopbackServer server;
    HttpClient *client = nullptr;
    RecordingUserFeedback *feedback = nullptr;
    std::unique_ptr<FakeClock> clock;
    std::unique_ptr<LoyaltyController> owned;
};

inline LoyaltyMilestone loyaltyMilestone(int afterOrders, const char *type = "amount",
                                         std::optional<double> value = 50, double minOrderValue = 0)
{
    LoyaltyMilestone m;
    m.afterOrders = afterOrders;
    m.rewardType = QString::fromLatin1(type);
    m.value = value;
    m.minOrderValue = minOrderValue;
    return m;
}
