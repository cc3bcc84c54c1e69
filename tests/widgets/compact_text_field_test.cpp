// The compact field: clear button in place of the suffix, what each keyboard kind lets through, the fixed
// height, and following the caller's text controller when it is attached, switched or dropped.

#include "gui/kit/compact_text_field.h"
#include "gui/kit/text_field_controller.h"
#include "support/widget_test_support.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

TEST(CompactTextField, ClearButtonStandsInForTheSuffixAndEmptiesTheTextOnce)
{
    QStringList changes;
    auto *suffix = new QLabel(QStringLiteral("kg"));
    CompactTextField field({.suffixIcon = suffix,
                            .onChanged = [&](const QString &text) { changes << text; },
                            .showClearButton = true});
    // A child widget counts as visible only once its window is shown, so the visibility checks
    // depend on this call.
    field.show();
    EXPECT_TRUE(suffix->isVisible());
    EXPECT_FALSE(field.clearButton()->isVisible());

    QTest::keyClicks(field.lineEdit(), "dal");
    EXPECT_FALSE(suffix->isVisible());
    EXPECT_TRUE(field.clearButton()->isVisible());

    // Typing "dal" has already reported changes; dropping them leaves only what the click on the
    // clear button causes.
    changes.clear();
    QTest::mouseClick(field.clearButton(), Qt::LeftButton);
    EXPECT_EQ(field.text(), QString());
    // The expected list holds one empty string, which is not the same as an empty list: clearing
    // must report, and exactly once.
    EXPECT_EQ(changes, QStringList{QString()});
    EXPECT_TRUE(suffix->isVisible());
    EXPECT_FALSE(field.clearButton()->isVisible());
}

TEST(CompactTextField, KeyboardKindAndLengthDecideWhatTypingKeeps)
{
    struct Case {
        const char *name;
        KeyboardType keyboard;
        std::optional<int> maxLength;
        const char *typed;
        const char *kept;
    };
    // A refused character is skipped without losing what came before or after it. In "-1x2.5.0"
    // the minus, the x and the second point are dropped, which leaves "12.50". With a limit of 10,
    // "98765432109" loses its final 9.
    const Case cases[] = {
        {"text takes anything", KeyboardType::text, std::nullopt, "a-1 b", "a-1 b"},
        {"amounts refuse letters and the minus sign", KeyboardType::number, std::nullopt, "-1x2.5.0",
         "12.50"},
        {"phone numbers are digits", KeyboardType::phone, std::nullopt, "+91 98-76", "919876"},
        {"the eleventh character is refused", KeyboardType::phone, 10, "98765432109", "9876543210"},
    };
    for (const Case &c : cases) {
        CompactTextField field({.keyboardType = c.keyboard, .maxLength = c.maxLength});
        field.show();
        // The keys arrive one at a time, so each character is judged against the text kept so far,
        // unlike a paste of the whole string.
        QTest::keyClicks(field.lineEdit(), c.typed);
        EXPECT_EQ(field.text(), QString::fromUtf8(c.kept)) << c.name;
    }
}

TEST(CompactTextField, GivenHeightIsTheBoxHeight)
{
    CompactTextField fixed({.label = QStringLiteral("Discount"), .height = 40});
    fixed.show();
    // Lets pending layout work finish, so that the heights read next are the settled ones.
    QApplication::processEvents();
    // The given height applies to the bordered box, which is measured here instead of the whole
    // field.
    EXPECT_EQ(fixed.box()->height(), 40);

    CompactTextField natural({.hintText = QStringLiteral("Search")});
    natural.show();
    QApplication::processEvents();
    EXPECT_GE(natural.box()->height(), natural.lineEdit()->height() + 20) << "10 pixels above and below";
}

