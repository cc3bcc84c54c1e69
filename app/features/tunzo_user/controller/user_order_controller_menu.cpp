// The guest menu of UserOrderController: loading (cache, first page, whole menu), the category and search
// filters, and the list the pages show.

#include "core/models/request_model/users/user_menu_request.h"
#include "features/tunzo_user/controller/guest_menu_filter.h"
#include "features/tunzo_user/controller/user_order_controller.h"
#include "platform/dev_log.h"
#include "platform/get.h"
#include "platform/guarded_zone.h"
#include "services/local_db_service/local_database_service.h"
#include "services/network/api_service.h"
#include "sync/sync_controller.h"

#include <QPointer>
#include <stdexcept>

namespace
{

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

std::optional<QString> noneWhenEmpty(const QString &text)
{
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

} // namespace

QCoro::Task<void> UserOrderController::getMenuList()
{
    QPointer<UserOrderController> self(this);
    SyncController *sync = Get::maybeFind<SyncController>();
    isLoading = true;
    const std::optional<QString> restaurant = restaurantId();
    if (!restaurant) {
        isLoading = false;
        co_return;
    }
    const QString id = *restaurant;
    std::exception_ptr failure;
    try {
        QCoro::Task<std::optional<Json>> cacheRead = LocalDatabaseService::instance().getUserMenu(id);
        const std::optional<Json> cached = co_await std::move(cacheRead);
        if (!self)
            co_return;
        if (cached) {
            showMenu(UserMenuResponse::fromJson(*cached));
            if (sync)
                sync->setStatus(SyncStatus::partiallySynced);
            isLoading = false;
        }
        if (sync && sync->isOnline()) {
            sync->setStatus(SyncStatus::syncing);
            bool wholeMenuNeeded = true;
            if (menuList.value().isEmpty()) {
                QCoro::Task<UserMenuResponse> firstFetch = fetchMenu(id, firstMenuPage);
                const UserMenuResponse first = co_await std::move(firstFetch);
                if (!self)
                    co_return;
                if (!menuAvailable(first)) {
                    isLoading = false;
                    co_return;
                }
                showMenu(first);
                isLoading = false;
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
                    showMenu(whole);
                    QCoro::Task<void> saving = saveMenu(whole, id);
                    co_await std::move(saving);
                    if (!self)
                        co_return;
                    sync->setStatus(SyncStatus::synced);
                }
            }
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        logMenuFailure(failure);
        if (sync)
            sync->setStatus(SyncStatus::offline);
    }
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
    request.isCategoryListRequired = requestCategoryList || categoryList.value().isEmpty();
    QCoro::Task<UserMenuResponse> call = _api.userGetMenu(request);
    co_return co_await std::move(call);
}

bool UserOrderController::menuAvailable(const UserMenuResponse &answer)
{
    if (answer.availability) {
        QrInfoResponse info = qrResponse.value().value_or(QrInfoResponse{});
        info.availability = answer.availability;
        qrResponse = info;
    }
    if (!answer.availability || answer.availability->isAvailable.value_or(true))
        return true;
    menuList = QList<MenuItem>{};
    setFiltered({});
    categoryList = QList<FoodCategory>{};
    if (auto *sync = Get::maybeFind<SyncController>())
        sync->setStatus(SyncStatus::synced);
    return false;
}

void UserOrderController::showMenu(const UserMenuResponse &answer)
{
    menuList = answer.data;
    if (!answer.categoryList.isEmpty())
        categoryList = answer.categoryList;
    isMenuComplete = GuestMenuFilter::holdsWholeMenu(answer);
    reapplyFilters();
}

QCoro::Task<void> UserOrderController::saveMenu(UserMenuResponse answer, QString restaurantId)
{
    if (answer.categoryList.isEmpty())
        answer.categoryList = categoryList.value();
    QCoro::Task<void> write = LocalDatabaseService::instance().saveUserMenu(answer.toJson(), restaurantId);
    co_await std::move(write);
}

void UserOrderController::reapplyFilters()
{
    if (selectedCategoryId.value().isEmpty() && searchQuery.value().isEmpty()) {
        setFiltered(menuList.value());
        return;
    }
    GuardedZone::spawn(filteredMenu(noneWhenEmpty(selectedCategoryId.value())));
}

void UserOrderController::setFiltered(QList<MenuItem> items)
{
    ++_filterSequence;
    filteredMenuList = std::move(items);
}

QCoro::Task<void> UserOrderController::filteredMenu(std::optional<QString> categoryId)
{
    const bool onDevice =
        isMenuComplete.value() && (!categoryId || GuestMenuFilter::anyDishHasCategory(menuList.value()));
    if (onDevice) {
        setFiltered(GuestMenuFilter::byCategoryAndText(menuList.value(), categoryId, searchQuery.value()));
        co_return;
    }
    QCoro::Task<void> serverFilter = filterOnServer(std::move(categoryId));
    co_await std::move(serverFilter);
}

// Answers of fast typing may arrive out of order: each request takes the next number, and an answer whose
// number is no longer the newest is dropped. The busy flag ends with the last pending request.
QCoro::Task<void> UserOrderController::filterOnServer(std::optional<QString> categoryId)
{
    QPointer<UserOrderController> self(this);
    const int sequence = ++_filterSequence;
    ++_pendingServerFilters;
    isLoading = true;
    std::optional<QList<MenuItem>> shown;
    try {
        const std::optional<QString> restaurant = restaurantId();
        if (!restaurant)
            throw std::runtime_error("no restaurant to filter the menu of");
        UserMenuRequest request;
        request.restaurantId = restaurant;
        request.categoryId = categoryId;
        request.query = noneWhenEmpty(searchQuery.value());
        QCoro::Task<UserMenuResponse> call = _api.userGetMenu(request);
        const UserMenuResponse answer = co_await std::move(call);
        const bool closed = answer.availability && !answer.availability->isAvailable.value_or(true);
        shown = closed ? QList<MenuItem>{} : answer.data;
    } catch (...) {
        logMenuFailure(std::current_exception());
        shown = QList<MenuItem>{};
    }
    if (!self)
        co_return;
    if (sequence == _filterSequence)
        filteredMenuList = *shown;
    if (--_pendingServerFilters == 0)
        isLoading = false;
}

QCoro::Task<void> UserOrderController::filterByCategory(QString categoryId)
{
    selectedCategoryId = selectedCategoryId.value() == categoryId ? QString() : categoryId;
    QCoro::Task<void> filtering = filteredMenu(noneWhenEmpty(selectedCategoryId.value()));
    co_await std::move(filtering);
}

void UserOrderController::onSearch(const QString &text)
{
    searchQuery = text;
    GuardedZone::spawn(filteredMenu(noneWhenEmpty(selectedCategoryId.value())));
}

void UserOrderController::clearFilter()
{
    selectedCategoryId = QString();
    setFiltered(menuList.value());
}

void UserOrderController::bindDisplayedMenuList()
{
    displayedMenuList.setBinding([this] {
        const bool filtering = !selectedCategoryId.value().isEmpty() || !searchQuery.value().isEmpty();
        return GuestMenuFilter::byFoodType(filtering ? filteredMenuList.value() : menuList.value(),
                                           foodTypeFilter.value());
    });
}
