#include "gui/theme/application_style_sheet.h"

#include "gui/theme/app_theme.h"
#include "gui/theme/style_backdrop.h"
#include "gui/theme/style_tone.h"

#include <QApplication>
#include <QList>
#include <QStringList>

namespace
{

QString sheetColour(const QColor &colour)
{
    return AppTheme::css(colour);
}

QString sheetPx(int value)
{
    return QString::number(value) + QStringLiteral("px");
}

// The rules, each a selector list and its declarations, in the order the sheet lists them.
class SheetRules
{
public:
    void add(const QString &selectors, const QStringList &declarations)
    {
        _text += selectors + QStringLiteral(" { ") + declarations.join(QStringLiteral("; ")) +
                 QStringLiteral("; }\n");
    }
    QString text() const { return _text; }

private:
    QString _text;
};

// A button filled with `fill`, written in the colour on the brand, darker under the pointer.
void addFilledButton(SheetRules &r, const StyleTokens &t, const QString &role, const QColor &fill)
{
    const QString selector = QStringLiteral("QAbstractButton[role=\"%1\"]").arg(role);
    r.add(selector,
          {QStringLiteral("background: ") + sheetColour(fill),
           QStringLiteral("color: ") + sheetColour(t.onPrimary), QStringLiteral("border: none"),
           QStringLiteral("border-radius: ") + sheetPx(t.buttonRadius),
           QStringLiteral("padding: ") + sheetPx(t.spaceMedium) + QLatin1Char(' ') + sheetPx(t.spaceLarge),
           QStringLiteral("font-weight: bold")});
    r.add(selector + QStringLiteral(":hover"),
          {QStringLiteral("background: ") + sheetColour(AppTheme::blend(fill, t.text, 0.15))});
}

void addSheetButtons(SheetRules &r, const StyleTokens &t)
{
    const QString pad = sheetPx(t.spaceMedium) + QLatin1Char(' ') + sheetPx(t.spaceLarge);
    const QString radius = QStringLiteral("border-radius: ") + sheetPx(t.buttonRadius);
    addFilledButton(r, t, QStringLiteral("primary"), t.primary);
    addFilledButton(r, t, QStringLiteral("danger"), t.danger);
    r.add(QStringLiteral("QAbstractButton[role=\"secondary\"]"),
          {QStringLiteral("background: ") + sheetColour(t.surface),
           QStringLiteral("color: ") + sheetColour(t.primary),
           QStringLiteral("border: 1px solid ") + sheetColour(t.primary), radius,
           QStringLiteral("padding: ") + pad, QStringLiteral("font-weight: bold")});
    r.add(QStringLiteral("QAbstractButton[role=\"secondary\"]:hover"),
          {QStringLiteral("background: ") + sheetColour(AppTheme::withOpacity(t.primary, 0.08))});
    r.add(QStringLiteral(
              "QAbstractButton[role=\"primary\"]:disabled, QAbstractButton[role=\"danger\"]:disabled, "
              "QAbstractButton[role=\"secondary\"]:disabled"),
          {QStringLiteral("background: ") + sheetColour(t.disabled),
           QStringLiteral("color: ") + sheetColour(t.mutedText), QStringLiteral("border: none")});
    r.add(QStringLiteral("QAbstractButton[role=\"text\"]"),
          {QStringLiteral("background: transparent"),
           QStringLiteral("color: ") + sheetColour(t.secondaryText), QStringLiteral("border: none"), radius,
           QStringLiteral("padding: ") + pad});
    r.add(QStringLiteral("QAbstractButton[role=\"link\"]"),
          {QStringLiteral("background: transparent"), QStringLiteral("color: ") + sheetColour(t.primary),
           QStringLiteral("border: none"), QStringLiteral("padding: 0"),
           QStringLiteral("font-weight: bold")});
    // A button that looks like its text alone.
    r.add(QStringLiteral("QAbstractButton[role=\"bare\"]"),
          {QStringLiteral("background: transparent"), QStringLiteral("color: ") + sheetColour(t.text),
           QStringLiteral("border: none"), QStringLiteral("padding: 0")});
    r.add(QStringLiteral("QAbstractButton[role=\"icon\"]"),
          {QStringLiteral("background: transparent"), QStringLiteral("border: none"),
           QStringLiteral("padding: 0"), radius});
    r.add(QStringLiteral("QAbstractButton[role=\"text\"]:hover, QAbstractButton[role=\"icon\"]:hover, "
                         "QAbstractButton[role=\"page\"]:hover"),
          {QStringLiteral("background: ") + sheetColour(t.hover)});
    r.add(QStringLiteral("QAbstractButton[role=\"page\"]"),
          {QStringLiteral("background: transparent"), QStringLiteral("color: ") + sheetColour(t.text),
           QStringLiteral("border: none"), QStringLiteral("border-radius: ") + sheetPx(t.chipRadius)});
    r.add(QStringLiteral("QAbstractButton[role=\"page\"][state=\"current\"]"),
          {QStringLiteral("background: ") + sheetColour(t.primary),
           QStringLiteral("color: ") + sheetColour(t.onPrimary), QStringLiteral("font-weight: bold")});
    r.add(QStringLiteral("QAbstractButton[role=\"chip\"], QAbstractButton[role=\"tab\"]"),
          {QStringLiteral("background: ") + sheetColour(t.surface),
           QStringLiteral("color: ") + sheetColour(t.text),
           QStringLiteral("border: 1px solid ") + sheetColour(t.border),
           QStringLiteral("border-radius: ") + sheetPx(t.chipRadius),
           QStringLiteral("padding: ") + sheetPx(t.spaceSmall + 2) + QLatin1Char(' ') +
               sheetPx(t.spaceMedium + 2),
           QStringLiteral("text-align: left")});
    r.add(QStringLiteral("QAbstractButton[role=\"chip\"]:hover, QAbstractButton[role=\"tab\"]:hover"),
          {QStringLiteral("background: ") + sheetColour(t.hover)});
    r.add(QStringLiteral("QAbstractButton[role=\"chip\"][state=\"selected\"], "
                         "QAbstractButton[role=\"tab\"][state=\"selected\"]"),
          {QStringLiteral("background: ") + sheetColour(t.primary),
           QStringLiteral("color: ") + sheetColour(t.onPrimary),
           QStringLiteral("border: 1px solid ") + sheetColour(t.primary)});
    // A chip that opens a menu keeps its arrow beside the text, centred on the right.
    r.add(QStringLiteral("QToolButton[role=\"chip\"][popupMode=\"2\"]"),
          {QStringLiteral("padding-right: ") + sheetPx(t.spaceMedium * 3)});
    r.add(QStringLiteral("QToolButton[role=\"chip\"]::menu-indicator"),
          {QStringLiteral("subcontrol-origin: border"), QStringLiteral("subcontrol-position: center right"),
           QStringLiteral("position: relative"), QStringLiteral("right: ") + sheetPx(t.spaceMedium)});
    // An entry of a list of choices (a preset, a menu-like list): flat, the chosen one filled.
    r.add(
        QStringLiteral("QAbstractButton[role=\"option\"]"),
        {QStringLiteral("background: transparent"), QStringLiteral("color: ") + sheetColour(t.text),
         QStringLiteral("border: none"), QStringLiteral("border-radius: ") + sheetPx(t.chipRadius),
         QStringLiteral("padding: ") + sheetPx(t.spaceMedium) + QLatin1Char(' ') + sheetPx(t.spaceMedium + 2),
         QStringLiteral("text-align: left")});
    r.add(QStringLiteral("QAbstractButton[role=\"option\"]:hover"),
          {QStringLiteral("background: ") + sheetColour(t.hover)});
    r.add(QStringLiteral("QAbstractButton[role=\"option\"][state=\"current\"]"),
          {QStringLiteral("background: ") + sheetColour(AppTheme::withOpacity(t.primary, 0.1))});
    // A section of a side list: the chosen one white with a brand bar at its left.
    r.add(QStringLiteral("QAbstractButton[role=\"sideTab\"]"),
          {QStringLiteral("background: transparent"), QStringLiteral("border: none"),
           QStringLiteral("color: ") + sheetColour(t.secondaryText), QStringLiteral("padding: 12px 11px"),
           QStringLiteral("text-align: left")});
    r.add(QStringLiteral("QAbstractButton[role=\"sideTab\"][state=\"selected\"]"),
          {QStringLiteral("background: ") + sheetColour(t.surface),
           QStringLiteral("border-left: 3px solid ") + sheetColour(t.primary),
           QStringLiteral("color: ") + sheetColour(t.text), QStringLiteral("font-weight: 600"),
           QStringLiteral("padding: 12px 8px")});
    r.add(
        QStringLiteral(
            "QAbstractButton[role=\"option\"][state=\"selected\"], QAbstractButton[role=\"option\"]:checked"),
        {QStringLiteral("background: ") + sheetColour(t.primary),
         QStringLiteral("color: ") + sheetColour(t.onPrimary)});
}

void addSheetFields(SheetRules &r, const StyleTokens &t)
{
    const QString editors = QStringLiteral("QLineEdit[role=\"field\"], QComboBox[role=\"field\"], "
                                           "QAbstractSpinBox[role=\"field\"], QTextEdit[role=\"field\"], "
                                           "QPlainTextEdit[role=\"field\"]");
    r.add(editors, {QStringLiteral("background: ") + sheetColour(t.field),
                    QStringLiteral("color: ") + sheetColour(t.text),
                    QStringLiteral("border: 1px solid ") + sheetColour(t.border),
                    QStringLiteral("border-radius: ") + sheetPx(t.fieldRadius),
                    QStringLiteral("padding: ") + sheetPx(t.spaceMedium) + QLatin1Char(' ') +
                        sheetPx(t.spaceMedium + 2)});
    r.add(QStringLiteral("QLineEdit[role=\"field\"]:focus, QComboBox[role=\"field\"]:focus, "
                         "QAbstractSpinBox[role=\"field\"]:focus, QTextEdit[role=\"field\"]:focus, "
                         "QPlainTextEdit[role=\"field\"]:focus"),
          {QStringLiteral("border: 2px solid ") + sheetColour(t.primary)});
    r.add(QStringLiteral("QWidget[role=\"field\"][state=\"error\"]"),
          {QStringLiteral("border: 2px solid ") + sheetColour(t.danger)});
    r.add(QStringLiteral("QWidget[role=\"field\"]:disabled"),
          {QStringLiteral("color: ") + sheetColour(t.mutedText)});
    // The frame around a field's editor (a prefix, the editor, a suffix): it draws the field; the editor
    // inside draws nothing of its own. The focused and failing outlines are a pixel wider; the padding gives
    // that pixel back so nothing inside moves.
    r.add(QStringLiteral("QWidget[role=\"fieldBox\"]"),
          {QStringLiteral("background: ") + sheetColour(t.field),
           QStringLiteral("border: 1px solid ") + sheetColour(t.border),
           QStringLiteral("border-radius: ") + sheetPx(t.fieldRadius), QStringLiteral("padding: 1px")});
    r.add(QStringLiteral("QWidget[role=\"fieldBox\"][state=\"focused\"]"),
          {QStringLiteral("background: ") + sheetColour(t.fieldFocused),
           QStringLiteral("border: 2px solid ") + sheetColour(t.primary), QStringLiteral("padding: 0")});
    r.add(QStringLiteral("QWidget[role=\"fieldBox\"][state=\"error\"]"),
          {QStringLiteral("border: 2px solid ") + sheetColour(t.danger), QStringLiteral("padding: 0")});
    r.add(QStringLiteral("QWidget[role=\"fieldBox\"] QLineEdit"),
          {QStringLiteral("background: transparent"), QStringLiteral("color: ") + sheetColour(t.text),
           QStringLiteral("border: none")});
    r.add(
        QStringLiteral("QComboBox QAbstractItemView"),
        {QStringLiteral("background: ") + sheetColour(t.surface),
         QStringLiteral("color: ") + sheetColour(t.text),
         QStringLiteral("selection-background-color: ") + sheetColour(AppTheme::withOpacity(t.primary, 0.12)),
         QStringLiteral("selection-color: ") + sheetColour(t.text)});
}

// A rounded surface in a thin border.
void addFramedSurface(SheetRules &r, const StyleTokens &t, const QString &role, const QColor &fill,
                      int radius)
{
    r.add(QStringLiteral("QWidget[role=\"%1\"]").arg(role),
          {QStringLiteral("background: ") + sheetColour(fill),
           QStringLiteral("border: 1px solid ") + sheetColour(t.border),
           QStringLiteral("border-radius: ") + sheetPx(radius)});
}

void addSheetSurfaces(SheetRules &r, const StyleTokens &t)
{
    addFramedSurface(r, t, QStringLiteral("card"), t.surface, t.cardRadius);
    r.add(QStringLiteral("QWidget[role=\"card\"][state=\"plain\"]"), {QStringLiteral("border: none")});
    addFramedSurface(r, t, QStringLiteral("dialog"), t.dialog, t.dialogRadius);
    r.add(QStringLiteral("QWidget[role=\"sheet\"]"),
          {QStringLiteral("background: ") + sheetColour(t.surface),
           QStringLiteral("border-top-left-radius: ") + sheetPx(t.cardRadius),
           QStringLiteral("border-top-right-radius: ") + sheetPx(t.cardRadius)});
    addFramedSurface(r, t, QStringLiteral("popup"), t.surface, t.fieldRadius);
    // A soft panel inside a card (a stat tile, an editor row) and a note in it.
    r.add(QStringLiteral("QWidget[role=\"panel\"]"),
          {QStringLiteral("background: ") + sheetColour(t.field),
           QStringLiteral("border-radius: ") + sheetPx(t.buttonRadius)});
    r.add(QStringLiteral("QLabel[role=\"note\"]"),
          {QStringLiteral("background: ") + sheetColour(t.hover),
           QStringLiteral("color: ") + sheetColour(t.secondaryText),
           QStringLiteral("border-radius: ") + sheetPx(t.chipRadius),
           QStringLiteral("padding: ") + sheetPx(t.spaceMedium + 2)});
    r.add(QStringLiteral("QWidget[role=\"surface\"]"),
          {QStringLiteral("background: ") + sheetColour(t.surface)});
    // A row of a list: tinted with the brand colour under the pointer and when chosen.
    r.add(QStringLiteral("QWidget[role=\"row\"]"), {QStringLiteral("background: transparent")});
    r.add(QStringLiteral("QWidget[role=\"row\"][state=\"hovered\"]"),
          {QStringLiteral("background: ") + sheetColour(AppTheme::withOpacity(t.primary, 0.04))});
    r.add(QStringLiteral("QWidget[role=\"row\"][state=\"selected\"]"),
          {QStringLiteral("background: ") + sheetColour(AppTheme::withOpacity(t.primary, 0.08))});
    r.add(QStringLiteral("QWidget[role=\"tile\"]"),
          {QStringLiteral("background: ") + sheetColour(t.primary),
           QStringLiteral("border-radius: ") + sheetPx(t.buttonRadius)});
    // A strip in the brand's gradient across the top of a dialog, written in white.
    r.add(QStringLiteral("QWidget[role=\"banner\"]"),
          {QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 %1, stop:1 %2)")
               .arg(sheetColour(t.primary), sheetColour(t.primaryEnd)),
           QStringLiteral("border-top-left-radius: ") + sheetPx(t.dialogRadius),
           QStringLiteral("border-top-right-radius: ") + sheetPx(t.dialogRadius)});
    r.add(QStringLiteral("QWidget[role=\"banner\"] QLabel"),
          {QStringLiteral("color: ") + sheetColour(t.onPrimary)});
    // The brand-coloured head of a card, written in white.
    r.add(QStringLiteral("QWidget[role=\"cardHeader\"]"),
          {QStringLiteral("background: ") + sheetColour(t.primary),
           QStringLiteral("border-top-left-radius: ") + sheetPx(t.chipRadius + 4),
           QStringLiteral("border-top-right-radius: ") + sheetPx(t.chipRadius + 4)});
    r.add(QStringLiteral("QWidget[role=\"cardHeader\"] QLabel"),
          {QStringLiteral("color: ") + sheetColour(t.onPrimary), QStringLiteral("font-weight: bold")});
    // On a coloured picture: a frosted pill in white, a white frame round a code, and a round white button.
    r.add(QStringLiteral("QLabel[role=\"glass\"]"),
          {QStringLiteral("color: ") + sheetColour(t.onPrimary),
           QStringLiteral("background: ") + sheetColour(AppTheme::withOpacity(t.onPrimary, 0.19)),
           QStringLiteral("border: 1.5px solid ") + sheetColour(AppTheme::withOpacity(t.onPrimary, 0.45)),
           QStringLiteral("border-radius: 22px"), QStringLiteral("padding: 8px 20px")});
    r.add(QStringLiteral("QLabel[role=\"qrFrame\"]"),
          {QStringLiteral("background: ") + sheetColour(t.surface),
           QStringLiteral("border-radius: ") + sheetPx(t.cardRadius),
           QStringLiteral("padding: ") + sheetPx(t.spaceMedium)});
    r.add(QStringLiteral("QAbstractButton[role=\"floating\"]"),
          {QStringLiteral("background: ") + sheetColour(t.surface), QStringLiteral("border: none"),
           QStringLiteral("border-radius: 20px")});
    // A thin busy line.
    r.add(QStringLiteral("QProgressBar[role=\"busyLine\"]"),
          {QStringLiteral("border: none"), QStringLiteral("background: transparent")});
    r.add(QStringLiteral("QProgressBar[role=\"busyLine\"]::chunk"),
          {QStringLiteral("background: ") + sheetColour(t.primary)});
    r.add(QStringLiteral("QWidget[role=\"appBar\"]"),
          {QStringLiteral("background: ") + sheetColour(t.appBar)});
    // The dimming layer under a drawer or sheet.
    r.add(QStringLiteral("QWidget[role=\"scrim\"]"), {QStringLiteral("background: ") + sheetColour(t.scrim)});
    // A scroll area that shows only its content.
    r.add(QStringLiteral("QScrollArea[role=\"bare\"], QScrollArea[role=\"bare\"] > QWidget > QWidget"),
          {QStringLiteral("background: transparent"), QStringLiteral("border: none")});
    r.add(QStringLiteral("QWidget[role=\"drawer\"]"),
          {QStringLiteral("background: ") + sheetColour(t.drawer)});
    r.add(QStringLiteral(
              "QWidget[role=\"drawer\"] QScrollArea, QWidget[role=\"drawer\"] QScrollArea > QWidget > "
              "QWidget"),
          {QStringLiteral("background: transparent"), QStringLiteral("border: none")});
    r.add(QStringLiteral("QLabel[role=\"tag\"]"),
          {QStringLiteral("background: ") + sheetColour(AppTheme::withOpacity(t.primary, 0.1)),
           QStringLiteral("color: ") + sheetColour(t.primary),
           QStringLiteral("border-radius: ") + sheetPx(t.fieldRadius),
           QStringLiteral("padding: 3px ") + sheetPx(t.spaceMedium + 2)});
    // A line frame draws in its foreground colour; a rule is a thin widget filled with the line colour.
    r.add(QStringLiteral("QFrame[role=\"divider\"]"), {QStringLiteral("color: ") + sheetColour(t.border)});
    r.add(QStringLiteral("QWidget[role=\"rule\"]"), {QStringLiteral("background: ") + sheetColour(t.border)});
    r.add(QStringLiteral("QWidget[role=\"rule\"][state=\"selected\"]"),
          {QStringLiteral("background: ") + sheetColour(t.primary)});
    // A white dialog card without an outline.
    r.add(QStringLiteral("QWidget[role=\"modal\"]"),
          {QStringLiteral("background: ") + sheetColour(t.surface),
           QStringLiteral("border-radius: ") + sheetPx(t.dialogRadius)});
    // A bar along the bottom of a pane and a pane beside the page, parted from it by a line.
    r.add(QStringLiteral("QWidget[role=\"footer\"]"),
          {QStringLiteral("background: ") + sheetColour(t.surface),
           QStringLiteral("border-top: 1px solid ") + sheetColour(t.border)});
    r.add(QStringLiteral("QWidget[role=\"sidePanel\"]"),
          {QStringLiteral("background: ") + sheetColour(t.surface),
           QStringLiteral("border-left: 1px solid ") + sheetColour(t.border)});
    // A small grey count or quantity.
    r.add(QStringLiteral("QLabel[role=\"pill\"]"),
          {QStringLiteral("background: ") + sheetColour(t.hover),
           QStringLiteral("color: ") + sheetColour(t.secondaryText),
           QStringLiteral("border-radius: ") + sheetPx(t.chipRadius),
           QStringLiteral("padding: 2px ") + sheetPx(t.spaceMedium + 2)});
    // An on/off switch drawn by its indicator.
    r.add(QStringLiteral("QCheckBox[role=\"toggle\"]::indicator"),
          {QStringLiteral("width: 26px"), QStringLiteral("height: 14px"),
           QStringLiteral("border-radius: 7px"), QStringLiteral("background: ") + sheetColour(t.border)});
    r.add(QStringLiteral("QCheckBox[role=\"toggle\"]::indicator:checked"),
          {QStringLiteral("background: ") + sheetColour(t.primary)});
    // A combo box that reads as a coloured word.
    r.add(QStringLiteral("QComboBox[role=\"link\"]"),
          {QStringLiteral("color: ") + sheetColour(t.primary), QStringLiteral("border: none"),
           QStringLiteral("background: transparent")});
}

