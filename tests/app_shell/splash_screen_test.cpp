#include "features/admin/splash/splash_screen.h"

#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

namespace
{

TEST(SplashScreen, LogoFollowsTheWindowWidthWithinItsBounds)
{
    EXPECT_EQ(SplashScreen::logoSizeFor(300), 220);
    EXPECT_EQ(SplashScreen::logoSizeFor(400), 272);
    EXPECT_EQ(SplashScreen::logoSizeFor(1280), 320);

    SplashScreen narrow;
    narrow.resize(300, 600);
    EXPECT_EQ(narrow.logoSize(), 220);
}

TEST(SplashScreen, EachAnimationRunsWithinItsPartOfTheRun)
{
    const auto start = SplashScreen::frameAt(0.0);
    EXPECT_DOUBLE_EQ(start.bgFade, 0.0);
    EXPECT_DOUBLE_EQ(start.glowScale, 0.7);
    EXPECT_DOUBLE_EQ(start.logoFade, 0.0);
    EXPECT_DOUBLE_EQ(start.logoScale, 0.94);
    EXPECT_DOUBLE_EQ(start.taglineFade, 0.0);
    EXPECT_DOUBLE_EQ(start.bottomTextFade, 0.0);

    // At a third of the run the page and the logo are on their way; the tagline has not begun.
    const auto early = SplashScreen::frameAt(0.3);
    EXPECT_GT(early.bgFade, 0.5);
    EXPECT_GT(early.logoFade, 0.0);
    EXPECT_DOUBLE_EQ(early.taglineFade, 0.0);
    EXPECT_DOUBLE_EQ(early.bottomTextFade, 0.0);

    // Each ends at 1.0 by the end of its part (0.4, 0.65, 0.6, 0.7, 0.85, 0.95) and stays there.
    const auto late = SplashScreen::frameAt(0.96);
    for (double v :
         {late.bgFade, late.glowScale, late.logoFade, late.logoScale, late.taglineFade, late.bottomTextFade})
        EXPECT_DOUBLE_EQ(v, 1.0);
    EXPECT_LT(SplashScreen::frameAt(0.9).bottomTextFade, 1.0);
}

TEST(SplashScreen, PlaysOnceAndThenStaysStill)
{
    SplashScreen splash;
    splash.resize(1280, 720);
    splash.show();
    EXPECT_TRUE(splash.isAnimating());
    QTRY_VERIFY_WITH_TIMEOUT(!splash.isAnimating(), 4000);
    EXPECT_DOUBLE_EQ(splash.progress(), 1.0);

    const QImage image = splash.grab().toImage();
    // The dark page with the logo drawn in the middle.
    const QColor bottom = image.pixelColor(2, image.height() - 2);
    EXPECT_NEAR(bottom.red(), 0x00, 2);
    EXPECT_NEAR(bottom.green(), 0x1E, 2);
    EXPECT_NEAR(bottom.blue(), 0x27, 2);
    EXPECT_NE(image.pixelColor(image.width() / 2, image.height() / 2 - 100), image.pixelColor(2, 2));
}

} // namespace
