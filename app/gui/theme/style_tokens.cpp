#include "gui/theme/style_tokens.h"

#include "gui/theme/app_theme_accents.h"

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
    t.snackbar = QColor::fromRgba(0xFF323232);
    t.drawer = AppTheme::sideMenuBackground;
    t.onDrawer = AppTheme::white;
    t.scrollHandle = AppTheme::grey;
    t.tableHeader = QColor::fromRgba(0xFFF1F5F9);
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
        {QStringLiteral("deepOrange"), QColor::fromRgba(0xFFFF6F00)},
        {QStringLiteral("coolGrey"), AppTheme::navGrey},
        {QStringLiteral("warningText"), AppTheme::warningText},
        {QStringLiteral("violet"), AppTheme::violet},
        {QStringLiteral("teal"), AppTheme::teal},
        {QStringLiteral("muted"), AppTheme::grey},
        {QStringLiteral("whatsApp"), QColor::fromRgba(0xFF128C7E)},
        {QStringLiteral("whatsAppBright"), QColor::fromRgba(0xFF25D366)},
        {QStringLiteral("successBright"), AppTheme::successGreen},
        {QStringLiteral("selectedBlue"), QColor::fromRgba(0xFF2563EB)},
        {QStringLiteral("slate"), AppTheme::slate500},
        {QStringLiteral("unsent"), QColor::fromRgba(0xFFCE3A1E)},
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