// A table in a rounded frame with a tinted header, and the small outlined buttons of its rows (their text
// takes a tone).
void addSheetTables(SheetRules &r, const StyleTokens &t)
{
    r.add(QStringLiteral("QTableView[role=\"table\"]"),
          {QStringLiteral("background: ") + sheetColour(t.surface),
           QStringLiteral("border: 1px solid ") + sheetColour(t.border),
           QStringLiteral("border-radius: ") + sheetPx(t.chipRadius + 4),
           QStringLiteral("gridline-color: ") + sheetColour(t.border)});
    r.add(QStringLiteral("QTableView[role=\"table\"] QHeaderView::section"),
          {QStringLiteral("background: ") + sheetColour(t.tableHeader), QStringLiteral("border: none"),
           QStringLiteral("border-bottom: 1px solid ") + sheetColour(t.border),
           QStringLiteral("padding: ") + sheetPx(t.spaceMedium), QStringLiteral("font-weight: 600"),
           QStringLiteral("color: ") + sheetColour(t.secondaryText)});
    // A square button holding an icon, filled when on.
    r.add(QStringLiteral("QAbstractButton[role=\"iconBox\"]"),
          {QStringLiteral("background: ") + sheetColour(t.surface),
           QStringLiteral("border: 1px solid ") + sheetColour(t.border),
           QStringLiteral("border-radius: ") + sheetPx(t.chipRadius), QStringLiteral("padding: 0")});
    r.add(QStringLiteral("QAbstractButton[role=\"iconBox\"][state=\"selected\"]"),
          {QStringLiteral("background: ") + sheetColour(t.primary),
           QStringLiteral("border-color: ") + sheetColour(t.primary)});
    // A plain list in table form: rows alternate and light up under the pointer.
    r.add(QStringLiteral("QTableView[role=\"list\"]"),
          {QStringLiteral("background: ") + sheetColour(t.surface),
           QStringLiteral("alternate-background-color: ") + sheetColour(t.hover),
           QStringLiteral("border: none")});
    r.add(QStringLiteral("QTableView[role=\"list\"]::item:hover"),
          {QStringLiteral("background: ") + sheetColour(t.border)});
    r.add(QStringLiteral("QAbstractButton[role=\"action\"]"),
          {QStringLiteral("background: ") + sheetColour(t.surface),
           QStringLiteral("color: ") + sheetColour(t.text),
           QStringLiteral("border: 1px solid ") + sheetColour(t.border),
           QStringLiteral("border-radius: ") + sheetPx(t.chipRadius), QStringLiteral("padding: 3px 8px")});
    r.add(QStringLiteral("QAbstractButton[role=\"action\"]:hover"),
          {QStringLiteral("background: ") + sheetColour(AppTheme::withOpacity(t.primary, 0.08)),
           QStringLiteral("border-color: ") + sheetColour(t.primary)});
    r.add(QStringLiteral("QAbstractButton[role=\"action\"]:disabled"),
          {QStringLiteral("color: ") + sheetColour(t.mutedText),
           QStringLiteral("border-color: ") + sheetColour(t.hover)});
}

