#pragma once
// Colours, radii, sizes and text styles of the whole interface, in one place.

#include <QColor>
#include <QFont>
#include <QString>

namespace AppTheme
{

// Brand and state colours.
inline const QColor primary = QColor::fromRgba(0xFF016179);
inline const QColor errorRed = QColor::fromRgba(0xFFB00020);
inline const QColor pureRed = QColor::fromRgba(0xFFFF0000);
inline const QColor alertRed = QColor::fromRgba(0xFFFF3B30);
inline const QColor materialRed = QColor::fromRgba(0xFFF44336);
inline const QColor green = QColor::fromRgba(0xFF2E7D32);
inline const QColor liveGreen = QColor::fromRgba(0xFF22C55E);
inline const QColor materialGreen = QColor::fromRgba(0xFF4CAF50);
inline const QColor orange = QColor::fromRgba(0xFFFF9800);
inline const QColor blue = QColor::fromRgba(0xFF2196F3);
inline const QColor teal = QColor::fromRgba(0xFF009688);
inline const QColor starGold = QColor::fromRgba(0xFFFBBC04);

// Neutrals.
inline const QColor white = QColor::fromRgba(0xFFFFFFFF);
inline const QColor black = QColor::fromRgba(0xFF000000);
inline const QColor nearBlack = QColor::fromRgba(0xFF212121);
inline const QColor greyText = QColor::fromRgba(0xFF616161);
inline const QColor navGrey = QColor::fromRgba(0xFF6B7280);
inline const QColor grey = QColor::fromRgba(0xFF9E9E9E);
inline const QColor hintGrey = QColor::fromRgba(0xFF999999);
inline const QColor lightGrey = QColor::fromRgba(0xFFE0E0E0);
inline const QColor borderGrey = QColor::fromRgba(0xFFE5E7EB);
inline const QColor hoverGrey = QColor::fromRgba(0xFFEEEEEE);
inline const QColor disabledGrey = QColor::fromRgba(0xFFE6E7E6);

// Surfaces.
inline const QColor pageBackground = white;
inline const QColor cardBackground = QColor::fromRgba(0xFFEDEDF7);
inline const QColor dialogBackground = QColor::fromRgba(0xFFEDEDF7);
inline const QColor appBarBackground = QColor::fromRgba(0xFFDADDEC);
inline const QColor fieldFill = QColor::fromRgba(0xFFF8FAFF);
inline const QColor subHeaderBackground = QColor::fromRgba(0xFFEAEDF6);
inline const QColor subHeaderBorder = QColor::fromRgba(0xFFD3D7E8);
inline const QColor customerCard = QColor::fromRgba(0xFFF7F9FC);
inline const QColor sideMenuBackground = QColor::fromRgba(0xFF1E293B);
inline const QColor dashboardBackground = QColor::fromRgba(0xFFF5F7FB);
inline const QColor shimmerBase = QColor::fromRgba(0xFFE0E0E0);
inline const QColor shimmerHighlight = QColor::fromRgba(0xFFF5F5F5);

// The announcement strip.
inline const QColor warningBackground = QColor::fromRgba(0xFFFFF3CD);
inline const QColor warningBorder = QColor::fromRgba(0xFFFFEEBA);
inline const QColor warningText = QColor::fromRgba(0xFF856404);

// The guest's order notices: the served check mark, and the panel of a cancelled order.
inline const QColor servedGreen = QColor::fromRgba(0xFF16A34A);
inline const QColor cancelPanelBackground = QColor::fromRgba(0xFFFEE2E2);
inline const QColor cancelPanelBorder = QColor::fromRgba(0xFFFCA5A5);
inline const QColor cancelPanelText = QColor::fromRgba(0xFF991B1B);

// Radii.
inline constexpr int fieldRadius = 10;
inline constexpr int buttonRadius = 10;
inline constexpr int chipRadius = 8;
inline constexpr int cardRadius = 16;
inline constexpr int dialogRadius = 20;

// Sizes.
inline constexpr int drawerWidth = 230;
inline constexpr int headerBarHeight = 60;
inline constexpr int appBarHeight = 56;
inline constexpr int bottomBarHeight = 62;

// Text: the family of the whole interface and the sizes in logical pixels.
inline const QString fontFamily = QStringLiteral("DM Sans");
inline const QString navFontFamily = QStringLiteral("AvertaStd");
inline constexpr int textSmall = 12;
inline constexpr int textBody = 14;
inline constexpr int textTitle = 16;
inline constexpr int textHeading = 18;
inline constexpr int textLarge = 22;

QFont font(int pixelSize, QFont::Weight weight = QFont::Normal, const QString &family = fontFamily);

// The colour with its alpha set to `opacity` (0..1).
QColor withOpacity(const QColor &colour, qreal opacity);

// The colour `t` (0..1) of the way from `from` to `to`, each channel and alpha blended linearly.
QColor blend(const QColor &from, const QColor &to, qreal t);

// "rgba(r, g, b, a)" for style sheets.
QString css(const QColor &colour);

} // namespace AppTheme
