// The review link settings: loading, saving the link, the QR switch, the statistics and the outside links.

#include "review_fixture.h"

#include "support/await_task.h"

namespace
{

Json bodyOf(const CapturedRequest &request)
{
    return Json::parse(request.body.toStdString());
}

} // namespace

// A Place ID wins over a link for the input text, and either one counts as set up. With neither,
// the load leaves the text typed before it and asks for no statistics.
TEST_F(ReviewFixture, LoadFillsTheInputAndLoadsStatisticsOnlyOnceSetUp)
{
    const struct {
        const char *name;
        Json fields;
        QString input;
        bool statsLoaded;
    } cases[] = {
        {"both", {{"placeId", "ChIJabc"}, {"reviewUrl", "https://g.page/r/x/review"}}, "ChIJabc", true},
        {"link only", {{"reviewUrl", "https://g.page/r/x/review"}}, "https://g.page/r/x/review", true},
        {"neither", {{"placeId", nullptr}}, "typed before", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Every case counts requests from zero. Without this, the statistics requests of the first
        // two cases would still be there in the third, which expects none.
        server.clearScripts();
        server.clearRequests();
        replySettings("GET", settingsJson(c.fields));
        replyStats({{"scans", 7}});
        std::unique_ptr<GoogleReviewController> controller(makeController());
        controller->inputCtrl.setText(QStringLiteral("typed before"));
        await(controller->loadSettings());
        EXPECT_EQ(controller->inputCtrl.text(), c.input);
        EXPECT_EQ(controller->isConfigured(), c.statsLoaded);
        EXPECT_EQ(requestsTo("/api/review/stats").size(), c.statsLoaded ? 1 : 0);
        // Checked straight after the await with no further waiting, so the load may not end before
        // its statistics are in.
        EXPECT_EQ(controller->stats.value().has_value(), c.statsLoaded);
        EXPECT_FALSE(controller->isLoading.value());
    }
    EXPECT_TRUE(feedback->errors.empty());
}

// The first load succeeds and fills both values, the second is answered with 500. One error in
// total means the good load reported nothing, and the failed one must not clear the old Place ID
// or the 3 scans.
TEST_F(ReviewFixture, FailedLoadIsReportedAndKeepsWhatWasShown)
{
    std::unique_ptr<GoogleReviewController> controller(makeController());
    replySettings("GET", settingsJson({{"placeId", "ChIJabc"}}));
    replyStats({{"scans", 3}});
    await(controller->loadSettings());
    server.reply("GET", QStringLiteral("/api/review/settings"), {500, R"({"message":"down"})"});
    await(controller->loadSettings());
    EXPECT_EQ(feedback->errors.size(), 1u);
    EXPECT_EQ(controller->settings.value()->placeId, "ChIJabc");
    EXPECT_EQ(controller->stats.value()->scans, 3);
    EXPECT_FALSE(controller->isLoading.value());
}

TEST_F(ReviewFixture, SavingSendsTheTrimmedTextAloneThenLoadsStatistics)
{
    std::unique_ptr<GoogleReviewController> controller(makeController());
    // Text of spaces and a tab is empty once trimmed, so the save stops at a message and no
    // request leaves.
    controller->inputCtrl.setText(QStringLiteral("   \t "));
    await(controller->saveLink());
    EXPECT_TRUE(requestsTo("/api/review/settings").isEmpty());
    EXPECT_EQ(feedback->messages, QStringList{"Please enter your Google review link or Place ID"});

    replySettings("PUT", settingsJson({{"reviewUrl", "https://g.page/r/new/review"}}));
    replyStats({{"scans", 12}});
    controller->inputCtrl.setText(QStringLiteral("  https://g.page/r/new/review \n"));
    await(controller->saveLink());
    const auto puts = requestsTo("/api/review/settings");
    // The blank attempt sent nothing, so this one request belongs to the second save.
    ASSERT_EQ(puts.size(), 1);
    EXPECT_EQ(bodyOf(puts[0]), (Json{{"input", "https://g.page/r/new/review"}}));
    EXPECT_EQ(feedback->messages.last(), "Google review link saved");
    // Equal counts mean that every busy display that was shown has been hidden again.
    EXPECT_EQ(feedback->busyShown, feedback->busyHidden);
    // The statistics may arrive after the save itself has ended, hence the wait here, unlike after
    // a load.
    EXPECT_TRUE(waitUntil([&] { return controller->stats.value().has_value(); }));
    EXPECT_EQ(controller->stats.value()->scans, 12);
}

TEST_F(ReviewFixture, RefusedSaveKeepsTheTypedText)
{
    std::unique_ptr<GoogleReviewController> controller(makeController());
    server.reply("PUT", QStringLiteral("/api/review/settings"), {400, R"({"message":"Invalid link"})"});
    controller->inputCtrl.setText(QStringLiteral("not a link"));
    await(controller->saveLink());
    EXPECT_EQ(feedback->errors.size(), 1u);
    EXPECT_EQ(controller->inputCtrl.text(), "not a link");
    // Nothing was loaded before the save, so a refusal must leave the settings without a value
    // instead of filling them from the typed text.
    EXPECT_FALSE(controller->settings.value().has_value());
    EXPECT_FALSE(feedback->messages.contains("Google review link saved"));
}

// The switch takes its state from the answer: false after the first reply, and still false when
// turning it on fails with 500. A successful switch shows no message, unlike a saved link.
TEST_F(ReviewFixture, SwitchSendsTheFlagAloneAndFollowsTheAnswer)
{
    std::unique_ptr<GoogleReviewController> controller(makeController());
    replySettings("PUT", settingsJson({{"placeId", "ChIJabc"}, {"isEnabled", false}}));
    await(controller->setEnabled(false));
    EXPECT_EQ(bodyOf(requestsTo("/api/review/settings").at(0)), (Json{{"isEnabled", false}}));
    EXPECT_FALSE(controller->settings.value()->isEnabled);
    EXPECT_TRUE(feedback->messages.isEmpty());

    server.reply("PUT", QStringLiteral("/api/review/settings"), {500, R"({"message":"down"})"});
    await(controller->setEnabled(true));
    EXPECT_EQ(feedback->errors.size(), 1u);
    EXPECT_FALSE(controller->settings.value()->isEnabled);
    EXPECT_EQ(feedback->busyShown, feedback->busyHidden);
}

// The link is trimmed before its scheme is checked, so the padded https one opens.
// "https:relative" has the right scheme but names no host, and is refused like the other schemes
// and a null link.
TEST_F(ReviewFixture, OnlyHttpsLinksGoToTheBrowser)
{
    const struct {
        Json googleReviewUrl;
        bool opened;
    } cases[] = {
        {"https://search.google.com/local/writereview?placeid=ChIJabc", true},
        {" https://g.page/r/x/review ", true},
        {"http://search.google.com/local/writereview", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"intent://review#Intent;end", false},
        {"https:relative", false},
        {nullptr, false},
    };
    std::unique_ptr<GoogleReviewController> controller(makeController());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.googleReviewUrl.dump());
        // The launcher is shared by the cases, so an earlier link must not count for this one.
        launcher->opened.clear();
        controller->_applySettings(GoogleReviewSettings::fromJson(
            settingsJson({{"placeId", "p"}, {"googleReviewUrl", c.googleReviewUrl}})));
        await(controller->testLink());
        EXPECT_EQ(launcher->opened.size(), c.opened ? 1 : 0);
    }
    launcher->opened.clear();
    await(controller->openPlaceIdFinder());
    ASSERT_EQ(launcher->opened.size(), 1);
    EXPECT_EQ(launcher->opened[0].scheme(), "https");

    // A launcher that cannot open the link is asked, not told to open it, and nothing is reported.
    launcher->opened.clear();
    // The last link asked about is the finder's, from the call just above, so its host is the one
    // to mark as unavailable.
    launcher->unavailable << launcher->asked.last().host();
    await(controller->openPlaceIdFinder());
    EXPECT_TRUE(launcher->opened.isEmpty());
    EXPECT_TRUE(feedback->messages.isEmpty() && feedback->errors.empty());
}

TEST_F(ReviewFixture, RestaurantNameAndLogoComeFromTheSignedInRestaurant)
{
    EXPECT_EQ(GoogleReviewController::restaurantName(), "Cafe Uno");
    EXPECT_EQ(GoogleReviewController::restaurantLogoUrl(), std::nullopt);
    SessionState::instance().setCurrentRestaurant(
        CommonRestaurant::fromJson(Json{{"name", "Cafe Uno"}, {"logoUrl", "https://cdn.example/logo.png"}}));
    EXPECT_EQ(GoogleReviewController::restaurantLogoUrl(), "https://cdn.example/logo.png");
    // Signed out, the name falls back to an empty string while the logo has no value at all, so
    // callers have to handle the two differently.
    SessionState::instance().setCurrentRestaurant(std::nullopt);
    EXPECT_EQ(GoogleReviewController::restaurantName(), "");
    EXPECT_EQ(GoogleReviewController::restaurantLogoUrl(), std::nullopt);
}
