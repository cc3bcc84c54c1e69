/*
 * Builds theme values: fonts sized in pixels rather than points, and colours with a replaced alpha
 * or as style sheet text.
 */
#include "core/theme/app_theme.h"

namespace AppTheme
{

QFont font(int pixelSize, QFont::Weight weight, const QString &family)
{
    QFont f(family);
    f.setPixelSize(pixelSize);
    f.setWeight(weight);
    return f;
}

QColor withOpacity(const QColor &colour, qreal opacity)
{
    // The given opacity replaces the colour's own alpha; the two are not multiplied.
    QColor c = colour;
    c.setAlphaF(opacity);
    return c;
}

QString css(const QColor &colour)
{
    // Alpha goes out as an integer from 0 to 255, not as a fraction.
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(colour.red())
        .arg(colour.green())
        .arg(colour.blue())
        .arg(colour.alpha());
}

} // namespace AppTheme
