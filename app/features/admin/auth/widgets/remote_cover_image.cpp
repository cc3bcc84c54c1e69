/*
 * Fetches one image over HTTP in a coroutine, decodes it and paints it scaled over the widget. The
 * constructor starts the request, and a failed one comes back as empty bytes, so it ends in
 * showImage() just like data that cannot be decoded.
 */
#include "features/admin/auth/widgets/remote_cover_image.h"

#include "services/network/plain_http_client.h"

#include <QPainter>
#include <QTimer>
#include <chrono>
#include <qcorotask.h>

namespace
{

// The image's bytes, none when the request failed. The client goes with the widget: a request still running
// then fails.
QCoro::Task<QByteArray> download(PlainHttpClient *http, QUrl url)
{
    PlainHttpOptions options;
    options.transferTimeout = std::chrono::seconds(10);
    try {
        co_return (co_await http->get(url, options)).body;
    } catch (const PlainHttpError &) {
        co_return QByteArray();
    }
}

} // namespace

RemoteCoverImage::RemoteCoverImage(const QUrl &url, QWidget *parent) : QWidget(parent), _url(url)
{
    setObjectName(QStringLiteral("remoteCoverImage"));
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))) {
        // Posted rather than emitted here, because nobody can have connected to `failed` while the
        // constructor is still running.
        QTimer::singleShot(0, this, &RemoteCoverImage::failed);
        return;
    }
    QCoro::connect(download(new PlainHttpClient(this), url), this,
                   [this](const QByteArray &bytes) { showImage(bytes); });
}

RemoteCoverImage::~RemoteCoverImage() = default;

void RemoteCoverImage::showImage(const QByteArray &bytes)
{
    QImage image;
    image.loadFromData(bytes);
    if (image.isNull()) {
        Q_EMIT failed();
        return;
    }
    _image = image;
    update();
    Q_EMIT loaded();
}

void RemoteCoverImage::paintEvent(QPaintEvent *)
{
    if (_image.isNull() || width() <= 0 || height() <= 0)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // A 400 x 200 image in a 300 x 300 widget grows to 600 x 300 and is drawn from x = -150, which
    // cuts 150 pixels off each side.
    const QSizeF covered = QSizeF(_image.size()).scaled(size(), Qt::KeepAspectRatioByExpanding);
    const QRectF target((width() - covered.width()) / 2, (height() - covered.height()) / 2, covered.width(),
                        covered.height());
    p.drawImage(target, _image);
}
