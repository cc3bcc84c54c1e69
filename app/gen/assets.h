#pragma once
// Typed handles of the application's own assets (compiled in under ":/assets/…").
//
//   QLabel *logo = …; logo->setPixmap(Assets::icons::logo.pixmap(QSize(220, 220)));
//   QWidget *home = Assets::svg::home.svg(AppTheme::primary, QSize(24, 24));

#include <QColor>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QUrl>

class QWidget;

// A raster image.
class AssetGenImage
{
public:
    constexpr explicit AssetGenImage(const char *path) : _path(path) {}
    // "assets/icons/logo.png"
    QString path() const { return QString::fromLatin1(_path); }
    // ":/assets/icons/logo.png"
    QString resourcePath() const { return QStringLiteral(":/") + path(); }
    // The image scaled to fit `size` (keeping its proportions); the full image without a size.
    QPixmap pixmap(QSize size = {}, qreal devicePixelRatio = 1.0) const;

private:
    const char *_path;
};

// A vector image; `svg()` builds a view that draws it contained and centred, optionally tinted.
class SvgGenImage
{
public:
    constexpr explicit SvgGenImage(const char *path) : _path(path) {}
    QString path() const { return QString::fromLatin1(_path); }
    QString resourcePath() const { return QStringLiteral(":/") + path(); }
    // Drawn contained and centred in `size`; a valid `colour` replaces every colour (keeping the shape).
    QPixmap pixmap(QSize size, const QColor &colour = {}, qreal devicePixelRatio = 1.0) const;
    QWidget *svg(const QColor &colour = {}, QSize size = {}, QWidget *parent = nullptr) const;

private:
    const char *_path;
};

// Any other asset file (sounds, animations).
class AssetFile
{
public:
    constexpr explicit AssetFile(const char *path) : _path(path) {}
    QString path() const { return QString::fromLatin1(_path); }
    QString resourcePath() const { return QStringLiteral(":/") + path(); }
    // "qrc:/assets/…", for players that take an address.
    QUrl url() const { return QUrl(QStringLiteral("qrc:/") + path()); }

private:
    const char *_path;
};

namespace Assets
{
namespace icons
{
inline constexpr AssetGenImage aboutPhoto{"assets/icons/about_photo.png"};
inline constexpr AssetGenImage appIcon{"assets/icons/app_icon.png"};
inline constexpr AssetGenImage defaultFoodImage{"assets/icons/default_food_image.jpeg"};
inline constexpr AssetGenImage emptyMenu{"assets/icons/empty_menu.png"};
inline constexpr AssetGenImage emptyOrders{"assets/icons/empty_orders.png"};
inline constexpr AssetGenImage emptyState{"assets/icons/empty_state.png"};
inline constexpr AssetGenImage emptyTables{"assets/icons/empty_tables.png"};
inline constexpr AssetGenImage foodLoader{"assets/icons/food_loader.gif"};
inline constexpr AssetGenImage logo{"assets/icons/logo.png"};
inline constexpr AssetGenImage qrLogo{"assets/icons/qr_logo.png"};
} // namespace icons

namespace svg
{
inline constexpr SvgGenImage analytics{"assets/svg/analytics.svg"};
inline constexpr SvgGenImage foodProducts{"assets/svg/foodProducts.svg"};
inline constexpr SvgGenImage home{"assets/svg/home.svg"};
inline constexpr SvgGenImage inventory{"assets/svg/inventory.svg"};
inline constexpr SvgGenImage manual{"assets/svg/manual.svg"};
inline constexpr SvgGenImage order{"assets/svg/order.svg"};
inline constexpr SvgGenImage setting{"assets/svg/setting.svg"};
inline constexpr SvgGenImage tables{"assets/svg/tables.svg"};
inline constexpr SvgGenImage whatsapp{"assets/svg/whatsapp.svg"};
} // namespace svg

namespace sounds
{
// The new-order chime.
inline constexpr AssetFile orderChime{"assets/sounds/order_chime.wav"};
} // namespace sounds
} // namespace Assets
