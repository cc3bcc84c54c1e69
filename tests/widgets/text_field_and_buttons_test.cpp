/*
 * Builds text fields and buttons from the gui kit, drives them with simulated keys, clicks and
 * focus changes, and checks the text, accessible names, sizes and painted pixels that result. The
 * formatter is called directly with whole editing values, then again through typing, where its
 * rule meets the length limit and a bound controller. Tests that count callbacks or record changes
 * capture locals by reference, so those locals are declared before the widgets and outlive them.
 */
#include "gui/kit/action_button_widget.h"
#include "gui/kit/app_text_field.h"
#include "gui/kit/category_filter_chip.h"
#include "gui/kit/first_letter_capital_formatter.h"
#include "gui/kit/outlined_action_button.h"
#include "gui/kit/rounded_button.h"
#include "gui/kit/text_field_controller.h"
#include "gui/theme/app_theme.h"
#include "support/widget_test_support.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <functional>

using namespace WidgetTest;

TEST(FirstLetterCapitalFormatter, UpperCasesOnlyTheFirstCharacterAndMovesTheCaretToTheEnd)
{
    struct Case {
        TextEditingValue in;
        QString text;
        int caret;
    };
    // The caret ends at the length of the text wherever it stood before: "Hello wOrld" needs no
    // new capital, yet its caret goes from 3 to 11. A selection collapses too, as "éclair" with 0
    // to 2 selected comes out with both ends at 6. The empty text has no first character and must
    // pass through unchanged.
    const QList<Case> cases{
        {{"", 0, 0}, "", 0},
        {{"a", 1, 1}, "A", 1},
        {{"hello world", 11, 11}, "Hello world", 11},
        {{"Hello wOrld", 3, 3}, "Hello wOrld", 11},
        {{"éclair", 0, 2}, "Éclair", 6},
    };
    for (const Case &c : cases) {
        const auto out = FirstLetterCapitalFormatter::formatEditUpdate({}, c.in);
        EXPECT_EQ(out.text, c.text);
        EXPECT_EQ(out.selectionStart, c.caret) << c.text.toStdString();
        EXPECT_EQ(out.selectionEnd, c.caret) << c.text.toStdString();
    }
}

TEST(AppTextField, TypingThroughTheFirstLetterRuleAndTheLengthLimit)
{
    QStringList changes;
    AppTextField field({.maxLength = 10, .capitalizeFirstLetter = true, .onChanged = [&](const QString &t) {
                            changes << t;
                        }});
    field.show();
    // Keys arrive one at a time, so the capital and the limit are applied at every step of the
    // typing, not once to a finished string.
    QTest::keyClicks(field.lineEdit(), "hello world");
    EXPECT_EQ(field.text(), "Hello worl"); // the eleventh character is refused
    EXPECT_EQ(changes.last(), "Hello worl");
    // Two rules are set but one formatter is counted, so the length limit does not appear in this
    // list.
    EXPECT_EQ(field.effectiveFormatters().size(), 1);
}

TEST(AppTextField, CaptionErrorAndSuffixRules)
{
    {
        // A label of nothing but spaces counts as no caption, even on a required field.
        AppTextField blank({.label = "   ", .isRequired = true});
        EXPECT_EQ(blank.findChild<QWidget *>("fieldCaption"), nullptr);
    }
    {
        AppTextField notRequired({.label = "Name"});
        EXPECT_NE(notRequired.findChild<QWidget *>("fieldCaption"), nullptr);
        EXPECT_EQ(notRequired.findChild<QWidget *>("fieldCaptionStar"), nullptr);
    }
    {
        // The error flag alone shows nothing: with an empty message the error label exists but
        // stays hidden.
        AppTextField emptyError({.errorText = "", .hasError = true});
        EXPECT_TRUE(named<QLabel>(&emptyError, "textFieldError")->isHidden());
    }
    {
        auto *suffix = new QLabel("kg");
        // An icon and a widget given together leave the field with no suffix, and the icon's
        // button is not created.
        AppTextField both({.suffixIcon = AppIcon::search, .suffixWidget = suffix});
        EXPECT_FALSE(both.hasSuffix());
        EXPECT_EQ(both.findChild<QToolButton *>("textFieldSuffixIcon"), nullptr);
    }
    {
        AppTextField masked({.suffixIcon = AppIcon::visibilityOff});
        AppTextField plain({.suffixIcon = AppIcon::search});
        EXPECT_TRUE(masked.isMasked());
        EXPECT_FALSE(plain.isMasked());
    }
}

TEST(AppTextField, AScreenReaderReadsTheFieldByItsCaptionOrElseByItsHint)
{
    struct Case {
        QString label;
        QString hint;
        QString name;
    };
    // The caption is trimmed before it is used, so " Cost Price " reads "Cost Price"; one that
    // trims to nothing gives way to the hint.
    const QList<Case> cases{
        {"Item Name", "Enter item name", "Item Name"},
        {" Cost Price ", "", "Cost Price"},
        {"   ", "Search", "Search"},
        {"", "Table Name", "Table Name"},
    };
    for (const Case &c : cases) {
        AppTextField field({.label = c.label, .hint = c.hint});
        EXPECT_EQ(QAccessible::queryAccessibleInterface(field.lineEdit())->text(QAccessible::Name), c.name)
            << c.label.toStdString();
    }
}

