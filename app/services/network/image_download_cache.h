#pragma once
// The downloads of the pictures the pages show, below the widgets that decode them. Only http and https
// addresses are fetched, without the bearer token, with a time-out for the connection and for each pause in
// the transfer and a size cap (the transfer ends once it is passed). An address asked for while its download
// runs waits for that download instead of starting a second one.
//
// A precached picture keeps its bytes (not a decoded picture, which would be several times larger) in a
// store bounded in total size, least recently used out first; a later display of that address takes them
// from there without a request.
//
//   GuardedZone::spawn(ImageDownloadCache::shared().precache(url));        // quiet about failures
//   QByteArray bytes = co_await ImageDownloadCache::shared().bytes(url);   // kept ones, else downloaded

#include <QByteArray>
#include <QCache>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUrl>
#include <chrono>
#include <memory>
#include <optional>
#include <qcorotask.h>

class PlainHttpClient;
template <class T> class QPromise;

class ImageDownloadCache : public QObject
{
    Q_OBJECT
public:
    static constexpr qint64 maxBytes = 5 * 1024 * 1024;
    static constexpr std::chrono::seconds connectTimeout{10};
    static constexpr std::chrono::seconds transferTimeout{15};
    // Room for a visit's payment QR and restaurant logo, also when one of them is near the size cap.
    static constexpr qint64 defaultKeptLimit = 8 * 1024 * 1024;

    // The address as a URL that may be fetched: absolute, http or https; none otherwise (a bare file name, a
    // "file:", "ftp:" or "data:" address).
    static std::optional<QUrl> fetchableUrl(const QString &address);

    explicit ImageDownloadCache(qint64 keptLimit = defaultKeptLimit, QObject *parent = nullptr);
    ~ImageDownloadCache() override;

    // The program's one cache, made on first use.
    static ImageDownloadCache &shared();

    // The kept bytes of the address, else its download (joined when one runs). Empty for any failure:
    // refused address, network failure, time-out, size cap, an answer outside 200..299.
    QCoro::Task<QByteArray> bytes(QUrl url);
    // Downloads the picture, unless its bytes are kept or on their way, and keeps them.
    QCoro::Task<void> precache(QUrl url);

    // The kept bytes of the address, without a request.
    std::optional<QByteArray> kept(const QUrl &url);
    qint64 keptBytes() const { return _kept.totalCost(); }
    qint64 keptLimit() const { return _kept.maxCost(); }
    void clear() { _kept.clear(); }

private:
    using Waiters = std::shared_ptr<QPromise<QByteArray>>;
    QCoro::Task<void> download(QUrl url);

    PlainHttpClient *_http;
    QCache<QUrl, QByteArray> _kept;
    QHash<QUrl, Waiters> _running;
    QSet<QUrl> _toKeep; // precached addresses whose download runs
};
