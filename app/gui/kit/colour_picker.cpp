/*
 * Lets the user choose a colour by hue, saturation and value. The slider holds the hue, the square
 * holds the other two, and the picker combines them. A change in either control marks the picker
 * as moved and emits colourChanged; the square gets the hue only to paint its gradient.
 */
#include "gui/kit/colour_picker.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QSlider>
#include <QVBoxLayout>

SaturationValueSquare::SaturationValueSquare(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("saturationValueSquare"));
    setFixedSize(300, 180); // the area is 60 % as high as it is wide
}

void SaturationValueSquare::setHue(int hue)
{
    _hue = hue;
    update();
}

void SaturationValueSquare::setSaturationValue(int saturation, int value)
{
    _saturation = saturation;
    _value = value;
    update();
}

void SaturationValueSquare::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QLinearGradient across(0, 0, width(), 0);
    across.setColorAt(0, Qt::white);
    // Qt gives a grey the hue -1, which is painted here as hue 0.
    across.setColorAt(1, QColor::fromHsv(std::max(_hue, 0), 255, 255));
    painter.fillRect(rect(), across);
    // Darkens towards the bottom edge, where the value is 0.
    QLinearGradient down(0, 0, 0, height());
    down.setColorAt(0, QColor(Qt::transparent));
    down.setColorAt(1, Qt::black);
    painter.fillRect(rect(), down);
    // The reverse of pickAt: full saturation and value put the marker at the top right corner, x
    // 299 and y 0.
    const QPointF marker(_saturation * (width() - 1) / 255.0, (255 - _value) * (height() - 1) / 255.0);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 2));
    painter.drawEllipse(marker, 6, 6);
}

void SaturationValueSquare::mousePressEvent(QMouseEvent *event)
{
    pickAt(event->position());
}

void SaturationValueSquare::mouseMoveEvent(QMouseEvent *event)
{
    pickAt(event->position());
}

void SaturationValueSquare::pickAt(QPointF point)
{
    // A drag may leave the square, so the result is clamped. Fractions are dropped: x 150 gives
    // 150 * 255 / 299, which becomes 127.
    _saturation = std::clamp(int(point.x() * 255 / std::max(1, width() - 1)), 0, 255);
    _value = 255 - std::clamp(int(point.y() * 255 / std::max(1, height() - 1)), 0, 255);
    update();
    Q_EMIT changed();
}

ColourPicker::ColourPicker(const QColor &start, QWidget *parent)
    : QWidget(parent), _square(new SaturationValueSquare), _hue(new QSlider(Qt::Horizontal)), _start(start)
{
    const QColor hsv = start.toHsv();
    _square->setHue(hsv.hsvHue());
    _square->setSaturationValue(hsv.hsvSaturation(), hsv.value());
    _hue->setObjectName(QStringLiteral("hueSlider"));
    _hue->setAccessibleName(QStringLiteral("Hue"));
    _hue->setRange(0, 359);
    // Set before the connections below, so the starting hue does not count as a move.
    _hue->setValue(std::max(hsv.hsvHue(), 0));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(_square);
    layout->addWidget(_hue);
    connect(_hue, &QSlider::valueChanged, this, [this](int hue) {
        _square->setHue(hue);
        _moved = true;
        Q_EMIT colourChanged(colour());
    });
    connect(_square, &SaturationValueSquare::changed, this, [this] {
        _moved = true;
        Q_EMIT colourChanged(colour());
    });
}

QColor ColourPicker::colour() const
{
    // Going through whole-number HSV could shift the colour slightly, so an untouched picker
    // returns exactly what it was given.
    if (!_moved)
        return _start;
    return QColor::fromHsv(_hue->value(), _square->saturation(), _square->value()).toRgb();
}
