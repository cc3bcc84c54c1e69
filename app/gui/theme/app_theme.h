#pragma once
// Colours, radii, sizes and text styles of the whole interface, in one place.

#include "gui/theme/palette.h"

#include <QColor>
#include <QFont>
#include <QString>

namespace AppTheme
{

// Brand and state colours.
inline const QColor primary = QColor::fromRgba(Palette::teal770);
inline const QColor errorRed = QColor::fromRgba(Palette::red660);
inline const QColor pureRed = QColor::fromRgba(Palette::red500);
inline const QColor alertRed = QColor::fromRgba(Palette::red410);
inline const QColor materialRed = QColor::fromRgba(Palette::red420);
inline const QColor green = QColor::fromRgba(Palette::green660);
inline const QColor liveGreen = QColor::fromRgba(Palette::green550);
inline const QColor materialGreen = QColor::fromRgba(Palette::green510);
inline const QColor orange = QColor::fromRgba(Palette::orange510);
inline const QColor blue = QColor::fromRgba(Palette::blue460);
inline const QColor teal = QColor::fromRgba(Palette::teal710);
inline const QColor starGold = QColor::fromRgba(Palette::amber500);

// Neutrals.
inline const QColor white = QColor::fromRgba(Palette::grey10);
inline const QColor black = QColor::fromRgba(Palette::grey1000);
inline const QColor nearBlack = QColor::fromRgba(Palette::grey870);
inline const QColor greyText = QColor::fromRgba(Palette::grey620);
inline const QColor navGrey = QColor::fromRgba(Palette::slate540);
inline const QColor grey = QColor::fromRgba(Palette::grey380);
inline const QColor hintGrey = QColor::fromRgba(Palette::grey400);
inline const QColor lightGrey = QColor::fromRgba(Palette::grey140);
inline const QColor borderGrey = QColor::fromRgba(Palette::grey120);
inline const QColor hoverGrey = QColor::fromRgba(Palette::grey110);
inline const QColor disabledGrey = QColor::fromRgba(Palette::grey130);

// Surfaces.
inline const QColor pageBackground = white;
inline const QColor cardBackground = QColor::fromRgba(Palette::slate50);
inline const QColor dialogBackground = cardBackground;
inline const QColor appBarBackground = QColor::fromRgba(Palette::slate110);
inline const QColor fieldFill = QColor::fromRgba(Palette::grey20);
inline const QColor subHeaderBackground = QColor::fromRgba(Palette::slate60);
inline const QColor subHeaderBorder = QColor::fromRgba(Palette::slate130);
inline const QColor customerCard = QColor::fromRgba(Palette::grey40);
inline const QColor sideMenuBackground = QColor::fromRgba(Palette::slate830);
inline const QColor dashboardBackground = QColor::fromRgba(Palette::grey50);
inline const QColor shimmerBase = lightGrey;
inline const QColor shimmerHighlight = QColor::fromRgba(Palette::grey70);

// The announcement strip.
inline const QColor warningBackground = QColor::fromRgba(Palette::amber100);
inline const QColor warningBorder = QColor::fromRgba(Palette::amber140);
inline const QColor warningText = QColor::fromRgba(Palette::amber730);

// The guest's order notices: the served check mark, and the panel of a cancelled order.
inline const QColor servedGreen = QColor::fromRgba(Palette::green640);
inline const QColor cancelPanelBackground = QColor::fromRgba(Palette::red60);
inline const QColor cancelPanelBorder = QColor::fromRgba(Palette::red180);
inline const QColor cancelPanelText = QColor::fromRgba(Palette::red650);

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
inline constexpr int textMicro = 10;
inline constexpr int textCaption = 11;
inline constexpr int textSmall = 12;
inline constexpr int textLabel = 13;
inline constexpr int textBody = 14;
inline constexpr int textTitle = 16;
inline constexpr int textHeading = 18;
inline constexpr int textDisplay = 20;
inline constexpr int textLarge = 22;

QFont font(int pixelSize, QFont::Weight weight = QFont::Normal, const QString &family = fontFamily);

// The colour with its alpha set to `opacity` (0..1).
QColor withOpacity(const QColor &colour, qreal opacity);

// The colour `t` (0..1) of the way from `from` to `to`, each channel and alpha blended linearly.
QColor blend(const QColor &from, const QColor &to, qreal t);

// "rgba(r, g, b, a)" for style sheets.
QString css(const QColor &colour);

} // namespace AppTheme
