// Loading the guest menu in UserOrderController: the cached copy, a first page, then the whole menu, which
// is cached; each answer is shown through GuestMenu.

#include "core/models/request_model/users/user_menu_request.h"
#include "features/tunzo_user/controller/user_order_controller.h"
#include "platform/dev_log.h"
#include "platform/get.h"
#include "platform/guarded_zone.h"
#include "services/local_db_service/local_database_service.h"
#include "services/network/api_service.h"
#include "sync/sync_controller.h"

#include <QPointer>

namespace
{

// An exception_ptr can only be read by rethrowing it; anything not derived from std::exception is
// logged as unknown.
void logMenuFailure(const std::exception_ptr &failure)
{
    QString what = QStringLiteral("unknown error");
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception &error) {
        what = QString::fromUtf8(error.what());
    } catch (...) {
    }
    devLog(QStringLiteral("❌ Error fetching menu list: ") + what);
}

} // namespace

QCoro::Task<void> UserOrderController::getMenuList()
{
    QPointer<UserOrderController> self(this);
    // May be absent: then only the cached menu is shown, since the backend is asked only when this
    // reports being online.
    SyncController *sync = Get::maybeFind<SyncController>();
    isLoading = true;
    const std::optional<QString> restaurant = restaurantId();
    if (!restaurant) {
        isLoading = false;
        co_return;
    }
    // One id for the whole load, so the answer is cached under the restaurant it was asked for
    // even if the visit moves to another during a wait.
    const QString id = *restaurant;
    std::exception_ptr failure;
    try {
        QCoro::Task<std::optional<Json>> cacheRead = LocalDatabaseService::instance().getUserMenu(id);
        const std::optional<Json> cached = co_await std::move(cacheRead);
        if (!self)
            co_return;
        if (cached) {
            _menu.show(UserMenuResponse::fromJson(*cached));
            if (sync)
                sync->setStatus(SyncStatus::partiallySynced);
            // The cached dishes can be used already, so the loading sign ends here while the
            // backend's menu is still being fetched.
            isLoading = false;
        }
        if (sync && sync->isOnline()) {
            sync->setStatus(SyncStatus::syncing);
            bool wholeMenuNeeded = true;
            // With dishes already shown the first page is skipped; its 30 dishes would replace
            // what may be a longer list.
            if (menuList.value().isEmpty()) {
                QCoro::Task<UserMenuResponse> firstFetch = fetchMenu(id, firstMenuPage);
                const UserMenuResponse first = co_await std::move(firstFetch);
                if (!self)
                    co_return;
                if (!menuAvailable(first)) {
                    isLoading = false;
                    co_return;
                }
                _menu.show(first);
                isLoading = false;
                // A small menu may fit in the first page: it is cached at once and the second
                // request is saved.
                if (isMenuComplete.value()) {
                    QCoro::Task<void> saving = saveMenu(first, id);
                    co_await std::move(saving);
                    if (!self)
                        co_return;
                    sync->setStatus(SyncStatus::synced);
                    wholeMenuNeeded = false;
                }
            }
            if (wholeMenuNeeded) {
                QCoro::Task<UserMenuResponse> wholeFetch = fetchMenu(id, wholeMenu);
                const UserMenuResponse whole = co_await std::move(wholeFetch);
                if (!self)
                    co_return;
                if (menuAvailable(whole)) {
                    _menu.show(whole);
                    QCoro::Task<void> saving = saveMenu(whole, id);
                    co_await std::move(saving);
                    if (!self)
                        co_return;
                    sync->setStatus(SyncStatus::synced);
                }
            }
        }
    } catch (...) {
        // Kept for after the block, so that success and failure end in the same steps below.
        failure = std::current_exception();
    }
    if (failure) {
        logMenuFailure(failure);
        if (sync)
            sync->setStatus(SyncStatus::offline);
    }
    // The log and the sync status above do not need the controller, but these members do. A null
    // failure tells followMenuLoad that the load succeeded.
    if (self) {
        isLoading = false;
        followMenuLoad(failure);
    }
}

QCoro::Task<UserMenuResponse> UserOrderController::fetchMenu(QString restaurantId, int limit)
{
    UserMenuRequest request;
    request.restaurantId = restaurantId;
    request.page = 1;
    request.limit = limit;
    // Categories are asked for when a new restaurant needs them or none are held yet; saveMenu
    // makes up for an answer without them.
    request.isCategoryListRequired = requestCategoryList || categoryList.value().isEmpty();
    QCoro::Task<UserMenuResponse> call = _api.userGetMenu(request);
    co_return co_await std::move(call);
}

bool UserOrderController::menuAvailable(const UserMenuResponse &answer)
{
    // The menu answer carries newer availability than the table information, so only that part is
    // replaced and the rest is kept. When no table information is held, an empty one is made to
    // carry it.
    if (answer.availability) {
        QrInfoResponse info = qrResponse.value().value_or(QrInfoResponse{});
        info.availability = answer.availability;
        qrResponse = info;
    }
    // Only an explicit false closes the restaurant; a missing availability or a missing flag
    // counts as open.
    if (!answer.availability || answer.availability->isAvailable.value_or(true))
        return true;
    // The closed restaurant's dishes are taken away, cached ones included. The status is still
    // synced, because the backend did answer.
    _menu.empty();
    if (auto *sync = Get::maybeFind<SyncController>())
        sync->setStatus(SyncStatus::synced);
    return false;
}

QCoro::Task<void> UserOrderController::saveMenu(UserMenuResponse answer, QString restaurantId)
{
    // An answer without categories takes the ones already held, or the cached copy would lose
    // them.
    if (answer.categoryList.isEmpty())
        answer.categoryList = categoryList.value();
    QCoro::Task<void> write = LocalDatabaseService::instance().saveUserMenu(answer.toJson(), restaurantId);
    co_await std::move(write);
}