// The tones: the base look of each tone role, then one colour per tone and role.
void addSheetTones(SheetRules &r, const StyleTokens &t)
{
    r.add(QStringLiteral("QWidget[role=\"tint\"], QWidget[role=\"solid\"]"),
          {QStringLiteral("border: none"), QStringLiteral("border-radius: ") + sheetPx(t.chipRadius)});
    r.add(QStringLiteral("QLabel[role=\"tint\"], QLabel[role=\"solid\"], QComboBox[role=\"tint\"], "
                         "QAbstractButton[role=\"tint\"]"),
          {QStringLiteral("padding: 2px ") + sheetPx(t.spaceMedium)});
    r.add(QStringLiteral("QAbstractButton[role=\"solid\"]"),
          {QStringLiteral("border-radius: ") + sheetPx(t.buttonRadius),
           QStringLiteral("padding: ") + sheetPx(t.spaceMedium) + QLatin1Char(' ') + sheetPx(t.spaceLarge),
           QStringLiteral("font-weight: bold")});
    r.add(QStringLiteral("QToolButton[role=\"solid\"]"),
          {QStringLiteral("padding: ") + sheetPx(t.spaceSmall + 2)});
    r.add(QStringLiteral("QToolButton[role=\"solid\"]::menu-indicator"), {QStringLiteral("image: none")});
    r.add(QStringLiteral("QWidget[role=\"outline\"]"),
          {QStringLiteral("background: ") + sheetColour(t.surface),
           QStringLiteral("border: 1px solid ") + sheetColour(t.border),
           QStringLiteral("color: ") + sheetColour(t.text),
           QStringLiteral("border-radius: ") + sheetPx(t.buttonRadius),
           QStringLiteral("padding: ") + sheetPx(t.spaceSmall) + QLatin1Char(' ') +
               sheetPx(t.spaceMedium + 2)});
    r.add(QStringLiteral("QLabel[role=\"tint\"], QComboBox[role=\"tint\"]"),
          {QStringLiteral("font-weight: 600")});
    r.add(QStringLiteral("QLabel[role=\"outline\"]"),
          {QStringLiteral("border-radius: ") + sheetPx(t.chipRadius - 2), QStringLiteral("padding: 1px 6px"),
           QStringLiteral("font-weight: 600")});
    r.add(QStringLiteral("QWidget[role=\"dot\"]"), {QStringLiteral("border-radius: 5px")});
    r.add(QStringLiteral("QWidget[role=\"disc\"]"),
          {QStringLiteral("border-radius: 18px"), QStringLiteral("border: none")});
    for (const Style::Tone word : Style::all<Style::Tone>()) {
        const QColor colour = StyleRole::toneColour(t, word);
        const QString tone = QStringLiteral("[tone=\"%1\"]").arg(Style::name(word));
        r.add(QStringLiteral("QWidget") + tone, {QStringLiteral("color: ") + sheetColour(colour)});
        r.add(QStringLiteral("QWidget[role=\"tint\"]") + tone,
              {QStringLiteral("background: ") + sheetColour(AppTheme::withOpacity(colour, 0.12)),
               QStringLiteral("color: ") + sheetColour(colour)});
        r.add(QStringLiteral("QWidget[role=\"solid\"]%1, QWidget[role=\"dot\"]%1, QWidget[role=\"disc\"]%1, "
                             "QAbstractButton[role=\"chip\"][state=\"selected\"]%1")
                  .arg(tone),
              {QStringLiteral("background: ") + sheetColour(colour),
               QStringLiteral("color: ") + sheetColour(t.onPrimary)});
        r.add(QStringLiteral("QWidget[role=\"outline\"]") + tone,
              {QStringLiteral("border: 1px solid ") + sheetColour(colour),
               QStringLiteral("color: ") + sheetColour(colour)});
    }
    r.add(QStringLiteral(
              "QAbstractButton[role=\"solid\"]:disabled, QAbstractButton[role=\"outline\"]:disabled"),
          {QStringLiteral("background: ") + sheetColour(t.disabled),
           QStringLiteral("color: ") + sheetColour(t.mutedText), QStringLiteral("border: none")});
    // A button in a narrow row: little padding, so its text fits.
    r.add(QStringLiteral("QAbstractButton[state=\"compact\"]"),
          {QStringLiteral("padding: 0 ") + sheetPx(t.spaceSmall)});
}

