/*
 * Checks a desktop page-number bar with its summary and page-size selector, a wrapper that shows
 * it from 1024 pixels up, and a list that asks for more rows near its end. The pager tests build
 * the widget from an options struct, find its parts by object name, and compare what they show or
 * what the callbacks recorded. The pager reports the page it is asked for and leaves its own state
 * alone, so clicks are counted from the page it was built with. The list tests share
 * InfiniteListFixture, whose `loads` counter stands for the owner that would fetch rows; no rows
 * arrive in answer.
 */
#include "gui/kit/app_desktop_pagination.h"
#include "gui/kit/app_infinite_scroll_list.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/style_tokens.h"
#include "support/widget_test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QToolButton>
#include <QWheelEvent>

using namespace WidgetTest;

namespace
{
// Marks a run of hidden pages inside the same list of ints that holds the page numbers.
constexpr int E = AppDesktopPagination::kEllipsis;
}

// The pages shown are the first, the last, and the current one with its direct neighbours. A gap
// of a single page is still replaced by an ellipsis: page 1 of 4 gives 1, 2, ellipsis, 4 although
// just page 3 is hidden. With no page or one page the list is empty.
TEST(AppDesktopPagination, VisiblePagesShowEllipsesExactlyWherePagesAreHidden)
{
    struct Case {
        int page, total;
        QList<int> expected;
    };
    const QList<Case> cases{
        {1, 0, {}},
        {1, 1, {}},
        {1, 10, {1, 2, E, 10}},
        {3, 10, {1, 2, 3, 4, E, 10}},
        {4, 10, {1, E, 3, 4, 5, E, 10}},
        {7, 10, {1, E, 6, 7, 8, E, 10}},
        {8, 10, {1, E, 7, 8, 9, 10}},
        {10, 10, {1, E, 9, 10}},
        {1, 4, {1, 2, E, 4}},
        {2, 3, {1, 2, 3}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(AppDesktopPagination::getVisiblePages(c.page, c.total), c.expected)
            << "page " << c.page << " of " << c.total;
}

TEST(AppDesktopPagination, SummaryAndArrowsFollowThePage)
{
    struct Case {
        int page, size, items, pages;
        QString summary;
        bool previous, next;
    };
    // The range runs from (page - 1) * size + 1 to page * size, capped at the item count: page 3
    // of size 20 starts at 41 and would end at 60, but stops at 53. An empty result has its own
    // text instead of a range.
    const QList<Case> cases{
        {1, 20, 0, 0, "No records found", false, false},
        {3, 20, 53, 3, "Showing 41\u201353 of 53", true, false},
        {2, 20, 53, 3, "Showing 21\u201340 of 53", true, true},
        {1, 20, 7, 1, "Showing 1\u20137 of 7", false, false},
    };
    for (const Case &c : cases) {
        AppDesktopPagination pager({.currentPage = c.page,
                                    .totalPageCount = c.pages,
                                    .totalItemCount = c.items,
                                    .pageSize = c.size,
                                    .onPageChanged = [](int) {}});
        EXPECT_EQ(named<QLabel>(&pager, "paginationSummary")->text(), c.summary);
        EXPECT_EQ(named<QToolButton>(&pager, "pagePrevious")->isEnabled(), c.previous)
            << c.summary.toStdString();
        EXPECT_EQ(named<QToolButton>(&pager, "pageNext")->isEnabled(), c.next) << c.summary.toStdString();
        // With a single page or none there are no numbered buttons, while the two arrows still
        // exist and are disabled.
        if (c.pages <= 1) {
            EXPECT_TRUE(pager.findChildren<QToolButton *>(QRegularExpression("^page_")).isEmpty());
        }
    }
}

TEST(AppDesktopPagination, ButtonsRequestPagesAndSizes)
{
    QList<int> pages;
    QList<int> sizes;
    AppDesktopPagination pager({.currentPage = 4,
                                .totalPageCount = 10,
                                .totalItemCount = 200,
                                .pageSize = 20,
                                .onPageChanged = [&](int p) { pages << p; },
                                .onPageSizeChanged = [&](int s) { sizes << s; }});
    pager.show();
    QTest::mouseClick(named<QToolButton>(&pager, "pagePrevious"), Qt::LeftButton);
    QTest::mouseClick(named<QToolButton>(&pager, "pageNext"), Qt::LeftButton);
    QTest::mouseClick(named<QToolButton>(&pager, "page_4"), Qt::LeftButton); // the current page too
    QTest::mouseClick(named<QToolButton>(&pager, "page_10"), Qt::LeftButton);
    // Previous gives 3 and next gives 5, not 4, because the pager stays on page 4 until its owner
    // builds or updates it. A click on the current page is reported as well.
    EXPECT_EQ(pages, (QList<int>{3, 5, 4, 10}));

    auto *selector = named<QComboBox>(&pager, "pageSizeSelector");
    selector->setCurrentIndex(selector->findText("50"));
    // setCurrentIndex does not emit activated, which QComboBox keeps for a choice made by the
    // user, so the test emits it by hand.
    Q_EMIT selector->activated(selector->currentIndex());
    EXPECT_EQ(sizes, QList<int>{50});
}

TEST(AppDesktopPagination, SelectorListsAnUnusualSizeInOrderAndIsAbsentWithoutAHandler)
{
    // A size outside the standard choices is inserted at its sorted place, 25 between 20 and 50,
    // and one already listed is not repeated. Without onPageSizeChanged the selector is not
    // created at all.
    EXPECT_EQ(AppDesktopPagination::selectorOptions({10, 20, 50, 100}, 25),
              (QList<int>{10, 20, 25, 50, 100}));
    EXPECT_EQ(AppDesktopPagination::selectorOptions({10, 20, 50, 100}, 20), (QList<int>{10, 20, 50, 100}));
    AppDesktopPagination without(
        {.currentPage = 1, .totalPageCount = 2, .totalItemCount = 30, .pageSize = 20});
    EXPECT_EQ(without.findChild<QComboBox *>("pageSizeSelector"), nullptr);
}

// The rows-per-page selector is drawn by the sheet as a field (its outline, its arrow in the caption grey),
// as tall as the page buttons beside it, its number whole inside the outline at the row's text size.
TEST(AppDesktopPagination, TheRowsPerPageSelectorIsAFieldAsTallAsThePageButtons)
{
    const StyleTokens tokens = StyleTokens::standard();
    AppDesktopPagination pager({.currentPage = 1,
                                .totalPageCount = 3,
                                .totalItemCount = 53,
                                .pageSize = 100,
                                .onPageChanged = [](int) {},
                                .onPageSizeChanged = [](int) {}});
    pager.resize(900, 60);
    pager.show();
    QApplication::processEvents();
    auto *selector = named<QComboBox>(&pager, "pageSizeSelector");
    auto *page = named<QToolButton>(&pager, "page_1");
    EXPECT_EQ(selector->property("role").toString(), QStringLiteral("field"));
    EXPECT_EQ(selector->height(), page->height());
    EXPECT_EQ(selector->geometry().center().y(), page->geometry().center().y());
    EXPECT_EQ(selector->font().pixelSize(), AppTheme::textLabel);

    // The outline is compared with the plain border colour, so the field must not be drawn as
    // focused.
    selector->clearFocus();
    const QImage image = selector->grab().toImage();
    // The grabbed image is measured in device pixels, so the margins below are scaled: 2 pixels
    // become 4 image rows at a ratio of 2.
    const qreal ratio = image.devicePixelRatio();
    EXPECT_EQ(image.pixelColor(image.width() / 2, 0), tokens.border) << "the field's outline";
    // The limits start inverted so that the first text pixel sets both. If none is found
    // textBottom stays at -1, which the assertion after the loop catches.
    int textTop = image.height();
    int textBottom = -1;
    int arrowPixels = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Exact matches skip the blended pixels at the edges of the glyphs, so the limits come
            // from fully coloured ones.
            if (c == tokens.text) {
                textTop = std::min(textTop, y);
                textBottom = std::max(textBottom, y);
            }
            // The comparison adds 1 or 0, and counting is limited to the right half, where the
            // arrow is.
            arrowPixels += c == tokens.secondaryText && x > image.width() / 2;
        }
    ASSERT_GE(textBottom, 0) << "the number is drawn";
    EXPECT_GT(textTop, qRound(2 * ratio)) << "clear of the outline above";
    EXPECT_LT(textBottom, image.height() - qRound(2 * ratio)) << "clear of the outline below";
    EXPECT_GT(arrowPixels, 0) << "the sheet's arrow";
}

// The two widths lie on either side of the limit. At 1023 there is no inner pager and the maximum
// height is 0, so a layout gives the wrapper no room; at 1024 both are reversed.
TEST(CommonPaginationWidget, TakesNoSpaceBelowTheDesktopWidth)
{
    for (int width : {1023, 1024}) {
        windowOfWidth(width);
        CommonPaginationWidget pager(
            {.totalPageCount = 3, .currentPage = 1, .totalItemCount = 53, .pageSize = 20});
        EXPECT_EQ(pager.pager() != nullptr, width >= 1024) << width;
        EXPECT_EQ(pager.maximumHeight() == 0, width < 1024) << width;
    }
}

namespace
{

// Shows a list of `rows` items inside the scroll view and counts the load requests. `list` is kept
// as a raw pointer for reaching its scroll bar and viewport, while `view` is deleted with the
// fixture.
struct InfiniteListFixture {
    QListWidget *list = new QListWidget;
    int loads = 0;
    std::unique_ptr<AppInfiniteScrollList> view;

    InfiniteListFixture(int rows, bool loading, bool hasMore)
    {
        for (int i = 0; i < rows; ++i)
            list->addItem(QStringLiteral("row %1").arg(i));
        // Scroll bar values are then pixels; scrolling per item would count rows, and the 200
        // pixel distance could not be tested.
        list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        // The callback captures `this`, so a fixture has to stay where it was constructed.
        view = std::make_unique<AppInfiniteScrollList>(AppInfiniteScrollList::Options{
            .child = list, .onLoadMore = [this] { ++loads; }, .isLoadingMore = loading, .hasMore = hasMore});
        view->resize(360, 400);
        view->show();
        // Lets the layout settle, so that the scroll bar's maximum is final before a test reads
        // it.
        QApplication::processEvents();
    }
    void scrollTo(int value) { list->verticalScrollBar()->setValue(value); }
    void wheel()
    {
        // An angle delta of -120 is one notch downwards. It goes to the viewport, which is where a
        // scroll area receives its wheel events.
        QWheelEvent e(QPointF(10, 10), list->viewport()->mapToGlobal(QPointF(10, 10)), QPoint(),
                      QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(list->viewport(), &e);
    }
};

} // namespace

TEST(AppInfiniteScrollList, AsksForTheNextPageWithin200PixelsOfTheEnd)
{
    InfiniteListFixture f(200, false, true);
    const int max = f.list->verticalScrollBar()->maximum();
    // The range must be well over 200, or the starting position at the top would already lie in
    // the zone that asks.
    ASSERT_GT(max, 400);
    // 201 pixels from the end is still outside the zone, and the next step to 200 is the first
    // position inside it.
    f.scrollTo(max - 201);
    EXPECT_EQ(f.loads, 0);
    f.scrollTo(max - 200);
    EXPECT_EQ(f.loads, 1);
    f.scrollTo(max); // every scroll inside the zone asks again; the owner's flag keeps one load running
    EXPECT_EQ(f.loads, 2);
}

TEST(AppInfiniteScrollList, AsksNothingWhileLoadingOrOnTheLastPage)
{
    for (auto [loading, hasMore] : {std::pair{true, true}, std::pair{false, false}}) {
        InfiniteListFixture f(200, loading, hasMore);
        // Jumping to the end and then turning the wheel there uses both ways of asking, and
        // neither may get through. The loader is shown while loading, not merely because the last
        // page was reached.
        f.scrollTo(f.list->verticalScrollBar()->maximum());
        f.wheel();
        EXPECT_EQ(f.loads, 0);
        EXPECT_EQ(f.view->isLoaderShown(), loading);
    }
}

// Two rows fit the view, so the scroll bar's maximum is 0 and its value cannot change. The wheel
// event itself has to trigger the request, or such a list could not get its next page.
TEST(AppInfiniteScrollList, AShortListAsksOnTheFirstScrollGesture)
{
    InfiniteListFixture f(2, false, true);
    ASSERT_EQ(f.list->verticalScrollBar()->maximum(), 0);
    f.wheel();
    EXPECT_EQ(f.loads, 1);
}
