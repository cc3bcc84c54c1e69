/*
 * Paints a picture, or an icon in its place, according to the pixmap and the load state. Setting
 * an address settles the state at once for an unusable address or a cached picture; otherwise a
 * coroutine settles it when the load ends. A counter raised for each new address lets a late load
 * see that it is outdated. `setState` reads `_pixmap` to decide on the ring, so the pixmap has to
 * be set before it is called.
 */
#include "gui/kit/remote_picture.h"

#include "gui/kit/circular_progress.h"
#include "gui/kit/remote_image.h"
#include "gui/theme/app_theme.h"
#include "platform/guarded_zone.h"

#include <QPainter>
#include <QPainterPath>
#include <QPointer>

RemotePicture::RemotePicture(const QSize &size, Look look, QWidget *parent)
    : QWidget(parent), _look(std::move(look)),
      _ring(new CircularProgress(_look.ringColour.isValid() ? _look.ringColour : AppTheme::primary,
                                 std::min(24, std::min(size.width(), size.height())), 2.5, this))
{
    setFixedSize(size);
    setAttribute(Qt::WA_TranslucentBackground);
    _ring->move((size.width() - _ring->sizeHint().width()) / 2,
                (size.height() - _ring->sizeHint().height()) / 2);
    _ring->resize(_ring->sizeHint());
    _ring->hide();
}

void RemotePicture::setAddress(const QString &address)
{
    // A repeated address is ignored while loading, shown or failed, so setting it again does not
    // retry a failed load.
    if (address == _address && _state != State::empty)
        return;
    _address = address;
    // Raised before the early returns below, so a load still running cannot replace a cached
    // picture or the fallback.
    ++_request;
    const std::optional<QUrl> url = RemoteImage::fetchableUrl(address);
    if (!url) {
        _pixmap = {};
        setState(State::empty);
        return;
    }
    if (const std::optional<QPixmap> cached = RemoteImage::cached(*url, 0)) {
        _pixmap = *cached;
        setState(State::shown);
        return;
    }
    setState(State::loading);
    GuardedZone::spawn(fetch(*url));
}

QCoro::Task<void> RemotePicture::fetch(QUrl url)
{
    QPointer<RemotePicture> self(this);
    const int request = _request;
    QCoro::Task<QPixmap> fetching = RemoteImage::fetch(std::move(url), 0);
    const QPixmap pixmap = co_await std::move(fetching);
    // `self` is tested first, because reading `_request` after the widget is gone would touch
    // freed memory.
    if (!self || request != _request)
        co_return; // gone, or another address was asked for meanwhile
    if (pixmap.isNull()) {
        _pixmap = {};
        setState(State::failed);
        co_return;
    }
    _pixmap = pixmap;
    setState(State::shown);
}

void RemotePicture::setState(State state)
{
    // The ring stays hidden over an earlier picture that remains while the next one loads.
    _ring->setVisible(state == State::loading && _pixmap.isNull());
    if (state != _state) {
        _state = state;
        Q_EMIT stateChanged(state);
    }
    // Repaints even when the state is unchanged, since one shown picture may have replaced
    // another.
    update();
}

void RemotePicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const QRectF box = rect();
    QPainterPath clip;
    if (_look.shape == Shape::circle)
        clip.addEllipse(box);
    else
        clip.addRoundedRect(box, _look.cornerRadius, _look.cornerRadius);
    if (_look.ground.isValid())
        painter.fillPath(clip, _look.ground);
    if (_pixmap.isNull()) {
        if (_state == State::loading)
            return;
        const int side = _look.fallbackSize;
        const QRectF icon((width() - side) / 2.0, (height() - side) / 2.0, side, side);
        AppIcons::paint(painter, _look.fallbackIcon, icon,
                        _look.fallbackColour.isValid() ? _look.fallbackColour : AppTheme::primary);
        return;
    }
    painter.setClipPath(clip);
    const Qt::AspectRatioMode mode =
        _look.shape == Shape::fit ? Qt::KeepAspectRatio : Qt::KeepAspectRatioByExpanding;
    // A 200 x 100 picture in an 80 x 80 box becomes 80 x 40 when fitted; otherwise it becomes 160
    // x 80 starting at x = -40, and the clip cuts off the sides.
    const QSizeF scaled = QSizeF(_pixmap.size()).scaled(box.size(), mode);
    const QRectF target((width() - scaled.width()) / 2, (height() - scaled.height()) / 2, scaled.width(),
                        scaled.height());
    painter.drawPixmap(target, _pixmap, _pixmap.rect());
}
