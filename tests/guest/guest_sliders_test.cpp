// The home's banner carousel and the dish picture slider, moved by a driven timer: each tick shows the next
// page and after the last comes the first; a swipe back from the first shows the last; a dish without
// pictures shows the default one and never moves; nothing moves while off screen.

#include "core/utils/repeating_timer.h"
#include "features/tunzo_user/widgets/food_detail_bottom_sheet.h"
#include "features/tunzo_user/widgets/sliding_pages.h"
#include "features/tunzo_user/widgets/tunzo_banner_slider_widget.h"
#include "support/widget_test_support.h"

#include <gtest/gtest.h>

namespace
{

// Timers the test ticks by hand.
class HandTimer : public RepeatingTimer
{
public:
    static inline std::vector<HandTimer *> made;
    HandTimer() { made.push_back(this); }
    ~HandTimer() override { std::erase(made, this); }
    void start(std::chrono::milliseconds every, std::function<void()> tick) override
    {
        interval = every;
        _tick = std::move(tick);
        _active = true;
    }
    void stop() override { _active = false; }
    bool isActive() const override { return _active; }
    void fire()
    {
        if (_active && _tick)
            _tick();
    }
    std::chrono::milliseconds interval{0};

private:
    std::function<void()> _tick;
    bool _active = false;
};

class GuestSlidersTest : public testing::Test
{
protected:
    void SetUp() override
    {
        RepeatingTimer::setFactory([] { return std::make_unique<HandTimer>(); });
    }
    void TearDown() override { RepeatingTimer::setFactory({}); }

    static HandTimer *lastTimer() { return HandTimer::made.empty() ? nullptr : HandTimer::made.back(); }
};

} // namespace

TEST_F(GuestSlidersTest, BannerCarouselWrapsForwardEveryFourSeconds)
{
    auto *carousel = new TunzoBannerSliderWidget;
    WidgetTest::showIn(carousel, 600, TunzoBannerSliderWidget::bannerHeight + 30);
    HandTimer *timer = lastTimer();
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval, std::chrono::seconds(4));
    SlidingPages *pages = carousel->pages();
    EXPECT_EQ(pages->count(), 3);
    // Swiped by hand to the third banner: the next tick shows the first.
    QTest::mousePress(pages, Qt::LeftButton, {}, QPoint(400, 50));
    QTest::mouseRelease(pages, Qt::LeftButton, {}, QPoint(300, 50));
    QTest::mousePress(pages, Qt::LeftButton, {}, QPoint(400, 50));
    QTest::mouseRelease(pages, Qt::LeftButton, {}, QPoint(300, 50));
    EXPECT_EQ(pages->currentIndex(), 2);
    timer->fire();
    EXPECT_EQ(pages->currentIndex(), 0);

    carousel->hide();
    timer->fire();
    EXPECT_EQ(pages->currentIndex(), 0) << "no step while off screen";
    delete carousel;
    EXPECT_TRUE(HandTimer::made.empty()) << "the timer goes with the carousel";
}

TEST_F(GuestSlidersTest, DishPicturesSlideEndlessly)
{
    auto *slider = new FoodImageSlider(
        {QStringLiteral("a.png"), QStringLiteral("b.png"), QStringLiteral("c.png")}, [] {});
    WidgetTest::showIn(slider, 600, 300);
    HandTimer *timer = lastTimer();
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval, std::chrono::seconds(3));
    QList<int> seen;
    for (int tick = 0; tick < 4; ++tick) {
        timer->fire();
        seen << slider->pages()->currentIndex();
    }
    EXPECT_EQ(seen, (QList<int>{1, 2, 0, 1}));
    slider->pages()->previous();
    slider->pages()->previous();
    EXPECT_EQ(slider->pages()->currentIndex(), 2) << "back from the first shows the last";
    delete slider;

    auto *plain = new FoodImageSlider({}, [] {});
    WidgetTest::showIn(plain, 600, 300);
    EXPECT_EQ(plain->pages()->count(), 1);
    EXPECT_FALSE(plain->pages()->isAutoAdvancing());
    EXPECT_EQ(plain->findChild<QWidget *>(QStringLiteral("pageDots")), nullptr);
    delete plain;
}