void addSheetTexts(SheetRules &r, const StyleTokens &t)
{
    r.add(QStringLiteral("QLabel[role=\"title\"]"),
          {QStringLiteral("color: ") + sheetColour(t.text), QStringLiteral("font-weight: bold")});
    r.add(QStringLiteral("QLabel[role=\"body\"]"), {QStringLiteral("color: ") + sheetColour(t.text)});
    r.add(QStringLiteral("QLabel[role=\"caption\"]"),
          {QStringLiteral("color: ") + sheetColour(t.secondaryText)});
    r.add(QStringLiteral("QLabel[role=\"hint\"]"), {QStringLiteral("color: ") + sheetColour(t.mutedText)});
    r.add(QStringLiteral("QLabel[role=\"placeholder\"]"),
          {QStringLiteral("color: ") + sheetColour(t.hintText)});
    r.add(QStringLiteral("QLabel[role=\"error\"]"), {QStringLiteral("color: ") + sheetColour(t.danger)});
    r.add(QStringLiteral("QLabel[role=\"accent\"]"), {QStringLiteral("color: ") + sheetColour(t.primary)});
    r.add(QStringLiteral("QLabel[role=\"onPrimary\"]"),
          {QStringLiteral("color: ") + sheetColour(t.onPrimary), QStringLiteral("background: transparent")});
    r.add(QStringLiteral("QLabel[role=\"onDrawer\"]"),
          {QStringLiteral("color: ") + sheetColour(t.onDrawer), QStringLiteral("background: transparent")});
    r.add(QStringLiteral("QLabel[role=\"onDrawerMuted\"]"),
          {QStringLiteral("color: ") + sheetColour(AppTheme::withOpacity(t.onDrawer, 0.7)),
           QStringLiteral("background: transparent")});
    r.add(QStringLiteral("QLabel[state=\"selected\"]"), {QStringLiteral("color: ") + sheetColour(t.primary)});
}

