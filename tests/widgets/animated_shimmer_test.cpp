// The entrance and loading wrapper: it paints its child faded in, shimmers over it while loading, and a child
// that grows makes it grow (a list in a scroll area is never cut short).

#include "gui/kit/animated_shimmer.h"
#include "gui/kit/skeleton_box.h"
#include "support/wait_until.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace
{

TEST(AnimatedShimmer, AListThatGrowsInsideAScrollAreaIsNotCutShort)
{
    QScrollArea scroll;
    scroll.setWidgetResizable(true);
    auto *rows = new QWidget;
    auto *column = new QVBoxLayout(rows);
    auto *shimmer = new AnimatedShimmer(rows, {});
    scroll.setWidget(shimmer);
    scroll.resize(300, 400);
    scroll.show();
    QApplication::processEvents();

    for (int i = 0; i < 30; ++i) {
        auto *row = new QLabel(QStringLiteral("Order %1").arg(i));
        row->setFixedHeight(40);
        column->addWidget(row);
    }
    ASSERT_TRUE(waitUntil([&] { return shimmer->height() >= 30 * 40; }));
    EXPECT_EQ(rows->height(), shimmer->height());
    EXPECT_GT(scroll.verticalScrollBar()->maximum(), 0);
}

TEST(AnimatedShimmer, FadesTheChildInAndShimmersOverItWhileLoading)
{
    const QColor red(200, 0, 0);
    auto *child = new QWidget;
    child->setAutoFillBackground(true);
    QPalette palette = child->palette();
    palette.setColor(QPalette::Window, red);
    child->setPalette(palette);
    AnimatedShimmer shimmer(child, {.durationMs = 100});
    shimmer.resize(200, 100);
    shimmer.show();
    const auto centre = [&] { return shimmer.grab().toImage().pixelColor(100, 50); };
    EXPECT_NE(centre(), red); // the entrance has not begun

    ASSERT_TRUE(waitUntil([&] { return shimmer.entranceProgress() >= 1.0; }));
    EXPECT_EQ(centre(), red);

    shimmer.setLoading(true);
    const QColor band = centre();
    EXPECT_EQ(band.red(), band.green()); // the grey band covers the child
    EXPECT_GE(band.red(), 0xE0);
    shimmer.setLoading(false);
    EXPECT_EQ(centre(), red);
}

TEST(SkeletonBox, PulsesOnlyWhileShown)
{
    QWidget page;
    auto *rows = SkeletonBox::rows(3, 40, 8, 8, &page);
    page.resize(300, 300);
    rows->resize(300, 300);
    page.show();
    const QList<SkeletonBox *> boxes = rows->findChildren<SkeletonBox *>();
    ASSERT_EQ(boxes.size(), 3);
    EXPECT_TRUE(boxes.first()->isPulsing());
    page.hide();
    EXPECT_FALSE(boxes.first()->isPulsing());
}

} // namespace
