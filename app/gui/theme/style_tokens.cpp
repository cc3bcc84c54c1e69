#include "gui/theme/style_tokens.h"

#include "gui/theme/app_theme_accents.h"
#include "gui/theme/palette.h"

StyleTokens StyleTokens::standard()
{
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
    t.surface = AppTheme::white;
    t.card = AppTheme::cardBackground;
    t.dialog = AppTheme::dialogBackground;
    t.field = AppTheme::fieldFill;
    t.fieldFocused = AppTheme::fieldFocusFill;
    t.appBar = AppTheme::appBarBackground;
    t.scrim = AppTheme::withOpacity(AppTheme::black, 0.4);
    t.snackbar = QColor::fromRgba(Palette::grey800);
    t.drawer = AppTheme::sideMenuBackground;
    t.onDrawer = AppTheme::white;
    t.scrollHandle = AppTheme::grey;
    t.tableHeader = AppTheme::slate100;
    t.dashboard = AppTheme::dashboardBackground;
    t.customerCard = AppTheme::customerCard;
    t.accents = {
        {QStringLiteral("info"), AppTheme::blue},
        {QStringLiteral("green"), AppTheme::materialGreen},
        {QStringLiteral("red"), AppTheme::materialRed},
        {QStringLiteral("alert"), AppTheme::alertRed},
        {QStringLiteral("amber"), AppTheme::amber},
        {QStringLiteral("amberDeep"), AppTheme::amberDeep},
        {QStringLiteral("amberDark"), AppTheme::amberDark},
        {QStringLiteral("brandOrange"), AppTheme::brandOrange},
        {QStringLiteral("emerald"), AppTheme::emerald},
        {QStringLiteral("skyBlue"), AppTheme::skyBlue},
        {QStringLiteral("indigo"), AppTheme::indigo},
        {QStringLiteral("black"), AppTheme::black},
        {QStringLiteral("liveGreen"), AppTheme::liveGreen},
        {QStringLiteral("star"), AppTheme::starGold},
        {QStringLiteral("deepOrange"), AppTheme::deepOrange},
        {QStringLiteral("coolGrey"), AppTheme::navGrey},
        {QStringLiteral("warningText"), AppTheme::warningText},
        {QStringLiteral("violet"), AppTheme::violet},
        {QStringLiteral("teal"), AppTheme::teal},
        {QStringLiteral("muted"), AppTheme::grey},
        {QStringLiteral("whatsApp"), AppTheme::whatsAppTeal},
        {QStringLiteral("whatsAppBright"), AppTheme::whatsAppGreen},
        {QStringLiteral("successBright"), AppTheme::successGreen},
        {QStringLiteral("selectedBlue"), AppTheme::royalBlue},
        {QStringLiteral("slate"), AppTheme::slate500},
        {QStringLiteral("unsent"), AppTheme::emberRed},
        {QStringLiteral("pending"), AppTheme::orange},
        {QStringLiteral("preparing"), AppTheme::amberDeep},
        {QStringLiteral("ready"), AppTheme::blue},
        {QStringLiteral("delivered"), AppTheme::materialGreen},
        {QStringLiteral("completed"), AppTheme::primary},
        {QStringLiteral("cancelled"), AppTheme::materialRed},
        {QStringLiteral("paid"), AppTheme::materialGreen},
        {QStringLiteral("unpaid"), AppTheme::materialRed},
        {QStringLiteral("available"), AppTheme::green},
        {QStringLiteral("occupied"), AppTheme::errorRed},
        {QStringLiteral("reserved"), AppTheme::blue},
        // The guest's pages: an amount to pay, the UPI apps' brands, the payment QR header's deep end, the
        // shared picture's total pill and the panel of a cancelled order or a rejected payment.
        {QStringLiteral("money"), AppTheme::moneyGreen},
        {QStringLiteral("upi"), AppTheme::servedGreen},
        {QStringLiteral("googlePay"), AppTheme::googlePayBlue},
        {QStringLiteral("phonePe"), AppTheme::phonePePurple},
        {QStringLiteral("paytm"), AppTheme::paytmBlue},
        {QStringLiteral("bhim"), AppTheme::bhimOrange},
        {QStringLiteral("primaryDeep"), AppTheme::primaryDeep},
        {QStringLiteral("sharePillStart"), AppTheme::sharePillStart},
        {QStringLiteral("sharePillEnd"), AppTheme::sharePillEnd},
        {QStringLiteral("dangerPanel"), AppTheme::cancelPanelBackground},
        {QStringLiteral("dangerPanelEdge"), AppTheme::cancelPanelBorder},
        {QStringLiteral("dangerPanelText"), AppTheme::cancelPanelText},
        {QStringLiteral("purple"), AppTheme::purple},
        {QStringLiteral("gold"), AppTheme::medalGold},
        {QStringLiteral("silver"), AppTheme::medalSilver},
        {QStringLiteral("bronze"), AppTheme::medalBronze},
        // The quiet grey of a secondary word and the pale grey of a band between a page's sections.
        {QStringLiteral("midGrey"), AppTheme::midGrey},
        {QStringLiteral("paleGrey"), AppTheme::grey100},
    };

    t.fieldRadius = AppTheme::fieldRadius;
    t.buttonRadius = AppTheme::buttonRadius;
    t.chipRadius = AppTheme::chipRadius;
    t.cardRadius = AppTheme::cardRadius;
    t.dialogRadius = AppTheme::dialogRadius;

    t.spaceSmall = 4;
    t.spaceMedium = 8;
    t.spaceLarge = 16;

    t.textSmall = AppTheme::textSmall;
    t.textBody = AppTheme::textBody;
    t.textTitle = AppTheme::textTitle;

    t.scrollBarWidth = 8;
    return t;
}
