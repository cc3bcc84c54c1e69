/*
 * Draws the button from one emphasis value, from which opacity and diameter are worked out; it
 * does not track the pointer itself, so its owner has to call setEmphasis.
 */
#include "gui/kit/image_remove_button.h"

#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"

#include <QPainter>
#include <algorithm>

ImageRemoveButton::ImageRemoveButton(QWidget *parent) : QAbstractButton(parent)
{
    setFixedSize(kBox, kBox);
    setCursor(Qt::PointingHandCursor);
}

void ImageRemoveButton::setEmphasis(qreal emphasis)
{
    _emphasis = std::clamp<qreal>(emphasis, 0.0, 1.0);
    update();
}

qreal ImageRemoveButton::opacity() const
{
    return kRestOpacity + (1.0 - kRestOpacity) * _emphasis;
}

// Half emphasis gives 22 + 4 * 0.5 = 24 pixels. The largest circle, 26, still fits the 28-pixel
// box.
qreal ImageRemoveButton::diameter() const
{
    return kRestDiameter + (kHoverDiameter - kRestDiameter) * _emphasis;
}

void ImageRemoveButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(opacity());
    const qreal d = diameter();
    QRectF circle(0, 0, d, d);
    circle.moveCenter(QRectF(rect()).center());
    painter.setPen(Qt::NoPen);
    painter.setBrush(AppTheme::materialRed);
    painter.drawEllipse(circle);
    // A quarter off each side leaves the cross half as wide as the circle, so it grows along with
    // it.
    const qreal inset = d * 0.25;
    AppIcons::paint(painter, AppIcon::close, circle.adjusted(inset, inset, -inset, -inset), AppTheme::white);
}
