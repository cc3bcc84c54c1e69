#include "gui/theme/application_style_sheet.h"

#include "gui/theme/app_theme.h"
#include "gui/theme/style_tone.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <functional>
#include <optional>
#include <utility>

namespace
{

// The sheet's template, application.qss.
const QString &sheetTemplate()
{
    static const QString text = [] {
        QFile file(QStringLiteral(":/theme/application.qss"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }();
    return text;
}

std::optional<QColor> colourToken(const StyleTokens &t, QStringView name)
{
    static const QHash<QString, QColor StyleTokens::*> fields{
        {QStringLiteral("primary"), &StyleTokens::primary},
        {QStringLiteral("primaryEnd"), &StyleTokens::primaryEnd},
        {QStringLiteral("primaryDeep"), &StyleTokens::primaryDeep},
        {QStringLiteral("onPrimary"), &StyleTokens::onPrimary},
        {QStringLiteral("danger"), &StyleTokens::danger},
        {QStringLiteral("text"), &StyleTokens::text},
        {QStringLiteral("secondaryText"), &StyleTokens::secondaryText},
        {QStringLiteral("hintText"), &StyleTokens::hintText},
        {QStringLiteral("mutedText"), &StyleTokens::mutedText},
        {QStringLiteral("border"), &StyleTokens::border},
        {QStringLiteral("divider"), &StyleTokens::divider},
        {QStringLiteral("hover"), &StyleTokens::hover},
        {QStringLiteral("disabled"), &StyleTokens::disabled},
        {QStringLiteral("surface"), &StyleTokens::surface},
        {QStringLiteral("card"), &StyleTokens::card},
        {QStringLiteral("dialog"), &StyleTokens::dialog},
        {QStringLiteral("field"), &StyleTokens::field},
        {QStringLiteral("fieldFocused"), &StyleTokens::fieldFocused},
        {QStringLiteral("appBar"), &StyleTokens::appBar},
        {QStringLiteral("scrim"), &StyleTokens::scrim},
        {QStringLiteral("snackbar"), &StyleTokens::snackbar},
        {QStringLiteral("drawer"), &StyleTokens::drawer},
        {QStringLiteral("navText"), &StyleTokens::navText},
        {QStringLiteral("onDrawer"), &StyleTokens::onDrawer},
        {QStringLiteral("scrollHandle"), &StyleTokens::scrollHandle},
        {QStringLiteral("tableHeader"), &StyleTokens::tableHeader},
        {QStringLiteral("dashboard"), &StyleTokens::dashboard},
        {QStringLiteral("customerCard"), &StyleTokens::customerCard},
        {QStringLiteral("dangerPanel"), &StyleTokens::dangerPanel},
        {QStringLiteral("dangerPanelEdge"), &StyleTokens::dangerPanelEdge},
        {QStringLiteral("dangerPanelText"), &StyleTokens::dangerPanelText},
        {QStringLiteral("totalPillStart"), &StyleTokens::totalPillStart},
        {QStringLiteral("totalPillEnd"), &StyleTokens::totalPillEnd},
        {QStringLiteral("band"), &StyleTokens::band},
    };
    // A filled button darkens towards the text colour under the pointer.
    if (name == QLatin1String("primaryHover"))
        return AppTheme::blend(t.primary, t.text, 0.15);
    if (name == QLatin1String("dangerHover"))
        return AppTheme::blend(t.danger, t.text, 0.15);
    const auto field = fields.constFind(name.toString());
    if (field == fields.cend())
        return std::nullopt;
    return t.*field.value();
}

std::optional<int> sizeToken(const StyleTokens &t, QStringView name)
{
    static const QHash<QString, int StyleTokens::*> fields{
        {QStringLiteral("fieldRadius"), &StyleTokens::fieldRadius},
        {QStringLiteral("buttonRadius"), &StyleTokens::buttonRadius},
        {QStringLiteral("chipRadius"), &StyleTokens::chipRadius},
        {QStringLiteral("cardRadius"), &StyleTokens::cardRadius},
        {QStringLiteral("dialogRadius"), &StyleTokens::dialogRadius},
        {QStringLiteral("spaceSmall"), &StyleTokens::spaceSmall},
        {QStringLiteral("spaceMedium"), &StyleTokens::spaceMedium},
        {QStringLiteral("spaceLarge"), &StyleTokens::spaceLarge},
        {QStringLiteral("scrollBarWidth"), &StyleTokens::scrollBarWidth},
    };
    const auto field = fields.constFind(name.toString());
    if (field == fields.cend())
        return std::nullopt;
    return t.*field.value();
}

// The text of `colour` at `opacity` ("primary@0.12"), or of the colour itself without one.
QString colourText(QColor colour, QStringView opacity)
{
    if (!opacity.isEmpty())
        colour.setAlphaF(opacity.toDouble());
    return AppTheme::css(colour);
}

// A reference's token name and opacity: "primary@0.12" is primary at 0.12; "primary" has no opacity.
std::pair<QStringView, QStringView> splitReference(QStringView reference)
{
    const qsizetype at = reference.indexOf(u'@');
    return at < 0 ? std::pair{reference, QStringView()}
                  : std::pair{reference.left(at), reference.mid(at + 1)};
}

QString unresolved(QStringView reference)
{
    return QStringLiteral("${") + reference + u'}';
}

// The value of `reference` ("primary", "primary@0.12", "cardRadius"); the reference itself, so that it stays
// visible in the sheet, when no token has that name.
QString tokenValue(const StyleTokens &t, QStringView reference)
{
    const auto [name, opacity] = splitReference(reference);
    if (const std::optional<QColor> colour = colourToken(t, name))
        return colourText(*colour, opacity);
    if (const std::optional<int> size = sizeToken(t, name); size && opacity.isEmpty())
        return QString::number(*size) + QStringLiteral("px");
    return unresolved(reference);
}

// `text` with every ${reference} replaced by its value.
QString substitute(const QString &text, const std::function<QString(QStringView)> &value)
{
    static const QRegularExpression reference(QStringLiteral(R"(\$\{([A-Za-z]+(?:@[0-9.]+)?)\})"));
    QString result;
    qsizetype done = 0;
    for (auto it = reference.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        result += QStringView(text).mid(done, match.capturedStart() - done);
        result += value(match.capturedView(1));
        done = match.capturedEnd();
    }
    return result + QStringView(text).mid(done);
}

// `text` with its block of tone rules written once for every tone.
QString eachTone(const QString &text, const StyleTokens &t)
{
    static const QString begin = QStringLiteral("/* @each tone */\n");
    static const QString end = QStringLiteral("/* @end */\n");
    const qsizetype from = text.indexOf(begin);
    const qsizetype to = text.indexOf(end, from);
    if (from < 0 || to < 0)
        return text;
    const QString block = text.mid(from + begin.size(), to - from - begin.size());
    QString rules;
    for (const Style::Tone tone : Style::all<Style::Tone>()) {
        const QColor colour = StyleRole::toneColour(t, tone);
        rules += substitute(block, [&](QStringView reference) {
            const auto [name, opacity] = splitReference(reference);
            if (name == QLatin1String("tone") && opacity.isEmpty())
                return Style::name(tone);
            if (name == QLatin1String("toneColour"))
                return colourText(colour, opacity);
            return unresolved(reference);
        });
    }
    return text.left(from) + rules + text.mid(to + end.size());
}

} // namespace

namespace ApplicationStyle
{

QString styleSheet(const StyleTokens &tokens)
{
    // The comments go before the tokens are replaced: they describe the template and may name a reference.
    static const QRegularExpression comment(QStringLiteral(R"(/\*.*?\*/\n?)"),
                                            QRegularExpression::DotMatchesEverythingOption);
    const QString rules = eachTone(sheetTemplate(), tokens).remove(comment);
    return substitute(rules, [&](QStringView reference) { return tokenValue(tokens, reference); });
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
