#include "gui/kit/menu_item_picture.h"

#include "gui/helpers/helpers.h"
#include "platform/guarded_zone.h"
#include "services/network/plain_http_client.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFuture>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QPointer>
#include <QPromise>
#include <QThreadPool>
#include <QUrl>
#include <algorithm>
#include <memory>
#include <qcorofuture.h>

const QString MenuItemPicture::fallbackAsset = QStringLiteral(":/assets/icons/default_food_image.jpeg");

namespace
{

constexpr qsizetype kMaxImageBytes = 5 * 1024 * 1024;

PlainHttpClient &imageClient()
{
    static QPointer<PlainHttpClient> client;
    if (!client)
        client = new PlainHttpClient(QCoreApplication::instance());
    return *client;
}

// A picture is shown at most a card wide: larger ones are decoded at this size on their longer side, so a
// menu of camera photos does not hold each at full size.
constexpr int kLargestDecodedSide = 640;

// Decodes on a pool thread, so a large picture never holds up scrolling.
QFuture<QImage> decodeOffThread(QByteArray bytes)
{
    auto promise = std::make_shared<QPromise<QImage>>();
    QFuture<QImage> future = promise->future();
    promise->start();
    QThreadPool::globalInstance()->start([promise, bytes = std::move(bytes)] {
        QBuffer buffer;
        buffer.setData(bytes);
        QImageReader reader(&buffer);
        const QSize full = reader.size();
        if (full.isValid() && std::max(full.width(), full.height()) > kLargestDecodedSide)
            reader.setScaledSize(full.scaled(kLargestDecodedSide, kLargestDecodedSide, Qt::KeepAspectRatio));
        promise->addResult(reader.read());
        promise->finish();
    });
    return future;
}

} // namespace

MenuItemPicture::MenuItemPicture(const QString &imageUrl, int height, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("menuItemPicture"));
    setFixedHeight(height);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    _pixmap.load(fallbackAsset);
    load(imageUrl);
}

void MenuItemPicture::load(const QString &address)
{
    const QUrl url(Helpers::formatImageUrl(address));
    if (!url.isValid() || (url.scheme() != u"http" && url.scheme() != u"https"))
        return;
    QPixmap cached;
    if (QPixmapCache::find(url.toString(), &cached)) {
        _pixmap = cached;
        _fallback = false;
        return;
    }
    GuardedZone::spawn(fetch(url));
}

QCoro::Task<void> MenuItemPicture::fetch(QUrl url)
{
    QPointer<MenuItemPicture> self(this);
    PlainHttpClient::Options options;
    options.connectTimeout = std::chrono::seconds(10);
    PlainHttpClient::Response answer;
    try {
        answer = co_await imageClient().get(url, options);
    } catch (...) {
        co_return; // the default picture stays
    }
    if (!self || answer.body.size() > kMaxImageBytes)
        co_return;
    const QImage image = co_await decodeOffThread(std::move(answer.body));
    if (!self || image.isNull())
        co_return;
    _pixmap = QPixmap::fromImage(image);
    _fallback = false;
    QPixmapCache::insert(url.toString(), _pixmap);
    update();
}

void MenuItemPicture::setCornerRadius(int radius)
{
    _cornerRadius = radius;
    update();
}

void MenuItemPicture::setGreyscale(bool greyscale)
{
    _greyscale = greyscale;
    update();
}

void MenuItemPicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    if (_pixmap.isNull())
        return;
    if (_cornerRadius > 0) {
        QPainterPath clip;
        clip.addRoundedRect(QRectF(rect()), _cornerRadius, _cornerRadius);
        painter.setClipPath(clip);
    }
    // Cover: scale to fill, crop the overflow around the centre.
    const QSize scaled = _pixmap.size().scaled(size(), Qt::KeepAspectRatioByExpanding);
    const QRect target((width() - scaled.width()) / 2, (height() - scaled.height()) / 2, scaled.width(),
                       scaled.height());
    if (_greyscale)
        painter.drawImage(target, _pixmap.toImage().convertToFormat(QImage::Format_Grayscale8));
    else
        painter.drawPixmap(target, _pixmap);
}
