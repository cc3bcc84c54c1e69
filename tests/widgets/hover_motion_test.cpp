// The motion pieces of the UI kit: a value that animates to its targets (and turns smoothly when retargeted
// in flight), the hover card's rest and hover looks, and the effect that draws a widget grown or shrunk.

#include "gui/kit/animated_value.h"
#include "gui/kit/grow_effect.h"
#include "gui/kit/hover_card.h"
#include "support/widget_test_support.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace
{

// The animation's clock is set by hand or run to its end through the helper, so no step waits for
// real time to pass. The value is checked in four situations: moving, turned in flight, sent to
// where it already stands, and jumping out of a motion.
TEST(AnimatedValue, MovesToItsTargetAndTurnsFromWhereItStands)
{
    QObject owner;
    QList<qreal> reported;
    auto *value = new AnimatedValue(
        200, [&](qreal v) { reported << v; }, &owner, 0.0);
    value->animateTo(10);
    EXPECT_TRUE(value->isRunning());
    EXPECT_DOUBLE_EQ(value->value(), 0) << "nothing moves before the clock does";

    auto *animation = owner.findChild<QVariantAnimation *>();
    // Half of the 200 ms. A linear curve would stand at exactly 5 here, which the strict
    // comparison below refuses.
    animation->setCurrentTime(100);
    const qreal midway = value->value();
    EXPECT_GT(midway, 5) << "ease-out: more than half the way at half the time";
    EXPECT_LT(midway, 10);

    value->animateTo(0); // turned in flight: starts from the value shown
    EXPECT_DOUBLE_EQ(value->value(), midway);
    WidgetTest::finishAnimations(&owner);
    EXPECT_DOUBLE_EQ(value->value(), 0);
    EXPECT_DOUBLE_EQ(reported.last(), 0);

    value->animateTo(0);
    EXPECT_FALSE(value->isRunning()) << "already there: no motion";
    // The jump comes while the motion to 4 is still running, so it must stop that motion and
    // replace its target as well; otherwise the value would drift back from 7 to 4.
    value->animateTo(4);
    value->jumpTo(7);
    EXPECT_FALSE(value->isRunning());
    EXPECT_DOUBLE_EQ(value->value(), 7);
    EXPECT_DOUBLE_EQ(value->target(), 7);
}

// The expected hover colour is kept apart from the look because a look may name none: the "border
// unchanged" row expects its resting grey.
struct HoverCase {
    const char *name;
    HoverCard::Look look;
    QColor hoverBorder;
};

TEST(HoverCard, RestsAndHoversInItsLookAndComesBack)
{
    const QColor grey(0xE0, 0xE0, 0xE0);
    // The first byte is the alpha, 0x80, so this teal is half transparent. Comparing through
    // rgba() checks that the alpha survives the motion too.
    const QColor teal = QColor::fromRgba(0x80016179);
    const HoverCase cases[] = {
        {"rising", {.border = grey, .hoverBorder = Qt::blue, .rise = 4}, Qt::blue},
        {"widening", {.border = grey, .hoverBorder = teal, .hoverBorderWidth = 1.5, .durationMs = 150}, teal},
        {"border unchanged", {.border = grey}, grey},
    };
    for (const HoverCase &c : cases) {
        HoverCard card(c.look);
        card.resize(100, 80);
        const QRectF rest = card.cardRect();
        // The box rests as far below the widget's top as it will rise: with a rise of 4 its top
        // goes from 4 to 0 on hover, and stays inside the widget.
        EXPECT_EQ(rest.top(), c.look.rise) << c.name;
        EXPECT_EQ(card.borderColour().rgba(), c.look.border.rgba()) << c.name;

        WidgetTest::hover(&card, true);
        WidgetTest::finishAnimations(&card);
        EXPECT_DOUBLE_EQ(card.hoverProgress(), 1) << c.name;
        EXPECT_EQ(card.borderColour().rgba(), c.hoverBorder.rgba()) << c.name;
        EXPECT_DOUBLE_EQ(card.borderWidth(), c.look.hoverBorderWidth) << c.name;
        EXPECT_EQ(card.cardRect(), rest.translated(0, -c.look.rise)) << c.name;
        EXPECT_EQ(card.contentsRect().top(), 0) << c.name << ": the content rises with the box";

        WidgetTest::hover(&card, false);
        WidgetTest::finishAnimations(&card);
        EXPECT_EQ(card.cardRect(), rest) << c.name;
        EXPECT_EQ(card.borderColour().rgba(), c.look.border.rgba()) << c.name;
    }
}

// A white parent with a red 20-pixel square in its middle, drawn through a GrowEffect.
class GrowStage : public QWidget
{
public:
    // The square covers 20 to 40 on both axes, which leaves 20 pixels of white on each side for it
    // to grow into.
    GrowStage()
    {
        resize(60, 60);
        setAutoFillBackground(true);
        QPalette white = palette();
        white.setColor(QPalette::Window, Qt::white);
        setPalette(white);
        square = new QWidget(this);
        square->setGeometry(20, 20, 20, 20);
        // A plain child widget fills no background unless told to; without this the stage's white
        // would show through.
        square->setAutoFillBackground(true);
        QPalette red = square->palette();
        red.setColor(QPalette::Window, Qt::red);
        square->setPalette(red);
        grow = new GrowEffect(square);
        // The square takes ownership of the effect, so the grow pointer is good only while the
        // square keeps it.
        square->setGraphicsEffect(grow);
    }
    QRgb inkAt(int x, int y) { return grab().toImage().pixel(x, y); }

    QWidget *square;
    GrowEffect *grow;
};

TEST(GrowEffect, DrawsTheWidgetScaledAboutItsCentre)
{
    GrowStage stage;
    EXPECT_EQ(stage.inkAt(30, 30), QColor(Qt::red).rgb());
    EXPECT_EQ(stage.inkAt(17, 30), QColor(Qt::white).rgb());

    stage.grow->setScale(1.5); // 30 pixels wide, from 15 to 45
    // Both points lie outside the unscaled square and inside the grown one; the second shows
    // growth to the right and downwards as well.
    EXPECT_EQ(stage.inkAt(17, 30), QColor(Qt::red).rgb());
    EXPECT_EQ(stage.inkAt(42, 42), QColor(Qt::red).rgb());
    EXPECT_EQ(stage.inkAt(12, 30), QColor(Qt::white).rgb());

    stage.grow->setScale(0);
    EXPECT_EQ(stage.inkAt(30, 30), QColor(Qt::white).rgb()) << "at 0 nothing is drawn";
}

} // namespace