TEST(RoundedButton, WidthFollowsTheWindowAndAMissingActionDoesNothing)
{
    // The two widths sit on either side of the limit: at 1023 the button expands, at 1024 it is
    // 200 wide. The window is sized before the button is built, and the width is checked before it
    // is shown.
    for (int width : {1023, 1024}) {
        windowOfWidth(width);
        PrimaryButton button("Save", {});
        EXPECT_EQ(button.sizePolicy().horizontalPolicy() == QSizePolicy::Expanding, width < 1024) << width;
        if (width >= 1024) {
            EXPECT_EQ(button.width(), 200);
        }
        button.show();
        QTest::mouseClick(&button, Qt::LeftButton); // nothing to run, nothing breaks
    }
    int presses = 0;
    OutlinedPrimaryButton clear([&] { ++presses; });
    clear.show();
    EXPECT_EQ(clear.text(), "Clear");
    QTest::mouseClick(&clear, Qt::LeftButton);
    OutlinedActionButton note([&] { ++presses; });
    note.show();
    EXPECT_EQ(note.text(), "Add Note");
    QTest::mouseClick(&note, Qt::LeftButton);
    EXPECT_EQ(presses, 2);
}

// A screen reader reads the caption as it is painted: an '&' in it is text, not the mark of a mnemonic.
TEST(RoundedButton, ScreenReaderReadsTheCaptionAsPainted)
{
    // In Qt button text a single '&' normally marks a mnemonic and drops out of the accessible
    // name, so both the name and text() are compared with the caption as given.
    for (const QString &caption : {QStringLiteral("Save"), QStringLiteral("Confirm & Continue 🚀"),
                                   QStringLiteral("Bill & Pay & Go")}) {
        PrimaryButton button(caption, {});
        button.show();
        EXPECT_EQ(QAccessible::queryAccessibleInterface(&button)->text(QAccessible::Name), caption);
        EXPECT_EQ(button.text(), caption);
    }
}

TEST(AppTextField, InputRulesHoldWhenTheFieldIsBoundToAControllerText)
{
    TextFieldController text;
    AppTextField field({.maxLength = 5, .capitalizeFirstLetter = true});
    text.bind(field.lineEdit());
    field.show();
    QTest::keyClicks(field.lineEdit(), "hello world");
    EXPECT_EQ(field.text(), "Hello");
    EXPECT_EQ(text.text(), "Hello");
    // Text set from code starts in lower case; after one more key, field and controller must agree
    // on "Pizza". Its five letters just fill the limit, and the key must land at the end.
    text.setText(QStringLiteral("pizz"));
    QTest::keyClicks(field.lineEdit(), "a");
    EXPECT_EQ(field.text(), "Pizza");
    EXPECT_EQ(text.text(), field.text());
}

// The buttons that paint themselves frame their face while they hold the focus, but only when the keyboard
// brought it: a click, or the page giving a button the focus as it opens, leaves the face as it was.
TEST(SelfPaintedButtons, ShowAFocusFrameOnlyWhenTheKeyboardMovedTheFocus)
{
    using Make = std::function<QWidget *(QWidget *)>;
    const struct {
        const char *name;
        Make make;
    } kinds[] = {
        {"RoundedButton",
         [](QWidget *in) {
             return new PrimaryButton(
                 QStringLiteral("Place Order"), [] {}, {}, 200, in);
         }},
        {"ActionButtonWidget",
         [](QWidget *in) {
             return new ActionButtonWidget({.onTap = [] {}, .text = QStringLiteral("Save")}, in);
         }},
        {"CategoryFilterChip",
         [](QWidget *in) {
             return new CategoryFilterChip(
                 QStringLiteral("All"), false, std::nullopt, [] {}, AppTheme::primary, in);
         }},
    };
    for (const auto &kind : kinds) {
        SCOPED_TRACE(kind.name);
        QWidget window;
        auto *row = new QHBoxLayout(&window);
        QWidget *first = kind.make(&window);
        // Two buttons of a kind are needed so that Tab has somewhere to start from and somewhere
        // to go.
        QWidget *second = kind.make(&window);
        row->addWidget(first);
        row->addWidget(second);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        // Taken once the window is active but before the second button is given the focus, this
        // picture is the unframed face the later grabs are compared with.
        const QImage plain = second->grab().toImage();

        second->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(second->hasFocus());
        EXPECT_EQ(second->grab().toImage(), plain) << "a click shows no frame";

        // The focus goes back to the first button so that Tab really moves it onto the second,
        // this time with a keyboard reason.
        first->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(&window, Qt::Key_Tab);
        ASSERT_TRUE(second->hasFocus());
        EXPECT_NE(second->grab().toImage(), plain) << "Tab shows the frame";
    }
}
