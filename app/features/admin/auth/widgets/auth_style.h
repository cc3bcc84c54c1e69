#pragma once
// Sizes shared by the sign-in and password-recovery pages (their colours are the theme's).

#include "gen/assets.h"

namespace AuthStyle
{

inline constexpr int cardMaxWidth = 440;
inline constexpr int avatarSize = 88;
inline constexpr int compactAvatarSize = 74;
inline constexpr int buttonHeight = 48;
inline constexpr int minPasswordLength = 6;

// The cooking animation of the sign-in page's scene.
inline constexpr AssetFile cookingAnimation{"assets/lottie/coking.json"};

} // namespace AuthStyle
