/*
 * Loads a restaurant's menu in two stages, publishing each result through the categories property.
 * onInit takes the restaurant from the visit's controller and starts fetchFullMenu, which reads
 * the local database first and then, if the sync controller reports being online, asks the backend
 * and stores its answer. The sync status is updated along the way, and errors end in a log entry
 * and not in the caller.
 */
#include "features/tunzo_user/controller/full_menu_controller.h"

#include "features/tunzo_user/controller/user_order_controller.h"
#include "platform/dev_log.h"
#include "platform/get.h"
#include "platform/guarded_zone.h"
#include "services/local_db_service/local_database_service.h"
#include "services/network/api_service.h"
#include "services/network/dio_client.h"
#include "sync/sync_controller.h"

#include <QPointer>

namespace
{

QString failureText(const std::exception_ptr &failure)
{
    // Rethrowing is the way to reach the exception held by an exception_ptr; anything not derived
    // from std::exception falls through to the fixed text.
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception &error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
    }
    return QStringLiteral("unknown error");
}

} // namespace

FullMenuController::FullMenuController(ApiService *api, QObject *parent)
    : QObject(parent), _api(api ? *api : DioClient::instance().apiService())
{
}

void FullMenuController::onInit()
{
    const auto *visit = Get::maybeFind<UserOrderController>();
    const std::optional<QString> restaurant = visit ? visit->restaurantId() : std::nullopt;
    if (!restaurant) {
        devLog(QStringLiteral("❌ Error: Restaurant ID not found in UserOrderController"));
        // isLoading starts as true and no fetch will run to clear it, so the page would otherwise
        // keep loading.
        isLoading = false;
        return;
    }
    GuardedZone::spawn(fetchFullMenu(*restaurant));
}

QCoro::Task<void> FullMenuController::fetchFullMenu(QString restaurantId)
{
    QPointer<FullMenuController> self(this);
    SyncController *sync = Get::maybeFind<SyncController>();
    isLoading = true;
    std::exception_ptr failure;
    try {
        QCoro::Task<std::optional<Json>> cacheRead =
            LocalDatabaseService::instance().getFullMenu(restaurantId);
        const std::optional<Json> cached = co_await std::move(cacheRead);
        // The controller may be gone after any wait, so this check is repeated after each co_await
        // before a member is used.
        if (!self)
            co_return;
        if (cached) {
            categories = GetFullMenuResponse::fromJson(*cached).data;
            if (sync)
                sync->setStatus(SyncStatus::partiallySynced);
            // The cached menu can be shown at once; the backend request goes on without the
            // loading state.
            isLoading = false;
        }
        // Without a registered sync controller the backend is not asked, and the cached copy is
        // the only source.
        if (sync && sync->isOnline()) {
            sync->setStatus(SyncStatus::syncing);
            QCoro::Task<GetFullMenuResponse> call = _api.getFullMenu(restaurantId);
            const GetFullMenuResponse answer = co_await std::move(call);
            if (!self)
                co_return;
            if (answer.success == true) {
                categories = answer.data;
                QCoro::Task<void> saving =
                    LocalDatabaseService::instance().saveFullMenu(answer.toJson(), restaurantId);
                co_await std::move(saving);
                if (!self)
                    co_return;
                // Set after the save has finished, so this status also means that the local copy
                // was written.
                sync->setStatus(SyncStatus::synced);
            }
        }
    } catch (...) {
        // The failure is only kept here, and handled below once it is known that the controller
        // still exists.
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    if (failure) {
        devLog(QStringLiteral("Error fetching full menu: ") + failureText(failure));
        if (auto *current = Get::maybeFind<SyncController>())
            current->setStatus(SyncStatus::offline);
    }
    // Ends the loading state when no cached copy did so earlier, after a failure too.
    isLoading = false;
}
