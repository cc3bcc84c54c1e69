#include "gui/theme/app_theme.h"
#include "gui/theme/app_theme_accents.h"
#include "gui/theme/application_style_sheet.h"
#include "gui/theme/order_status_style.h"
#include "gui/theme/palette.h"
#include "gui/theme/style_backdrop.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tokens.h"
#include "gui/theme/style_tone.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableWidget>
#include <QToolButton>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>

namespace
{

// The selectors of the rules whose declarations hold `value`.
QSet<QString> selectorsHolding(const QString &sheet, const QString &value)
{
    QSet<QString> found;
    static const QRegularExpression rule(QStringLiteral("([^{}]+)\\{([^}]*)\\}"));
    for (auto it = rule.globalMatch(sheet); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(2).contains(value))
            found.insert(m.captured(1).simplified());
    }
    return found;
}

QColor pixelOf(QWidget &w, QPoint at)
{
    return w.grab().toImage().pixelColor(at);
}

std::string text(const QSet<QString> &set)
{
    QStringList list(set.begin(), set.end());
    list.sort();
    return list.join(QStringLiteral("\n")).toStdString();
}

} // namespace

// A token changed in the tokens reaches the rules that use it, the tone rules of a tone included, and no
// rule of the standard sheet holds the changed value.
TEST(ApplicationStyleSheet, ATokenChangeReachesItsRules)
{
    const QColor marker = QColor::fromRgb(0x12, 0x34, 0x56);
    struct Case {
        const char *token;
        std::function<void(StyleTokens &)> change;
        QString value;
        QStringList reached;
    };
    const QList<Case> cases{
        {"primary",
         [&](StyleTokens &t) { t.primary = marker; },
         AppTheme::css(marker),
         {"QAbstractButton[role=\"primary\"]", "QLabel[role=\"accent\"]", "QWidget[tone=\"primary\"]",
          "QWidget[role=\"outline\"][tone=\"primary\"]", "QProgressBar[role=\"meter\"]::chunk",
          "QLabel[role=\"navLabel\"][state=\"selected\"]"}},
        {"danger",
         [&](StyleTokens &t) { t.danger = marker; },
         AppTheme::css(marker),
         {"QAbstractButton[role=\"danger\"]", "QLabel[role=\"error\"]",
          "QToolButton[role=\"glyph\"][tone=\"danger\"]"}},
        {"status pending",
         [&](StyleTokens &t) { t.status.pending = marker; },
         AppTheme::css(marker),
         {"QWidget[tone=\"pending\"]", "QWidget[role=\"accentCard\"][tone=\"pending\"]",
          "QProgressBar[role=\"meter\"][tone=\"pending\"]::chunk"}},
        {"border",
         [&](StyleTokens &t) { t.border = marker; },
         AppTheme::css(marker),
         {"QWidget[role=\"card\"]", "QMenu", "QWidget[role=\"outline\"]"}},
        {"dashboard",
         [&](StyleTokens &t) { t.dashboard = marker; },
         AppTheme::css(marker),
         {"QWidget[backdrop=\"dashboard\"], QWidget[role=\"fieldBox\"][backdrop=\"dashboard\"]"}},
        {"dangerPanelText",
         [&](StyleTokens &t) { t.dangerPanelText = marker; },
         AppTheme::css(marker),
         {"QWidget[role=\"dangerPanel\"] QLabel"}},
        {"band", [&](StyleTokens &t) { t.band = marker; }, AppTheme::css(marker), {"QWidget[role=\"band\"]"}},
        {"cardRadius",
         [](StyleTokens &t) { t.cardRadius = 37; },
         QStringLiteral("37px"),
         {"QWidget[role=\"card\"]", "QWidget[role=\"sheet\"]", "QWidget[role=\"cardFooter\"]"}},
        {"fieldRadius",
         [](StyleTokens &t) { t.fieldRadius = 37; },
         QStringLiteral("37px"),
         {"QWidget[role=\"fieldBox\"]", "QAbstractButton[role=\"field\"]"}},
    };
    const QString standard = ApplicationStyle::styleSheet(StyleTokens::standard());
    for (const Case &c : cases) {
        ASSERT_TRUE(selectorsHolding(standard, c.value).isEmpty()) << c.token;
        StyleTokens tokens = StyleTokens::standard();
        c.change(tokens);
        const QSet<QString> found = selectorsHolding(ApplicationStyle::styleSheet(tokens), c.value);
        for (const QString &selector : c.reached)
            EXPECT_TRUE(found.contains(selector)) << c.token << ": " << selector.toStdString() << "\nfound:\n"
                                                  << text(found);
    }
}

