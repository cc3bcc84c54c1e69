/*
 * Prepares and clears the state that guest tests share, and builds the order JSON they feed in.
 * SetUp leaves the recorder, monitor, sync controller and API service ready for use. A test calls
 * makeHistory() itself, after SetUp, because the controller is handed the service's raw pointer.
 * The strings from order() go into ordersReply(), which wraps them as a one-page answer.
 */
#pragma once
// A guest visit on a loopback backend: the local database and key-value store of SyncFixture, a registered
// SyncController whose connection the test switches, the guest's stored mobile number, and the status
// pop-ups recorded instead of shown.

#include "support/switchable_sync.h"
#include "support/sync_fixture.h"

#include "features/tunzo_user/controller/order_history_controller.h"
#include "localization/app_translations.h"
#include "platform/get.h"
#include "platform/translator.h"
#include "services/network/api_service.h"
#include "services/socket/user_socket_service.h"
#include "support/recording_user_feedback.h"

#include <QStringList>

class GuestFixture : public SyncFixture
{
protected:
    static inline const QString kMobile = QStringLiteral("9876543210");
    static inline const QString kRestaurant = QStringLiteral("r1");

    void SetUp() override
    {
        // The base goes first: `client`, dereferenced below for the ApiService, is inherited from
        // it.
        SyncFixture::SetUp();
        Translator::instance().setTable(AppTranslations::keys());
        feedback = &RecordingUserFeedback::install();
        const SwitchableSync switchable = SwitchableSync::put();
        sync = switchable.sync;
        monitor = switchable.monitor;
        api = std::make_unique<ApiService>(*client);
        StorageService().setUserInfo({QStringLiteral("Asha"), kMobile});
    }

    void TearDown() override
    {
        // `api` is not reset here, so the pointer given to the history controller stays valid
        // while that controller is removed.
        Get::remove<OrderHistoryController>(true);
        Get::remove<UserSocketService>(true);
        StorageService().remove(QString::fromLatin1(OrderHistoryController::lastShownOrderKey));
        Translator::instance().setTable({});
        SyncFixture::TearDown();
    }

    // A history controller that records its pop-ups; each completes at once, as if the guest closed it.
    OrderHistoryController *makeHistory()
    {
        OrderHistoryController::Options options;
        options.api = api.get();
        // The body never suspends, so the "title | message" entry is in `popups` before the caller
        // gets its task back.
        options.showPopup = [this](OrderHistoryController::StatusPopup popup) -> QCoro::Task<void> {
            popups << popup.title + QStringLiteral(" | ") + popup.message;
            co_return;
        };
        history = Get::put(new OrderHistoryController(options), true);
        return history;
    }

    static QByteArray order(const char *number, const char *status, const char *extra = "")
    {
        // order("3", "delivered") gives {"_id":"o3","orderNumber":"3","status":"delivered"};
        // `extra` is pasted in unescaped, so it must begin with its own comma.
        return QByteArrayLiteral(R"({"_id":"o)") + number + R"(","orderNumber":")" + number +
               R"(","status":")" + status + "\"" + extra + "}";
    }

    static ScriptedReply ordersReply(QList<QByteArray> orders)
    {
        // `total` follows the list, so no orders give an empty array and 0, while `limit` and
        // `totalPages` stay fixed.
        return jsonReply(200, R"({"orders":[)" + orders.join(',') + R"(],"page":1,"limit":10,"total":)" +
                                  QByteArray::number(orders.size()) + R"(,"totalPages":1})");
    }

    void goOffline() { monitor->setKinds({QStringLiteral("none")}); }
    void goOnline() { monitor->setKinds({QStringLiteral("wifi")}); }

    RecordingUserFeedback *feedback = nullptr;
    ManualConnectivityMonitor *monitor = nullptr;
    SyncController *sync = nullptr;
    std::unique_ptr<ApiService> api;
    // Null until makeHistory() runs.
    OrderHistoryController *history = nullptr;
    QStringList popups;
};
