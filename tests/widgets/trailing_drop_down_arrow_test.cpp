// The drop-down arrow after a button's text: where it stands on a push button and a tool button, and the
// colour it is drawn in, the button's text colour followed through a change of state or tone, or the
// colour its caller names.

#include "gui/kit/icon_view.h"
#include "gui/kit/trailing_drop_down_arrow.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tokens.h"
#include "gui/theme/style_tone.h"
#include "support/icon_ink.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

namespace trailing_drop_down_arrow_test
{

// The columns of `image` holding a pixel of `colour`, as the span from the first to the last.
struct Span {
    int first = -1;
    int last = -1;
};

Span columnsOf(const QImage &image, const QColor &colour)
{
    Span span;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (image.pixelColor(x, y).rgb() == colour.rgb()) {
                if (span.first < 0)
                    span.first = x;
                span.last = x;
                break;
            }
    return span;
}

// A button that opens a choice: a push button, or a tool button with its menu, in a role and tone.
struct Styled {
    const char *text;
    bool tool;
    Style::Role role;
    Style::Tone tone;

    std::unique_ptr<QAbstractButton> make() const
    {
        std::unique_ptr<QAbstractButton> button;
        if (tool) {
            auto *withMenu = new QToolButton;
            withMenu->setPopupMode(QToolButton::InstantPopup);
            withMenu->setMenu(new QMenu(withMenu));
            button.reset(withMenu);
        } else {
            button = std::make_unique<QPushButton>();
        }
        button->setText(QString::fromUtf8(text));
        StyleRole::set(button.get(), role);
        StyleRole::setTone(button.get(), tone);
        return button;
    }
};

const QList<Styled> styledButtons{
    {"Category", false, Style::Role::chip, Style::Tone::none},
    {"₹120 • Half", false, Style::Role::tint, Style::Tone::primary},
    {"Sort By", true, Style::Role::outline, Style::Tone::none},
    {"Occupied", true, Style::Role::solid, Style::Tone::occupied},
};

// Drawn in a colour of its own, the arrow is found right of every pixel of the text, inside the button.
TEST(TrailingDropDownArrow, StandsAfterTheText)
{
    const QColor marker = QColor::fromRgb(0x12, 0x34, 0x56);
    for (const Styled &styled : styledButtons) {
        SCOPED_TRACE(styled.text);
        const std::unique_ptr<QAbstractButton> button = styled.make();
        TrailingDropDownArrow::trail(button.get(), {.colour = marker});
        button->resize(button->sizeHint());
        button->show();
        const QImage image = button->grab().toImage();
        const Span text = columnsOf(image, button->palette().color(QPalette::ButtonText));
        const Span arrow = columnsOf(image, marker);
        ASSERT_GE(text.first, 0) << "the text is drawn";
        ASSERT_GE(arrow.first, 0) << "the arrow is drawn";
        EXPECT_GT(arrow.first, text.last);
        EXPECT_LT(arrow.last, image.width() - 1);
        EXPECT_EQ(iconInk(button->icon()), marker);
    }
}

// Without a colour of its caller the arrow takes the text colour its role, state and tone give the button,
// and takes the new one when a state or tone changes; a named colour stays.
TEST(TrailingDropDownArrow, IsDrawnInTheButtonsTextColourAndFollowsIt)
{
    const StyleTokens tokens = StyleTokens::standard();
    for (const bool pinned : {false, true}) {
        SCOPED_TRACE(pinned ? "pinned" : "trailing");
        QPushButton chip(QStringLiteral("Category"));
        StyleRole::set(&chip, Style::Role::chip);
        QPushButton named(QStringLiteral("Category"));
        StyleRole::set(&named, Style::Role::chip);
        if (pinned) {
            TrailingDropDownArrow::pin(&chip);
            TrailingDropDownArrow::pin(&named, {.colour = AppTheme::nearBlack});
        } else {
            TrailingDropDownArrow::trail(&chip);
            TrailingDropDownArrow::trail(&named, {.colour = AppTheme::nearBlack});
        }
        const auto arrowColour = [&](QPushButton &b) {
            if (!pinned)
                return iconInk(b.icon());
            const auto *arrow = b.findChild<IconView *>(QStringLiteral("dropDownArrow"));
            return arrow ? arrow->colour() : QColor();
        };
        chip.show();
        named.show();
        EXPECT_EQ(arrowColour(chip), tokens.secondaryText);
        StyleRole::setState(&chip, Style::State::selected, true);
        StyleRole::setState(&named, Style::State::selected, true);
        EXPECT_EQ(arrowColour(chip), tokens.onPrimary);
        StyleRole::setTone(&chip, Style::Tone::success);
        EXPECT_EQ(arrowColour(chip), tokens.onPrimary) << "filled in the tone, still white";
        StyleRole::setState(&chip, Style::State::selected, false);
        EXPECT_EQ(arrowColour(chip), tokens.success) << "a tone colours the text of an unchosen chip";
        EXPECT_EQ(arrowColour(named), AppTheme::nearBlack);
    }

    QToolButton status;
    status.setText(QStringLiteral("Occupied"));
    StyleRole::set(&status, Style::Role::solid);
    StyleRole::setTone(&status, Style::Tone::occupied);
    TrailingDropDownArrow::trail(&status, {.side = 12});
    status.show();
    EXPECT_EQ(status.iconSize(), QSize(12, 12));
    EXPECT_EQ(status.toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    EXPECT_EQ(iconInk(status.icon()), tokens.onPrimary);
}

// A pinned arrow stands at the right end of a button that shows its own icon before the text, and the
// button grows by its width once the sheet has given it its padding (here by a role set after the arrow),
// so the text is not covered.
TEST(TrailingDropDownArrow, APinnedArrowEndsTheButtonClearOfItsText)
{
    const QColor marker = QColor::fromRgb(0x12, 0x34, 0x56);
    QWidget row;
    auto *layout = new QHBoxLayout(&row);
    auto *button = new QPushButton(AppIcons::icon(AppIcon::restaurantMenu, AppTheme::greyText),
                                   QStringLiteral("Category"));
    button->setFont(AppTheme::font(AppTheme::textLabel, QFont::DemiBold));
    IconView *arrow = TrailingDropDownArrow::pin(button, {.colour = marker});
    StyleRole::set(button, Style::Role::chip);
    layout->addWidget(button);
    layout->addStretch(1);
    row.resize(400, 60);
    row.show();
    QApplication::processEvents();
    const QImage image = button->grab().toImage();
    const Span text = columnsOf(image, button->palette().color(QPalette::ButtonText));
    const Span drawn = columnsOf(image, marker);
    ASSERT_GE(text.first, 0);
    ASSERT_GE(drawn.first, 0);
    EXPECT_GT(drawn.first, text.last + 1) << "the arrow is clear of the text";
    EXPECT_EQ(arrow->geometry().right(), button->width() - 1 - Spacing::s2);
    EXPECT_EQ(button->width(), button->minimumWidth());
}

} // namespace trailing_drop_down_arrow_test
