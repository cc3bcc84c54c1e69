// Pull-to-refresh: a drag or wheel scrolling past the list's top runs one refresh, and the indicator stays
// until that refresh has ended; drags that are not pulls refresh nothing and taps still reach the list.

#include "gui/kit/pull_to_refresh.h"
#include "support/pointer_gestures.h"
#include "support/wait_until.h"

#include <QAction>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <qcorosignal.h>

namespace
{

// Ends at the next triggered signal after the wait began; a trigger sent earlier is not
// remembered. The action serves purely as a signal that a test can fire.
QCoro::Task<> waitForGate(QAction *gate)
{
    co_await qCoro(gate, &QAction::triggered);
}

// A tall list with a button near its top, in a pull-to-refresh whose refresh waits for `gate`.
struct PullFixture {
    QWidget window;
    QScrollArea *scroll = new QScrollArea;
    QWidget *content = new QWidget;
    QPushButton *button = new QPushButton(QStringLiteral("Open"), content);
    PullToRefresh *pull;
    QAction gate;
    int refreshes = 0;

    PullFixture()
    {
        // Much taller than the 600 pixel window, so the list can be scrolled away from its top.
        content->setFixedHeight(2000);
        // The button ends at x 210 and y 160, so drags starting at (300, 300) in the viewport miss
        // it.
        button->setGeometry(10, 10, 200, 150);
        scroll->setWidget(content);
        scroll->setWidgetResizable(true);
        pull = new PullToRefresh({.child = scroll,
                                  .onRefresh =
                                      [this] {
                                          ++refreshes;
                                          // The pull-to-refresh gets this task and counts as
                                          // refreshing until it completes, so a test decides when
                                          // the refresh ends by triggering the gate.
                                          return waitForGate(&gate);
                                      }},
                                 &window);
        window.resize(400, 600);
        // The window has no layout, so the size is given by hand.
        pull->setGeometry(window.rect());
        window.show();
        QApplication::processEvents();
    }
    // This runs before the members are destroyed, while the gate and the widgets the waiting task
    // resumes into still exist.
    ~PullFixture()
    {
        gate.trigger(); // lets a refresh still waiting end
        QApplication::processEvents();
    }
    QWidget *viewport() const { return scroll->viewport(); }
};

TEST(PullToRefresh, ADragPastTheTopRefreshesOnceUntilTheRefreshEnds)
{
    PullFixture f;
    QSignalSpy finished(f.pull, &PullToRefresh::refreshFinished);
    dragVertically(f.viewport(), QPoint(300, 300), 120);
    EXPECT_EQ(f.refreshes, 1);
    EXPECT_TRUE(f.pull->isRefreshing());
    EXPECT_TRUE(f.pull->isIndicatorShown());

    // Both gestures would start a refresh on an idle list, four notches being one more than
    // needed, yet the count stays at 1.
    dragVertically(f.viewport(), QPoint(300, 300), 120); // while the first one runs
    turnWheel(f.viewport(), 4);
    EXPECT_EQ(f.refreshes, 1);

    f.gate.trigger();
    // The end is waited for, as it may take a turn of the event loop after the trigger.
    ASSERT_TRUE(waitUntil([&] { return !f.pull->isRefreshing(); }));
    EXPECT_FALSE(f.pull->isIndicatorShown());
    EXPECT_EQ(finished.size(), 1);

    // The finished refresh leaves the widget ready for another pull.
    dragVertically(f.viewport(), QPoint(300, 300), 120);
    EXPECT_EQ(f.refreshes, 2);
}

TEST(PullToRefresh, DragsThatAreNoPullRefreshNothing)
{
    const struct {
        const char *name;
        int scrolledTo;
        int down;
    } cases[] = {
        {"short of the trigger distance", 0, PullToRefresh::kTriggerDistance - 20},
        {"upwards", 0, -120},
        {"list not at its top", 300, 120},
    };
    for (const auto &c : cases) {
        // A fresh fixture for each case keeps a partial pull from carrying over to the next one.
        PullFixture f;
        f.scroll->verticalScrollBar()->setValue(c.scrolledTo);
        dragVertically(f.viewport(), QPoint(300, 300), c.down);
        EXPECT_EQ(f.refreshes, 0) << c.name;
        EXPECT_FALSE(f.pull->isIndicatorShown()) << c.name;
    }
}

TEST(PullToRefresh, APullThatStartsOnAButtonDoesNotClickIt)
{
    PullFixture f;
    QSignalSpy clicked(f.button, &QPushButton::clicked);
    // The drag starts at y 20 and ends at y 140, still within the button's height of 150.
    // Releasing there would normally click it, so the pull has to take the press away and leave
    // the button up.
    dragVertically(f.button, QPoint(100, 20), 120);
    EXPECT_EQ(f.refreshes, 1);
    EXPECT_EQ(clicked.size(), 0);
    EXPECT_FALSE(f.button->isDown());

    // A press and release without movement must still reach the button, and must not count as a
    // pull.
    dragVertically(f.button, QPoint(100, 20), 0); // a plain tap
    EXPECT_EQ(clicked.size(), 1);
    EXPECT_EQ(f.refreshes, 1);
}

TEST(PullToRefresh, WheelScrollingPastTheTopRefreshes)
{
    const struct {
        const char *name;
        int scrolledTo;
        int notches;
        int refreshes;
    } cases[] = {
        {"three notches at the top", 0, 3, 1},
        {"two notches at the top", 0, 2, 0},
        {"scrolling down at the top", 0, -3, 0},
        {"three notches further down", 600, 3, 0},
    };
    for (const auto &c : cases) {
        PullFixture f;
        f.scroll->verticalScrollBar()->setValue(c.scrolledTo);
        // The notches are sent one at a time, so the three that trigger a refresh have to be added
        // up across separate wheel events. Positive notches scroll towards the top.
        for (int i = 0; i < std::abs(c.notches); ++i)
            turnWheel(f.viewport(), c.notches > 0 ? 1 : -1);
        EXPECT_EQ(f.refreshes, c.refreshes) << c.name;
    }
}

} // namespace