void addSheetChrome(SheetRules &r, const StyleTokens &t)
{
    r.add(QStringLiteral("QMenu"), {QStringLiteral("background: ") + sheetColour(t.surface),
                                    QStringLiteral("color: ") + sheetColour(t.text),
                                    QStringLiteral("border: 1px solid ") + sheetColour(t.border),
                                    QStringLiteral("border-radius: ") + sheetPx(t.chipRadius),
                                    QStringLiteral("padding: ") + sheetPx(t.spaceSmall)});
    r.add(QStringLiteral("QMenu::item"),
          {QStringLiteral("color: ") + sheetColour(t.text),
           QStringLiteral("padding: ") + sheetPx(t.spaceMedium) + QLatin1Char(' ') + sheetPx(t.spaceLarge),
           QStringLiteral("border-radius: ") + sheetPx(t.chipRadius)});
    r.add(QStringLiteral("QMenu::item:selected"), {QStringLiteral("background: ") + sheetColour(t.hover),
                                                   QStringLiteral("color: ") + sheetColour(t.text)});
    r.add(QStringLiteral("QMenu::separator"),
          {QStringLiteral("height: 1px"), QStringLiteral("background: ") + sheetColour(t.border),
           QStringLiteral("margin: ") + sheetPx(t.spaceSmall) + QLatin1Char(' ') + sheetPx(t.spaceMedium)});
    // The navigator's snackbar, by object name: the one dark strip of the interface.
    r.add(QStringLiteral("QWidget#snackbar"), {QStringLiteral("background: ") + sheetColour(t.snackbar),
                                               QStringLiteral("border-radius: ") + sheetPx(t.chipRadius)});
    r.add(QStringLiteral("QWidget#snackbar QLabel"), {QStringLiteral("color: ") + sheetColour(t.onPrimary)});
    r.add(QStringLiteral("QWidget#snackbar QToolButton"),
          {QStringLiteral("color: ") + sheetColour(t.onPrimary),
           QStringLiteral("border: 1px solid ") + sheetColour(t.onPrimary),
           QStringLiteral("border-radius: 12px"), QStringLiteral("min-width: 24px"),
           QStringLiteral("min-height: 24px")});
    r.add(QStringLiteral("QToolTip"),
          {QStringLiteral("background: ") + sheetColour(t.text),
           QStringLiteral("color: ") + sheetColour(t.onPrimary), QStringLiteral("border: none"),
           QStringLiteral("padding: ") + sheetPx(t.spaceSmall)});
    // Thin neutral scroll bars that show only a handle; no arrows, no track.
    const QString width = sheetPx(t.scrollBarWidth);
    r.add(QStringLiteral("QScrollBar:vertical"),
          {QStringLiteral("background: transparent"), QStringLiteral("width: ") + width,
           QStringLiteral("margin: 0"), QStringLiteral("border: none")});
    r.add(QStringLiteral("QScrollBar:horizontal"),
          {QStringLiteral("background: transparent"), QStringLiteral("height: ") + width,
           QStringLiteral("margin: 0"), QStringLiteral("border: none")});
    r.add(QStringLiteral("QScrollBar::handle"),
          {QStringLiteral("background: ") + sheetColour(AppTheme::withOpacity(t.scrollHandle, 0.6)),
           QStringLiteral("border-radius: ") + sheetPx(t.scrollBarWidth / 2),
           QStringLiteral("min-height: 24px"), QStringLiteral("min-width: 24px")});
    r.add(QStringLiteral("QScrollBar::handle:hover"),
          {QStringLiteral("background: ") + sheetColour(t.scrollHandle)});
    r.add(QStringLiteral("QScrollBar::add-line, QScrollBar::sub-line"),
          {QStringLiteral("width: 0"), QStringLiteral("height: 0"), QStringLiteral("border: none"),
           QStringLiteral("background: none")});
    r.add(QStringLiteral("QScrollBar::add-page, QScrollBar::sub-page"), {QStringLiteral("background: none")});
}