// Every reference of the template names a token, and every word of the vocabulary has a rule, so no role,
// state, tone or backdrop a widget takes is left unstyled.
TEST(ApplicationStyleSheet, EveryWordHasARuleAndEveryTokenResolves)
{
    const QString sheet = ApplicationStyle::styleSheet(StyleTokens::standard());
    EXPECT_FALSE(sheet.contains(QStringLiteral("${"))) << "an unresolved token";
    const auto expectRules = [&](const char *property, const QStringList &names) {
        for (const QString &name : names)
            EXPECT_TRUE(sheet.contains(QStringLiteral("[%1=\"%2\"]").arg(QLatin1String(property), name)))
                << property << " " << name.toStdString();
    };
    const auto names = [](auto words) {
        QStringList all;
        for (const auto word : words)
            all.append(Style::name(word));
        return all;
    };
    expectRules(StyleRole::roleProperty, names(Style::all<Style::Role>()));
    expectRules(StyleRole::stateProperty, names(Style::all<Style::State>()));
    expectRules(StyleRole::toneProperty, names(Style::all<Style::Tone>()));
    expectRules(StyleRole::backdropProperty, names(Style::all<Style::Backdrop>()));
}

// The sheet parses: Qt says so with a warning when a rule is broken, and a widget it styles takes its look.
TEST(ApplicationStyleSheet, TheSheetParsesWithoutAWarning)
{
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
            if (type != QtDebugMsg && type != QtInfoMsg)
                warnings.append(message);
        });
    QWidget parent;
    parent.setStyleSheet(ApplicationStyle::styleSheet(StyleTokens::standard()));
    auto *button = new QPushButton(QStringLiteral("Save"), &parent);
    StyleRole::set(button, Style::Role::primary);
    button->resize(160, 44);
    parent.resize(200, 60);
    parent.show();
    const QColor inside = pixelOf(*button, QPoint(button->width() / 2, 4));
    qInstallMessageHandler(previous);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QStringLiteral("\n")).toStdString();
    EXPECT_EQ(inside, AppTheme::primary);
}

TEST(ApplicationStyleSheet, ARoleOrStateGivesAButtonItsColourAtOnce)
{
    QPushButton button(QStringLiteral("Save"));
    button.resize(160, 44);
    StyleRole::set(&button, Style::Role::primary);
    button.show();
    const QPoint inside(button.width() / 2, 4);
    EXPECT_EQ(pixelOf(button, inside), AppTheme::primary);

    StyleRole::set(&button, Style::Role::danger);
    EXPECT_EQ(pixelOf(button, inside), AppTheme::errorRed);

    StyleRole::set(&button, Style::Role::chip);
    EXPECT_EQ(pixelOf(button, inside), AppTheme::white);
    StyleRole::setState(&button, Style::State::selected, true);
    EXPECT_EQ(pixelOf(button, inside), AppTheme::primary);
    StyleRole::setState(&button, Style::State::selected, false);
    EXPECT_EQ(pixelOf(button, inside), AppTheme::white);
}

// A chosen chip is filled and framed in its tone (the brand colour without one), with a white label; a chip
// not chosen is white in the light border with its label in the grey of secondary text, or in its tone.
TEST(ApplicationStyleSheet, AChosenChipIsFramedInItsToneAndAnUnchosenOneReadsGrey)
{
    const StyleTokens tokens = StyleTokens::standard();
    struct Case {
        const char *name;
        Style::Tone tone;
        bool selected;
        QColor fill, frame, label;
    };
    const QColor blue = StyleRole::toneColour(tokens, Style::Tone::selectedBlue);
    const QColor green = tokens.success;
    const QList<Case> cases{
        {"chosen", Style::Tone::none, true, tokens.primary, tokens.primary, tokens.onPrimary},
        {"chosen in a tone", Style::Tone::selectedBlue, true, blue, blue, tokens.onPrimary},
        {"chosen in another tone", Style::Tone::success, true, green, green, tokens.onPrimary},
        {"not chosen", Style::Tone::none, false, tokens.surface, tokens.border, tokens.secondaryText},
        {"not chosen, with a tone", Style::Tone::success, false, tokens.surface, tokens.border, green},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QPushButton chip(QStringLiteral("Cash"));
        chip.resize(120, 40);
        StyleRole::set(&chip, Style::Role::chip);
        StyleRole::setTone(&chip, c.tone);
        StyleRole::setState(&chip, Style::State::selected, c.selected);
        chip.show();
        EXPECT_EQ(pixelOf(chip, QPoint(chip.width() / 2, 4)), c.fill);
        EXPECT_EQ(pixelOf(chip, QPoint(chip.width() / 2, 0)), c.frame);
        EXPECT_EQ(chip.palette().color(QPalette::ButtonText), c.label);
    }
}

