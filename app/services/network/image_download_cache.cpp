#include "services/network/image_download_cache.h"

#include "platform/guarded_zone.h"
#include "services/network/plain_http_client.h"

#include <QCoreApplication>
#include <QFuture>
#include <QPointer>
#include <QPromise>
#include <qcorofuture.h>

std::optional<QUrl> ImageDownloadCache::fetchableUrl(const QString &address)
{
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || (url.scheme() != u"http" && url.scheme() != u"https"))
        return std::nullopt;
    return url;
}

ImageDownloadCache::ImageDownloadCache(qint64 keptLimit, QObject *parent)
    : QObject(parent), _http(new PlainHttpClient(this)), _kept(keptLimit)
{
}

ImageDownloadCache::~ImageDownloadCache() = default;

ImageDownloadCache &ImageDownloadCache::shared()
{
    static QPointer<ImageDownloadCache> cache;
    if (!cache)
        cache = new ImageDownloadCache(defaultKeptLimit, QCoreApplication::instance());
    return *cache;
}

std::optional<QByteArray> ImageDownloadCache::kept(const QUrl &url)
{
    if (const QByteArray *found = _kept.object(url))
        return *found;
    return std::nullopt;
}

QCoro::Task<QByteArray> ImageDownloadCache::bytes(QUrl url)
{
    if (url.scheme() != u"http" && url.scheme() != u"https")
        co_return QByteArray();
    if (const QByteArray *found = _kept.object(url))
        co_return *found;
    Waiters waiters = _running.value(url);
    if (!waiters) {
        waiters = std::make_shared<QPromise<QByteArray>>();
        waiters->start();
        _running.insert(url, waiters);
        GuardedZone::spawn(download(url));
    }
    // Waits for the download's end, whatever becomes of this cache meanwhile; an end without a body is a
    // failure.
    const QFuture<QByteArray> answer = waiters->future();
    QFuture<void> ended(answer);
    co_await ended;
    co_return answer.resultCount() > 0 ? answer.result() : QByteArray();
}

QCoro::Task<void> ImageDownloadCache::precache(QUrl url)
{
    if (_kept.contains(url) || _toKeep.contains(url))
        co_return;
    // The download keeps the bytes itself as it ends: no later call finds the address neither kept nor on
    // its way and downloads it a second time.
    _toKeep.insert(url);
    QCoro::Task<QByteArray> fetching = bytes(url);
    co_await std::move(fetching);
}

QCoro::Task<void> ImageDownloadCache::download(QUrl url)
{
    QPointer<ImageDownloadCache> self(this);
    const Waiters waiters = _running.value(url);
    PlainHttpClient::Options options;
    options.connectTimeout = connectTimeout;
    options.transferTimeout = transferTimeout;
    options.maxBytes = maxBytes;
    PlainHttpClient::Response answer;
    try {
        // The client goes with this cache; a download it leaves unanswered ends here as a failure.
        QCoro::Task<PlainHttpClient::Response> getting = _http->get(url, options);
        answer = co_await std::move(getting);
    } catch (...) {
        answer.body.clear();
    }
    if (self) {
        // A picture larger than the whole store is not kept (QCache drops it at once).
        if (_toKeep.remove(url) && !answer.body.isEmpty())
            _kept.insert(url, new QByteArray(answer.body), answer.body.size());
        _running.remove(url);
    }
    waiters->addResult(answer.body);
    waiters->finish();
}
