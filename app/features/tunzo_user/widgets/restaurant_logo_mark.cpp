#include "features/tunzo_user/widgets/restaurant_logo_mark.h"

#include "app_services/restaurant_logo.h"
#include "core/utils/user_image_url.h"
#include "gui/theme/app_theme.h"
#include "platform/guarded_zone.h"

#include <QPainter>
#include <QPainterPath>
#include <QPointer>

using namespace std::chrono_literals;

namespace
{

constexpr qreal kTileRadius = 8;

} // namespace

RestaurantLogoMark::RestaurantLogoMark(const QString &logoUrl, const QString &initial, Shape shape, int size,
                                       QWidget *parent)
    : QWidget(parent), _initial(initial), _shape(shape)
{
    setFixedSize(size, size);
    setAccessibleName(initial);
    const QString address = formatUserImageUrl(logoUrl);
    if (!address.isEmpty())
        GuardedZone::spawn(load(address));
}

QCoro::Task<void> RestaurantLogoMark::load(QString address)
{
    QPointer<RestaurantLogoMark> self(this);
    auto loading = RestaurantLogo::load(std::move(address), 10s);
    std::optional<QImage> picture = co_await std::move(loading);
    if (!self || !picture)
        co_return;
    _picture = std::move(picture);
    update();
}

void RestaurantLogoMark::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
    QPainterPath outline;
    if (_shape == Shape::circle)
        outline.addEllipse(box);
    else
        outline.addRoundedRect(box, kTileRadius, kTileRadius);
    if (_picture) {
        painter.save();
        painter.setClipPath(outline);
        const QSizeF cover = QSizeF(_picture->size()).scaled(box.size(), Qt::KeepAspectRatioByExpanding);
        painter.drawImage(QRectF(box.center() - QPointF(cover.width() / 2, cover.height() / 2), cover),
                          *_picture);
        painter.restore();
    } else {
        painter.fillPath(outline, _shape == Shape::circle ? AppTheme::grey
                                                          : AppTheme::withOpacity(AppTheme::primary, 0.10));
        // 32 on a 60-pixel circle, 20 on a 50-pixel tile.
        painter.setFont(
            AppTheme::font(_shape == Shape::circle ? height() * 32 / 60 : height() * 2 / 5, QFont::Bold));
        painter.setPen(_shape == Shape::circle ? AppTheme::white : AppTheme::primary);
        painter.drawText(box, Qt::AlignCenter, _initial);
    }
    if (_shape == Shape::tile)
        painter.strokePath(outline, QPen(AppTheme::withOpacity(AppTheme::primary, 0.30), 1.5));
}
