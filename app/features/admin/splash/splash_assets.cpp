#include "features/admin/splash/splash_assets.h"

#include "core/theme/app_theme.h"
#include "gen/assets.h"

#include <QFontMetrics>
#include <QPromise>
#include <QThreadPool>
#include <memory>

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

QFuture<SplashAssets> prepareSplashAssets()
{
    auto promise = std::make_shared<QPromise<SplashAssets>>();
    QFuture<SplashAssets> future = promise->future();
    promise->start();
    // Decoding an image and measuring text are safe off the UI thread; the font database locks itself.
    QThreadPool::globalInstance()->start([promise] {
        SplashAssets assets;
        assets.logo =
            QImage(Assets::icons::logo.resourcePath()).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        assets.nameHeight = QFontMetrics(SplashFonts::name()).height();
        assets.taglineHeight = QFontMetrics(SplashFonts::tagline()).height();
        assets.bottomHeight = QFontMetrics(SplashFonts::bottomLine()).height();
        promise->addResult(std::move(assets));
        promise->finish();
    });
    return future;
}
