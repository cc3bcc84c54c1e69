// The entrance and loading wrapper: it paints its child faded in, shimmers over it while loading, and a child
// that grows makes it grow (a list in a scroll area is never cut short).

#include "gui/kit/animated_shimmer.h"
#include "gui/kit/skeleton_box.h"
#include "support/wait_until.h"

#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTableWidget>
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

// A page whose table enters in the wrapper replaces a page of orange cards: what the window holds on screen
// never keeps the old page's cards, during the entrance or after it, and ends as the page draws itself.
TEST(AnimatedShimmer, ATableEnteringAfterAnotherPageLeavesNothingOfThatPageOnScreen)
{
    const QColor orange(0xFF, 0x98, 0x00);
    QWidget window;
    window.resize(640, 480);
    auto *pages = new QStackedWidget(&window);
    pages->setGeometry(window.rect());
    auto *before = new QWidget;
    auto *cards = new QVBoxLayout(before);
    for (int i = 0; i < 5; ++i) {
        auto *card = new QLabel(QStringLiteral("Pending %1").arg(i));
        card->setAutoFillBackground(true);
        QPalette palette = card->palette();
        palette.setColor(QPalette::Window, orange);
        card->setPalette(palette);
        cards->addWidget(card);
    }
    pages->addWidget(before);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QApplication::processEvents();

    auto *after = new QWidget;
    after->setAutoFillBackground(true);
    auto *column = new QVBoxLayout(after);
    column->setContentsMargins(0, 0, 0, 0);
    auto *toolbar = new QLabel(QStringLiteral("Orders"));
    toolbar->setFixedHeight(48);
    column->addWidget(toolbar);
    auto *table = new QTableWidget(20, 4);
    table->setHorizontalHeaderLabels({QStringLiteral("ORDER"), QStringLiteral("CUSTOMER"),
                                      QStringLiteral("TOTAL"), QStringLiteral("STATUS")});
    auto *shimmer = new AnimatedShimmer(table, {.durationMs = 200});
    column->addWidget(shimmer, 1);
    pages->addWidget(after);
    pages->setCurrentWidget(after);

    // What the window holds on screen, not a fresh drawing of its widgets.
    const auto onScreen = [&] {
        QApplication::processEvents();
        return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    };
    const auto orangeLeft = [&](const QImage &image) {
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2)
                if (image.pixelColor(x, y) == orange)
                    return true;
        return false;
    };
    while (shimmer->entranceProgress() < 1.0) {
        ASSERT_FALSE(orangeLeft(onScreen())) << "at progress " << shimmer->entranceProgress();
        QTest::qWait(20);
    }
    const QImage shown = onScreen();
    EXPECT_FALSE(orangeLeft(shown));
    const QRect header(table->horizontalHeader()->mapTo(&window, QPoint()),
                       table->horizontalHeader()->size());
    EXPECT_EQ(shown.copy(header), window.grab().toImage().convertToFormat(QImage::Format_RGB32).copy(header))
        << "the heading row shows what the table draws";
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
