#pragma once
// More of the theme's colours: the accents of the charts, the stock states, the order board's statuses, the
// sign-in scene and the guest's pages. They sit beside app_theme.h so that adding one does not rebuild every
// file.

#include "gui/theme/app_theme.h"

#include <QColor>

namespace AppTheme
{

// Warm accents.
inline const QColor amber = QColor::fromRgba(Palette::orange500);
inline const QColor amberLight = QColor::fromRgba(Palette::amber440);
inline const QColor amberDeep = QColor::fromRgba(Palette::orange570);
inline const QColor amberDark = QColor::fromRgba(Palette::orange690);
// The pale amber of a warning panel, its outline, and the cream behind a medal.
inline const QColor amberPale = QColor::fromRgba(Palette::amber40);
inline const QColor amberLine = QColor::fromRgba(Palette::amber230);
inline const QColor amberCream = QColor::fromRgba(Palette::amber110);
inline const QColor brandOrange = QColor::fromRgba(Palette::orange520);

// Cool accents.
inline const QColor successGreen = QColor::fromRgba(Palette::green590);
inline const QColor emerald = QColor::fromRgba(Palette::teal700);
inline const QColor emeraldPale = QColor::fromRgba(Palette::green40);
inline const QColor emeraldLight = QColor::fromRgba(Palette::green480);
inline const QColor skyBlue = QColor::fromRgba(Palette::blue530);
inline const QColor indigo = QColor::fromRgba(Palette::indigo330);
inline const QColor indigoLight = QColor::fromRgba(Palette::indigo260);
inline const QColor indigoDeep = QColor::fromRgba(Palette::indigo410);
inline const QColor violet = QColor::fromRgba(Palette::violet340);
inline const QColor purple = QColor::fromRgba(Palette::violet580);

// The analytics charts' series: the blue of an order being prepared, a UPI payment and a category; the
// bright green of a ready order or a paid bill; the red of a cancelled order or a failed payment; the pink
// of the top item's figure and its lighter end; the indigo tints of the subtotal's tile and the quiet hours'
// bars; the violet end of the peak-hour banner.
inline const QColor blue500 = QColor::fromRgba(Palette::blue400);
inline const QColor emerald500 = QColor::fromRgba(Palette::teal610);
inline const QColor red500 = QColor::fromRgba(Palette::red400);
inline const QColor pink = QColor::fromRgba(Palette::pink400);
inline const QColor pinkLight = QColor::fromRgba(Palette::pink300);
inline const QColor indigoPale = QColor::fromRgba(Palette::slate30);
inline const QColor indigoMist = QColor::fromRgba(Palette::slate70);
inline const QColor violetDeep = QColor::fromRgba(Palette::violet420);

// Slate greys, darkest first.
inline const QColor slate900 = QColor::fromRgba(Palette::slate890);
inline const QColor slate800 = sideMenuBackground;
inline const QColor slate600 = QColor::fromRgba(Palette::slate650);
inline const QColor slate500 = QColor::fromRgba(Palette::slate530);
inline const QColor slate400 = QColor::fromRgba(Palette::slate350);
inline const QColor slate300 = QColor::fromRgba(Palette::slate160);
inline const QColor slate100 = QColor::fromRgba(Palette::grey80);
inline const QColor coolGrey400 = QColor::fromRgba(Palette::slate360);

// The ranks of a top-three list: gold, silver and bronze.
inline const QColor medalGold = QColor::fromRgba(Palette::amber490);
inline const QColor medalSilver = QColor::fromRgba(Palette::slate270);
inline const QColor medalBronze = QColor::fromRgba(Palette::orange530);

// The sign-in scene: the page tint, the welcome panel's gradient and a focused field's fill.
inline const QColor pageTint = QColor::fromRgba(Palette::grey60);
inline const QColor welcomePanelTop = QColor::fromRgba(Palette::slate80);
inline const QColor welcomePanelBottom = QColor::fromRgba(Palette::orange50);
inline const QColor fieldFocusFill = QColor::fromRgba(Palette::slate40);

// The guest's pages: the deep end of the brand's gradient (app bar, drawer, payment QR header), the red of a
// dish's preparation time or a loyalty shortfall, the blues of the assistance button and the bill's download,
// the green of an amount to pay, the teal of the "Show Payment QR" chip, the shared payment picture's
// backdrop and total pill, the feedback's stars and button, the full menu's row bands and the wordmark.
inline const QColor primaryDeep = QColor::fromRgba(Palette::teal810);
inline const QColor emberRed = QColor::fromRgba(Palette::red540);
inline const QColor royalBlue = QColor::fromRgba(Palette::blue470);
inline const QColor blue600 = QColor::fromRgba(Palette::blue490);
inline const QColor blue800 = QColor::fromRgba(Palette::blue580);
inline const QColor moneyGreen = QColor::fromRgba(Palette::green710);
inline const QColor upiTeal = QColor::fromRgba(Palette::teal740);
inline const QColor upiTealFill = QColor::fromRgba(Palette::teal50);
inline const QColor upiTealOutline = QColor::fromRgba(Palette::teal220);
inline const QColor sharePictureTop = QColor::fromRgba(Palette::indigo700);
inline const QColor sharePictureMiddle = QColor::fromRgba(Palette::slate570);
inline const QColor sharePictureBottom = QColor::fromRgba(Palette::slate280);
inline const QColor sharePillStart = QColor::fromRgba(Palette::blue480);
inline const QColor sharePillEnd = QColor::fromRgba(Palette::red430);
inline const QColor coral = QColor::fromRgba(Palette::orange400);
inline const QColor midGrey = QColor::fromRgba(Palette::grey500);
inline const QColor grey100 = shimmerHighlight;
inline const QColor unavailableGrey = QColor::fromRgba(Palette::grey100);
inline const QColor menuBandOrange = QColor::fromRgba(Palette::orange150);
inline const QColor menuBandPink = QColor::fromRgba(Palette::pink150);
inline const QColor menuBandYellow = QColor::fromRgba(Palette::amber120);
inline const QColor menuBandGreen = QColor::fromRgba(Palette::green140);
inline const QColor wordmarkOrange = QColor::fromRgba(Palette::orange540);
inline const QColor wordmarkOrangeDeep = QColor::fromRgba(Palette::orange560);

// WhatsApp's brand colours, for the buttons that share through it: the bright green and the deep teal green.
inline const QColor whatsAppGreen = QColor::fromRgba(Palette::green520);
inline const QColor whatsAppTeal = QColor::fromRgba(Palette::teal690);

// The falling side of a change: the red of a drop or a tax and its pale tile.
inline const QColor red600 = QColor::fromRgba(Palette::red490);
inline const QColor redPale = QColor::fromRgba(Palette::red30);

// The green of a share button and of the call card.
inline const QColor green600 = QColor::fromRgba(Palette::green560);

// The pale grey fill of an unselected or not yet reached step.
inline const QColor inactiveFill = QColor::fromRgba(Palette::grey90);

// The night teal at the top of the splash's gradient and behind the update dialog's header.
inline const QColor tealNight = QColor::fromRgba(Palette::teal850);

// The brand colours of the UPI payment apps, for their badges and chips.
inline const QColor googlePayBlue = QColor::fromRgba(Palette::blue390);
inline const QColor phonePePurple = QColor::fromRgba(Palette::violet620);
inline const QColor paytmBlue = QColor::fromRgba(Palette::teal530);
inline const QColor bhimOrange = QColor::fromRgba(Palette::orange390);

// Painted parts that copied a colour or repeated one in several places: the dashboard's count cards (blue
// grey, Material pink, cyan), the deep orange of a reserved reward, the outline of a step not yet reached,
// the tint of an added-on order line and the guest home banners' deep greens and indigos. Shadows are the
// shadow colour at a depth (alpha 0..255); veils dim the page behind a modal dialog and behind a slide-in
// drawer.
inline const QColor blueGrey = QColor::fromRgba(Palette::slate550);
inline const QColor materialPink = QColor::fromRgba(Palette::pink480);
inline const QColor cyan = QColor::fromRgba(Palette::teal580);
inline const QColor deepOrange = QColor::fromRgba(Palette::orange550);
inline const QColor stepOutline = QColor::fromRgba(Palette::grey260);
inline const QColor slate50 = QColor::fromRgba(Palette::grey30);
inline const QColor emerald900 = QColor::fromRgba(Palette::teal840);
inline const QColor emerald700 = QColor::fromRgba(Palette::teal760);
inline const QColor indigo950 = QColor::fromRgba(Palette::slate800);
inline const QColor indigo800 = QColor::fromRgba(Palette::indigo590);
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