// The UI kit's and the page frame's own parts: backdrops a page takes from its caller, a sheet's grab
// handle, a button busy with its task, the guest's message card in its accent, the bottom bar's pill and
// chosen label, a hover box, a round step button's focus ring and a meter's white track.
void addSheetKitFrame(SheetRules &r, const StyleTokens &t)
{
    for (const Style::Backdrop backdrop : Style::all<Style::Backdrop>())
        r.add(QStringLiteral("QWidget[backdrop=\"%1\"], QWidget[role=\"fieldBox\"][backdrop=\"%1\"]")
                  .arg(Style::name(backdrop)),
              {QStringLiteral("background: ") + sheetColour(StyleRole::backdropColour(t, backdrop))});
    r.add(QStringLiteral("QWidget[role=\"handle\"]"),
          {QStringLiteral("background: ") + sheetColour(t.divider), QStringLiteral("border-radius: 2px")});
    r.add(QStringLiteral("QAbstractButton[role=\"primary\"][state=\"busy\"]:disabled"),
          {QStringLiteral("background: ") + sheetColour(AppTheme::withOpacity(t.primary, 0.7)),
           QStringLiteral("color: ") + sheetColour(t.onPrimary)});
    r.add(QStringLiteral("QWidget[role=\"accentCard\"]"),
          {QStringLiteral("background: ") + sheetColour(t.customerCard),
           QStringLiteral("border: 2px solid ") + sheetColour(t.primary),
           QStringLiteral("border-radius: ") + sheetPx(t.dialogRadius)});
    for (const Style::Tone tone : Style::all<Style::Tone>())
        r.add(QStringLiteral("QWidget[role=\"accentCard\"][tone=\"%1\"]").arg(Style::name(tone)),
              {QStringLiteral("border-color: ") + sheetColour(StyleRole::toneColour(t, tone))});
    r.add(QStringLiteral("QWidget[role=\"navPill\"]"),
          {QStringLiteral("background: transparent"), QStringLiteral("border-radius: 15px")});
    r.add(QStringLiteral("QWidget[role=\"navPill\"][state=\"selected\"]"),
          {QStringLiteral("background: ") + sheetColour(AppTheme::withOpacity(t.primary, 0.12))});
    r.add(QStringLiteral("QLabel[role=\"navLabel\"]"), {QStringLiteral("color: ") + sheetColour(t.navText)});
    r.add(QStringLiteral("QLabel[role=\"navLabel\"][state=\"selected\"]"),
          {QStringLiteral("color: ") + sheetColour(t.primary), QStringLiteral("font-weight: bold")});
    r.add(QStringLiteral("QWidget[role=\"hoverBox\"]"),
          {QStringLiteral("background: transparent"),
           QStringLiteral("border-radius: ") + sheetPx(t.chipRadius)});
    r.add(QStringLiteral("QWidget[role=\"hoverBox\"][state=\"hovered\"]"),
          {QStringLiteral("background: ") + sheetColour(t.hover)});
    r.add(QStringLiteral("QAbstractButton[role=\"disc\"]:focus"),
          {QStringLiteral("border: 2px solid ") + sheetColour(t.text)});
    // A meter on a tinted card runs on a white track.
    r.add(QStringLiteral("QProgressBar[role=\"meter\"][state=\"light\"]"),
          {QStringLiteral("background: ") + sheetColour(t.surface)});
}

// The guest's pages: the payment QR dialog's deep banner with its light close cross, the brand-outlined frame
// round a QR code, the foot of a bill card, the red panel of a cancelled order or a rejected payment, and
// the total pill of the shared payment picture.
void addSheetGuestPages(SheetRules &r, const StyleTokens &t)
{
    r.add(QStringLiteral("QWidget[role=\"banner\"][state=\"deep\"]"),
          {QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0 %1, stop:1 %2)")
               .arg(sheetColour(t.primary), sheetColour(t.primaryDeep))});
    r.add(QStringLiteral("QWidget[role=\"banner\"] QLabel[role=\"onDrawerMuted\"]"),
          {QStringLiteral("color: ") + sheetColour(AppTheme::withOpacity(t.onPrimary, 0.7))});
    r.add(QStringLiteral("QWidget[role=\"banner\"] QAbstractButton[role=\"icon\"]"),
          {QStringLiteral("color: ") + sheetColour(t.onPrimary)});
    r.add(QStringLiteral("QWidget[role=\"banner\"] QAbstractButton[role=\"icon\"]:hover"),
          {QStringLiteral("background: ") + sheetColour(AppTheme::withOpacity(t.onPrimary, 0.15))});
    r.add(QStringLiteral("QWidget[role=\"codeFrame\"]"),
          {QStringLiteral("background: ") + sheetColour(t.surface),
           QStringLiteral("border: 2px solid ") + sheetColour(t.primary),
           QStringLiteral("border-radius: ") + sheetPx(t.fieldRadius)});
    r.add(QStringLiteral("QWidget[role=\"cardFooter\"]"),
          {QStringLiteral("background: ") + sheetColour(t.tableHeader),
           QStringLiteral("border-bottom-left-radius: ") + sheetPx(t.cardRadius),
           QStringLiteral("border-bottom-right-radius: ") + sheetPx(t.cardRadius)});
    r.add(QStringLiteral("QWidget[role=\"dangerPanel\"]"),
          {QStringLiteral("background: ") + sheetColour(t.dangerPanel),
           QStringLiteral("border: 1px solid ") + sheetColour(t.dangerPanelEdge),
           QStringLiteral("border-radius: ") + sheetPx(t.fieldRadius)});
    r.add(QStringLiteral("QWidget[role=\"dangerPanel\"] QLabel"),
          {QStringLiteral("color: ") + sheetColour(t.dangerPanelText),
           QStringLiteral("background: transparent")});
    r.add(QStringLiteral("QLabel[role=\"totalPill\"]"),
          {QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 %1, stop:1 %2)")
               .arg(sheetColour(t.totalPillStart), sheetColour(t.totalPillEnd)),
           QStringLiteral("color: ") + sheetColour(t.onPrimary), QStringLiteral("border-radius: 22px"),
           QStringLiteral("padding: 8px 20px")});
}

