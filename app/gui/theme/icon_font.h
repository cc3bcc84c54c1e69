#pragma once
// The Material Icons font (Apache-2.0) the interface's icons are drawn from. It is built into the program's
// resources, so every icon looks the same whether or not the system has the font installed.

#include <QRawFont>

namespace IconFont
{
inline constexpr auto resourcePath = ":/fonts/MaterialIcons-Regular.ttf";
// The side of the square the glyphs are designed on, in the font's pixels.
inline constexpr qreal designSize = 24;

// Read from the resources on first use, so the program's start does not pay for it.
const QRawFont &rawFont();
} // namespace IconFont
