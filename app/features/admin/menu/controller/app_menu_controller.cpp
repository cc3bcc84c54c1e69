/*
 * Loads, filters, deletes and switches menu items, with nearly all list work done on one complete
 * menu held in memory. A load runs from getMenuList through the paging base to fetchPageData,
 * which takes the whole menu, cuts the filtered page out of it and passes it to the list model.
 * Changes go to the backend when online and to the outbox otherwise, then into the menu cache. The
 * coroutines can outlive the controller, so they hold a QPointer to it and test that after a wait
 * before touching members.
 */
#include "features/admin/menu/controller/app_menu_controller.h"

#include "app_services/menu_cache.h"
#include "core/models/common_response.h"
#include "core/models/response_model/category/category_response.h"
#include "core/utils/category_list_property.h"
#include "features/admin/menu/controller/menu_list_model.h"
#include "gui/helpers/helpers.h"
#include "platform/dev_log.h"
#include "platform/get.h"
#include "platform/guarded_zone.h"
#include "platform/translator.h"
#include "platform/user_feedback.h"
#include "services/local_db_service/local_database_service.h"
#include "services/network/api_service.h"
#include "services/network/dio_client.h"
#include "services/network/http_exception.h"
#include "session/session_state.h"
#include "sync/sync_controller.h"

#include <QPointer>
#include <stdexcept>

namespace
{

// Used for the queued requests: a deletion sends it as it is, an availability change adds
// "/availability" to it.
QString menuItemPath(const QString &itemId)
{
    return QStringLiteral("/api/menu/") + pathSegment(itemId);
}

// Built outside the coroutines: GCC 12 cannot keep a brace-initialised JSON object in a coroutine frame.
Json availabilityBody(bool isAvailable)
{
    return Json{{"isAvailable", isAvailable}};
}

QString availabilityMessage(bool isAvailable)
{
    return isAvailable ? QStringLiteral("Marked as Available") : QStringLiteral("Marked as Not Available");
}

} // namespace

AppMenuController::AppMenuController(QObject *parent) : AppMenuController(Options(), parent) {}

AppMenuController::AppMenuController(Options options, QObject *parent)
    : QObject(parent), _options(std::move(options)), _model(new MenuListModel(this))
{
    // Filled in once here because _handleMenuResponse calls it without a check, and calling an
    // empty std::function throws.
    if (!_options.windowWidth)
        _options.windowWidth = [] { return Helpers::width(); };
}

AppMenuController::~AppMenuController() = default;

void AppMenuController::onInit()
{
    // Both loads are started without waiting, so neither may rely on the other having finished.
    GuardedZone::spawn(getCategoryList());
    GuardedZone::spawn(getMenuList(true));
}

void AppMenuController::onClose()
{
    PaginationMixin::onClose();
}

const QList<MenuItem> &AppMenuController::menuList() const
{
    return _model->items();
}

QString AppMenuController::availableText()
{
    return trKey(QStringLiteral("available"));
}

QString AppMenuController::unavailableText()
{
    return trKey(QStringLiteral("unavailable"));
}

// May be null when no sync controller is registered; isOnline() then answers false, and the
// offline paths report an error instead of queueing.
SyncController *AppMenuController::sync() const
{
    return Get::maybeFind<SyncController>();
}

bool AppMenuController::isOnline() const
{
    const SyncController *controller = sync();
    return controller && controller->isOnline();
}

ApiService &AppMenuController::api() const
{
    return _options.api ? *_options.api : DioClient::instance().apiService();
}

// ---- loading ------------------------------------------------------------------------------------------

QCoro::Task<> AppMenuController::getMenuList(bool showLoader)
{
    QPointer<AppMenuController> self(this);
    // Counts overlapping calls so that menuLoaded marks the end of the last one. With two calls
    // running the count is 2; the first to finish brings it to 1 and stays silent, the second
    // brings it to 0 and emits.
    ++_menuLoadsAsked;
    co_await reloadFirstPage(showLoader);
    if (self && --_menuLoadsAsked == 0)
        Q_EMIT menuLoaded();
}

