#pragma once
// More of the theme's colours: the accents of the charts, the stock states, the order board's statuses, the
// sign-in scene and the guest's pages. They sit beside app_theme.h so that adding one does not rebuild every
// file.

#include "gui/theme/app_theme.h"

#include <QColor>

namespace AppTheme
{

// Warm accents.
inline const QColor amber = QColor::fromRgba(0xFFF59E0B);
inline const QColor amberLight = QColor::fromRgba(0xFFFBBF24);
inline const QColor amberDeep = QColor::fromRgba(0xFFD97706);
inline const QColor amberDark = QColor::fromRgba(0xFF92400E);
// The pale amber of a warning panel, its outline, and the cream behind a medal.
inline const QColor amberPale = QColor::fromRgba(0xFFFFFBEB);
inline const QColor amberLine = QColor::fromRgba(0xFFFDE68A);
inline const QColor amberCream = QColor::fromRgba(0xFFFEF3C7);
inline const QColor brandOrange = QColor::fromRgba(0xFFFF7A00);

// Cool accents.
inline const QColor successGreen = QColor::fromRgba(0xFF28A745);
inline const QColor emerald = QColor::fromRgba(0xFF059669);
inline const QColor emeraldPale = QColor::fromRgba(0xFFECFDF5);
inline const QColor emeraldLight = QColor::fromRgba(0xFF34D399);
inline const QColor skyBlue = QColor::fromRgba(0xFF00AEEF);
inline const QColor indigo = QColor::fromRgba(0xFF6366F1);
inline const QColor indigoLight = QColor::fromRgba(0xFF818CF8);
inline const QColor indigoDeep = QColor::fromRgba(0xFF4F46E5);
inline const QColor violet = QColor::fromRgba(0xFF8B5CF6);
inline const QColor purple = QColor::fromRgba(0xFF9C27B0);

// The analytics charts' series: the blue of an order being prepared, a UPI payment and a category; the
// bright green of a ready order or a paid bill; the red of a cancelled order or a failed payment; the pink
// of the top item's figure and its lighter end; the indigo tints of the subtotal's tile and the quiet hours'
// bars; the violet end of the peak-hour banner.
inline const QColor blue500 = QColor::fromRgba(0xFF3B82F6);
inline const QColor emerald500 = QColor::fromRgba(0xFF10B981);
inline const QColor red500 = QColor::fromRgba(0xFFEF4444);
inline const QColor pink = QColor::fromRgba(0xFFEC4899);
inline const QColor pinkLight = QColor::fromRgba(0xFFF472B6);
inline const QColor indigoPale = QColor::fromRgba(0xFFEEF2FF);
inline const QColor indigoMist = QColor::fromRgba(0xFFE0E7FF);
inline const QColor violetDeep = QColor::fromRgba(0xFF7C3AED);

// Slate greys, darkest first.
inline const QColor slate900 = QColor::fromRgba(0xFF0F172A);
inline const QColor slate800 = sideMenuBackground;
inline const QColor slate600 = QColor::fromRgba(0xFF475569);
inline const QColor slate500 = QColor::fromRgba(0xFF64748B);
inline const QColor slate400 = QColor::fromRgba(0xFF94A3B8);
inline const QColor slate300 = QColor::fromRgba(0xFFCBD5E1);
inline const QColor slate100 = QColor::fromRgba(0xFFF1F5F9);
inline const QColor coolGrey400 = QColor::fromRgba(0xFF9CA3AF);

// The ranks of a top-three list: gold, silver and bronze.
inline const QColor medalGold = QColor::fromRgba(0xFFFFC107);
inline const QColor medalSilver = QColor::fromRgba(0xFFB0BEC5);
inline const QColor medalBronze = QColor::fromRgba(0xFFCD7F32);

// The sign-in scene: the page tint, the welcome panel's gradient and a focused field's fill.
inline const QColor pageTint = QColor::fromRgba(0xFFF4F7FB);
inline const QColor welcomePanelTop = QColor::fromRgba(0xFFE8F4F7);
inline const QColor welcomePanelBottom = QColor::fromRgba(0xFFFDF3E7);
inline const QColor fieldFocusFill = QColor::fromRgba(0xFFEFF7F9);

// The guest's pages: the deep end of the brand's gradient (app bar, drawer, payment QR header), the red of a
// dish's preparation time or a loyalty shortfall, the blues of the assistance button and the bill's download,
// the green of an amount to pay, the teal of the "Show Payment QR" chip, the shared payment picture's
// backdrop and total pill, the feedback's stars and button, the full menu's row bands and the wordmark.
inline const QColor primaryDeep = QColor::fromRgba(0xFF004B5F);
inline const QColor emberRed = QColor::fromRgba(0xFFCE3A1E);
inline const QColor royalBlue = QColor::fromRgba(0xFF2563EB);
inline const QColor blue600 = QColor::fromRgba(0xFF1E88E5);
inline const QColor blue800 = QColor::fromRgba(0xFF1565C0);
inline const QColor moneyGreen = QColor::fromRgba(0xFF15803D);
inline const QColor upiTeal = QColor::fromRgba(0xFF0F766E);
inline const QColor upiTealFill = QColor::fromRgba(0xFFE6FFFA);
inline const QColor upiTealOutline = QColor::fromRgba(0xFF99F6E4);
inline const QColor sharePictureTop = QColor::fromRgba(0xFF1B237D);
inline const QColor sharePictureMiddle = QColor::fromRgba(0xFF4A4E91);
inline const QColor sharePictureBottom = QColor::fromRgba(0xFF9EA1D4);
inline const QColor sharePillStart = QColor::fromRgba(0xFF3498DB);
inline const QColor sharePillEnd = QColor::fromRgba(0xFFE74C3C);
inline const QColor coral = QColor::fromRgba(0xFFFF6B35);
inline const QColor midGrey = QColor::fromRgba(0xFF7F7F7F);
inline const QColor grey100 = shimmerHighlight;
inline const QColor unavailableGrey = QColor::fromRgba(0xFFF0F0F0);
inline const QColor menuBandOrange = QColor::fromRgba(0xFFFFE0B2);
inline const QColor menuBandPink = QColor::fromRgba(0xFFF8BBD0);
inline const QColor menuBandYellow = QColor::fromRgba(0xFFFFF9C4);
inline const QColor menuBandGreen = QColor::fromRgba(0xFFDCEDC8);
inline const QColor wordmarkOrange = QColor::fromRgba(0xFFFF8A00);
inline const QColor wordmarkOrangeDeep = QColor::fromRgba(0xFFE65100);

// WhatsApp's brand colours, for the buttons that share through it: the bright green and the deep teal green.
inline const QColor whatsAppGreen = QColor::fromRgba(0xFF25D366);
inline const QColor whatsAppTeal = QColor::fromRgba(0xFF128C7E);

// The falling side of a change: the red of a drop or a tax and its pale tile.
inline const QColor red600 = QColor::fromRgba(0xFFDC2626);
inline const QColor redPale = QColor::fromRgba(0xFFFEF2F2);

// The green of a share button and of the call card.
inline const QColor green600 = QColor::fromRgba(0xFF43A047);

// The pale grey fill of an unselected or not yet reached step.
inline const QColor inactiveFill = QColor::fromRgba(0xFFF1F1F1);

// The night teal at the top of the splash's gradient and behind the update dialog's header.
inline const QColor tealNight = QColor::fromRgba(0xFF003D4C);

// The brand colours of the UPI payment apps, for their badges and chips.
inline const QColor googlePayBlue = QColor::fromRgba(0xFF4285F4);
inline const QColor phonePePurple = QColor::fromRgba(0xFF5F259F);
inline const QColor paytmBlue = QColor::fromRgba(0xFF00BAF2);
inline const QColor bhimOrange = QColor::fromRgba(0xFFFF6C37);

// Painted parts that copied a colour or repeated one in several places: the dashboard's count cards (blue
// grey, Material pink, cyan), the deep orange of a reserved reward, the outline of a step not yet reached, the
// tint of an added-on order line and the guest home banners' deep greens and indigos. Shadows are the shadow
// colour at a depth (alpha 0..255); veils dim the page behind a modal dialog and behind a slide-in drawer.
inline const QColor blueGrey = QColor::fromRgba(0xFF607D8B);
inline const QColor materialPink = QColor::fromRgba(0xFFE91E63);
inline const QColor cyan = QColor::fromRgba(0xFF00BCD4);
inline const QColor deepOrange = QColor::fromRgba(0xFFFF6F00);
inline const QColor stepOutline = QColor::fromRgba(0xFFBDBDBD);
inline const QColor slate50 = QColor::fromRgba(0xFFF8FAFC);
inline const QColor emerald900 = QColor::fromRgba(0xFF064E3B);
inline const QColor emerald700 = QColor::fromRgba(0xFF047857);
inline const QColor indigo950 = QColor::fromRgba(0xFF1E1B4B);
inline const QColor indigo800 = QColor::fromRgba(0xFF3730A3);
inline const QColor shadowColour = black;
inline QColor shadow(int alpha)
{
    QColor colour = shadowColour;
    colour.setAlpha(alpha);
    return colour;
}
inline const QColor modalVeil = shadow(128);
inline const QColor drawerVeil = shadow(89);

} // namespace AppTheme
