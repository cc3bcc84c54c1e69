/*
 * Keeps the whole menu in memory and in the local database. load serves the memory copy while the
 * database generation is unchanged; otherwise it reads the database and, if no complete copy
 * exists and the source is online, downloads one. Downloads fetch page by page and save one merged
 * menu. The item changes go through edit, which takes turns with downloads, so neither overwrites
 * the other halfway. Each coroutine that touches members after a wait has to check that the cache
 * still exists.
 */
#include "app_services/menu_cache.h"

#include "platform/dev_log.h"
#include "platform/get.h"
#include "services/local_db_service/local_database_service.h"

#include <QPointer>

namespace
{

QList<MenuItem> itemsOf(const Json &record)
{
    return MenuResponse::fromJson(record).menuItems;
}

QString errorText(const std::exception_ptr &error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}

} // namespace

MenuCache &MenuCache::instance()
{
    return *Get::findOrPut<MenuCache>([] { return new MenuCache; }, true);
}

MenuCache::MenuCache(Sources sources, QObject *parent) : QObject(parent), _sources(std::move(sources)) {}

QCoro::Task<void> MenuCache::refreshCompleteMenu()
{
    // A new outcome is made only when no download is running, so callers who arrive during one
    // hold the same slot and get the same error.
    if (!_download.isRunning())
        _downloadOutcome = std::make_shared<std::exception_ptr>();
    const std::shared_ptr<std::exception_ptr> outcome = _downloadOutcome;
    QPointer<MenuCache> self(this);
    // Errors are stored instead of leaving the lambda, so each waiting caller can rethrow them.
    // The outcome is held by shared pointer and stays readable even if the cache is destroyed.
    auto run = _download.run([self, outcome]() -> QCoro::Task<void> {
        if (!self)
            co_return;
        try {
            auto download = self->downloadCompleteMenu();
            co_await std::move(download);
        } catch (...) {
            *outcome = std::current_exception();
        }
    });
    co_await std::move(run);
    if (*outcome)
        std::rethrow_exception(*outcome);
}

QCoro::Task<void> MenuCache::downloadCompleteMenu()
{
    QPointer<MenuCache> self(this);
    // Held until the coroutine ends, saves included, so an edit cannot slip in between fetching
    // and saving.
    auto guard = co_await _turns.acquire();
    try {
        if (!_sources.fetchPage)
            throw std::runtime_error("no menu source");
        QList<MenuItem> items;
        MenuResponse last;
        for (int page = 1;; ++page) {
            devLog(QStringLiteral("🔄 Syncing Menu Page ") + QString::number(page) + QStringLiteral("..."));
            auto fetch = _sources.fetchPage(page);
            last = co_await std::move(fetch);
            if (!self)
                co_return;
            items += last.menuItems;
            // A missing page count is taken as 1. With totalPages 3 and full pages the loop ends
            // after page 3; a page with fewer than pageSize items ends it sooner.
            const int totalPages = last.totalPages.value_or(1);
            if (last.menuItems.size() < pageSize || page >= totalPages)
                break;
        }
        // Counted before the list is moved into the merged response, which is described as a
        // single page holding everything.
        const int count = static_cast<int>(items.size());
        MenuResponse merged;
        merged.menuItems = std::move(items);
        merged.page = 1;
        merged.limit = count;
        merged.totalItems = last.totalItems.value_or(count);
        merged.totalPages = 1;
        merged.filters = last.filters;
        const Json json = merged.toJson();

        auto &db = LocalDatabaseService::instance();
        auto saveList = db.saveMenu(json);
        co_await std::move(saveList);
        auto saveComplete = db.saveCompleteMenu(json);
        co_await std::move(saveComplete);
        // Done after both saves, so keep records the generation as it stands once they have
        // finished.
        if (self)
            self->keep(MenuLoad{true, merged.menuItems});
        // Still inside the try and the turn: an exception from the callback is logged and rethrown
        // as a failed download, though the menu is already saved.
        if (self && self->_sources.onDownloaded)
            self->_sources.onDownloaded(count);
    } catch (...) {
        devLog(QStringLiteral("Sync Menu Error: ") + errorText(std::current_exception()));
        throw;
    }
}

void MenuCache::keep(MenuLoad load)
{
    _kept = std::move(load);
    // The stamp ties the memory copy to the database state; load ignores the copy once the
    // generation differs.
    _keptGeneration = LocalDatabaseService::instance().generation();
}

