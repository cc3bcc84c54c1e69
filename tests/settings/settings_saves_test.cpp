// Every Save of the settings pages sends once however fast it is pressed, with the program's own busy overlay
// and messages: whether the backend answers after both clicks of a double click or already between them, the
// second click starts nothing.

#include "routed_settings_fixture.h"

#include "gui/helpers/helpers.h"
#include "gui/helpers/widget_user_feedback.h"
#include "support/pointer_gestures.h"
#include "support/wait_until.h"

#include <QTest>

namespace
{

class SettingsSaves : public RoutedSettingsFixture
{
protected:
    void SetUp() override
    {
        RoutedSettingsFixture::SetUp();
        UserFeedback::install(std::make_unique<WidgetUserFeedback>());
        feedback = nullptr;
    }
};

TEST_F(SettingsSaves, EachSaveSendsOnceWhenDoubleClicked)
{
    server.reply("POST", "/api/auth/settings/payment",
                 jsonReply(200, R"({"message":"ok","settings":{"upiId":"cafe@upi","charges":[]}})"));
    server.reply("PUT", "/api/restaurant/", jsonReply(200, R"({"success":true})"));
    const struct {
        const char *name;
        const QString &route;
        int width;
        const char *button;
        const char *path;
    } cases[] = {
        {"QR & UPI, the page's own Save", PageRoutes::qrUpload, 1280, "saveQrAndUpi",
         "/api/auth/settings/payment"},
        {"QR & UPI, the bar's Save", PageRoutes::qrUpload, 600, "subScreenSave",
         "/api/auth/settings/payment"},
        {"Operating Hours, wide", PageRoutes::operatingHours, 1280, "saveOperatingHours", "/api/restaurant/"},
        {"Operating Hours, narrow", PageRoutes::operatingHours, 600, "subScreenSave", "/api/restaurant/"},
    };
    for (const auto &c : cases) {
        for (const bool answeredBetween : {false, true}) {
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(answeredBetween);
            QWidget *page = open(c.route, c.width);
            ASSERT_TRUE(page);
            QWidget *window = Navigator::instance().root();
            window->resize(c.width, 2000); // every Save within the window
            QTest::qWait(50);
            QWidget *save = WidgetTest::visibleChild(page, QString::fromLatin1(c.button));
            ASSERT_TRUE(save);
            const qsizetype before = requestsTo(c.path).size();
            const auto answered = [&] {
                return requestsTo(c.path).size() > before && !Helpers::isLoadingShown();
            };
            if (answeredBetween)
                doubleClickAround(window->windowHandle(), save->mapTo(window, save->rect().center()),
                                  [&] { ASSERT_TRUE(waitUntil(answered)); });
            else
                doubleClick(save);
            ASSERT_TRUE(waitUntil(answered));
            QTest::qWait(50);
            EXPECT_EQ(requestsTo(c.path).size(), before + 1);
            Navigator::instance().back();
            Navigator::instance().closeSnackbar(); // "saved" stands over the bar's Save
        }
    }
}

} // namespace
