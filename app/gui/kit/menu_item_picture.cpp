/*
 * Holds the bundled default picture from construction on and replaces it once a picture for the
 * address is at hand. The staff and guest paths each resolve the address by their own rule, then
 * share one load step, which takes a cached picture at once or starts a coroutine to fetch it.
 * Scaling, rounding and greying happen while painting, so the stored pixmap stays as it was
 * decoded.
 */
#include "gui/kit/menu_item_picture.h"

#include "core/utils/user_image_url.h"
#include "gui/helpers/helpers.h"
#include "gui/kit/remote_image.h"
#include "platform/guarded_zone.h"

#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QUrl>

const QString MenuItemPicture::fallbackAsset = QStringLiteral(":/assets/icons/default_food_image.jpeg");

namespace
{

// A picture is shown at most a card wide: larger ones are decoded at this size on their longer side, so a
// menu of camera photos does not hold each at full size.
constexpr int kLargestDecodedSide = 640;

} // namespace

MenuItemPicture::MenuItemPicture(int height, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("menuItemPicture"));
    setFixedHeight(height);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    _pixmap.load(fallbackAsset);
}

MenuItemPicture::MenuItemPicture(const QString &imageUrl, int height, QWidget *parent)
    : MenuItemPicture(height, parent)
{
    load(Helpers::formatImageUrl(imageUrl));
}

MenuItemPicture *MenuItemPicture::forGuest(const QString &stored, int height, QWidget *parent)
{
    auto *picture = new MenuItemPicture(height, parent);
    picture->load(formatUserImageUrl(stored));
    return picture;
}

void MenuItemPicture::load(const QString &address)
{
    const std::optional<QUrl> url = RemoteImage::fetchableUrl(address);
    if (!url)
        return;
    _address = url->toString();
    // Loading runs only while the widget is being made, so a cached picture is in place before the
    // first paint and needs no repaint request.
    if (const std::optional<QPixmap> cached = RemoteImage::cached(*url, kLargestDecodedSide)) {
        _pixmap = *cached;
        _fallback = false;
        return;
    }
    GuardedZone::spawn(fetch(*url));
}

QCoro::Task<void> MenuItemPicture::fetch(QUrl url)
{
    // The card may be destroyed during the download. The guarded pointer is null then, and it must
    // be checked before a member is touched after the wait.
    QPointer<MenuItemPicture> self(this);
    QCoro::Task<QPixmap> fetching = RemoteImage::fetch(std::move(url), kLargestDecodedSide);
    const QPixmap pixmap = co_await std::move(fetching);
    if (!self || pixmap.isNull())
        co_return; // the default picture stays
    _pixmap = pixmap;
    _fallback = false;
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
    // A 400 by 300 picture in a 200 by 100 area is scaled to 200 by 150. The top offset is then
    // -25, so 25 rows are cut off above and below.
    const QRect target((width() - scaled.width()) / 2, (height() - scaled.height()) / 2, scaled.width(),
                       scaled.height());
    if (_greyscale)
        painter.drawImage(target, _pixmap.toImage().convertToFormat(QImage::Format_Grayscale8));
    else
        painter.drawPixmap(target, _pixmap);
}