QCoro::Task<QList<MenuItem>> AppMenuController::_loadAllMenu()
{
    // The kept menu answers every page, search and filter until _reloadMenu drops it, so a change
    // made only in the cache stays unseen here until then.
    if (_completeMenu) {
        // A named copy: GCC 12 moves from the operand of co_return, which would empty the kept menu.
        QList<MenuItem> kept = *_completeMenu;
        co_return kept;
    }
    QPointer<AppMenuController> self(this);
    MenuCache &cache = MenuCache::instance();
    MenuLoad loaded = co_await cache.load();
    // A stored menu that is not fresh is fetched again only when online. If the refresh or the
    // second read throws, `loaded` still holds the first result and the stored menu is used.
    if (!loaded.isFresh && isOnline()) {
        try {
            co_await cache.refreshCompleteMenu();
            loaded = co_await cache.load();
        } catch (...) {
            devLog(QStringLiteral("⚠️ Menu refresh failed; showing the stored menu"));
        }
    }
    if (self)
        _completeMenu = loaded.items;
    co_return std::move(loaded.items);
}

MenuPageFilter AppMenuController::currentFilter() const
{
    MenuPageFilter filter;
    // No selection leaves categoryIds unset, which means no category restriction. With a selection
    // it is set, even to an empty set when the chosen category has no id.
    if (!selectedCategories.value().isEmpty()) {
        QSet<QString> ids;
        for (const Category &category : selectedCategories.value())
            if (category.id)
                ids.insert(*category.id);
        filter.categoryIds = ids;
    }
    const bool available = selectedAvailability.value().contains(availableText());
    const bool unavailable = selectedAvailability.value().contains(unavailableText());
    // The two options restrict the list only when exactly one is chosen. Just "unavailable" gives
    // available = false, so the filter asks for false; both or neither leave it unset.
    if (available != unavailable)
        filter.isAvailable = available;
    filter.query = searchQuery.value();
    return filter;
}

QCoro::Task<> AppMenuController::fetchPageData(int page, int size)
{
    QPointer<AppMenuController> self(this);
    try {
        const QList<MenuItem> menu = co_await _loadAllMenu();
        if (!self)
            co_return;
        // Read after the wait, so the page reflects the selections and search text as they are
        // now, not as they were when the load began.
        const MenuPageFilter filter = currentFilter();
        _handleMenuResponse(filterMenuPage(menu, filter, page, size), filter.categoryIds.has_value(),
                            filter.isAvailable.has_value());
    } catch (...) {
        // With items already on screen the failure is not shown here; it is rethrown in either
        // case so that the caller learns the page did not load.
        if (self && menuList().isEmpty())
            UserFeedback::instance().showError(std::current_exception());
        throw;
    }
}

void AppMenuController::_handleMenuResponse(const MenuResponse &response, bool usedCategories,
                                            bool usedAvailability)
{
    const int page = response.page.value_or(1);
    // A wide window shows one page at a time, so each page replaces the last. A narrow one scrolls
    // on: page 1 replaces, page 2 and later are appended. With 10 items a page, page 3 leaves 10
    // rows on a wide window and 30 on a narrow one.
    if (_options.windowWidth() >= Helpers::kDesktopMinWidth || page < 2)
        _model->replaceAll(response.menuItems);
    else
        _model->append(response.menuItems);
    totalItemCount = response.totalItems.value_or(0);
    totalPageCount = response.totalPages.value_or(0);
    currentPage = page;
    // allMenuCount is the size of the whole menu, so a total narrowed by a category, an
    // availability or a search must not overwrite it.
    if (!usedCategories && !usedAvailability && searchQuery.value().isEmpty())
        allMenuCount = response.totalItems.value_or(0);
}

