/*
 * Scales fixed fractions to the given size to trace a closed wave; a larger offset moves the wave
 * down, so at a height of 140 its left end lies at 56 for offset 0 and at 67.2 for 0.08.
 */
#include "features/admin/auth/widgets/bottom_wave_clipper.h"

QPainterPath BottomWaveClipper::getClip(const QSizeF &size) const
{
    const double w = size.width();
    const double h = size.height();
    const double o = _offset;
    QPainterPath path;
    path.moveTo(0, (0.4 + o) * h);
    path.quadTo(0.25 * w, o * h, 0.55 * w, (0.4 + o) * h);
    path.quadTo(0.8 * w, (0.75 + o) * h, w, (0.3 + o) * h);
    path.lineTo(w, h);
    path.lineTo(0, h);
    path.closeSubpath();
    return path;
}