// A plain check box is the sheet's box: brand-filled with a white mark when checked. A switch is a track
// with its white knob at the off or the on end.
TEST(ApplicationStyleSheet, ACheckBoxAndASwitchAreDrawnByTheSheet)
{
    QCheckBox box;
    box.resize(40, 24);
    box.setChecked(true);
    box.show();
    const QImage checked = box.grab().toImage();
    const qreal ratio = checked.devicePixelRatio();
    const auto indicatorOf = [](const QCheckBox &b) {
        QStyleOptionButton option;
        option.initFrom(&b);
        return b.style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, &b);
    };
    const QRect indicator = indicatorOf(box);
    const auto at = [ratio](QPoint p) { return QPoint(qRound(p.x() * ratio), qRound(p.y() * ratio)); };
    EXPECT_EQ(checked.pixelColor(at(indicator.topLeft() + QPoint(3, 3))), AppTheme::primary);
    bool markShown = false;
    for (int y = indicator.top() + 3; y <= indicator.bottom() - 3; ++y)
        for (int x = indicator.left() + 3; x <= indicator.right() - 3; ++x)
            markShown |= checked.pixelColor(at(QPoint(x, y))) == AppTheme::white;
    EXPECT_TRUE(markShown) << "the check mark";
    box.setChecked(false);
    EXPECT_EQ(box.grab().toImage().pixelColor(at(indicator.center())), AppTheme::white);

    QCheckBox toggle;
    StyleRole::set(&toggle, Style::Role::toggle);
    toggle.resize(40, 24);
    toggle.show();
    const QRect track = indicatorOf(toggle);
    const QPoint offEnd(track.left() + track.height() / 2, track.center().y());
    const QPoint onEnd(track.right() - track.height() / 2, track.center().y());
    QImage image = toggle.grab().toImage();
    EXPECT_EQ(image.pixelColor(at(offEnd)), AppTheme::white);
    EXPECT_NE(image.pixelColor(at(onEnd)), AppTheme::white);
    toggle.setChecked(true);
    image = toggle.grab().toImage();
    EXPECT_EQ(image.pixelColor(at(onEnd)), AppTheme::white);
    EXPECT_EQ(image.pixelColor(at(offEnd)), AppTheme::primary);
}

// A choice of one is the sheet's ring: empty, in the secondary text colour, until it is chosen; then the ring
// and a dot in the brand colour, or in the colour of its tone.
TEST(ApplicationStyleSheet, ARadioButtonIsARingThatTakesADotInItsTone)
{
    const StyleTokens tokens = StyleTokens::standard();
    QRadioButton radio;
    radio.resize(40, 24);
    radio.show();
    QStyleOptionButton option;
    option.initFrom(&radio);
    const QRect indicator = radio.style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, &radio);
    const auto near = [](const QColor &shown, const QColor &expected) {
        return std::abs(shown.red() - expected.red()) <= 8 &&
               std::abs(shown.green() - expected.green()) <= 8 &&
               std::abs(shown.blue() - expected.blue()) <= 8;
    };
    const auto colourAt = [&radio](QPoint p) {
        const QImage image = radio.grab().toImage();
        const qreal ratio = image.devicePixelRatio();
        return image.pixelColor(qRound(p.x() * ratio), qRound(p.y() * ratio));
    };
    const QPoint centre = indicator.center();
    const QPoint ring(indicator.left() + 1, centre.y());
    EXPECT_TRUE(near(colourAt(centre), tokens.surface)) << colourAt(centre).name().toStdString();
    EXPECT_TRUE(near(colourAt(ring), tokens.secondaryText)) << colourAt(ring).name().toStdString();

    struct Case {
        Style::Tone tone;
        QColor colour;
    };
    for (const Case &c :
         {Case{Style::Tone::none, AppTheme::primary}, Case{Style::Tone::success, AppTheme::green}}) {
        SCOPED_TRACE(Style::name(c.tone).toStdString());
        StyleRole::setTone(&radio, c.tone);
        radio.setChecked(true);
        EXPECT_TRUE(near(colourAt(centre), c.colour)) << colourAt(centre).name().toStdString();
        EXPECT_TRUE(near(colourAt(ring), c.colour)) << colourAt(ring).name().toStdString();
    }
}