TEST(CompactTextField, FollowsTheAttachedControllerAndKeepsItsOwnTextMeanwhile)
{
    CompactTextField field({});
    field.show();
    // Typed with no controller attached, so this text belongs to the field itself. It must survive
    // both controllers below and come back when the last one is dropped.
    QTest::keyClicks(field.lineEdit(), "own");

    TextFieldController first;
    first.setText(QStringLiteral("first"));
    // Attaching shows the controller's text at once. From then on edits travel both ways: typing
    // "!" changes the controller, and setting the controller's text changes the field.
    field.setController(&first);
    EXPECT_EQ(field.text(), QStringLiteral("first"));
    QTest::keyClicks(field.lineEdit(), "!");
    EXPECT_EQ(first.text(), QStringLiteral("first!"));
    first.setText(QStringLiteral("from code"));
    EXPECT_EQ(field.text(), QStringLiteral("from code"));

    TextFieldController second;
    second.setText(QStringLiteral("second"));
    // Switching needs no detach in between. Afterwards neither side of the old link may work: text
    // set on the first controller must not reach the field, and typing must not reach the first
    // controller.
    field.setController(&second);
    EXPECT_EQ(field.text(), QStringLiteral("second"));
    first.setText(QStringLiteral("ignored"));
    EXPECT_EQ(field.text(), QStringLiteral("second")) << "the old controller is no longer followed";
    QTest::keyClicks(field.lineEdit(), "?");
    EXPECT_EQ(second.text(), QStringLiteral("second?"));
    EXPECT_EQ(first.text(), QStringLiteral("ignored"));

    // The template argument is spelled out because a bare nullptr gives the compiler no type to
    // deduce. Both controllers are declared after the field and are therefore destroyed before it,
    // so the field has let go of them by then.
    field.setController<TextFieldController>(nullptr);
    EXPECT_EQ(field.text(), QStringLiteral("own"));
    // Typing after the detach must no longer reach the second controller, which keeps "second?".
    QTest::keyClicks(field.lineEdit(), "er");
    EXPECT_EQ(second.text(), QStringLiteral("second?")) << "the caller's controller lives on untouched";
}

TEST(CompactTextField, LabelGoesAboveOrInsideTheBox)
{
    CompactTextField above({.label = QStringLiteral("Charge Label"), .showLabelAbove = true});
    CompactTextField inside({.label = QStringLiteral("Discount")});
    ASSERT_NE(above.findChild<QLabel *>("compactFieldLabel"), nullptr);
    // The parent tells the two placements apart: a label above belongs to the field itself, a
    // label inside belongs to the bordered box.
    EXPECT_EQ(above.findChild<QLabel *>("compactFieldLabel")->parentWidget(), &above);
    EXPECT_EQ(above.findChild<QLabel *>("compactFieldInnerLabel"), nullptr);
    ASSERT_NE(inside.findChild<QLabel *>("compactFieldInnerLabel"), nullptr);
    EXPECT_EQ(inside.findChild<QLabel *>("compactFieldInnerLabel")->parentWidget(), inside.box());
    // The accessible name carries the label to screen readers, which do not depend on where the
    // label is drawn.
    EXPECT_EQ(inside.lineEdit()->accessibleName(), QStringLiteral("Discount"));
}

// Inside the border the label floats: the placeholder of the empty field, above the text once there is one,
// whole, clear of the input and without making the box taller than an unlabelled one.
TEST(CompactTextField, TheInnerLabelIsThePlaceholderUntilThereIsText)
{
    CompactTextField field({.label = QStringLiteral("Discount"), .prefixText = QStringLiteral("+91")});
    // A narrow field whose prefix also takes up room leaves little width for the input, which puts
    // the "not cut" check below under pressure.
    field.setFixedWidth(90);
    field.show();
    auto *label = field.findChild<QLabel *>("compactFieldInnerLabel");
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->isVisible());
    EXPECT_EQ(field.lineEdit()->placeholderText(), QStringLiteral("Discount"));
    // Taken while the field is empty, as the baseline for two comparisons: the same field once it
    // has text, and a field with no label.
    const int emptyHeight = field.box()->sizeHint().height();

    QTest::keyClicks(field.lineEdit(), "5");
    EXPECT_TRUE(label->isVisible());
    EXPECT_TRUE(field.lineEdit()->placeholderText().isEmpty());
    EXPECT_EQ(field.box()->sizeHint().height(), emptyHeight) << "the field does not jump";
    // The label must be at least as wide as its own text drawn in its own font, so the check holds
    // whatever font the platform uses.
    EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text())) << "not cut";
    EXPECT_LE(label->geometry().bottom(), field.lineEdit()->geometry().top()) << "clear of the text";
    CompactTextField unlabelled({.prefixText = QStringLiteral("+91")});
    EXPECT_EQ(emptyHeight, unlabelled.box()->sizeHint().height());

    // Emptying from code has to bring the placeholder back, just as an empty field shows it at the
    // start.
    field.setText(QString());
    EXPECT_EQ(field.lineEdit()->placeholderText(), QStringLiteral("Discount"));
    // When both are given, the hint takes the placeholder and the label does not replace it.
    CompactTextField hinted({.label = QStringLiteral("Discount"), .hintText = QStringLiteral("0")});
    EXPECT_EQ(hinted.lineEdit()->placeholderText(), QStringLiteral("0")) << "a hint stays the hint";
}