// Parts of the feature pages: segmented tabs, a button drawn as a field, outlined choices, the rows of a
// pop-up list, glyph buttons and a thin meter.
void addSheetFeatureParts(SheetRules &r, const StyleTokens &t)
{
    // Tabs on a grey track; the chosen one is a white segment written in the brand colour.
    r.add(QStringLiteral("QWidget[role=\"segments\"]"),
          {QStringLiteral("background: ") + sheetColour(t.hover),
           QStringLiteral("border-radius: ") + sheetPx(t.buttonRadius + 2)});
    r.add(QStringLiteral("QAbstractButton[role=\"segment\"]"),
          {QStringLiteral("background: transparent"), QStringLiteral("border: none"),
           QStringLiteral("color: ") + sheetColour(t.secondaryText),
           QStringLiteral("padding: ") + sheetPx(t.spaceMedium)});
    r.add(QStringLiteral("QAbstractButton[role=\"segment\"][state=\"selected\"]"),
          {QStringLiteral("background: ") + sheetColour(t.surface),
           QStringLiteral("border: 1px solid ") + sheetColour(t.border),
           QStringLiteral("border-radius: ") + sheetPx(t.buttonRadius),
           QStringLiteral("color: ") + sheetColour(t.primary), QStringLiteral("font-weight: bold")});
    // A button that opens a picker, drawn as a field; "empty" while nothing is picked.
    r.add(QStringLiteral("QAbstractButton[role=\"field\"]"),
          {QStringLiteral("background: ") + sheetColour(t.field),
           QStringLiteral("color: ") + sheetColour(t.text),
           QStringLiteral("border: 1px solid ") + sheetColour(t.border),
           QStringLiteral("border-radius: ") + sheetPx(t.fieldRadius),
           QStringLiteral("padding: ") + sheetPx(t.spaceMedium), QStringLiteral("text-align: left")});
    r.add(QStringLiteral("QAbstractButton[role=\"field\"][state=\"empty\"]"),
          {QStringLiteral("color: ") + sheetColour(t.hintText)});
    // One of a few outlined choices; the chosen one has the brand's outline on a light tint of it.
    r.add(QStringLiteral("QWidget[role=\"choice\"]"),
          {QStringLiteral("background: ") + sheetColour(t.surface),
           QStringLiteral("border: 1px solid ") + sheetColour(t.border),
           QStringLiteral("border-radius: ") + sheetPx(t.buttonRadius)});
    r.add(QStringLiteral("QAbstractButton[role=\"choice\"]"),
          {QStringLiteral("color: ") + sheetColour(t.text),
           QStringLiteral("padding: ") + sheetPx(t.spaceMedium + 2)});
    r.add(QStringLiteral("QWidget[role=\"choice\"][state=\"selected\"]"),
          {QStringLiteral("background: ") + sheetColour(AppTheme::withOpacity(t.primary, 0.08)),
           QStringLiteral("border: 1px solid ") + sheetColour(t.primary)});
    // A pop-up list and its rows: ruled apart, the last without a rule, the chosen one filled.
    r.add(QStringLiteral("QWidget[role=\"popupList\"]"),
          {QStringLiteral("background: ") + sheetColour(t.surface),
           QStringLiteral("border: 1px solid ") + sheetColour(t.border)});
    r.add(QStringLiteral("QWidget[role=\"listRow\"]"),
          {QStringLiteral("background: ") + sheetColour(t.surface), QStringLiteral("border: none"),
           QStringLiteral("border-bottom: 1px solid ") + sheetColour(t.hover)});
    r.add(QStringLiteral("QWidget[role=\"listRow\"][state=\"last\"]"), {QStringLiteral("border: none")});
    r.add(QStringLiteral("QWidget[role=\"listRow\"][state=\"selected\"]"),
          {QStringLiteral("background: ") + sheetColour(t.primary), QStringLiteral("border: none")});
    // A button showing a glyph in its tone, which fades under the pointer; a muted one is written in the
    // text colour and takes its tone under the pointer.
    r.add(QStringLiteral("QToolButton[role=\"glyph\"]"),
          {QStringLiteral("background: transparent"), QStringLiteral("border: none"),
           QStringLiteral("color: ") + sheetColour(t.text),
           QStringLiteral("padding: ") + sheetPx(t.spaceSmall)});
    // A thin bar with round ends, filled in its tone (the brand's without one).
    r.add(QStringLiteral("QProgressBar[role=\"meter\"]"),
          {QStringLiteral("background: ") + sheetColour(t.hover), QStringLiteral("border: none"),
           QStringLiteral("border-radius: ") + sheetPx(t.spaceSmall),
           QStringLiteral("min-height: ") + sheetPx(2 * t.spaceSmall),
           QStringLiteral("max-height: ") + sheetPx(2 * t.spaceSmall)});
    r.add(QStringLiteral("QProgressBar[role=\"meter\"]::chunk"),
          {QStringLiteral("background: ") + sheetColour(t.primary),
           QStringLiteral("border-radius: ") + sheetPx(t.spaceSmall)});
    for (const Style::Tone word : Style::all<Style::Tone>()) {
        const QColor colour = StyleRole::toneColour(t, word);
        const QString tone = QStringLiteral("[tone=\"%1\"]").arg(Style::name(word));
        r.add(QStringLiteral("QToolButton[role=\"glyph\"]") + tone,
              {QStringLiteral("color: ") + sheetColour(colour)});
        r.add(QStringLiteral("QToolButton[role=\"glyph\"]%1:hover").arg(tone),
              {QStringLiteral("color: ") + sheetColour(AppTheme::withOpacity(colour, 0.7))});
        r.add(QStringLiteral("QToolButton[role=\"glyph\"][state=\"muted\"]%1:hover").arg(tone),
              {QStringLiteral("color: ") + sheetColour(colour)});
        r.add(QStringLiteral("QProgressBar[role=\"meter\"]%1::chunk").arg(tone),
              {QStringLiteral("background: ") + sheetColour(colour)});
    }
    // After the tones: as specific as a toned glyph, so it wins over its tone.
    r.add(QStringLiteral("QToolButton[role=\"glyph\"][state=\"muted\"]"),
          {QStringLiteral("color: ") + sheetColour(t.text)});
}