TEST(ApplicationStyleSheet, AToneColoursTextChipsAndButtonsByTheirRole)
{
    QLabel label(QStringLiteral("Paid"));
    label.resize(120, 30);
    StyleRole::set(&label, Style::Role::tint);
    StyleRole::setTone(&label, Style::Tone::success);
    label.show();
    const QColor tint = pixelOf(label, QPoint(label.width() / 2, 2));
    const auto near = [](int a, int b) { return std::abs(a - b) <= 6; };
    EXPECT_TRUE(near(tint.red(), AppTheme::green.red()) && near(tint.green(), AppTheme::green.green()) &&
                near(tint.blue(), AppTheme::green.blue()))
        << "the chip is tinted with its tone: " << tint.name().toStdString();
    EXPECT_LT(tint.alphaF(), 0.5);

    QPushButton button(QStringLiteral("Print"));
    button.resize(160, 44);
    StyleRole::set(&button, Style::Role::solid);
    StyleRole::setTone(&button, Style::Tone::danger);
    button.show();
    const QPoint inside(button.width() / 2, 4);
    EXPECT_EQ(pixelOf(button, inside), AppTheme::errorRed);
    StyleRole::setTone(&button, Style::Tone::pending);
    EXPECT_EQ(pixelOf(button, inside), AppTheme::orange) << "a status is a tone too";
    EXPECT_EQ(button.palette().color(QPalette::ButtonText), AppTheme::white);
}

TEST(ApplicationStyleSheet, AGlyphIsWrittenInItsToneAndAMutedOneInTheTextColour)
{
    QToolButton toned;
    QToolButton muted;
    for (QToolButton *glyph : {&toned, &muted}) {
        StyleRole::set(glyph, Style::Role::glyph);
        StyleRole::setTone(glyph, Style::Tone::danger);
        glyph->ensurePolished();
    }
    StyleRole::setState(&muted, Style::State::muted);
    muted.ensurePolished();
    EXPECT_EQ(toned.palette().color(QPalette::ButtonText), StyleTokens::standard().danger);
    EXPECT_EQ(muted.palette().color(QPalette::ButtonText), StyleTokens::standard().text);
}

TEST(ApplicationStyleSheet, ASolidLabelAsATileIsFilledInItsToneWithRounderCorners)
{
    QWidget parent;
    parent.resize(60, 60);
    auto *badge = new QLabel(QStringLiteral("#1"), &parent);
    badge->setGeometry(0, 0, 48, 48);
    StyleRole::set(badge, Style::Role::solid);
    StyleRole::setTone(badge, Style::Tone::warning);
    parent.show();
    const QColor warning = StyleTokens::standard().warning;
    EXPECT_EQ(pixelOf(parent, QPoint(24, 4)), warning);
    // (3, 3) lies inside a chip's 8-pixel corner but outside the tile's 12-pixel one.
    EXPECT_EQ(pixelOf(parent, QPoint(3, 3)), warning);
    StyleRole::setState(badge, Style::State::tile);
    EXPECT_NE(pixelOf(parent, QPoint(3, 3)), warning);
    EXPECT_EQ(pixelOf(parent, QPoint(24, 4)), warning);
}

TEST(ApplicationStyleSheet, AFontSetAfterTheRoleStays)
{
    QWidget parent;
    auto *label = new QLabel(QStringLiteral("₹100.00"), &parent);
    StyleRole::set(label, Style::Role::body);
    StyleRole::setTone(label, Style::Tone::success);
    label->setFont(AppTheme::font(AppTheme::textTitle, QFont::Bold));
    parent.show();
    EXPECT_TRUE(label->font().bold());
    EXPECT_EQ(label->font().pixelSize(), AppTheme::textTitle);
    StyleRole::setTone(label, Style::Tone::danger);
    EXPECT_TRUE(label->font().bold()) << "a later change of tone keeps it too";
}

