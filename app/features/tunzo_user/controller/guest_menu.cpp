#include "features/tunzo_user/controller/guest_menu.h"

#include "core/models/request_model/users/user_menu_request.h"
#include "features/tunzo_user/controller/guest_menu_filter.h"
#include "features/tunzo_user/controller/guest_visit.h"
#include "platform/dev_log.h"
#include "platform/exception_text.h"
#include "platform/guarded_zone.h"
#include "services/network/api_service.h"

#include <QPointer>
#include <stdexcept>

namespace
{

std::optional<QString> noneWhenEmpty(const QString &text)
{
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

} // namespace

GuestMenu::GuestMenu(ApiService &api, GuestVisit &visit, QObject *parent)
    : QObject(parent), _api(api), _visit(visit)
{
    displayedMenuList.setBinding([this] {
        const bool filtering = !selectedCategoryId.value().isEmpty() || !searchQuery.value().isEmpty();
        return GuestMenuFilter::byFoodType(filtering ? filteredMenuList.value() : menuList.value(),
                                           foodTypeFilter.value());
    });
}

void GuestMenu::show(const UserMenuResponse &answer)
{
    menuList = answer.data;
    if (!answer.categoryList.isEmpty())
        categoryList = answer.categoryList;
    isMenuComplete = GuestMenuFilter::holdsWholeMenu(answer);
    reapplyFilters();
}

void GuestMenu::empty()
{
    menuList = QList<MenuItem>{};
    setFiltered({});
    categoryList = QList<FoodCategory>{};
}

void GuestMenu::reapplyFilters()
{
    if (selectedCategoryId.value().isEmpty() && searchQuery.value().isEmpty()) {
        setFiltered(menuList.value());
        return;
    }
    GuardedZone::spawn(filteredMenu(noneWhenEmpty(selectedCategoryId.value())));
}

void GuestMenu::setFiltered(QList<MenuItem> items)
{
    ++_filterSequence;
    filteredMenuList = std::move(items);
}

QCoro::Task<void> GuestMenu::filteredMenu(std::optional<QString> categoryId)
{
    // Nothing to filter by (the search box emptied with no category chosen): the list is the loaded menu, as
    // the page shows it, and is not downloaded again.
    if (!categoryId && searchQuery.value().isEmpty()) {
        setFiltered(menuList.value());
        co_return;
    }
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
QCoro::Task<void> GuestMenu::filterOnServer(std::optional<QString> categoryId)
{
    QPointer<GuestMenu> self(this);
    const int sequence = ++_filterSequence;
    ++_pendingServerFilters;
    _visit.isLoading = true;
    std::optional<QList<MenuItem>> shown;
    try {
        const std::optional<QString> restaurant = _visit.restaurantId();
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
        devLog(QStringLiteral("❌ Error fetching menu list: ") + exceptionText(std::current_exception()));
        shown = QList<MenuItem>{};
    }
    if (!self)
        co_return;
    if (sequence == _filterSequence)
        filteredMenuList = *shown;
    if (--_pendingServerFilters == 0)
        _visit.isLoading = false;
}

QCoro::Task<void> GuestMenu::filterByCategory(QString categoryId)
{
    selectedCategoryId = selectedCategoryId.value() == categoryId ? QString() : categoryId;
    QCoro::Task<void> filtering = filteredMenu(noneWhenEmpty(selectedCategoryId.value()));
    co_await std::move(filtering);
}

void GuestMenu::onSearch(const QString &text)
{
    searchQuery = text;
    GuardedZone::spawn(filteredMenu(noneWhenEmpty(selectedCategoryId.value())));
}

void GuestMenu::clearFilter()
{
    selectedCategoryId = QString();
    setFiltered(menuList.value());
}