// The admin pages' parts: a filled chip shaped as a square tile (a rank, an icon), the header of a question
// that opens its answer, a sunken panel (a version box, release notes) and a button written on a
// brand-coloured or dark bar.
void addSheetAdminParts(SheetRules &r, const StyleTokens &t)
{
    r.add(QStringLiteral("QLabel[role=\"solid\"][state=\"tile\"]"),
          {QStringLiteral("border-radius: ") + sheetPx(t.chipRadius + 4), QStringLiteral("padding: 0"),
           QStringLiteral("font-weight: bold")});
    r.add(QStringLiteral("QAbstractButton[role=\"disclosure\"]"),
          {QStringLiteral("background: transparent"), QStringLiteral("border: none"),
           QStringLiteral("color: ") + sheetColour(t.text),
           QStringLiteral("padding: ") + sheetPx(t.spaceSmall + 2), QStringLiteral("font-weight: 600")});
    r.add(QStringLiteral("QWidget[role=\"inset\"]"),
          {QStringLiteral("background: ") + sheetColour(t.field),
           QStringLiteral("border: 1px solid ") + sheetColour(t.divider),
           QStringLiteral("border-radius: ") + sheetPx(t.chipRadius + 4)});
    r.add(QStringLiteral("QLabel[role=\"inset\"]"),
          {QStringLiteral("color: ") + sheetColour(t.secondaryText),
           QStringLiteral("padding: ") + sheetPx(t.spaceMedium + 4)});
    r.add(QStringLiteral("QAbstractButton[role=\"onPrimary\"]"),
          {QStringLiteral("background: transparent"), QStringLiteral("border: none"),
           QStringLiteral("color: ") + sheetColour(t.onPrimary), QStringLiteral("padding: 0")});
}

// A combo box drawn as a field: its drop-down button is borderless, within the field's padding and as wide as
// the arrow needs, so the field's rounded outline stays whole and the arrow is not cut.
void addSheetFieldCombos(SheetRules &r, const StyleTokens &t)
{
    r.add(QStringLiteral("QComboBox[role=\"field\"]::drop-down"),
          {QStringLiteral("subcontrol-origin: padding"), QStringLiteral("subcontrol-position: center right"),
           QStringLiteral("width: ") + sheetPx(t.spaceLarge + t.spaceMedium), QStringLiteral("border: none"),
           QStringLiteral("background: transparent")});
    // The arrow is a triangle: the top border in the text colour between side borders in the field's fill.
    const QString side = sheetPx(t.spaceSmall + 1) + QStringLiteral(" solid ") + sheetColour(t.field);
    r.add(QStringLiteral("QComboBox[role=\"field\"]::down-arrow"),
          {QStringLiteral("width: 0"), QStringLiteral("height: 0"), QStringLiteral("border-left: ") + side,
           QStringLiteral("border-right: ") + side,
           QStringLiteral("border-top: ") + sheetPx(t.spaceSmall + 1) + QStringLiteral(" solid ") +
               sheetColour(t.secondaryText)});
}

// A band between a page's sections.
void addSheetBands(SheetRules &r, const StyleTokens &t)
{
    r.add(QStringLiteral("QWidget[role=\"band\"]"), {QStringLiteral("background: ") + sheetColour(t.band)});
}

} // namespace

namespace ApplicationStyle
{

QString styleSheet(const StyleTokens &tokens)
{
    SheetRules rules;
    addSheetButtons(rules, tokens);
    addSheetFields(rules, tokens);
    addSheetSurfaces(rules, tokens);
    addSheetTexts(rules, tokens);
    addSheetChrome(rules, tokens);
    addSheetTables(rules, tokens);
    addSheetTones(rules, tokens);
    addSheetKitFrame(rules, tokens);
    addSheetGuestPages(rules, tokens);
    addSheetFeatureParts(rules, tokens);
    addSheetAdminParts(rules, tokens);
    addSheetFieldCombos(rules, tokens);
    addSheetBands(rules, tokens);
    return rules.text();
}

QPalette palette(const StyleTokens &t, const QPalette &base)
{
    QPalette p = base;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Window, t.page);
        p.setColor(group, QPalette::WindowText, t.text);
        p.setColor(group, QPalette::Base, t.surface);
        p.setColor(group, QPalette::AlternateBase, t.field);
        p.setColor(group, QPalette::Text, t.text);
        p.setColor(group, QPalette::Button, t.surface);
        p.setColor(group, QPalette::ButtonText, t.text);
        p.setColor(group, QPalette::BrightText, t.onPrimary);
        p.setColor(group, QPalette::Highlight, t.primary);
        p.setColor(group, QPalette::HighlightedText, t.onPrimary);
        p.setColor(group, QPalette::Link, t.primary);
        p.setColor(group, QPalette::PlaceholderText, t.hintText);
        p.setColor(group, QPalette::ToolTipBase, t.text);
        p.setColor(group, QPalette::ToolTipText, t.onPrimary);
    }
    p.setColor(QPalette::Disabled, QPalette::Window, t.page);
    p.setColor(QPalette::Disabled, QPalette::Base, t.disabled);
    p.setColor(QPalette::Disabled, QPalette::Button, t.disabled);
    p.setColor(QPalette::Disabled, QPalette::WindowText, t.mutedText);
    p.setColor(QPalette::Disabled, QPalette::Text, t.mutedText);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, t.mutedText);
    p.setColor(QPalette::Disabled, QPalette::PlaceholderText, t.mutedText);
    return p;
}

void install()
{
    installPalette();
    // Built once: the program installs it at start and again when its root view is built.
    static const QString sheet = styleSheet(StyleTokens::standard());
    if (qApp->styleSheet() != sheet)
        qApp->setStyleSheet(sheet);
}

void installPalette()
{
    QApplication::setPalette(palette(StyleTokens::standard(), QApplication::palette()));
}

} // namespace ApplicationStyle
