/*
 * Turns an address into a pixmap, looking first in the pixmap cache, then getting the bytes and
 * decoding them on a pool thread. `fetch` is a coroutine that waits for the download and the
 * decoding without blocking, and stores the pixmap under the key that `cached` looks up. Failures
 * are not stored there, so a later call asks for the bytes again.
 */
#include "gui/kit/remote_image.h"

#include "services/network/image_download_cache.h"

#include <QBuffer>
#include <QFuture>
#include <QImage>
#include <QImageReader>
#include <QPixmapCache>
#include <QPromise>
#include <QThreadPool>
#include <algorithm>
#include <memory>
#include <qcorofuture.h>

namespace RemoteImage
{
namespace
{

// The size is part of the key, so one address decoded at two sizes gives two entries.
QString cacheKey(const QUrl &url, int largestSide)
{
    return url.toString() + QStringLiteral("#") + QString::number(largestSide);
}

// Decodes on a pool thread, so a large picture never holds up scrolling.
QFuture<QImage> decodeOffThread(QByteArray bytes, int largestSide)
{
    auto promise = std::make_shared<QPromise<QImage>>();
    QFuture<QImage> future = promise->future();
    promise->start();
    QThreadPool::globalInstance()->start([promise, bytes = std::move(bytes), largestSide] {
        QBuffer buffer;
        buffer.setData(bytes);
        QImageReader reader(&buffer);
        const QSize full = reader.size();
        // Scales only downwards: with a limit of 1000, a 4000 x 3000 picture is read as 1000 x
        // 750, while 800 x 600 stays as it is.
        if (largestSide > 0 && full.isValid() && std::max(full.width(), full.height()) > largestSide)
            reader.setScaledSize(full.scaled(largestSide, largestSide, Qt::KeepAspectRatio));
        // A failed read still adds a result, a null image, so the waiting coroutine has one to
        // take.
        promise->addResult(reader.read());
        promise->finish();
    });
    return future;
}

} // namespace

std::optional<QUrl> fetchableUrl(const QString &address)
{
    return ImageDownloadCache::fetchableUrl(address);
}

std::optional<QPixmap> cached(const QUrl &url, int largestSide)
{
    QPixmap found;
    if (QPixmapCache::find(cacheKey(url, largestSide), &found))
        return found;
    return std::nullopt;
}

QCoro::Task<QPixmap> fetch(QUrl url, int largestSide)
{
    if (url.scheme() != u"http" && url.scheme() != u"https")
        co_return QPixmap();
    QPixmap found;
    if (QPixmapCache::find(cacheKey(url, largestSide), &found))
        co_return found;
    QCoro::Task<QByteArray> downloading = ImageDownloadCache::shared().bytes(url);
    QByteArray bytes = co_await std::move(downloading);
    if (bytes.isEmpty())
        co_return QPixmap();
    QFuture<QImage> decoding = decodeOffThread(std::move(bytes), largestSide);
    const QImage image = co_await decoding;
    if (image.isNull())
        co_return QPixmap();
    // Pixmaps belong to the GUI thread, which is why the pool thread hands back a QImage.
    const QPixmap pixmap = QPixmap::fromImage(image);
    QPixmapCache::insert(cacheKey(url, largestSide), pixmap);
    co_return pixmap;
}

} // namespace RemoteImage