TEST(ApplicationStyleSheet, EveryStatusToneIsTheColourOfItsStatus)
{
    const StyleTokens tokens = StyleTokens::standard();
    const auto toneColour = [&](Style::Tone tone) { return StyleRole::toneColour(tokens, tone); };
    for (const char *word : {"paid", "pending", "cancelled", "completed", "delivered", "preparing", "ready",
                             "Paid", "unknown"}) {
        const QString status = QString::fromLatin1(word);
        EXPECT_EQ(toneColour(OrderStatusStyle::statusTone(status)), OrderStatusStyle::statusColor(status))
            << word;
    }
    for (const char *word : {"available", "occupied", "RESERVED"}) {
        const QString status = QString::fromLatin1(word);
        EXPECT_EQ(toneColour(OrderStatusStyle::tableStatusTone(status)),
                  OrderStatusStyle::tableStatusColor(status))
            << word;
    }
    EXPECT_EQ(OrderStatusStyle::tableStatusTone(QString()), Style::Tone::neutral);
    EXPECT_EQ(tokens.secondaryText, OrderStatusStyle::tableStatusColor(QString()))
        << "neutral is the caption grey";
}

// The arrow of a combo box drawn as a field: whole (as wide as drawn, its point below its base) and inside
// the rounded outline at every size, and in the colour of the sheet it was built from.
TEST(ApplicationStyleSheet, AFieldComboBoxDrawsItsWholeArrowInItsTokenColour)
{
    const StyleTokens standard = StyleTokens::standard();
    StyleTokens changed = standard;
    changed.secondaryText = QColor::fromRgb(0x12, 0x34, 0x56);
    const int arrowWidth = 2 * (standard.spaceSmall + 1);
    struct Case {
        QSize size;
        const StyleTokens *tokens;
    };
    for (const Case &c : {Case{{120, 36}, &standard}, Case{{320, 30}, &standard}, Case{{90, 44}, &changed}}) {
        QComboBox box;
        box.addItems({QStringLiteral("1"), QStringLiteral("2")});
        StyleRole::set(&box, Style::Role::field);
        if (c.tokens != &standard)
            box.setStyleSheet(ApplicationStyle::styleSheet(*c.tokens));
        box.resize(c.size);
        box.show();
        const QImage image = box.grab().toImage();
        const qreal ratio = image.devicePixelRatio();
        QRect arrow;
        for (int y = 0; y < image.height(); ++y)
            for (int x = image.width() / 2; x < image.width(); ++x)
                if (image.pixelColor(x, y) == c.tokens->secondaryText)
                    arrow |= QRect(x, y, 1, 1);
        const std::string at = std::to_string(c.size.width()) + "x" + std::to_string(c.size.height());
        ASSERT_FALSE(arrow.isEmpty()) << at;
        // The slanted ends blend into the fill: a pixel of each side is not the arrow's colour.
        EXPECT_GE(arrow.width(), qRound((arrowWidth - 2) * ratio)) << at;
        EXPECT_LE(arrow.width(), qRound(arrowWidth * ratio)) << at;
        EXPECT_GT(arrow.height(), 1) << at;
        const auto widthOfRow = [&](int y) {
            int n = 0;
            for (int x = arrow.left(); x <= arrow.right(); ++x)
                n += image.pixelColor(x, y) == c.tokens->secondaryText;
            return n;
        };
        EXPECT_GT(widthOfRow(arrow.top()), widthOfRow(arrow.bottom()))
            << at << ": the point is below the base";
        const int edge = qRound((standard.fieldRadius / 2 + 1) * ratio);
        EXPECT_LT(arrow.right(), image.width() - edge) << at << ": clear of the rounded outline";
        EXPECT_LT(std::abs(arrow.center().y() - image.height() / 2), qRound(4 * ratio)) << at;
    }
}

