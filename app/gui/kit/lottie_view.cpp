/*
 * Renders one frame at a time into a kept image and paints that image centred in the widget. The
 * timer is started by the show event and stopped by the hide event, and each tick renders the next
 * frame; painting renders one itself only when there is no image yet. Without an animation the
 * timer is never started and nothing is drawn.
 */
#include "gui/kit/lottie_view.h"

#include "gui/kit/lottie_animation.h"
#include "platform/dev_log.h"

#include <QFile>
#include <QPainter>
#include <QTimer>

LottieView::LottieView(const QString &resourcePath, QWidget *parent)
    : QWidget(parent), _timer(new QTimer(this))
{
    setAttribute(Qt::WA_TranslucentBackground);
    QFile file(resourcePath);
    if (file.open(QIODevice::ReadOnly))
        _animation = LottieAnimation::load(file.readAll(), resourcePath);
    if (!_animation) {
        devLog(QStringLiteral("⚠️ Animation not loaded: ") + resourcePath);
        return;
    }
    const double rate = _animation->frameRate() > 0 ? _animation->frameRate() : 30.0;
    // Cut to whole milliseconds: 30 frames a second gives 33, 60 gives 16.
    _timer->setInterval(static_cast<int>(1000.0 / rate));
    connect(_timer, &QTimer::timeout, this, &LottieView::advance);
}

// Defined here because the header only forward-declares the type that the unique pointer deletes.
LottieView::~LottieView() = default;

int LottieView::frameCount() const
{
    return _animation ? _animation->frameCount() : 0;
}

QRect LottieView::targetRect() const
{
    if (!_animation)
        return {};
    const QSize own = _animation->size();
    if (own.isEmpty())
        return {};
    const QSize fitted = own.scaled(size(), Qt::KeepAspectRatio);
    return QRect(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
}

void LottieView::showFrame(int frame)
{
    if (!_animation)
        return;
    const QRect target = targetRect();
    if (target.isEmpty())
        return;
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = target.size() * ratio;
    // The image is measured in device pixels: a target of 100 by 100 at ratio 2 needs 200 by 200.
    // It is made anew only when that size changes.
    if (_image.size() != pixels) {
        _image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        _image.setDevicePixelRatio(ratio);
    }
    _image.fill(Qt::transparent);
    // The remainder makes the animation loop: of 60 frames, number 60 becomes 0.
    _frame = frameCount() > 0 ? frame % frameCount() : 0;
    _animation->render(_frame, _image);
    update();
}

void LottieView::advance()
{
    showFrame(_frame + 1);
}

void LottieView::paintEvent(QPaintEvent *)
{
    if (_image.isNull())
        showFrame(_frame);
    if (_image.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(targetRect(), _image);
}

void LottieView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (_animation)
        _timer->start();
}

void LottieView::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    _timer->stop();
}
