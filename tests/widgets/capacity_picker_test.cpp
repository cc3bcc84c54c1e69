/*
 * Drives a shown NumericCapacityPicker, bounded from 1 to 20, through its plus and minus buttons
 * and its text field. After the input, the tests compare the picker's value, the text in the field
 * and the list of numbers passed to onChanged. Each case builds its own Picker, so that list
 * starts empty and holds only what the case caused.
 */
#include "gui/kit/numeric_capacity_picker.h"
#include "support/widget_test_support.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

using namespace WidgetTest;

namespace
{

struct Picker {
    // Declared before the view because the view's callback appends to it: members are destroyed in
    // reverse order, so the list outlives the view.
    QList<int> changes;
    NumericCapacityPicker view;
    explicit Picker(int value)
        : view({.value = value,
                .minValue = 1,
                .maxValue = 20,
                .label = "Capacity",
                .isRequired = true,
                .onChanged = [this](int v) { changes << v; }})
    {
        view.show();
    }
    QLineEdit *field() { return named<QLineEdit>(&view, "capacityField"); }
    // Replaces the field's text in one edit, as a paste does; the validator still filters it.
    void enter(const QString &text)
    {
        // Inserting replaces the selection, so an empty string clears the field instead of leaving
        // the old text.
        field()->selectAll();
        field()->insert(text);
    }
};

} // namespace

TEST(NumericCapacityPicker, StepsStopAtTheBoundsWithoutReporting)
{
    struct Case {
        int start;
        const char *button;
        int value;
        QList<int> changes;
    };
    const QList<Case> cases{
        {1, "capacityMinus", 1, {}},
        {20, "capacityPlus", 20, {}},
        {1, "capacityPlus", 2, {2}},
        {20, "capacityMinus", 19, {19}},
    };
    for (const Case &c : cases) {
        Picker p(c.start);
        QTest::mouseClick(named<QToolButton>(&p.view, c.button), Qt::LeftButton);
        EXPECT_EQ(p.view.value(), c.value) << c.button << " from " << c.start;
        EXPECT_EQ(p.field()->text(), QString::number(c.value));
        EXPECT_EQ(p.changes, c.changes);
    }
}

TEST(NumericCapacityPicker, TypedValuesOutsideTheBoundsAreKeptInTheFieldButIgnored)
{
    struct Case {
        QString typed;
        QString fieldAfter;
        int value;
    };
    // Starting from 4, "25" stays readable in the field while the value remains 4, whereas "07" is
    // accepted as 7 and the field is rewritten to "7".
    const QList<Case> cases{
        {"25", "25", 4}, {"0", "0", 4},    {"", "", 4},
        {"07", "7", 7},  {"12", "12", 12}, {"a-+", "4", 4}, // letters and signs cannot be typed
    };
    for (const Case &c : cases) {
        Picker p(4);
        p.enter(c.typed);
        EXPECT_EQ(p.field()->text(), c.fieldAfter) << c.typed.toStdString();
        EXPECT_EQ(p.view.value(), c.value) << c.typed.toStdString();
    }
}

TEST(NumericCapacityPicker, EachAcceptedStepReportsOnce)
{
    Picker p(5);
    QTest::mouseClick(named<QToolButton>(&p.view, "capacityPlus"), Qt::LeftButton);
    QTest::mouseClick(named<QToolButton>(&p.view, "capacityPlus"), Qt::LeftButton);
    p.enter("9");
    // From 5 the two clicks report 6 and 7, and replacing the text reports 9 once, with no extra
    // entry for the emptied field.
    EXPECT_EQ(p.changes, (QList<int>{6, 7, 9}));
    EXPECT_NE(p.view.findChild<QLabel *>("fieldCaptionStar"), nullptr);
}
