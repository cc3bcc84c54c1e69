#pragma once
// Which glyph of the icon set an icon shows, for the icons `AppIcons::icon` made (and their copies).

#include "gui/theme/app_icons.h"

#include <optional>

namespace AppIcons
{
// The glyph `icon` shows; none for an icon made any other way.
std::optional<AppIcon> glyphOf(const QIcon &icon);
} // namespace AppIcons
