#include "features/admin/settings/view/logo_avatar.h"

#include "core/services/printing/logo_download.h"
#include "features/admin/settings/view/settings_view_parts.h"
#include "platform/guarded_zone.h"

#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QUrl>

namespace
{
constexpr QRgb kAccent = 0xFF016179;
constexpr int kRing = 3;
constexpr auto kTimeout = std::chrono::seconds(10);
} // namespace

LogoAvatar::LogoAvatar(int radius, QWidget *parent) : QAbstractButton(parent)
{
    setFixedSize(2 * (radius + kRing), 2 * (radius + kRing));
    setCursor(Qt::PointingHandCursor);
}

void LogoAvatar::showLogo(const QString &logoUrl, const QString &letter)
{
    setText(letter);
    _image = QImage();
    _address.clear();
    update();
    if (logoUrl.isEmpty())
        return;
    const QString address = SettingsViewParts::logoAddress(logoUrl);
    const QUrl url(address);
    if (!url.isValid() || (url.scheme() != u"http" && url.scheme() != u"https"))
        return;
    _address = address;
    GuardedZone::spawn(fetch(address));
}

void LogoAvatar::showImage(const QByteArray &bytes, const QString &letter)
{
    setText(letter);
    _address.clear();
    _image = QImage::fromData(bytes);
    update();
}

QCoro::Task<void> LogoAvatar::fetch(QString address)
{
    QPointer<LogoAvatar> self(this);
    const std::optional<QByteArray> body = co_await logo_download::fetch(address, kTimeout);
    if (!self || !body || self->_address != address)
        co_return;
    const QImage image = QImage::fromData(*body);
    if (image.isNull())
        co_return;
    self->_image = image;
    self->update();
    Q_EMIT self->imageLoaded();
}

void LogoAvatar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF outer = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(kAccent));
    p.drawEllipse(outer);
    const QRectF inner = outer.adjusted(kRing, kRing, -kRing, -kRing);
    QPainterPath circle;
    circle.addEllipse(inner);
    p.setClipPath(circle);
    if (_image.isNull()) {
        p.fillRect(inner, QColor(0xE0, 0xE0, 0xE0));
        QFont font = p.font();
        font.setPixelSize(qMax(8, int(inner.height() * 0.45)));
        font.setBold(true);
        p.setFont(font);
        p.setPen(QColor::fromRgba(kAccent));
        p.drawText(inner, Qt::AlignCenter, text());
        return;
    }
    // Cover the circle, cropping the overflow around the centre.
    const QSizeF covered = QSizeF(_image.size()).scaled(inner.size(), Qt::KeepAspectRatioByExpanding);
    const QRectF target(inner.center().x() - covered.width() / 2, inner.center().y() - covered.height() / 2,
                        covered.width(), covered.height());
    p.drawImage(target, _image);
}