TEST(ApplicationStyleSheet, ATablesColumnTitlesSitOnTheHeaderTintWithoutSectionDividers)
{
    const StyleTokens tokens = StyleTokens::standard();
    for (const Style::Role role : {Style::Role::table, Style::Role::list}) {
        QTableWidget table(0, 2);
        // The header is polished while the table is built, before its role is set.
        StyleRole::set(&table, role);
        table.setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("Status")});
        table.horizontalHeader()->setStretchLastSection(true);
        table.resize(320, 120);
        table.show();
        QHeaderView *header = table.horizontalHeader();
        const QImage image = header->grab().toImage();
        const qreal ratio = image.devicePixelRatio();
        const int mid = qRound(header->height() / 4.0 * ratio);
        // Along a line through the upper part of the titles' row, past the text: only the tint, no divider
        // where the first section meets the second.
        const int seam = header->sectionViewportPosition(1);
        for (int x = seam - 6; x <= seam + 6; ++x)
            EXPECT_EQ(image.pixelColor(qRound(x * ratio), mid), tokens.tableHeader)
                << Style::name(role).toStdString() << " at x " << x;
        const int lastRow = image.height() - 1;
        EXPECT_EQ(image.pixelColor(image.width() / 2, lastRow), tokens.border)
            << Style::name(role).toStdString() << ": the rule under the titles";
    }
}

TEST(ApplicationStyleSheet, ACallersThemeColourFindsTheToneOfThatColour)
{
    const StyleTokens tokens = StyleTokens::standard();
    // Each semantic tone is found by its colour; a status's colour finds a tone (a semantic one when one has
    // a colour of the same look).
    for (const Style::Tone tone : Style::all<Style::Tone>()) {
        const QColor colour = StyleRole::toneColour(tokens, tone);
        const Style::Tone found = StyleRole::toneOf(colour);
        if (tone < Style::Tone::unsent)
            EXPECT_EQ(found, tone) << Style::name(tone).toStdString();
        else
            EXPECT_NE(found, Style::Tone::none) << Style::name(tone).toStdString();
        EXPECT_EQ(StyleRole::toneOf(AppTheme::withOpacity(colour, 0.3)), found) << "alpha is not compared";
    }
    EXPECT_EQ(StyleRole::toneOf(AppTheme::primary), Style::Tone::primary);
    // A shade of its own finds its tone; a former tone's colour finds the tone of that colour, and one a
    // status has finds that status, keeping its colour.
    EXPECT_EQ(StyleRole::toneOf(AppTheme::alertRed), Style::Tone::alert);
    EXPECT_EQ(StyleRole::toneOf(AppTheme::navGrey), Style::Tone::coolGrey);
    EXPECT_EQ(StyleRole::toneOf(AppTheme::violet), Style::Tone::accent);
    EXPECT_EQ(StyleRole::toneOf(AppTheme::materialGreen), Style::Tone::delivered);
    EXPECT_EQ(StyleRole::toneOf(AppTheme::emberRed), Style::Tone::unsent);
    EXPECT_EQ(StyleRole::toneOf(QColor(1, 2, 3)), Style::Tone::none);
}

// The shades and brand marks a page draws in exactly keep those colours: a tone of the same look would
// change the page.
TEST(ApplicationStyleSheet, AShadeOrBrandToneKeepsItsExactColour)
{
    using Style::Tone;
    const StyleTokens tokens = StyleTokens::standard();
    const QList<std::pair<Tone, QRgb>> exact{
        {Tone::hint, 0xFF999999},
        {Tone::midGrey, 0xFF7F7F7F},
        {Tone::coolGrey, 0xFF6B7280},
        {Tone::slate, 0xFF64748B},
        {Tone::band, 0xFFF5F5F5},
        {Tone::alert, 0xFFFF3B30},
        {Tone::amber, 0xFFF59E0B},
        {Tone::amberDark, 0xFF92400E},
        {Tone::deepOrange, 0xFFFF6F00},
        {Tone::star, 0xFFFBBC04},
        {Tone::warningText, 0xFF856404},
        {Tone::emerald, 0xFF059669},
        {Tone::liveGreen, 0xFF22C55E},
        {Tone::successBright, 0xFF28A745},
        {Tone::money, 0xFF15803D},
        {Tone::skyBlue, 0xFF00AEEF},
        {Tone::selectedBlue, 0xFF2563EB},
        {Tone::indigo, 0xFF6366F1},
        {Tone::primaryDeep, 0xFF004B5F},
        {Tone::totalPillStart, 0xFF3498DB},
        {Tone::totalPillEnd, 0xFFE74C3C},
        {Tone::dangerPanel, 0xFFFEE2E2},
        {Tone::dangerPanelEdge, 0xFFFCA5A5},
        {Tone::dangerPanelText, 0xFF991B1B},
        {Tone::teal, 0xFF009688},
        {Tone::purple, 0xFF9C27B0},
        {Tone::brandOrange, 0xFFFF7A00},
        {Tone::coral, 0xFFFF6B35},
        {Tone::black, 0xFF000000},
        {Tone::ink, 0xFF0F172A},
        {Tone::gold, 0xFFFFC107},
        {Tone::silver, 0xFFB0BEC5},
        {Tone::bronze, 0xFFCD7F32},
        {Tone::whatsApp, 0xFF128C7E},
        {Tone::whatsAppBright, 0xFF25D366},
        {Tone::googlePay, 0xFF4285F4},
        {Tone::phonePe, 0xFF5F259F},
        {Tone::paytm, 0xFF00BAF2},
        {Tone::bhim, 0xFFFF6C37},
        {Tone::upi, 0xFF16A34A},
        {Tone::delivered, 0xFF4CAF50},
        {Tone::cancelled, 0xFFF44336},
        {Tone::preparing, 0xFFD97706},
    };
    for (const auto &[tone, argb] : exact) {
        EXPECT_EQ(StyleRole::toneColour(tokens, tone).rgba(), argb) << Style::name(tone).toStdString();
        EXPECT_EQ(StyleRole::toneOf(QColor::fromRgba(argb)), tone) << Style::name(tone).toStdString();
    }

    // The sheet fills a solid part in that colour.
    QLabel badge;
    badge.resize(60, 30);
    StyleRole::set(&badge, Style::Role::solid);
    StyleRole::setTone(&badge, Tone::liveGreen);
    badge.show();
    EXPECT_EQ(pixelOf(badge, QPoint(30, 15)).rgba(), 0xFF22C55E);
}

