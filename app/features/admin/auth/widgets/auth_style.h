#pragma once
// Colours and sizes shared by the sign-in and password-recovery pages.

#include "gen/assets.h"
#include "gui/theme/app_theme.h"

#include <QColor>

namespace AuthStyle
{

inline const QColor accent = AppTheme::primary;
inline const QColor secondAccent = QColor::fromRgba(0xFFFF7A00);
inline const QColor pageTint = QColor::fromRgba(0xFFF4F7FB);
inline const QColor panelTop = QColor::fromRgba(0xFFE8F4F7);
inline const QColor panelBottom = QColor::fromRgba(0xFFFDF3E7);
inline const QColor textDark = AppTheme::nearBlack;
inline const QColor textMuted = AppTheme::greyText;
inline const QColor fieldBorder = AppTheme::lightGrey;
inline const QColor fieldFocusFill = QColor::fromRgba(0xFFEFF7F9);

inline constexpr int cardMaxWidth = 440;
inline constexpr int avatarSize = 88;
inline constexpr int compactAvatarSize = 74;
inline constexpr int buttonHeight = 48;
inline constexpr int minPasswordLength = 6;

// The cooking animation of the sign-in page's scene.
inline constexpr AssetFile cookingAnimation{"assets/lottie/coking.json"};

} // namespace AuthStyle
