#pragma once
// An admin home on a loopback backend: the test's local database, a registered sync controller whose
// connection the test switches, the signed-in account of a chosen role, a fixed clock (14 Dec 2026, 10:00
// local time) and the captured user messages.

#include "support/sync_fixture.h"

#include "core/utils/clock.h"
#include "features/admin/analytics/controller/analytics_controller.h"
#include "features/admin/dashboard/controller/dashboard_controller.h"
#include "localization/app_translations.h"
#include "platform/connectivity_monitor.h"
#include "platform/get.h"
#include "platform/navigator.h"
#include "platform/translator.h"
#include "session/session_state.h"
#include "support/recording_user_feedback.h"
#include "support/wait_until.h"
#include "sync/sync_controller.h"

#include <QJsonDocument>

inline const QDateTime kNow(QDate(2026, 12, 14), QTime(10, 0));

class DashboardFixture : public SyncFixture
{
protected:
    void SetUp() override
    {
        SyncFixture::SetUp();
        Translator::instance().setTable(AppTranslations::keys());
        AppClock::setNow([] { return kNow; });
        feedback = &RecordingUserFeedback::install();
        server.setFallback(jsonReply(200, "{}"));
        SyncController::Options options;
        options.client = client.get();
        options.monitor = &monitor;
        options.wait = [](std::chrono::milliseconds) -> QCoro::Task<void> { co_return; };
        sync = Get::put(new SyncController(options), true);
        QTest::qWait(20); // the sync controller's start-up run
    }

    void TearDown() override
    {
        // The pages go before the controllers they read.
        Navigator::instance().reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Get::reset();
        AppClock::setNow({});
        SyncFixture::TearDown();
    }

    static void signInAs(const char *role, std::optional<UserPermissions> permissions = std::nullopt)
    {
        SessionState::User user;
        user.role = QString::fromLatin1(role);
        user.permissions = permissions;
        SessionState::instance().setCurrentUser(user);
    }

    void goOffline() { monitor.setKinds({QStringLiteral("none")}); }

    // A GET answered after `delayMs` with the JSON text.
    void answer(const QString &path, const QByteArray &body, int delayMs = 0)
    {
        ScriptedReply reply = jsonReply(200, body);
        reply.delayMs = delayMs;
        server.reply("GET", path, reply);
    }

    QList<CapturedRequest> requestsTo(const QString &path) const { return server.requestsTo(path); }

    ManualConnectivityMonitor monitor;
    SyncController *sync = nullptr;
    RecordingUserFeedback *feedback = nullptr;
};

// An analytics dashboard answer whose total revenue tells which answer it was.
inline QByteArray dashboardAnswer(double revenue)
{
    return QByteArray::fromStdString(Json{
        {"success", true},
        {"data",
         {{"summary", {{"totalRevenue", revenue}, {"totalOrders", 3}}},
          {"topItems", Json::array({{{"_id", "m1"}, {"itemName", "Paneer Tikka"}, {"totalQuantity", 4}}})}}}}
                                         .dump());
}

inline double revenueOf(const std::optional<AnalyticsDashboardResponse> &answer)
{
    if (!answer || !answer->data || !answer->data->summary || !answer->data->summary->totalRevenue)
        return -1;
    return answer->data->summary->totalRevenue->toDouble();
}