QCoro::Task<MenuLoad> MenuCache::load()
{
    if (_kept && _keptGeneration == LocalDatabaseService::instance().generation())
        co_return MenuLoad(*_kept); // a copy that shares the list: co_return would move the kept one out
    QPointer<MenuCache> self(this);
    auto loading = loadFromDatabase();
    MenuLoad loaded = co_await std::move(loading);
    // Results that are not fresh are not kept, so the next load reads the database and may try the
    // download again.
    if (self && loaded.isFresh)
        self->keep(loaded);
    co_return loaded;
}

QCoro::Task<MenuLoad> MenuCache::loadFromDatabase()
{
    auto &db = LocalDatabaseService::instance();
    auto read = db.getCompleteMenu();
    std::optional<CompleteMenu> complete = co_await std::move(read);
    if (!complete && _sources.isOnline && _sources.isOnline()) {
        try {
            auto refresh = refreshCompleteMenu();
            co_await std::move(refresh);
            auto again = LocalDatabaseService::instance().getCompleteMenu();
            complete = co_await std::move(again);
        } catch (...) {
            // Offline copy or nothing: the caller shows what there is.
        }
    }
    // A save time of 0 marks a copy that edit wrote without any download behind it, so it is
    // reported as not fresh.
    if (complete)
        co_return MenuLoad{complete->savedAt.toMSecsSinceEpoch() > 0, itemsOf(complete->data)};
    // Last resort: the separately saved list, reported as not fresh, or an empty menu when that is
    // missing too.
    auto readList = LocalDatabaseService::instance().getMenu();
    const std::optional<Json> list = co_await std::move(readList);
    co_return MenuLoad{false, list ? itemsOf(*list) : QList<MenuItem>{}};
}

QCoro::Task<void> MenuCache::edit(std::function<void(QList<MenuItem> &)> change)
{
    QPointer<MenuCache> self(this);
    auto &db = LocalDatabaseService::instance();
    QList<MenuItem> fallback;
    auto read = db.getCompleteMenu();
    const std::optional<CompleteMenu> before = co_await std::move(read);
    if (!before) {
        // Must come before the turn is taken: a download started by load needs a turn itself and
        // would wait for the one held here.
        auto loading = load(); // may download the menu
        MenuLoad loaded = co_await std::move(loading);
        if (!self)
            co_return;
        fallback = std::move(loaded.items);
    }

    // Taking a turn waits for a running download, so the edit lands on top of what it saved.
    auto guard = co_await _turns.acquire();
    // Read again because a download or another edit may have saved a newer copy during the wait;
    // the fallback counts only if there is still none.
    auto reread = LocalDatabaseService::instance().getCompleteMenu();
    const std::optional<CompleteMenu> complete = co_await std::move(reread);
    QList<MenuItem> items = complete ? itemsOf(complete->data) : fallback;
    change(items);

    const int count = static_cast<int>(items.size());
    MenuResponse edited;
    edited.menuItems = std::move(items);
    edited.page = 1;
    edited.limit = count;
    edited.totalItems = count;
    edited.totalPages = 1;
    // An edit never makes the copy look fresher than its last download.
    const QDateTime savedAt = complete ? complete->savedAt : QDateTime::fromMSecsSinceEpoch(0);
    auto save = LocalDatabaseService::instance().saveCompleteMenu(edited.toJson(), savedAt);
    co_await std::move(save);
    // Unlike load, this keeps the edited list even when it is not fresh, so the change shows at
    // once.
    if (self)
        keep(MenuLoad{savedAt.toMSecsSinceEpoch() > 0, edited.menuItems});
}

QCoro::Task<void> MenuCache::upsert(MenuItem item)
{
    auto task = edit([item = std::move(item)](QList<MenuItem> &items) {
        // A known item is replaced in place and keeps its position; a new one goes to the front.
        for (MenuItem &existing : items)
            if (existing.id == item.id) {
                existing = item;
                return;
            }
        items.prepend(item);
    });
    co_await std::move(task);
}

QCoro::Task<void> MenuCache::remove(QString itemId)
{
    auto task = edit([itemId](QList<MenuItem> &items) {
        // Removes each item with this id. With no match the list is unchanged, but edit still
        // saves it.
        items.removeIf([&](const MenuItem &m) { return m.id == itemId; });
    });
    co_await std::move(task);
}

QCoro::Task<void> MenuCache::setAvailability(QString itemId, bool isAvailable)
{
    auto task = edit([itemId, isAvailable](QList<MenuItem> &items) {
        for (MenuItem &m : items)
            if (m.id == itemId) {
                m.isAvailable = isAvailable;
                return;
            }
    });
    co_await std::move(task);
}
