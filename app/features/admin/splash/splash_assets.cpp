/*
 * Makes the splash's fonts, its decoded logo and the heights of its text lines. The heights are
 * measured with the same font functions the painter uses, so a changed size moves the layout with
 * it.
 */
#include "features/admin/splash/splash_assets.h"

#include "gen/assets.h"
#include "gui/theme/app_theme.h"

#include <QFontMetrics>

namespace
{

QFont spacedFont(int px, QFont::Weight weight, double spacing)
{
    QFont f = AppTheme::font(px, weight);
    f.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    return f;
}

} // namespace

namespace SplashFonts
{
QFont name()
{
    return spacedFont(40, QFont::Black, 8);
}
QFont tagline()
{
    return spacedFont(15, QFont::Medium, 2);
}
QFont bottomLine()
{
    return spacedFont(12, QFont::Normal, 1.5);
}
} // namespace SplashFonts

SplashAssets makeSplashAssets()
{
    SplashAssets assets;
    // Premultiplied ARGB suits Qt's raster painter, and converting once here spares each painted
    // frame that work.
    assets.logo =
        QImage(Assets::icons::logo.resourcePath()).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    assets.nameHeight = QFontMetrics(SplashFonts::name()).height();
    assets.taglineHeight = QFontMetrics(SplashFonts::tagline()).height();
    assets.bottomHeight = QFontMetrics(SplashFonts::bottomLine()).height();
    return assets;
}
