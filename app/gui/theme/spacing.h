#pragma once
// The spacing scale of the interface, in logical pixels: the gaps between controls and the margins inside
// their frames. Step n is 4 × n pixels; `hair` is the gap between the lines of one block of text. Layouts
// take a step of it; a size off the scale is drawn so on purpose (a size the design gives in numbers).

namespace Spacing
{

inline constexpr int hair = 2;
inline constexpr int s1 = 4;
inline constexpr int s2 = 8;
inline constexpr int s3 = 12;
inline constexpr int s4 = 16;
inline constexpr int s5 = 20;
inline constexpr int s6 = 24;
inline constexpr int s8 = 32;

} // namespace Spacing
