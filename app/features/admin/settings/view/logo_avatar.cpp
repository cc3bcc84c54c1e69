#include "features/admin/settings/view/logo_avatar.h"

#include "app_services/restaurant_logo.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "platform/guarded_zone.h"
#include "platform/translator.h"

#include <QPainter>
#include <QPainterPath>
#include <QPointer>

namespace
{
constexpr int kRing = 3;
constexpr qreal kTileCorner = 12;
} // namespace

LogoAvatar::LogoAvatar(int radius, QWidget *parent) : QAbstractButton(parent)
{
    setRadius(radius);
    setCursor(Qt::PointingHandCursor);
    // Read as what it shows; the letter or picture it paints says nothing to a screen reader.
    setAccessibleName(trKey(QStringLiteral("profileLogo")));
}

LogoAvatar *LogoAvatar::tile(int side, QWidget *parent)
{
    auto *tile = new LogoAvatar(side / 2, parent);
    tile->_tile = true;
    tile->setFixedSize(side, side);
    tile->setAttribute(Qt::WA_TransparentForMouseEvents);
    tile->setFocusPolicy(Qt::NoFocus);
    return tile;
}

void LogoAvatar::setRadius(int radius)
{
    setFixedSize(2 * (radius + kRing), 2 * (radius + kRing));
}

void LogoAvatar::showLogo(const QString &logoUrl, const QString &letter)
{
    setText(letter);
    _image = QImage();
    _logoUrl = logoUrl;
    update();
    if (!logoUrl.isEmpty())
        GuardedZone::spawn(fetch(logoUrl));
}

void LogoAvatar::showPencilBadge()
{
    _badge = Badge::pencil;
    _badgeIcon = 12;
    update();
}

void LogoAvatar::showCameraBadge(int iconSize)
{
    _badge = Badge::camera;
    _badgeIcon = iconSize;
    update();
}

QRect LogoAvatar::badgeRect() const
{
    const int side = _badgeIcon + 10;
    return _badge != Badge::none ? QRect(width() - side, height() - side, side, side) : QRect();
}

void LogoAvatar::showImage(const QByteArray &bytes, const QString &letter)
{
    setText(letter);
    _logoUrl.clear();
    _image = QImage::fromData(bytes);
    update();
}

QCoro::Task<void> LogoAvatar::fetch(QString logoUrl)
{
    QPointer<LogoAvatar> self(this);
    std::optional<QImage> image = co_await RestaurantLogo::load(logoUrl);
    if (!self || !image || self->_logoUrl != logoUrl)
        co_return;
    self->_image = std::move(*image);
    self->update();
    Q_EMIT self->imageLoaded();
}

void LogoAvatar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (_tile) {
        paintTile(p);
        return;
    }
    const QRectF outer = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(Qt::NoPen);
    p.setBrush(AppTheme::primary);
    p.drawEllipse(outer);
    paintInner(p, outer.adjusted(kRing, kRing, -kRing, -kRing));
    if (_badge != Badge::none)
        paintBadge(p);
}

// A white-ringed accent circle with a pencil or a camera in white.
void LogoAvatar::paintBadge(QPainter &p)
{
    const QRectF badge = badgeRect();
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(AppTheme::primary);
    p.drawEllipse(badge.adjusted(1, 1, -1, -1));
    const QRectF icon(badge.center() - QPointF(_badgeIcon, _badgeIcon) / 2, QSizeF(_badgeIcon, _badgeIcon));
    AppIcons::paint(p, _badge == Badge::pencil ? AppIcon::edit : AppIcon::camera, icon, Qt::white);
}

// The logo covering the circle, or the letter on grey.
void LogoAvatar::paintInner(QPainter &p, const QRectF &inner)
{
    p.save();
    QPainterPath circle;
    circle.addEllipse(inner);
    p.setClipPath(circle);
    if (_image.isNull()) {
        p.fillRect(inner, AppTheme::lightGrey);
        QFont font = p.font();
        font.setPixelSize(qMax(8, int(inner.height() * 0.45)));
        font.setBold(true);
        p.setFont(font);
        p.setPen(AppTheme::primary);
        p.drawText(inner, Qt::AlignCenter, text());
    } else {
        // Cover the circle, cropping the overflow around the centre.
        const QSizeF covered = QSizeF(_image.size()).scaled(inner.size(), Qt::KeepAspectRatioByExpanding);
        p.drawImage(QRectF(inner.center() - QPointF(covered.width(), covered.height()) / 2, covered), _image);
    }
    p.restore();
}

// The logo covering a square with rounded corners, or a restaurant icon on a light accent.
void LogoAvatar::paintTile(QPainter &p)
{
    const QRectF tile = QRectF(rect());
    QPainterPath rounded;
    rounded.addRoundedRect(tile, kTileCorner, kTileCorner);
    p.setClipPath(rounded);
    if (_image.isNull()) {
        p.fillRect(tile, AppTheme::withOpacity(AppTheme::primary, 0.1));
        const qreal icon = tile.width() * 0.5;
        AppIcons::paint(p, AppIcon::restaurantMenu,
                        QRectF(tile.center() - QPointF(icon, icon) / 2, QSizeF(icon, icon)),
                        AppTheme::primary);
        return;
    }
    const QSizeF covered = QSizeF(_image.size()).scaled(tile.size(), Qt::KeepAspectRatioByExpanding);
    p.drawImage(QRectF(tile.center() - QPointF(covered.width(), covered.height()) / 2, covered), _image);
}
