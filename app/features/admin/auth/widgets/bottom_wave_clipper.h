#pragma once
// The wave outline at the foot of the sign-in page's drawn banner, raised or lowered by an offset given as
// a fraction of the height.

#include <QPainterPath>
#include <QSizeF>

class BottomWaveClipper
{
public:
    explicit BottomWaveClipper(double offset = 0.0) : _offset(offset) {}

    double offset() const { return _offset; }
    // The closed outline for `size`: two quadratic curves along the top, straight down and along the foot.
    QPainterPath getClip(const QSizeF &size) const;
    bool shouldReclip(const BottomWaveClipper &previous) const { return previous._offset != _offset; }

private:
    double _offset;
};
