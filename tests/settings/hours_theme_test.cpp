// Operating hours and order acceptance, and the table-QR theme kept on this device.

#include "settings_fixture.h"

#include "app_services/table_qr_theme.h"
#include "support/storage_test_support.h"

namespace
{

// Checks the restaurant's opening hours and order acceptance, then the table-QR theme kept in
// local storage. Hours go from the session's restaurant into the controller, are changed there by
// day index from Monday at 0, and leave as a request body; a save brings the backend's answer back
// into the controller, the session and the cached profile. The theme tests write or choose values
// and then build a new TableQrTheme to see what it restores. The helper here turns the week into
// one short text a day so that whole weeks can be compared.
QStringList week(const AdminProfileController &c)
{
    QStringList shown;
    // A day without a name shows as "?", and one without an open flag counts as closed.
    for (const Schedule &day : c.weekSchedule())
        shown << day.day.value_or("?") + (day.isOpen.value_or(false) ? " " + day.openTime.value_or("") + "-" +
                                                                           day.closeTime.value_or("")
                                                                     : QStringLiteral(" closed"));
    return shown;
}

} // namespace

// The week always keeps its seven days and only takes over stored ones whose name matches exactly.
// The first of two Fridays wins, giving 10:00-23:00; "tuesday" in lower case leaves Tuesday at its
// default, and "Holiday" adds no day.
TEST_F(SettingsFixture, HoursLoadMatchesStoredDaysByExactName)
{
    Json restaurant = restaurantJson();
    restaurant["operatingHours"] = {
        {"is24x7", false},
        {"schedule",
         Json::array({{{"day", "Monday"}, {"isOpen", false}},
                      {{"day", "Friday"}, {"isOpen", true}, {"openTime", "10:00"}, {"closeTime", "23:00"}},
                      {{"day", "Friday"}, {"isOpen", true}, {"openTime", "11:00"}, {"closeTime", "12:00"}},
                      {{"day", "tuesday"}, {"isOpen", false}},
                      {{"day", "Holiday"}, {"isOpen", false}}})}};
    SessionState::instance().setCurrentRestaurant(CommonRestaurant::fromJson(restaurant));
    controller->loadRestaurantData();
    EXPECT_EQ(week(*controller), QStringList({"Monday closed", "Tuesday 09:00-22:00", "Wednesday 09:00-22:00",
                                              "Thursday 09:00-22:00", "Friday 10:00-23:00",
                                              "Saturday 09:00-22:00", "Sunday 09:00-22:00"}));
    EXPECT_TRUE(controller->isAcceptingOrders());
    EXPECT_EQ(controller->orderAcceptanceMessageCtrl.text(),
              "This restaurant is currently not accepting online orders. Please try again later.");
    EXPECT_EQ(controller->logoUrl(), "/uploads/old.png");
}

// Index 4 is Friday. Closing the day keeps its 23:05 in memory, but opening it again puts back
// 09:00-22:00, so custom times don't outlive a day being switched off and on.
TEST_F(SettingsFixture, SwitchingADayBackOnResetsItsTimes)
{
    controller->updateDaySchedule(4, controller->weekSchedule()[4].copyWith(std::nullopt, "07:30", "23:05"));
    controller->setDayOpen(4, false);
    EXPECT_EQ(week(*controller)[4], "Friday closed");
    EXPECT_EQ(controller->weekSchedule()[4].closeTime, "23:05");
    controller->setDayOpen(4, true);
    EXPECT_EQ(week(*controller)[4], "Friday 09:00-22:00");
}

TEST_F(SettingsFixture, HoursBodyFollowsTheAroundTheClockFlag)
{
    controller->toggleAcceptingOrders(false);
    controller->orderAcceptanceMessageCtrl.setText(QStringLiteral("  Back at six  "));
    controller->setDayOpen(0, false);
    const Json daily = controller->workingHoursBody();
    EXPECT_EQ(daily["isAcceptingOrders"], false);
    EXPECT_EQ(daily["orderAcceptanceMessage"], "Back at six");
    EXPECT_EQ(daily["operatingHours"]["is24x7"], false);
    ASSERT_EQ(daily["operatingHours"]["schedule"].size(), 7u);
    // Comparing the dumped text also pins the order of the keys and the null _id. A closed day
    // still sends its times.
    EXPECT_EQ(daily["operatingHours"]["schedule"][0].dump(),
              R"({"_id":null,"day":"Monday","isOpen":false,"openTime":"09:00","closeTime":"22:00"})");

    controller->toggle24x7(true);
    // Around the clock, the schedule goes out empty although the controller still holds the days.
    EXPECT_EQ(controller->workingHoursBody()["operatingHours"].dump(), R"({"is24x7":true,"schedule":[]})");
    controller->toggle24x7(false);
    EXPECT_EQ(controller->workingHoursBody(), daily); // the days stayed in memory
}

