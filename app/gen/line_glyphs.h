#pragma once
// Line glyphs of the printer dialog and the table cards (drawn in black; tint them), beside the shell's own
// in gen/assets.h.

#include "gen/assets.h"

namespace Assets::glyphs
{
inline constexpr SvgGenImage bluetooth{"assets/glyphs/bluetooth.svg"};
inline constexpr SvgGenImage locationPin{"assets/glyphs/location_pin.svg"};
inline constexpr SvgGenImage people{"assets/glyphs/people.svg"};
inline constexpr SvgGenImage qrCode{"assets/glyphs/qr_code.svg"};
inline constexpr SvgGenImage rupee{"assets/glyphs/rupee.svg"};
inline constexpr SvgGenImage usb{"assets/glyphs/usb.svg"};
inline constexpr SvgGenImage widgets{"assets/glyphs/widgets.svg"};
inline constexpr SvgGenImage wifi{"assets/glyphs/wifi.svg"};
} // namespace Assets::glyphs
