// The desktop/mobile switch: which layout a width shows, what happens to the layout no longer shown (kept
// with what was typed in it, or dropped and built afresh), and which width decides.

#include "gui/kit/responsive_switch.h"
#include "support/wait_until.h"
#include "support/widget_test_support.h"

#include <QHBoxLayout>
#include <QLineEdit>

using namespace WidgetTest;

namespace
{

// Builders of two text fields that count how often each layout was built.
struct CountedLayouts {
    // The counters live here and the builders refer to them through `this`, so this object must
    // outlive a switch that uses its builders.
    int desktopBuilds = 0;
    int mobileBuilds = 0;

    ResponsiveSwitch::Builder desktop()
    {
        return [this] { return field("desktopLayout", desktopBuilds); };
    }
    ResponsiveSwitch::Builder mobile()
    {
        return [this] { return field("mobileLayout", mobileBuilds); };
    }

private:
    static QWidget *field(const char *name, int &builds)
    {
        ++builds;
        // Created without a parent; the switch that calls the builder places it.
        auto *edit = new QLineEdit;
        edit->setObjectName(QString::fromLatin1(name));
        return edit;
    }
};

// The change may come with a later event, so it is waited for. A failed ASSERT_TRUE leaves this
// helper but not the test that called it.
void resizeSwitchTo(ResponsiveSwitch &page, int width, bool desktop)
{
    page.resize(width, 600);
    ASSERT_TRUE(waitUntil([&] { return page.showsDesktop() == desktop; })) << width;
}

struct OtherLayoutCase {
    const char *name;
    ResponsiveSwitch::OtherLayout otherLayout;
    bool kept;
};

class SwitchOtherLayout : public testing::TestWithParam<OtherLayoutCase>
{
};

// Goes from desktop to mobile and back, and checks at each stage whether the desktop field is the
// same object, still holding its text.
TEST_P(SwitchOtherLayout, KeepsOrRebuildsTheLayoutNoLongerShown)
{
    const OtherLayoutCase &c = GetParam();
    windowOfWidth(1200);
    CountedLayouts layouts;
    ResponsiveSwitch page(layouts.desktop(), layouts.mobile(), {.otherLayout = c.otherLayout});
    page.resize(1200, 600);
    page.show();
    ASSERT_TRUE(page.showsDesktop());
    // A QPointer turns null when its widget is deleted, so the old layout can be checked later
    // without a dangling pointer.
    QPointer<QLineEdit> firstDesktop = qobject_cast<QLineEdit *>(page.shown());
    ASSERT_TRUE(firstDesktop);
    firstDesktop->setText(QStringLiteral("table 4"));

    resizeSwitchTo(page, 1023, false);
    EXPECT_EQ(page.shown()->objectName(), "mobileLayout");
    // When layouts are rebuilt, the old one must have left the page already at this point, before
    // its deletion is forced below.
    EXPECT_EQ(page.findChild<QLineEdit *>("desktopLayout") != nullptr, c.kept);
    // An object given to deleteLater is deleted when its deferred delete event is delivered, so
    // those events are sent here rather than left to an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(firstDesktop.isNull(), !c.kept);

    resizeSwitchTo(page, 1024, true);
    auto *desktop = qobject_cast<QLineEdit *>(page.shown());
    ASSERT_TRUE(desktop);
    // In the rebuilt case firstDesktop is null by now, so the comparison is false.
    EXPECT_EQ(desktop == firstDesktop, c.kept);
    EXPECT_EQ(desktop->text(), c.kept ? "table 4" : "");
    // The desktop layout is shown twice, which costs one build if kept and two if rebuilt. The
    // mobile one is shown once, so its count is 1 in both cases.
    EXPECT_EQ(layouts.desktopBuilds, c.kept ? 1 : 2);
    EXPECT_EQ(layouts.mobileBuilds, 1);
    // Back on desktop, the mobile layout is now the hidden one and follows the same rule.
    EXPECT_EQ(page.mobile() != nullptr, c.kept);
}

INSTANTIATE_TEST_SUITE_P(Switch, SwitchOtherLayout,
                         testing::Values(OtherLayoutCase{"Kept", ResponsiveSwitch::OtherLayout::kept, true},
                                         OtherLayoutCase{"Rebuilt", ResponsiveSwitch::OtherLayout::rebuilt,
                                                         false}),
                         [](const auto &info) { return std::string(info.param.name); });

// The same page is judged by two widths: the window's 1200 is above the limit of 1024 and gives
// desktop, its own 800 is below and gives mobile.
TEST(ResponsiveSwitch, TheWindowOrItsOwnWidthDecides)
{
    const struct {
        ResponsiveSwitch::Width width;
        bool desktop;
    } cases[] = {{ResponsiveSwitch::Width::window, true}, {ResponsiveSwitch::Width::own, false}};
    for (const auto &c : cases) {
        windowOfWidth(1200);
        CountedLayouts layouts;
        QWidget window; // 1200 wide: a pane of 400 beside the switch's 800
        auto *row = new QHBoxLayout(&window);
        // Without margins and spacing the switch gets exactly 1200 - 400 = 800, the width waited
        // for below.
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        auto *pane = new QWidget;
        pane->setFixedWidth(400);
        row->addWidget(pane);
        auto *page = new ResponsiveSwitch(layouts.desktop(), layouts.mobile(), {.width = c.width});
        row->addWidget(page);
        window.resize(1200, 600);
        window.show();
        ASSERT_TRUE(waitUntil([&] { return page->width() == 800; }));
        // Lets the switch handle what the final resize has queued before its choice is read.
        QApplication::processEvents();
        EXPECT_EQ(page->showsDesktop(), c.desktop) << static_cast<int>(c.width);
    }
}

} // namespace
