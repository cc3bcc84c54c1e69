/*
 * Animates one opacity value and repaints the box with it. Showing the widget starts the animation
 * and hiding it stops it; in between, the finished handler flips the direction and starts again,
 * which makes the pulse endless. The static rows helper stacks such boxes for a list.
 */
#include "gui/kit/skeleton_box.h"

#include "gui/theme/app_theme.h"

#include <QPainter>
#include <QVBoxLayout>

SkeletonBox::SkeletonBox(int width, int height, int radius, QWidget *parent)
    : QWidget(parent), _radius(radius)
{
    setObjectName(QStringLiteral("skeletonBox"));
    if (width > 0)
        setFixedWidth(width);
    else
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(height);
    _pulse.setStartValue(0.5);
    _pulse.setEndValue(1.0);
    _pulse.setDuration(1200);
    _pulse.setEasingCurve(QEasingCurve::InOutCubic);
    connect(&_pulse, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        _opacity = value.toReal();
        update();
    });
    // Forwards, then backwards, for as long as the box is shown.
    connect(&_pulse, &QVariantAnimation::finished, this, [this] {
        // Stopping midway does not emit finished, so hiding the box does not restart the pulse
        // through this handler.
        _pulse.setDirection(_pulse.direction() == QAbstractAnimation::Forward ? QAbstractAnimation::Backward
                                                                              : QAbstractAnimation::Forward);
        // A backward start begins at the end value, so the opacity runs from 1.0 down to 0.5
        // without a jump.
        _pulse.start();
    });
}

void SkeletonBox::showEvent(QShowEvent *)
{
    _pulse.start();
}

void SkeletonBox::hideEvent(QHideEvent *)
{
    _pulse.stop();
}

void SkeletonBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = AppTheme::white;
    fill.setAlphaF(_opacity);
    painter.setPen(QPen(AppTheme::lightGrey, 1));
    painter.setBrush(fill);
    // The half-pixel inset keeps the 1-pixel border inside the widget: at a width of 100 its
    // centre line runs from 0.5 to 99.5.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), _radius, _radius);
}

QWidget *SkeletonBox::rows(int count, int height, int radius, int spacing, QWidget *parent)
{
    auto *list = new QWidget(parent);
    list->setObjectName(QStringLiteral("skeletonRows"));
    auto *column = new QVBoxLayout(list);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);
    for (int i = 0; i < count; ++i)
        column->addWidget(new SkeletonBox(0, height, radius, list));
    column->addStretch(1);
    return list;
}