QCoro::Task<> AppMenuController::getCategoryList()
{
    QPointer<AppMenuController> self(this);
    SyncController *status = sync();
    try {
        const std::optional<Json> stored = co_await LocalDatabaseService::instance().getCategories();
        if (!self)
            co_return;
        // Stored categories are shown at once, so the list is filled while the backend is asked
        // and stays filled if that request fails.
        if (stored) {
            setCategoryList(categoryList, CategoriesResponse::fromJson(*stored).categories);
            if (status)
                status->setStatus(SyncStatus::partiallySynced);
        }
        if (isOnline()) {
            if (status)
                status->setStatus(SyncStatus::syncing);
            const CategoriesResponse answer = co_await api().getCategoryList();
            if (!self)
                co_return;
            setCategoryList(categoryList, answer.categories);
            co_await LocalDatabaseService::instance().saveCategories(answer.toJson());
            if (self && sync())
                sync()->setStatus(SyncStatus::synced);
        }
    } catch (...) {
        // An error is shown only when there are no categories to fall back on; the sync status
        // turns offline either way.
        if (self && categoryList.value().isEmpty())
            UserFeedback::instance().showError(std::current_exception());
        if (self && sync())
            sync()->setStatus(SyncStatus::offline);
    }
}

// ---- search and selections ----------------------------------------------------------------------------

void AppMenuController::onSearch(const QString &text)
{
    searchQuery = text;
    currentPage = 1;
    // A single character is stored but starts no load, so typing "p" leaves the list as it was and
    // "pa" reloads it. Clearing the field reloads the unsearched list.
    if (text.isEmpty() || text.size() >= 2)
        GuardedZone::spawn(getMenuList(false));
}

void AppMenuController::applyFilters()
{
    currentPage = 1;
    GuardedZone::spawn(getMenuList(true));
}

void AppMenuController::resetFilters()
{
    searchQuery = QString();
    searchText = QString();
    isFilterPanelOpen = false;
    selectedCategories = QList<Category>();
    selectedAvailability = QStringList();
}

bool AppMenuController::hasActiveFilters() const
{
    // The search text does not count as a filter here.
    return !selectedCategories.value().isEmpty() || !selectedAvailability.value().isEmpty();
}

void AppMenuController::toggleCategory(const Category &category)
{
    QList<Category> selected = selectedCategories.value();
    // At most one category is selected: choosing another replaces it, choosing the same one again
    // clears it. With A selected, tapping B gives {B}, and tapping B again gives an empty
    // selection.
    if (selected.contains(category))
        selected.removeAll(category);
    else
        selected = {category};
    selectedCategories = selected;
    applyFilters();
}

void AppMenuController::toggleAvailability(const QString &option)
{
    selectedAvailability =
        selectedAvailability.value().contains(option) ? QStringList() : QStringList{option};
    applyFilters();
}

// ---- delete and availability --------------------------------------------------------------------------

QCoro::Task<> AppMenuController::deleteMenu(MenuItem item)
{
    QPointer<AppMenuController> self(this);
    UserFeedback &feedback = UserFeedback::instance();
    const QString itemId = item.id.value_or(QString());
    if (!isOnline()) {
        co_await deleteOffline(itemId);
        co_return;
    }
    // The failure is carried out of the handler because C++ does not allow co_await inside a catch
    // block, and the offline path has to be awaited. The inner block also ends the busy state
    // before any error or offline work starts.
    std::exception_ptr failure;
    {
        BusyScope busy(feedback);
        try {
            const CommonResponse answer = co_await api().deleteMenu(itemId);
            co_await MenuCache::instance().remove(itemId);
            if (self) {
                _reloadMenu();
                GuardedZone::spawn(getCategoryList());
            }
            feedback.showMessage(answer.message.value_or(trKey(QStringLiteral("success"))));
            co_return;
        } catch (...) {
            failure = std::current_exception();
        }
    }
    // Only a lost connection falls through to the outbox. An answer that refuses the deletion is
    // shown, since queueing the same request would not change it.
    if (!isConnectionLoss(failure)) {
        feedback.showError(failure);
        co_return;
    }
    if (self)
        co_await deleteOffline(itemId);
}

// The id is taken by value: a coroutine keeps its own copy of such a parameter, while a reference
// could dangle after the first wait.
QCoro::Task<> AppMenuController::deleteOffline(QString itemId)
{
    QPointer<AppMenuController> self(this);
    UserFeedback &feedback = UserFeedback::instance();
    try {
        // Queued first: an item removed from the cache but never queued would vanish only here.
        SyncController *queue = sync();
        if (!queue)
            throw std::runtime_error("no outbox to queue the deletion in");
        co_await queue->enqueueHttp(QStringLiteral("menu"), QStringLiteral("DELETE"), menuItemPath(itemId));
        co_await MenuCache::instance().remove(itemId);
        if (self)
            _reloadMenu();
        feedback.showMessage(offlineText);
    } catch (...) {
        feedback.showError(std::current_exception());
    }
}

