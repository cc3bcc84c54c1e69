#include "features/admin/auth/widgets/remote_cover_image.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QTimer>

namespace
{
constexpr int kTimeoutMs = 10000;
}

RemoteCoverImage::RemoteCoverImage(const QUrl &url, QWidget *parent)
    : QWidget(parent), _url(url), _network(new QNetworkAccessManager(this))
{
    setObjectName(QStringLiteral("remoteCoverImage"));
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))) {
        QTimer::singleShot(0, this, &RemoteCoverImage::failed);
        return;
    }
    QNetworkRequest request(url);
    request.setTransferTimeout(kTimeoutMs);
    QNetworkReply *reply = _network->get(request);
    connect(reply, &QNetworkReply::finished, this, [this, reply] { finish(reply); });
}

RemoteCoverImage::~RemoteCoverImage() = default;

void RemoteCoverImage::finish(QNetworkReply *reply)
{
    reply->deleteLater();
    QImage image;
    if (reply->error() == QNetworkReply::NoError)
        image.loadFromData(reply->readAll());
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
    const QSizeF covered = QSizeF(_image.size()).scaled(size(), Qt::KeepAspectRatioByExpanding);
    const QRectF target((width() - covered.width()) / 2, (height() - covered.height()) / 2, covered.width(),
                        covered.height());
    p.drawImage(target, _image);
}
