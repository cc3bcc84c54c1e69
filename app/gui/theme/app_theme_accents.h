#pragma once
// More of the theme's colours: the accents of the charts, the stock states, the order board's statuses and
// the sign-in scene. They sit beside app_theme.h so that adding one does not rebuild every file.

#include "gui/theme/app_theme.h"

#include <QColor>

namespace AppTheme
{

// Warm accents.
inline const QColor amber = QColor::fromRgba(0xFFF59E0B);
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
inline const QColor skyBlue = QColor::fromRgba(0xFF00AEEF);
inline const QColor indigo = QColor::fromRgba(0xFF6366F1);
inline const QColor indigoLight = QColor::fromRgba(0xFF818CF8);
inline const QColor violet = QColor::fromRgba(0xFF8B5CF6);
inline const QColor purple = QColor::fromRgba(0xFF9C27B0);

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

} // namespace AppTheme
