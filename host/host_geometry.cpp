/*
 * Pure calculations on the values passed in, with no state kept.
 */
#include "host_geometry.h"

WindowRect scaleForDpi(const WindowRect &logical, unsigned dpi)
{
    // At 144 dpi the scale is 1.5, so 10 becomes 15 and 1280 becomes 1920.
    const double scale = dpi / 96.0;
    auto scaled = [scale](int v) { return static_cast<int>(v * scale); };
    return {scaled(logical.x), scaled(logical.y), scaled(logical.width), scaled(logical.height)};
}

TitleBarTheme titleBarThemeFor(std::optional<std::uint32_t> appsUseLightTheme)
{
    if (!appsUseLightTheme)
        return TitleBarTheme::Unchanged;
    return *appsUseLightTheme == 0 ? TitleBarTheme::Dark : TitleBarTheme::Light;
}
