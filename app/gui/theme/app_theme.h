#pragma once
// Colours, radii, sizes and text styles of the whole interface, in one place.

#include "gui/theme/palette.h"

#include <QColor>
#include <QFont>
#include <QString>

namespace AppTheme
{

// A colour of the scale as a constant: the theme's colours are built when the program is compiled, not by
// code each file runs when the library is loaded.
constexpr QColor scaleColour(QRgb rgba)
{
    return QColor(qRed(rgba), qGreen(rgba), qBlue(rgba), qAlpha(rgba));
}

// Brand and state colours.
inline constexpr QColor primary = scaleColour(Palette::teal770);
inline constexpr QColor errorRed = scaleColour(Palette::red660);
inline constexpr QColor pureRed = scaleColour(Palette::red500);
inline constexpr QColor alertRed = scaleColour(Palette::red410);
inline constexpr QColor materialRed = scaleColour(Palette::red420);
inline constexpr QColor green = scaleColour(Palette::green660);
inline constexpr QColor liveGreen = scaleColour(Palette::green550);
inline constexpr QColor materialGreen = scaleColour(Palette::green510);
inline constexpr QColor orange = scaleColour(Palette::orange510);
inline constexpr QColor blue = scaleColour(Palette::blue460);
inline constexpr QColor teal = scaleColour(Palette::teal710);
inline constexpr QColor starGold = scaleColour(Palette::amber500);

// Neutrals.
inline constexpr QColor white = scaleColour(Palette::grey10);
inline constexpr QColor black = scaleColour(Palette::grey1000);
inline constexpr QColor nearBlack = scaleColour(Palette::grey870);
inline constexpr QColor greyText = scaleColour(Palette::grey620);
inline constexpr QColor navGrey = scaleColour(Palette::slate540);
inline constexpr QColor grey = scaleColour(Palette::grey380);
inline constexpr QColor hintGrey = scaleColour(Palette::grey400);
inline constexpr QColor lightGrey = scaleColour(Palette::grey140);
inline constexpr QColor borderGrey = scaleColour(Palette::grey120);
inline constexpr QColor hoverGrey = scaleColour(Palette::grey110);
inline constexpr QColor disabledGrey = scaleColour(Palette::grey130);

// Surfaces.
inline constexpr QColor pageBackground = white;
inline constexpr QColor cardBackground = scaleColour(Palette::slate50);
inline constexpr QColor dialogBackground = cardBackground;
inline constexpr QColor appBarBackground = scaleColour(Palette::slate110);
inline constexpr QColor fieldFill = scaleColour(Palette::grey20);
inline constexpr QColor subHeaderBackground = scaleColour(Palette::slate60);
inline constexpr QColor subHeaderBorder = scaleColour(Palette::slate130);
inline constexpr QColor customerCard = scaleColour(Palette::grey40);
inline constexpr QColor sideMenuBackground = scaleColour(Palette::slate830);
inline constexpr QColor dashboardBackground = scaleColour(Palette::grey50);
inline constexpr QColor shimmerBase = lightGrey;
inline constexpr QColor shimmerHighlight = scaleColour(Palette::grey70);

// The announcement strip.
inline constexpr QColor warningBackground = scaleColour(Palette::amber100);
inline constexpr QColor warningBorder = scaleColour(Palette::amber140);
inline constexpr QColor warningText = scaleColour(Palette::amber730);

// The guest's order notices: the served check mark, and the panel of a cancelled order.
inline constexpr QColor servedGreen = scaleColour(Palette::green640);
inline constexpr QColor cancelPanelBackground = scaleColour(Palette::red60);
inline constexpr QColor cancelPanelBorder = scaleColour(Palette::red180);
inline constexpr QColor cancelPanelText = scaleColour(Palette::red650);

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
