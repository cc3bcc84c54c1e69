#pragma once
// The spacing scale of the interface, in logical pixels: the gaps between controls and the margins inside
// their frames. Layouts take a step of it; a size off the scale is drawn so on purpose.

namespace Spacing
{

inline constexpr int s1 = 4;
inline constexpr int s2 = 8;
inline constexpr int s3 = 12;
inline constexpr int s4 = 16;
inline constexpr int s5 = 20;
inline constexpr int s6 = 24;

} // namespace Spacing
