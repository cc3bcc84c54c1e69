#pragma once
// The one local copy of the whole menu ("menu_complete" in the local database), read by every screen that
// needs all dishes, downloaded page by page when missing, and kept right by the menu screens' edits.
//
//   MenuLoad menu = co_await MenuCache::instance().load();   // never fails because of the network
//   co_await MenuCache::instance().upsert(savedItem);
//
// One download runs at a time: every caller during a download joins it and sees its result or failure.
// Edits and the download take turns, so an edit made while a download runs is applied on top of it.
// The dishes last read or written are kept, and every load hands out that one list (shared, not copied),
// while the database has not been opened or emptied since.

#include "core/models/response_model/menu/menu_response.h"
#include "core/utils/async_lock.h"
#include "platform/single_flight.h"

#include <QList>
#include <QObject>
#include <QString>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <qcorotask.h>

struct MenuLoad {
    bool isFresh = false;
    QList<MenuItem> items;
};

class MenuCache : public QObject
{
    Q_OBJECT
public:
    static constexpr int pageSize = 200;

    // What the cache needs from the rest of the program; the synchronisation controller supplies these.
    struct Sources {
        // GET "/api/menu/" with `limit` 200 and the page number.
        std::function<QCoro::Task<MenuResponse>(int page)> fetchPage;
        // The connectivity flag; without one the cache never downloads on its own.
        std::function<bool()> isOnline;
        // Told the number of dishes after each download (the "menu" module count).
        std::function<void(int count)> onDownloaded;
    };

    // The registered cache; one created here on first use has no sources until they are set.
    static MenuCache &instance();

    explicit MenuCache(Sources sources = {}, QObject *parent = nullptr);
    void setSources(Sources sources) { _sources = std::move(sources); }

    // The running download, or a new one.
    QCoro::Task<void> refreshCompleteMenu();
    bool isDownloading() const { return _download.isRunning(); }

    QCoro::Task<MenuLoad> load();
    // Replaces the cached dish with the same id, or puts it first.
    QCoro::Task<void> upsert(MenuItem item);
    // Removes every cached dish with that id.
    QCoro::Task<void> remove(QString itemId);
    // Sets `isAvailable` of the first cached dish with that id.
    QCoro::Task<void> setAvailability(QString itemId, bool isAvailable);

private:
    QCoro::Task<void> downloadCompleteMenu();
    QCoro::Task<MenuLoad> loadFromDatabase();
    QCoro::Task<void> edit(std::function<void(QList<MenuItem> &)> change);

    // Keeps `load` as the list every later load hands out.
    void keep(MenuLoad load);

    Sources _sources;
    SingleFlight _download;
    std::optional<MenuLoad> _kept;
    quint64 _keptGeneration = 0;
    std::shared_ptr<std::exception_ptr> _downloadOutcome; // of the download now running
    AsyncLock _turns{this};
};