void AppMenuController::showAvailability(const QString &itemId, std::optional<bool> isAvailable)
{
    // Both copies are changed because the model holds only the rows on show, while later pages and
    // filters are computed from the complete menu. The list is not filtered again, so a row stays
    // visible even if it no longer matches the availability filter.
    _model->setAvailability(_model->rowOf(itemId), isAvailable);
    if (_completeMenu)
        for (MenuItem &kept : *_completeMenu)
            if (kept.id == itemId)
                kept.isAvailable = isAvailable;
}

QCoro::Task<> AppMenuController::updateMenuAvailability(MenuItem item)
{
    const QString itemId = item.id.value_or(QString());
    const int row = _model->rowOf(itemId);
    // An item that is not among the shown rows is left alone, with no request sent.
    if (row < 0)
        co_return;
    QPointer<AppMenuController> self(this);
    UserFeedback &feedback = UserFeedback::instance();
    // The old value is kept as an optional, so undoing the change restores an unset flag as unset
    // rather than as false.
    const std::optional<bool> before = menuList().at(row).isAvailable;
    // The new value is the opposite of the passed item's flag, and an unset flag counts as not
    // available: unset or false becomes true, true becomes false.
    const bool wanted = !item.isAvailable.value_or(false);
    showAvailability(itemId, wanted);

    if (!isOnline()) {
        co_await saveAvailabilityOffline(itemId, wanted, before);
        co_return;
    }
    std::exception_ptr failure;
    try {
        co_await api().updateMenuAvailability(itemId, availabilityBody(wanted));
        // The shown row and the kept menu already carry the new value, so only the cache and the
        // other listeners remain to be told.
        if (self)
            co_await _saveAvailability(itemId, wanted);
        feedback.showMessage(availabilityMessage(wanted));
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    // A refusal puts the old value back. After a lost connection the new value stays on show while
    // the change is queued.
    if (!isConnectionLoss(failure)) {
        if (self)
            showAvailability(itemId, before);
        feedback.showError(failure);
        co_return;
    }
    if (self)
        co_await saveAvailabilityOffline(itemId, wanted, before);
}

QCoro::Task<> AppMenuController::saveAvailabilityOffline(QString itemId, bool isAvailable,
                                                         std::optional<bool> before)
{
    QPointer<AppMenuController> self(this);
    UserFeedback &feedback = UserFeedback::instance();
    // Queued first: a change that cannot be queued will never be sent, so the switch goes back.
    try {
        SyncController *queue = sync();
        if (!queue)
            throw std::runtime_error("no outbox to queue the availability change in");
        const QString path = menuItemPath(itemId) + QStringLiteral("/availability");
        co_await queue->enqueueHttp(QStringLiteral("menu"), QStringLiteral("PATCH"), path,
                                    availabilityBody(isAvailable));
    } catch (...) {
        if (self)
            showAvailability(itemId, before);
        feedback.showError(std::current_exception());
        co_return;
    }
    // By now the request is queued and will be sent, so a failed cache write is reported without
    // turning the row back.
    try {
        if (self)
            co_await _saveAvailability(itemId, isAvailable);
        feedback.showMessage(offlineText);
    } catch (...) {
        feedback.showError(std::current_exception());
    }
}

QCoro::Task<> AppMenuController::_saveAvailability(QString itemId, bool isAvailable)
{
    // The cache is written before the announcement, so a listener that reads the cache in response
    // finds the new flag.
    co_await MenuCache::instance().setAvailability(itemId, isAvailable);
    SessionState::instance().announceMenuChanged();
}

void AppMenuController::_reloadMenu()
{
    // Dropped before the reload starts; otherwise _loadAllMenu would answer with the old menu and
    // a deleted item would stay in the list.
    _completeMenu.reset();
    GuardedZone::spawn(getMenuList(false));
    SessionState::instance().announceMenuChanged();
}
