#pragma once
// More of the theme's colours: the accents of the charts, the stock states, the order board's statuses, the
// sign-in scene and the guest's pages. They sit beside app_theme.h so that adding one does not rebuild every
// file.

#include "gui/theme/app_theme.h"

#include <QColor>

namespace AppTheme
{

// Warm accents.
inline constexpr QColor amber = scaleColour(Palette::orange500);
inline constexpr QColor amberLight = scaleColour(Palette::amber440);
inline constexpr QColor amberDeep = scaleColour(Palette::orange570);
inline constexpr QColor amberDark = scaleColour(Palette::orange690);
// The pale amber of a warning panel, its outline, and the cream behind a medal.
inline constexpr QColor amberPale = scaleColour(Palette::amber40);
inline constexpr QColor amberLine = scaleColour(Palette::amber230);
inline constexpr QColor amberCream = scaleColour(Palette::amber110);
inline constexpr QColor brandOrange = scaleColour(Palette::orange520);

// Cool accents.
inline constexpr QColor successGreen = scaleColour(Palette::green590);
inline constexpr QColor emerald = scaleColour(Palette::teal700);
inline constexpr QColor emeraldPale = scaleColour(Palette::green40);
inline constexpr QColor emeraldLight = scaleColour(Palette::green480);
inline constexpr QColor skyBlue = scaleColour(Palette::blue530);
inline constexpr QColor indigo = scaleColour(Palette::indigo330);
inline constexpr QColor indigoLight = scaleColour(Palette::indigo260);
inline constexpr QColor indigoDeep = scaleColour(Palette::indigo410);
inline constexpr QColor violet = scaleColour(Palette::violet340);
inline constexpr QColor purple = scaleColour(Palette::violet580);

// The analytics charts' series: the blue of an order being prepared, a UPI payment and a category; the
// bright green of a ready order or a paid bill; the red of a cancelled order or a failed payment; the pink
// of the top item's figure and its lighter end; the indigo tints of the subtotal's tile and the quiet hours'
// bars; the violet end of the peak-hour banner.
inline constexpr QColor blue500 = scaleColour(Palette::blue400);
inline constexpr QColor emerald500 = scaleColour(Palette::teal610);
inline constexpr QColor red500 = scaleColour(Palette::red400);
inline constexpr QColor pink = scaleColour(Palette::pink400);
inline constexpr QColor pinkLight = scaleColour(Palette::pink300);
inline constexpr QColor indigoPale = scaleColour(Palette::slate30);
inline constexpr QColor indigoMist = scaleColour(Palette::slate70);
inline constexpr QColor violetDeep = scaleColour(Palette::violet420);

// Slate greys, darkest first.
inline constexpr QColor slate900 = scaleColour(Palette::slate890);
inline constexpr QColor slate800 = sideMenuBackground;
inline constexpr QColor slate600 = scaleColour(Palette::slate650);
inline constexpr QColor slate500 = scaleColour(Palette::slate530);
inline constexpr QColor slate400 = scaleColour(Palette::slate350);
inline constexpr QColor slate300 = scaleColour(Palette::slate160);
inline constexpr QColor slate100 = scaleColour(Palette::grey80);
inline constexpr QColor coolGrey400 = scaleColour(Palette::slate360);

// The ranks of a top-three list: gold, silver and bronze.
inline constexpr QColor medalGold = scaleColour(Palette::amber490);
inline constexpr QColor medalSilver = scaleColour(Palette::slate270);
inline constexpr QColor medalBronze = scaleColour(Palette::orange530);

// The sign-in scene: the page tint, the welcome panel's gradient and a focused field's fill.
inline constexpr QColor pageTint = scaleColour(Palette::grey60);
inline constexpr QColor welcomePanelTop = scaleColour(Palette::slate80);
inline constexpr QColor welcomePanelBottom = scaleColour(Palette::orange50);
inline constexpr QColor fieldFocusFill = scaleColour(Palette::slate40);

// The guest's pages: the deep end of the brand's gradient (app bar, drawer, payment QR header), the red of a
// dish's preparation time or a loyalty shortfall, the blues of the assistance button and the bill's download,
// the green of an amount to pay, the teal of the "Show Payment QR" chip, the shared payment picture's
// backdrop and total pill, the feedback's stars and button, the full menu's row bands and the wordmark.
inline constexpr QColor primaryDeep = scaleColour(Palette::teal810);
inline constexpr QColor emberRed = scaleColour(Palette::red540);
inline constexpr QColor royalBlue = scaleColour(Palette::blue470);
inline constexpr QColor blue600 = scaleColour(Palette::blue490);
inline constexpr QColor blue800 = scaleColour(Palette::blue580);
inline constexpr QColor moneyGreen = scaleColour(Palette::green710);
inline constexpr QColor upiTeal = scaleColour(Palette::teal740);
inline constexpr QColor upiTealFill = scaleColour(Palette::teal50);
inline constexpr QColor upiTealOutline = scaleColour(Palette::teal220);
inline constexpr QColor sharePictureTop = scaleColour(Palette::indigo700);
inline constexpr QColor sharePictureMiddle = scaleColour(Palette::slate570);
inline constexpr QColor sharePictureBottom = scaleColour(Palette::slate280);
inline constexpr QColor sharePillStart = scaleColour(Palette::blue480);
inline constexpr QColor sharePillEnd = scaleColour(Palette::red430);
inline constexpr QColor coral = scaleColour(Palette::orange400);
inline constexpr QColor midGrey = scaleColour(Palette::grey500);
inline constexpr QColor grey100 = shimmerHighlight;
inline constexpr QColor unavailableGrey = scaleColour(Palette::grey100);
inline constexpr QColor menuBandOrange = scaleColour(Palette::orange150);
inline constexpr QColor menuBandPink = scaleColour(Palette::pink150);
inline constexpr QColor menuBandYellow = scaleColour(Palette::amber120);
inline constexpr QColor menuBandGreen = scaleColour(Palette::green140);
inline constexpr QColor wordmarkOrange = scaleColour(Palette::orange540);
inline constexpr QColor wordmarkOrangeDeep = scaleColour(Palette::orange560);

// WhatsApp's brand colours, for the buttons that share through it: the bright green and the deep teal green.
inline constexpr QColor whatsAppGreen = scaleColour(Palette::green520);
inline constexpr QColor whatsAppTeal = scaleColour(Palette::teal690);

// The falling side of a change: the red of a drop or a tax and its pale tile.
inline constexpr QColor red600 = scaleColour(Palette::red490);
inline constexpr QColor redPale = scaleColour(Palette::red30);

// The green of a share button and of the call card.
inline constexpr QColor green600 = scaleColour(Palette::green560);

// The pale grey fill of an unselected or not yet reached step.
inline constexpr QColor inactiveFill = scaleColour(Palette::grey90);

// The night teal at the top of the splash's gradient and behind the update dialog's header.
inline constexpr QColor tealNight = scaleColour(Palette::teal850);

// The brand colours of the UPI payment apps, for their badges and chips.
inline constexpr QColor googlePayBlue = scaleColour(Palette::blue390);
inline constexpr QColor phonePePurple = scaleColour(Palette::violet620);
inline constexpr QColor paytmBlue = scaleColour(Palette::teal530);
inline constexpr QColor bhimOrange = scaleColour(Palette::orange390);

// Painted parts that copied a colour or repeated one in several places: the dashboard's count cards (blue
// grey, Material pink, cyan), the deep orange of a reserved reward, the outline of a step not yet reached,
// the tint of an added-on order line and the guest home banners' deep greens and indigos. Shadows are the
// shadow colour at a depth (alpha 0..255); veils dim the page behind a modal dialog and behind a slide-in
// drawer.
inline constexpr QColor blueGrey = scaleColour(Palette::slate550);
inline constexpr QColor materialPink = scaleColour(Palette::pink480);
inline constexpr QColor cyan = scaleColour(Palette::teal580);
inline constexpr QColor deepOrange = scaleColour(Palette::orange550);
inline constexpr QColor stepOutline = scaleColour(Palette::grey260);
inline constexpr QColor slate50 = scaleColour(Palette::grey30);
inline constexpr QColor emerald900 = scaleColour(Palette::teal840);
inline constexpr QColor emerald700 = scaleColour(Palette::teal760);
inline constexpr QColor indigo950 = scaleColour(Palette::slate800);
inline constexpr QColor indigo800 = scaleColour(Palette::indigo590);
inline constexpr QColor shadowColour = black;
constexpr QColor shadow(int alpha)
{
    constexpr QRgb shade = Palette::grey1000; // shadowColour
    return QColor(qRed(shade), qGreen(shade), qBlue(shade), alpha);
}
inline constexpr QColor modalVeil = shadow(128);
inline constexpr QColor drawerVeil = shadow(89);

} // namespace AppTheme
