/*
 * Checks small widgets one at a time: a food marker, an icon button, a quantity counter, a dashed
 * line, a hover wrapper and an empty-state panel. Most are built from an options struct and then
 * asked for their sizes, colours or child widgets, while clicks, keys and hover are sent as events
 * and recorded by callbacks. The translation table and the log sink are shared by the whole
 * program, so the tests that set them also clear them.
 */
#include "gui/kit/action_button_widget.h"
#include "gui/kit/dashed_divider.h"
#include "gui/kit/empty_state_widget.h"
#include "gui/kit/food_type_indicator.h"
#include "gui/kit/hover_widget.h"
#include "gui/kit/item_counter_button.h"
#include "gui/theme/app_theme.h"
#include "localization/app_translations.h"
#include "platform/dev_log.h"
#include "platform/translator.h"
#include "support/widget_test_support.h"

#include <QLabel>
#include <QLayout>
#include <QToolButton>

using namespace WidgetTest;

// The match is exact and case-sensitive; other text, including an empty one, gives green.
TEST(FoodTypeIndicator, OnlyTheExactNonVegTextIsRed)
{
    const QList<std::pair<QString, QColor>> cases{
        {"non_veg", AppTheme::errorRed}, {"NON_VEG", AppTheme::green}, {"non-veg", AppTheme::green},
        {"veg", AppTheme::green},        {"", AppTheme::green},
    };
    for (const auto &[type, colour] : cases)
        EXPECT_EQ(FoodTypeIndicator(type, 12).colour(), colour) << type.toStdString();
}

TEST(ActionButtonWidget, AnIconOnlyButtonIsSmallAndRound)
{
    ActionButtonWidget iconOnly({.showIcon = true});
    const QMargins m = iconOnly.layout()->contentsMargins();
    EXPECT_EQ(m.left(), 8);
    EXPECT_EQ(m.right(), 8);
    EXPECT_EQ(iconOnly.findChild<QLabel *>("actionButtonText"), nullptr);
    ActionButtonWidget withText({.text = "Add", .showIcon = true});
    EXPECT_EQ(withText.layout()->contentsMargins().left(), 14);
    // The 16 pixel icon with 8 pixels of padding on each side makes 32.
    EXPECT_EQ(iconOnly.sizeHint().width(), 16 + 2 * 8);
}

// The counter reports quantity - 1 or quantity + 1 and keeps its own quantity: from 0, minus
// reports -1 and the following plus reports 1, not 0. Limits such as not going below zero are left
// to the owner.
TEST(ItemCounterButton, ReportsNeighboursWithoutBounds)
{
    QList<int> reported;
    ItemCounterButton counter({.quantity = 0,
                               .onIncrement = [&](int q) { reported << q; },
                               .onDecrement = [&](int q) { reported << q; }});
    counter.show();
    QTest::mouseClick(named<QToolButton>(&counter, "counterDecrement"), Qt::LeftButton);
    QTest::mouseClick(named<QToolButton>(&counter, "counterIncrement"), Qt::LeftButton);
    EXPECT_EQ(reported, (QList<int>{-1, 1}));

    // Given the item it counts, a screen reader names its minus and plus by it, in the program's language.
    Translator::instance().setTable(AppTranslations::keys());
    // The expected names are English, so the language is set before the counter is built.
    Translator::instance().setLocale(QStringLiteral("en"), QStringLiteral("US"));
    ItemCounterButton dosa({.quantity = 2, .itemName = QStringLiteral("Masala Dosa")});
    EXPECT_EQ(named<QToolButton>(&dosa, "counterDecrement")->accessibleName(), "One less Masala Dosa");
    EXPECT_EQ(named<QToolButton>(&dosa, "counterIncrement")->accessibleName(), "One more Masala Dosa");
    Translator::instance().setTable({});
}

// Dashes start at multiples of 8 that lie below the length. At 16 the third would start exactly at
// the end, so it is left out.
TEST(DashedDivider, DashesEveryEightPixels)
{
    DashedDivider divider;
    EXPECT_EQ(divider.dashStarts(20), (QList<qreal>{0, 8, 16}));
    EXPECT_EQ(divider.dashStarts(16), (QList<qreal>{0, 8}));
}

TEST(HoverWidget, CursorFollowsTheActionAndHoverReachesTheBuilder)
{
    QList<bool> seen;
    // The builder is called once during construction with false, which accounts for the first
    // entry in the expected list. The empty action leaves the normal arrow cursor.
    HoverWidget plain([&](bool h) { seen << h; }, {});
    EXPECT_EQ(plain.cursor().shape(), Qt::ArrowCursor);
    QEvent leave(QEvent::Leave);
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    // The events are sent directly, so the widget need not be shown and the real pointer plays no
    // part.
    QApplication::sendEvent(&plain, &enter);
    QApplication::sendEvent(&plain, &leave);
    EXPECT_EQ(seen, (QList<bool>{false, true, false}));

    int taps = 0;
    HoverWidget tappable([](bool) {}, [&] { ++taps; });
    tappable.resize(50, 50);
    tappable.show();
    EXPECT_EQ(tappable.cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(&tappable, Qt::LeftButton);
    // With focus, the space key runs the action just as a click does, which makes the second tap.
    tappable.setFocus();
    QTest::keyClick(&tappable, Qt::Key_Space);
    EXPECT_EQ(taps, 2);
}

TEST(EmptyStateWidget, AMissingImageFallsBackAndLogsOnce)
{
    QStringList log;
    DevLog::setSink([&](const QString &line) { log << line; });
    EmptyStateWidget broken({.imagePath = "/nonexistent/empty.png", .title = "No orders"});
    // The sink refers to the local `log`, so it is removed before the assertions, one of which can
    // leave the test early. The message therefore has to be logged during construction.
    DevLog::setSink({});
    EXPECT_NE(broken.findChild<QWidget *>("emptyStateImageFallback"), nullptr);
    ASSERT_EQ(log.size(), 1);
    // The text after the colon is the reason for the failure and is not compared.
    EXPECT_TRUE(log.first().contains("Error loading image /nonexistent/empty.png: "));

    // Having no image path is not an error: neither an image nor its fallback is created.
    EmptyStateWidget textOnly({.title = "Nothing here", .subtitle = "Try again later"});
    EXPECT_EQ(textOnly.findChild<QWidget *>("emptyStateImage"), nullptr);
    EXPECT_EQ(textOnly.findChild<QWidget *>("emptyStateImageFallback"), nullptr);
    EXPECT_EQ(named<QLabel>(&textOnly, "emptyStateSubtitle")->text(), "Try again later");
}
