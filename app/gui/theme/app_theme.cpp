/*
 * Helpers that build fonts, derive colours and write them out for style sheets.
 */
#include "gui/theme/app_theme.h"

#include <algorithm>
#include <cmath>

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
    QColor c = colour;
    c.setAlphaF(opacity);
    return c;
}

QColor blend(const QColor &from, const QColor &to, qreal t)
{
    // NaN needs its own check because clamp would let it through to lround.
    const qreal k = std::isnan(t) ? 0.0 : std::clamp<qreal>(t, 0.0, 1.0);
    // Rounds to the nearest step: 10 to 20 at 0.25 gives 12.5, hence 13.
    const auto mix = [k](int a, int b) { return int(std::lround(a + (b - a) * k)); };
    return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue()),
                  mix(from.alpha(), to.alpha()));
}

QString css(const QColor &colour)
{
    // Alpha is written as 0 to 255, not as a fraction.
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(colour.red())
        .arg(colour.green())
        .arg(colour.blue())
        .arg(colour.alpha());
}

} // namespace AppTheme
