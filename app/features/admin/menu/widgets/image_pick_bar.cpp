/*
 * Paints a rounded box whose colours follow the hover. onHoverChanged gives _emphasis a target,
 * its callback repaints as it moves, and paintEvent reads progress() through borderColour and
 * fillColour. Holding images changes the resting border and its width.
 */
#include "features/admin/menu/widgets/image_pick_bar.h"

#include "core/common/widgets/hover_lift.h"
#include "core/theme/app_theme.h"

#include <QPainter>

ImagePickBar::ImagePickBar(std::function<void()> onTap, QWidget *parent)
    : HoverWidget(parent), _emphasis(new HoverLift(
                               kHoverMs, [this](qreal) { update(); }, this))
{
    setOnTap(std::move(onTap));
}

void ImagePickBar::setHoldsImages(bool holds)
{
    _holdsImages = holds;
    update();
}

QColor ImagePickBar::borderColour() const
{
    const QColor rest = _holdsImages ? AppTheme::withOpacity(AppTheme::primary, 0.6) : AppTheme::lightGrey;
    return AppTheme::blend(rest, AppTheme::primary, _emphasis->progress());
}

QColor ImagePickBar::fillColour() const
{
    return AppTheme::blend(AppTheme::white, AppTheme::withOpacity(AppTheme::primary, 0.06),
                           _emphasis->progress());
}

void ImagePickBar::onHoverChanged(bool hovered)
{
    _emphasis->setTarget(hovered);
}

void ImagePickBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal width = _holdsImages ? 1.5 : 1.0;
    painter.setPen(QPen(borderColour(), width));
    painter.setBrush(fillColour());
    // A pen is centred on its path, so the box moves in by half the width, 0.75 for a 1.5 border,
    // to keep the whole stroke inside the widget.
    const qreal half = width / 2;
    painter.drawRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), AppTheme::fieldRadius,
                            AppTheme::fieldRadius);
}