// The theme's colours are constants of the compiled program, equal to the colours Qt builds from the same
// values at run time, a translucent one (the shadows) included.
TEST(ThemeColours, AThemeColourIsItsScaleValueAsAConstant)
{
    // These compile only while the colours are constants.
    [[maybe_unused]] constexpr QColor primary = AppTheme::primary;
    [[maybe_unused]] constexpr QColor veil = AppTheme::modalVeil;

    const QList<std::pair<QColor, QRgb>> colours{
        {AppTheme::primary, Palette::teal770},
        {AppTheme::errorRed, 0xFFB00020},
        {AppTheme::white, 0xFFFFFFFF},
        {AppTheme::pageBackground, 0xFFFFFFFF},
        {AppTheme::whatsAppGreen, Palette::green520},
        {AppTheme::modalVeil, 0x80000000},
        {AppTheme::drawerVeil, 0x59000000},
        {AppTheme::shadow(0), 0x00000000},
        {AppTheme::scaleColour(0x7F123456), 0x7F123456},
    };
    for (const auto &[colour, argb] : colours) {
        EXPECT_EQ(colour, QColor::fromRgba(argb)) << QString::number(argb, 16).toStdString();
        EXPECT_EQ(colour.rgba(), argb) << QString::number(argb, 16).toStdString();
    }
}

TEST(ApplicationPalette, NoTextTakesTheColourOfItsBackground)
{
    const QPalette palette = QApplication::palette();
    const QList<std::pair<QPalette::ColorRole, QPalette::ColorRole>> pairs{
        {QPalette::ButtonText, QPalette::Button},
        {QPalette::WindowText, QPalette::Window},
        {QPalette::Text, QPalette::Base},
        {QPalette::HighlightedText, QPalette::Highlight},
        {QPalette::ToolTipText, QPalette::ToolTipBase},
        {QPalette::PlaceholderText, QPalette::Base},
    };
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (const auto &[textRole, backgroundRole] : pairs)
            EXPECT_NE(palette.color(group, textRole), palette.color(group, backgroundRole))
                << "group " << group << " role " << textRole;

    // A button whose own sheet sets only a white background writes in the palette's dark button text.
    QPushButton button(QStringLiteral("WWWWWWWW"));
    button.setStyleSheet(QStringLiteral("QPushButton { background: white; border: none; }"));
    button.resize(160, 40);
    button.show();
    const QImage image = button.grab().toImage();
    bool dark = false;
    for (int y = 0; y < image.height() && !dark; ++y)
        for (int x = 0; x < image.width() && !dark; ++x)
            dark = qGray(image.pixel(x, y)) < 96;
    EXPECT_TRUE(dark);
}