// The answer differs from what was sent: it stops orders and carries a new message. Finding those
// values afterwards shows that the controller, the session and the cache take the backend's answer
// and not the form's own state.
TEST_F(SettingsFixture, SavedHoursReachTheSessionAndTheCache)
{
    Json restaurant = restaurantJson();
    restaurant["isAcceptingOrders"] = false;
    restaurant["orderAcceptanceMessage"] = "Closed for Diwali";
    restaurant["operatingHours"] = {{"is24x7", true}, {"schedule", Json::array()}};
    server.reply(
        "PUT", "/api/restaurant/",
        jsonReply(200, QByteArray::fromStdString(Json{{"restaurants", Json::array({restaurant})}}.dump())));
    controller->toggle24x7(true);
    await(controller->updateRestaurantWorkingHours());

    ASSERT_EQ(requestsTo("/api/restaurant/").size(), 1);
    EXPECT_EQ(bodyOf(requestsTo("/api/restaurant/").first())["operatingHours"]["is24x7"], true);
    EXPECT_EQ(SessionState::instance().currentRestaurant()->orderAcceptanceMessage, "Closed for Diwali");
    EXPECT_FALSE(controller->isAcceptingOrders());
    EXPECT_EQ(controller->orderAcceptanceMessageCtrl.text(), "Closed for Diwali");
    // The answer's schedule is empty, yet the controller must still have seven days to show.
    EXPECT_EQ(week(*controller).size(), 7);
    EXPECT_EQ(cachedProfile().value()["restaurant"]["orderAcceptanceMessage"], "Closed for Diwali");
    EXPECT_EQ(feedback->messages, QStringList{"Your data saved successfully"});
}

// A missing index, 7 and -1 fall back to 0, while 3 and 999 are kept. The start and end colours
// here are the custom pair, so they keep their defaults whichever preset is chosen. A missing end
// colour is the start colour with alpha CC: 0xFF112233 gives 0xCC112233.
TEST_F(SettingsFixture, ThemeRestoreTakesOnlyKnownIndexes)
{
    const struct {
        Json index, start, end;
        int expectedIndex;
        QRgb expectedStart, expectedEnd;
    } cases[] = {
        {Json(), Json(), Json(), 0, 0xFF016179, 0xCC016179},
        {7, Json(), Json(), 0, 0xFF016179, 0xCC016179},
        {-1, Json(), Json(), 0, 0xFF016179, 0xCC016179},
        {3, Json(), Json(), 3, 0xFF016179, 0xCC016179},
        {999, 0xFF112233u, Json(), 999, 0xFF112233, 0xCC112233},
        {999, 0xFF112233u, 0xFF445566u, 999, 0xFF112233, 0xFF445566},
    };
    for (const auto &c : cases) {
        StorageService store;
        store.write(QStringLiteral("selectedQrThemeIndex"), c.index);
        store.write(QStringLiteral("customQrColor"), c.start);
        store.write(QStringLiteral("customQrColorEnd"), c.end);
        // Built after the writes, because the stored values are read when the theme is
        // constructed.
        const TableQrTheme restored;
        SCOPED_TRACE(c.index.dump());
        EXPECT_EQ(restored.index(), c.expectedIndex);
        EXPECT_EQ(restored.startColor().rgba(), c.expectedStart);
        EXPECT_EQ(restored.endColor().rgba(), c.expectedEnd);
    }
}

TEST_F(SettingsFixture, ThemeChoiceSurvivesARestart)
{
    TableQrTheme theme;
    theme.setPreset(2);
    theme.setPreset(5);
    // Neither 5 nor -1 is a preset, so both calls are ignored and the earlier choice of 2 stands.
    theme.setPreset(-1);
    EXPECT_EQ(theme.index(), 2);
    EXPECT_EQ(theme.colors().first().rgba(), 0xFF117A65);

    theme.setCustom(QColor::fromRgba(0xFFAA0000), QColor::fromRgba(0x800000AA));
    EXPECT_EQ(theme.colors(), QList<QColor>({QColor::fromRgba(0xFFAA0000), QColor::fromRgba(0x800000AA)}));
    // The new theme after the restart can only know the custom pair from storage. The end colour's
    // alpha of 0x80 has to come back too, not just its red, green and blue.
    restartContainer();
    const TableQrTheme restarted;
    EXPECT_EQ(restarted.index(), TableQrTheme::customIndex);
    EXPECT_EQ(restarted.startColor().rgba(), 0xFFAA0000);
    EXPECT_EQ(restarted.endColor().rgba(), 0x800000AAu);
}
