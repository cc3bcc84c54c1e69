// The analytics page: status words and colours, period labels, the date chip, and the page driven through
// its controller: the first-load skeleton, a range chosen on the chip, the placeholders of a refetch.

#include "dashboard_fixture.h"

#include "features/admin/analytics/view/analytics_labels.h"
#include "features/admin/analytics/view/analytics_screen.h"
#include "features/admin/analytics/view/analytics_widget.h"
#include "features/admin/analytics/widgets/dataset_slot.h"
#include "features/admin/analytics/widgets/date_filter_widget.h"
#include "features/admin/analytics/widgets/hourly_trends_widget.h"
#include "gui/kit/icon_view.h"
#include "platform/page_routes.h"
#include "support/widget_test_support.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <qcorotimer.h>

using WidgetTest::named;

namespace
{

// Checks the analytics page from its plain label functions up to the whole page on a scripted
// backend. The label and clamping cases pass fixed dates and ids to static functions. The chip
// cases use HeldPicker to decide when a picker ends and with what. The page cases script the
// server's replies first, then register an AnalyticsController, then open the page, so that its
// loads meet the wanted answers; they read the result from widgets found by object name. The
// picker is static state of DateFilterWidget, so both fixtures reset it in TearDown.
TEST(AnalyticsLabels, StatusWordsAndColours)
{
    // There is no fixture here to install the application's texts, so the test does it; otherwise
    // the words expected below would depend on which test ran before.
    Translator::instance().setTable(AppTranslations::keys());
    struct Case {
        const char *id;
        const char *label;
        QRgb status;
        QRgb payment;
    };
    // An id without a word of its own is split at its underscores and each part capitalised:
    // out_for_delivery gives "Out For Delivery". Only underscores leave an empty text, while an
    // empty id reads "Not Available". Grey 0xFF9E9E9E is the fallback colour, and the two colour
    // functions know different ids: "paid" is coloured only as a payment, "completed" only as a
    // status, PENDING as both.
    const Case cases[] = {
        {"out_for_delivery", "Out For Delivery", 0xFF9E9E9E, 0xFF9E9E9E},
        {"PENDING", "PENDING", 0xFFF59E0B, 0xFFF59E0B},
        {"___", "", 0xFF9E9E9E, 0xFF9E9E9E},
        {"", "Not Available", 0xFF9E9E9E, 0xFF9E9E9E},
        {"preparing", "Prep", 0xFF3B82F6, 0xFF9E9E9E},
        {"completed", "Done", 0xFF059669, 0xFF9E9E9E},
        {"cancelled", "Cancelled", 0xFFEF4444, 0xFF9E9E9E},
        {"paid", "Paid", 0xFF9E9E9E, 0xFF10B981},
        {"failed", "Failed", 0xFF9E9E9E, 0xFFEF4444},
        {"delivered", "Delivered", 0xFF9E9E9E, 0xFF9E9E9E},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        const QString id = QString::fromLatin1(c.id);
        EXPECT_EQ(AnalyticsLabels::formatStatus(id), QString::fromLatin1(c.label));
        // rgba() includes the alpha byte, so the leading FF in the table also requires an opaque
        // colour.
        EXPECT_EQ(AnalyticsLabels::statusColor(id).rgba(), c.status);
        EXPECT_EQ(AnalyticsLabels::paymentColor(id).rgba(), c.payment);
    }
}

TEST(AnalyticsLabels, PeriodLabels)
{
    Translator::instance().setTable(AppTranslations::keys());
    // The current day is passed in, so the labels do not depend on when the test runs.
    const QDate today(2026, 3, 13);
    const auto at = [](int month, int day) {
        return QDateTime(QDate(2026, month, day), QTime(0, 0), Qt::UTC);
    };
    struct Case {
        std::optional<QDateTime> start;
        std::optional<QDateTime> end;
        const char *label;
    };
    // With 13 March as today, a range from 1 March reads "This Month" whether it ends today or on
    // the 31st. 9 January to 31 December still counts as "This Year". 1 to 28 February is a whole
    // month but not the current one, so it is written as day/month, "1/2 - 28/2". A missing start
    // gives "This Period".
    const Case cases[] = {
        {at(3, 1), at(3, 31), "This Month"},     {at(3, 1), at(3, 13), "This Month"},
        {at(1, 9), at(12, 31), "This Year"},     {at(3, 5), at(4, 20), "5/3 - 20/4"},
        {std::nullopt, at(3, 5), "This Period"}, {at(2, 1), at(2, 28), "1/2 - 28/2"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(AnalyticsLabels::periodLabel(c.start, c.end, today), QString::fromLatin1(c.label));
}

// A picker the test answers: it stays open until `close` is called.
struct HeldPicker {
    // Counts how often a picker was started, including one that returns at once.
    int opened = 0;
    // The outer optional says whether the picker has ended, the inner one what was chosen. Outer
    // empty keeps it open, an empty inner value means closed without a choice, and a range inside
    // means that range was picked.
    std::optional<std::optional<DateRange>> answer;

    DateFilterWidget::Picker picker()
    {
        // The lambda keeps a pointer to this struct, so a HeldPicker must outlive every picker
        // still waiting on it. The task runs up to its first wait as soon as it is called, so
        // `opened` has already changed when the click returns.
        return [this](QWidget *, std::optional<DateRange>) -> QCoro::Task<std::optional<DateRange>> {
            ++opened;
            // Each wait hands control back to the event loop, so a test can set the answer while
            // the picker is open. An answer set beforehand skips the loop and is returned without
            // any wait.
            while (!answer)
                co_await QCoro::sleepFor(std::chrono::milliseconds(10));
            // The answer stays set after it is returned; a test that wants the next picker to stay
            // open must reset it first.
            co_return *answer;
        };
    }
};

class DateFilterTest : public testing::Test
{
protected:
    // The installed picker points to a HeldPicker local to the test body, which is gone by now, so
    // it must not stay behind for the next test.
    void TearDown() override { DateFilterWidget::setPicker({}); }

    // A chip without a range, shown, whose picker `held` holds open; `calls` counts the ranges it applies.
    static DateFilterWidget *openedChip(HeldPicker &held, int &calls)
    {
        DateFilterWidget::setPicker(held.picker());
        // The callback holds a reference to the caller's counter, which must live as long as the
        // chip can still apply a range.
        auto *chip = new DateFilterWidget(std::nullopt, [&calls](const DateRange &) { ++calls; });
        WidgetTest::showIn(chip, 1280);
        QTest::mouseClick(chip, Qt::LeftButton);
        return chip;
    }
    // The chosen dates do not matter to the tests using this; they only need some range that would
    // be applied if the chip allowed it.
    static DateRange today() { return {QDateTime::currentDateTime(), QDateTime::currentDateTime()}; }
};

TEST_F(DateFilterTest, ChipReadsTheRangeAndOpensOnePickerAtATime)
{
    HeldPicker held;
    DateFilterWidget::setPicker(held.picker());
    QList<DateRange> chosen;
    const DateRange initial{QDateTime(QDate(2026, 3, 1), QTime(0, 0)),
                            QDateTime(QDate(2026, 3, 13), QTime(9, 0))};
    auto *chip = new DateFilterWidget(initial, [&](const DateRange &r) { chosen << r; });
    WidgetTest::showIn(chip, 1280);
    EXPECT_EQ(chip->text(), QStringLiteral("Mar 1 – Mar 13"));
    EXPECT_EQ(DateFilterWidget::chipText(std::nullopt), QStringLiteral("Start – End"));

    // The second click arrives while the first picker is still waiting, so the chip has to ignore
    // it: the count stays at 1.
    QTest::mouseClick(chip, Qt::LeftButton);
    QTest::mouseClick(chip, Qt::LeftButton);
    EXPECT_TRUE(chip->isOpen());
    EXPECT_EQ(held.opened, 1);

    held.answer = std::optional<DateRange>(); // closed without a choice
    // The picker sees the answer only at its next 10 ms check, so closing has to be awaited.
    ASSERT_TRUE(waitUntil([&] { return !chip->isOpen(); }));
    EXPECT_TRUE(chosen.isEmpty());

    const DateRange april{QDateTime(QDate(2026, 4, 1), QTime(0, 0)),
                          QDateTime(QDate(2026, 4, 7), QTime(0, 0))};
    // The earlier "no choice" must be taken back before the click, or the new picker would return
    // it at once and April would never be read.
    held.answer.reset();
    QTest::mouseClick(chip, Qt::LeftButton);
    held.answer = std::optional<DateRange>(april);
    ASSERT_TRUE(waitUntil([&] { return chosen.size() == 1; }));
    EXPECT_EQ(chosen[0], april);
    // The callback refers to the local list, so the chip is deleted while that list still exists.
    delete chip;
}

TEST_F(DateFilterTest, ARangeChosenAfterTheChipLeftTheScreenIsNotApplied)
{
    HeldPicker held;
    int calls = 0;
    // The chip is destroyed while its picker is still waiting, so the answer below comes back to a
    // widget that no longer exists.
    delete openedChip(held, calls);
    held.answer = std::optional<DateRange>(today());
    // 50 ms spans several of the picker's 10 ms checks: long enough for a wrongly applied range to
    // be counted, and for the picker to finish before `held` goes out of scope.
    QTest::qWait(50);
    EXPECT_EQ(calls, 0);
}

// The page went under another page and its picker closed: nothing is applied, and once the page shows
// again the chip opens a picker again.
TEST_F(DateFilterTest, AChipWhosePageWasHiddenOpensAgainOnceShown)
{
    HeldPicker held;
    int calls = 0;
    DateFilterWidget *chip = openedChip(held, calls);
    chip->hide();
    held.answer = std::optional<DateRange>(today());
    // The chip must leave its open state even though the range is dropped; if it stayed open, the
    // click further down would be ignored.
    ASSERT_TRUE(waitUntil([&] { return !chip->isOpen(); }));
    EXPECT_EQ(calls, 0);

    chip->show();
    held.answer.reset();
    QTest::mouseClick(chip, Qt::LeftButton);
    // One picker from openedChip plus this one gives 2, which shows that the hidden chip was not
    // left blocked.
    EXPECT_EQ(held.opened, 2);
    held.answer = std::optional<DateRange>();
    ASSERT_TRUE(waitUntil([&] { return !chip->isOpen(); }));
    delete chip;
}

// Both ends are out of bounds here: 1 June 2019 is raised to midnight on 1 January 2020, and 1 May
// 2026 is lowered to `now`, including its 09:00 time of day.
TEST(DateFilter, TheNarrowPickerKeepsTheRangeBetween2020AndNow)
{
    const QDateTime now(QDate(2026, 3, 13), QTime(9, 0));
    const DateRange asked{QDateTime(QDate(2019, 6, 1), QTime(0, 0)),
                          QDateTime(QDate(2026, 5, 1), QTime(0, 0))};
    const DateRange kept = DateFilterWidget::clamped(asked, now);
    EXPECT_EQ(kept.start, QDateTime(QDate(2020, 1, 1), QTime(0, 0)));
    EXPECT_EQ(kept.end, now);
}

class AnalyticsPageTest : public DashboardFixture
{
protected:
    void SetUp() override
    {
        DashboardFixture::SetUp();
        signInAs("admin");
        WidgetTest::windowOfWidth(1280);
        Navigator::instance().root()->show();
    }
    void TearDown() override
    {
        // The picker goes first; the base class then drops the pages before the controllers they
        // read.
        DateFilterWidget::setPicker({});
        DashboardFixture::TearDown();
    }

    // The AnalyticsController has to be registered before this is called, as the callers do,
    // because the page reads it. The returned body belongs to the screen, not to the test.
    AnalyticsWidget *openPage()
    {
        auto *screen = new AnalyticsScreen;
        WidgetTest::showIn(screen, 1280);
        return screen->body();
    }
};

TEST_F(AnalyticsPageTest, TheFirstLoadShowsTheSkeletonThenTheContent)
{
    ScriptedReply slow = jsonReply(200, dashboardAnswer(4200));
    // The delay keeps the load running while the skeleton is checked; an immediate answer could
    // replace it before the expectations are reached.
    slow.delayMs = 300;
    server.reply("GET", QStringLiteral("/api/analytics/dashboard"), slow);
    auto *analytics = Get::put(new AnalyticsController(client.get()), true);
    AnalyticsWidget *page = openPage();
    EXPECT_TRUE(page->showsSkeleton());
    EXPECT_TRUE(named<QWidget>(page, "analyticsSkeleton")->isVisible());
    EXPECT_FALSE(named<QWidget>(page, "analyticsContent")->isVisible());

    ASSERT_TRUE(waitUntil([&] { return !analytics->isDashboardLoading(); }));
    EXPECT_FALSE(named<QWidget>(page, "analyticsSkeleton")->isVisible());
    EXPECT_TRUE(named<QWidget>(page, "analyticsContent")->isVisible());
    // The fixture's clock stands at 14 December 2026, so the default range runs from the first of
    // that month to that day.
    EXPECT_EQ(named<DateFilterWidget>(page, "dateFilterChip")->text(), QStringLiteral("Dec 1 – Dec 14"));
}

TEST_F(AnalyticsPageTest, ARangeChosenOnTheChipReloadsThePeriodAndKeepsTheShownCards)
{
    // One dated point is enough to give the revenue trend a card. The orders path is left to the
    // fixture's fallback "{}", so its slot has nothing to show.
    Json series =
        Json::array({{{"date", {{"year", 2026}, {"month", 12}, {"day", 1}}}, {"totalRevenue", 500.0}}});
    answer(QStringLiteral("/api/analytics/revenue"),
           QByteArray::fromStdString(Json{{"data", {{"timeSeries", series}}}}.dump()));
    auto *analytics = Get::put(new AnalyticsController(client.get()), true);
    AnalyticsWidget *page = openPage();
    ASSERT_TRUE(waitUntil([&] { return !analytics->isRevenueLoading() && !analytics->isOrderLoading(); }));
    EXPECT_EQ(named<DatasetSlot>(page, "revenueTrendSlot")->shows(), DatasetSlot::Shows::card);
    EXPECT_EQ(named<DatasetSlot>(page, "orderTrendSlot")->shows(), DatasetSlot::Shows::nothing);

    // The new range answers slowly: the revenue card stays, the empty order trend shows its placeholder.
    ScriptedReply slowOrders = jsonReply(200, "{}");
    // Both replies are held back for 400 ms so that the slots can be read in the middle of the
    // refetch.
    slowOrders.delayMs = 400;
    server.reply("GET", QStringLiteral("/api/analytics/orders"), slowOrders);
    ScriptedReply slowRevenue =
        jsonReply(200, QByteArray::fromStdString(Json{{"data", {{"timeSeries", series}}}}.dump()));
    slowRevenue.delayMs = 400;
    server.reply("GET", QStringLiteral("/api/analytics/revenue"), slowRevenue);
    HeldPicker held;
    const DateRange march{QDateTime(QDate(2026, 3, 1), QTime(0, 0)),
                          QDateTime(QDate(2026, 3, 7), QTime(0, 0))};
    // The answer is set before the click, so the picker returns March at once and the chip applies
    // it without a further step.
    held.answer = std::optional<DateRange>(march);
    DateFilterWidget::setPicker(held.picker());
    // Forgets the requests of the first load, so the count further down covers only what the
    // chosen range caused.
    server.clearRequests();
    QTest::mouseClick(named<DateFilterWidget>(page, "dateFilterChip"), Qt::LeftButton);
    // Waits for the load to begin; the slot states below hold only while it is running.
    ASSERT_TRUE(waitUntil([&] { return analytics->isOrderLoading(); }));
    EXPECT_EQ(named<DatasetSlot>(page, "revenueTrendSlot")->shows(), DatasetSlot::Shows::card);
    EXPECT_EQ(named<DatasetSlot>(page, "orderTrendSlot")->shows(), DatasetSlot::Shows::placeholder);
    EXPECT_EQ(named<DateFilterWidget>(page, "dateFilterChip")->text(), QStringLiteral("Mar 1 – Mar 7"));

    ASSERT_TRUE(waitUntil([&] { return !analytics->isOrderLoading(); }));
    const auto sent = requestsTo(QStringLiteral("/api/analytics/orders"));
    // One choice must cause exactly one orders request, and the size is asserted because the next
    // lines index into the list.
    ASSERT_EQ(sent.size(), 1);
    // The range's local times are sent as plain dates, so midnight on 1 March becomes 2026-03-01
    // without a time part.
    EXPECT_EQ(sent[0].query.queryItemValue(QStringLiteral("startDate")), QStringLiteral("2026-03-01"));
    EXPECT_EQ(sent[0].query.queryItemValue(QStringLiteral("endDate")), QStringLiteral("2026-03-07"));
}

// A failed load of the period's dashboard shows no key figures of its own: the page says it failed, and
// figures loaded before stay under the note.
TEST_F(AnalyticsPageTest, AFailedDashboardLoadIsSaidNotShownAsZeros)
{
    server.reply("GET", QStringLiteral("/api/analytics/dashboard"), jsonReply(500, R"({"message":"down"})"));
    auto *analytics = Get::put(new AnalyticsController(client.get()), true);
    AnalyticsWidget *page = openPage();
    // Waits for both conditions, so the page is read after the failed load has ended and not while
    // one is running.
    ASSERT_TRUE(waitUntil([&] { return analytics->dashboardFailed() && !analytics->isDashboardLoading(); }));
    EXPECT_TRUE(named<QLabel>(page, "analyticsLoadFailed")->isVisible());
    // The cards must not exist at all, not merely be hidden, since no figures were ever loaded.
    EXPECT_FALSE(page->findChild<QWidget *>(QStringLiteral("metricsCards"))) << "no ₹0 figures";

    answer(QStringLiteral("/api/analytics/dashboard"), dashboardAnswer(4200));
    await(analytics->fetchDashboard());
    EXPECT_FALSE(page->findChild<QLabel *>(QStringLiteral("analyticsLoadFailed")));
    // The accessible name serves as a snapshot of the figures, to be compared after the next
    // failure.
    const QString held = named<QWidget>(page, "metricsCards")->accessibleName();

    server.reply("GET", QStringLiteral("/api/analytics/dashboard"), jsonReply(500, R"({"message":"down"})"));
    await(analytics->fetchDashboard());
    // Lets queued updates reach the page before its widgets are looked up again.
    QApplication::processEvents();
    EXPECT_TRUE(named<QLabel>(page, "analyticsLoadFailed")->isVisible());
    EXPECT_EQ(named<QWidget>(page, "metricsCards")->accessibleName(), held) << "the figures held stay";
}

// On the desktop the page header stands in the strip under the header bar, out of the scrolling content; on
// a narrow window it scrolls with the content. Every section header shows its icon.
TEST_F(AnalyticsPageTest, ThePageHeaderStaysOnTheDesktopAndScrollsWhenNarrow)
{
    Get::put(new AnalyticsController(client.get()), true);
    // The layout changes at 1024 pixels, so one width from each side is used; the expectations
    // below derive from the same limit.
    for (const int width : {1280, 600}) {
        WidgetTest::windowOfWidth(width);
        auto *screen = new AnalyticsScreen;
        WidgetTest::showIn(screen, width);
        AnalyticsWidget *page = screen->body();
        QApplication::processEvents();
        QWidget *header = named<QWidget>(page, "analyticsPageHeader");
        ASSERT_TRUE(header) << width;
        EXPECT_EQ(named<QWidget>(page, "analyticsScroll")->isAncestorOf(header), width < 1024) << width;
        // isHidden() asks whether the strip itself was hidden, regardless of whether its parents
        // are on screen.
        EXPECT_EQ(!named<QWidget>(page, "analyticsHeaderStrip")->isHidden(), width >= 1024) << width;
        EXPECT_EQ(named<QLabel>(page, "analyticsTitle")->font().pixelSize(), width >= 1024 ? 26 : 20)
            << width;
        const QList<QWidget *> sections = page->findChildren<QWidget *>(QStringLiteral("sectionHeader"));
        EXPECT_EQ(sections.size(), 5);
        for (QWidget *section : sections)
            EXPECT_TRUE(section->findChild<IconView *>()) << width;
        delete screen;
    }
}

// Opening the page builds the cards the window shows; a card further down is built when the view reaches
// it, or once the page has been painted and is idle.
TEST_F(AnalyticsPageTest, CardsBelowTheWindowAreBuiltWhenReachedOrWhenIdle)
{
    const Json day = {{"date", {{"year", 2026}, {"month", 12}, {"day", 1}}}, {"totalRevenue", 500.0}};
    answer(QStringLiteral("/api/analytics/revenue"),
           QByteArray::fromStdString(Json{{"data", {{"timeSeries", Json::array({day})}}}}.dump()));
    answer(QStringLiteral("/api/analytics/hourly-trends"),
           QByteArray::fromStdString(
               Json{{"data", {{"hourlyData", Json::array({{{"hour", 9}, {"orderCount", 4}}})}}}}.dump()));
    auto *analytics = Get::put(new AnalyticsController(client.get()), true);
    // The data must be there before the page is created: the test is about when the cards are
    // built, not about waiting for a load.
    ASSERT_TRUE(waitUntil([&] { return !analytics->isRevenueLoading() && !analytics->isHourlyLoading(); }));
    // Any QFrame below the slot counts as a built card. QLabel is a QFrame too, so a card's texts
    // are enough.
    const auto built = [](QWidget *slot) { return slot->findChild<QFrame *>() != nullptr; };

    for (const bool scrolled : {true, false}) {
        SCOPED_TRACE(scrolled);
        // Each pass needs a fresh page, because a card built by scrolling would hide whether the
        // idle path builds it.
        AnalyticsWidget page;
        page.resize(1280, 900);
        page.show();
        auto *top = named<DatasetSlot>(&page, "revenueTrendSlot");
        auto *bottom = named<DatasetSlot>(&page, "businessHoursSlot");
        EXPECT_TRUE(built(top));
        EXPECT_FALSE(built(bottom));
        // The slot's state follows the data and not the widgets, so it already reads `card` while
        // nothing has been built.
        EXPECT_EQ(bottom->shows(), DatasetSlot::Shows::card) << "what the dataset calls for";
        if (scrolled) {
            QScrollBar *bar = named<QScrollArea>(&page, "analyticsScroll")->verticalScrollBar();
            // The bottom card is expected directly after this call, without a turn of the event
            // loop, so it has to be built while the scroll change is handled.
            bar->setValue(bar->maximum());
            EXPECT_TRUE(built(bottom)) << "built as the view reaches it";
        } else {
            // Paints at once, which the idle build waits for; waitUntil then runs the event loop
            // in which that build happens.
            page.repaint();
            EXPECT_TRUE(waitUntil([&] { return built(bottom); }));
        }
        EXPECT_TRUE(bottom->findChild<HourlyTrendsWidget *>());
    }
}

TEST_F(AnalyticsPageTest, ANarrowMenuRowShowsOnlyTheTopItemsPlaceholder)
{
    ScriptedReply slow = jsonReply(200, "{}");
    slow.delayMs = 400;
    server.reply("GET", QStringLiteral("/api/analytics/menu-performance"), slow);
    auto *analytics = Get::put(new AnalyticsController(client.get()), true);
    auto *screen = new AnalyticsScreen;
    WidgetTest::showIn(screen, 700);
    // The placeholders only mean something while the delayed menu load is running, so this is
    // asserted first.
    ASSERT_TRUE(analytics->isMenuLoading());
    EXPECT_EQ(named<DatasetSlot>(screen, "topItemsSlot")->shows(), DatasetSlot::Shows::placeholder);
    // Both slots wait for data at this width, but only the top items one may show it; the other
    // stays empty instead of adding a second placeholder.
    EXPECT_EQ(named<DatasetSlot>(screen, "categoryPerformanceSlot")->shows(), DatasetSlot::Shows::nothing);
}

} // namespace
