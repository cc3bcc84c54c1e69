/*
 * Fills one StyleTokens value with the standard look, giving theme, palette and spacing values the
 * names of their uses. In style_role.cpp, `toneColour` and `backdropColour` read a colour out of
 * it by name, while `toneOf` and `backdropOf` search it by colour. A colour set here is therefore
 * also a lookup key: giving two tokens the same one can change which name those searches return.
 */
#include "gui/theme/style_tokens.h"

#include "gui/theme/app_theme_accents.h"
#include "gui/theme/palette.h"
#include "gui/theme/spacing.h"

StyleTokens StyleTokens::standard()
{
    // Colours start invalid and numbers at 0, so a token left out below stays that way. An invalid
    // colour's `rgb()` is black, so the searches by colour would take it for black.
    StyleTokens t;
    t.primary = AppTheme::primary;
    t.primaryEnd = AppTheme::teal;
    t.onPrimary = AppTheme::white;
    t.danger = AppTheme::errorRed;
    t.success = AppTheme::green;
    t.warning = AppTheme::orange;

    t.text = AppTheme::nearBlack;
    t.secondaryText = AppTheme::greyText;
    t.hintText = AppTheme::hintGrey;
    t.mutedText = AppTheme::grey;

    t.border = AppTheme::lightGrey;
    t.divider = AppTheme::borderGrey;
    t.hover = AppTheme::hoverGrey;
    t.disabled = AppTheme::disabledGrey;
    t.page = AppTheme::pageBackground;
    // `backdropOf` returns the first match in the order of the Backdrop enum: were `card` white
    // too, white would still come back as `surface`.
    t.surface = AppTheme::white;
    t.card = AppTheme::cardBackground;
    t.dialog = AppTheme::dialogBackground;
    t.field = AppTheme::fieldFill;
    t.fieldFocused = AppTheme::fieldFocusFill;
    t.appBar = AppTheme::appBarBackground;
    t.scrim = AppTheme::withOpacity(AppTheme::black, 0.4);
    // A packed ARGB number rather than a QColor; `fromRgba` keeps its alpha, which the plain
    // QColor constructor would ignore.
    t.snackbar = QColor::fromRgba(Palette::grey800);
    t.drawer = AppTheme::sideMenuBackground;
    t.navText = AppTheme::navGrey;
    t.onDrawer = AppTheme::white;
    t.scrollHandle = AppTheme::grey;
    t.tableHeader = AppTheme::slate100;
    t.dashboard = AppTheme::dashboardBackground;
    t.customerCard = AppTheme::customerCard;
    t.accent = AppTheme::violet;
    t.info = AppTheme::blue;
    t.primaryDeep = AppTheme::primaryDeep;
    t.dangerPanel = AppTheme::cancelPanelBackground;
    t.dangerPanelEdge = AppTheme::cancelPanelBorder;
    t.dangerPanelText = AppTheme::cancelPanelText;
    t.totalPillStart = AppTheme::sharePillStart;
    t.totalPillEnd = AppTheme::sharePillEnd;
    t.band = AppTheme::grey100;
    // Designated initialisers must follow the order of the struct's fields, and a field left out
    // becomes an invalid colour, which `toneColour` would then return.
    t.shade = {.hint = AppTheme::hintGrey,
               .midGrey = AppTheme::midGrey,
               .coolGrey = AppTheme::navGrey,
               .slate = AppTheme::slate500,
               .alert = AppTheme::alertRed,
               .amber = AppTheme::amber,
               .amberDark = AppTheme::amberDark,
               .deepOrange = AppTheme::deepOrange,
               .star = AppTheme::starGold,
               .warningText = AppTheme::warningText,
               .emerald = AppTheme::emerald,
               .liveGreen = AppTheme::liveGreen,
               .successBright = AppTheme::successGreen,
               .money = AppTheme::moneyGreen,
               .skyBlue = AppTheme::skyBlue,
               .selectedBlue = AppTheme::royalBlue,
               .indigo = AppTheme::indigo,
               .teal = AppTheme::teal,
               .purple = AppTheme::purple,
               .brandOrange = AppTheme::brandOrange,
               .coral = AppTheme::coral,
               .black = AppTheme::black,
               .ink = AppTheme::slate900};
    t.medal = {.gold = AppTheme::medalGold, .silver = AppTheme::medalSilver, .bronze = AppTheme::medalBronze};
    t.brand = {.whatsApp = AppTheme::whatsAppTeal,
               .whatsAppBright = AppTheme::whatsAppGreen,
               .googlePay = AppTheme::googlePayBlue,
               .phonePe = AppTheme::phonePePurple,
               .paytm = AppTheme::paytmBlue,
               .bhim = AppTheme::bhimOrange,
               .upi = AppTheme::servedGreen};
    // `toneOf` tries these after the other tones: `warning` is orange too, so orange never comes
    // back as `pending`, nor blue as `ready`, since `info` has it. The table in status_colours.cpp
    // is separate: there `completed` is green on the board, here it is primary.
    t.status = {.unsent = AppTheme::emberRed,
                .pending = AppTheme::orange,
                .preparing = AppTheme::amberDeep,
                .ready = AppTheme::blue,
                .delivered = AppTheme::materialGreen,
                .completed = AppTheme::primary,
                .cancelled = AppTheme::materialRed,
                .paid = AppTheme::materialGreen,
                .unpaid = AppTheme::materialRed,
                .available = AppTheme::green,
                .occupied = AppTheme::errorRed,
                .reserved = AppTheme::blue};

    t.fieldRadius = AppTheme::fieldRadius;
    t.buttonRadius = AppTheme::buttonRadius;
    t.chipRadius = AppTheme::chipRadius;
    t.cardRadius = AppTheme::cardRadius;
    t.dialogRadius = AppTheme::dialogRadius;

    // The steps double, 4, 8 and 16 pixels; the 12 of `s3` is skipped.
    t.spaceSmall = Spacing::s1;
    t.spaceMedium = Spacing::s2;
    t.spaceLarge = Spacing::s4;

    t.textSmall = AppTheme::textSmall;
    t.textBody = AppTheme::textBody;
    t.textTitle = AppTheme::textTitle;

    // Set directly, so a change to the spacing scale leaves it alone.
    t.scrollBarWidth = 8;
    return t;
}
