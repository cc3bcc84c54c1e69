// The settings page driven as a user would, at desktop and at phone width, and the language switch
// re-translating it.

#include "settings_fixture.h"

#include "app_services/table_qr_theme.h"
#include "features/admin/review/controller/google_review_controller.h"
#include "features/admin/settings/view/language_toggle_widget.h"
#include "features/admin/settings/view/logo_avatar.h"
#include "features/admin/settings/view/setting_screen.h"
#include "features/admin/settings/view/settings_screen_desktop.h"
#include "features/admin/staff/controller/waiter_management_controller.h"
#include "gui/frame/admin_header_widget.h"
#include "gui/kit/action_button_widget.h"
#include "gui/theme/app_theme.h"
#include "platform/navigator.h"
#include "platform/page_routes.h"
#include "session/sign_in_banners.h"
#include "shell/app_routes.h"
#include "support/dio_on_loopback.h"
#include "support/png_bytes.h"
#include "support/wait_until.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <algorithm>

namespace
{

// The staff and review panels make their controllers on the application's client.
const auto *dioOnLoopback = testing::AddGlobalTestEnvironment(new DioOnLoopback);

} // namespace

// Sets up the settings page and drives it by object name. `choose` and `panelTitle` look widgets
// up through `find`, which searches the navigator's current page, so a test opens a page first,
// and after a route is pushed or popped the same calls look at another page.
class SettingScreenTest : public SettingsFixture
{
protected:
    void SetUp() override
    {
        // The base runs first because `controller` is taken from it here. The exchange leaves the
        // fixture's pointer null, so the registry alone holds the controller from now on.
        SettingsFixture::SetUp();
        // Registered as a sign-in registers it; the pages find it.
        Get::put(std::exchange(controller, nullptr), true);
        // The routes must be declared before `open` asks the navigator for the settings page.
        declareAppRoutes();
    }

    // Opens the settings route in a window of the given width. The root is resized before the
    // route opens, so the page is built for that width from the start: 1280 gives the sidebar, 600
    // the menu.
    QWidget *open(int width)
    {
        QWidget *root = Navigator::instance().root();
        root->resize(width, 800);
        root->show();
        Navigator::instance().to(PageRoutes::settings);
        QWidget *page = Navigator::instance().currentPage();
        settle();
        return page;
    }

    // Lets replaced panels go, so that lookups find only what is shown.
    static void settle()
    {
        // The order matters: the first call runs queued work, which may itself schedule deletions.
        // Deferred deletes are then sent explicitly, because processEvents() called outside a
        // running event loop does not reliably deliver them.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Clicks a sidebar section or a phone menu row, whichever `section` names. The button must
    // exist on the current page, since the lookup is dereferenced unchecked.
    void choose(const char *section)
    {
        find<QAbstractButton>(section)->click();
        settle();
    }

    // Null when no descendant of the current page has both this name and type T. The tests use
    // that null to check that a widget is absent.
    template <class T = QWidget> T *find(const char *name) const
    {
        return Navigator::instance().currentPage()->findChild<T *>(QString::fromLatin1(name));
    }

    // The placeholder makes a failed comparison readable and keeps a missing title from being
    // dereferenced.
    QString panelTitle() const
    {
        const auto *title = find<QLabel>("panelTitle");
        return title ? title->text() : QStringLiteral("(no panel)");
    }

    // Whether a label of the shown page reads `text`.
    static bool showsLabel(const QString &text)
    {
        // The whole text must match, not a part of it. Hidden labels count too, because
        // findChildren does not look at visibility.
        const auto labels = Navigator::instance().currentPage()->findChildren<QLabel *>();
        return std::any_of(labels.begin(), labels.end(), [&](const QLabel *l) { return l->text() == text; });
    }

    // Reads the Hindi table directly instead of asking the Translator, so the expected text does
    // not depend on the language in use. A key absent from the table gives an empty string.
    static QString hindi(const char *key)
    {
        return AppTranslations::keys().value(QStringLiteral("hi_IN")).value(QString::fromLatin1(key));
    }

    // Flips between the two languages, so a second call restores the first. The Translator is one
    // instance for the process, which is why the tests that switch to Hindi go back to English
    // before they end.
    void switchLanguage()
    {
        find<QAbstractButton>("languageSwitch")->click();
        settle();
    }
};

TEST_F(SettingScreenTest, DesktopSidebarSwitchesPanelsAndTheHeaderSaveRunsTheShownForm)
{
    // Scripted before the page opens, so the save finds its answer waiting.
    server.reply("PUT", "/api/restaurant/", jsonReply(200, R"({"message":"ok"})"));
    open(1280);
    ASSERT_TRUE(find("settingsSidebar"));
    EXPECT_EQ(panelTitle(), "Profile Settings");
    EXPECT_TRUE(find("usernameFieldEdit"));
    ASSERT_TRUE(Get::isRegistered<AdminProfileController>());

    choose("sectionSupport");
    EXPECT_EQ(panelTitle(), "Support");
    choose("sectionOperatingHours");
    EXPECT_EQ(panelTitle(), "Operating Hours");
    // The day cards count from `day0`, so `day6` is the seventh. Waiting for it means the whole
    // week is in the form before it is saved.
    ASSERT_TRUE(waitUntil([&] { return find("day6") != nullptr; }));

    auto *save = find<ActionButtonWidget>("panelSave");
    ASSERT_TRUE(save);
    // A press and release at the button's centre goes through the widget's own mouse handling, as
    // a user's click does.
    QTest::mouseClick(save, Qt::LeftButton, {}, save->rect().center());
    ASSERT_TRUE(waitUntil([&] { return !requestsTo("/api/restaurant/").isEmpty(); }));
    // The body shows that the header button saved the operating hours, the panel on show, with one
    // schedule entry for each of the seven days.
    EXPECT_EQ(bodyOf(requestsTo("/api/restaurant/").first())["operatingHours"]["schedule"].size(), 7u);
}

TEST_F(SettingScreenTest, ADoubleClickOnTheHeaderSaveSendsOneSaveAndTheNextPressSavesAgain)
{
    server.reply("PUT", "/api/restaurant/", jsonReply(200, R"({"message":"ok"})"));
    open(1280);
    choose("sectionOperatingHours");
    ASSERT_TRUE(waitUntil([&] { return find("day6") != nullptr; }));
    auto *save = find<ActionButtonWidget>("panelSave");
    ASSERT_TRUE(save);

    QTest::mouseClick(save, Qt::LeftButton, {}, save->rect().center());
    // Follows the first click without waiting for its reply, so it lands while that save is still
    // under way.
    QTest::mouseClick(save, Qt::LeftButton, {}, save->rect().center());
    ASSERT_TRUE(waitUntil([&] { return !requestsTo("/api/restaurant/").isEmpty(); }));
    // The wait above ends at the first request. Running the events once more gives a wrongly sent
    // second one a chance to show up before the count.
    settle();
    EXPECT_EQ(requestsTo("/api/restaurant/").size(), 1);

    // Once the first save has ended (its end is not shown on the page), a press saves again.
    EXPECT_TRUE(waitUntil([&] {
        // Each poll presses again until a second request is seen. Presses made while the first
        // save still runs send nothing, and the check on the count stops the pressing at two.
        if (requestsTo("/api/restaurant/").size() < 2)
            QTest::mouseClick(save, Qt::LeftButton, {}, save->rect().center());
        return requestsTo("/api/restaurant/").size() >= 2;
    }));
    settle();
    // Exactly two: the repeated presses of the loop above must not have added a third save.
    EXPECT_EQ(requestsTo("/api/restaurant/").size(), 2);
}

TEST_F(SettingScreenTest, APanelChosenAgainKeepsAWorkingController)
{
    // These two panels talk to the application's client, so their requests reach this server and
    // not the fixture's `server`. It is shared by the whole test process, so earlier requests are
    // cleared; otherwise an old POST or PUT could satisfy the checks below.
    LoopbackServer &dio = DioOnLoopback::server();
    dio.clearRequests();
    dio.reply("GET", "/api/restaurant/waiters", jsonReply(200, R"({"waiters":[]})"));
    dio.reply("POST", "/api/restaurant/waiters", jsonReply(201, R"({"message":"ok"})"));
    const QByteArray review = R"({"success":true,"data":{"isEnabled":true,"placeId":"ChIJold"}})";
    dio.reply("GET", "/api/review/settings", jsonReply(200, review));
    dio.reply("PUT", "/api/review/settings", jsonReply(200, review));
    open(1280);

    choose("sectionWaitersAndStaff");
    // Choosing the section again replaces its panel with a new one while the old one still awaits
    // deletion. If the old panel removed the controller as it went, the new one would be left
    // without it.
    choose("sectionWaitersAndStaff");
    // Makes sure the older panel is really destroyed before the registry is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(Get::isRegistered<WaiterManagementController>())
        << "the older panel took the controller along";
    // A registered controller is not enough: adding a staff member through the form proves that it
    // still works for the panel on show.
    find<QAbstractButton>("addStaffButton")->click();
    settle();
    QTest::keyClicks(find<QLineEdit>("staffNameEdit"), QStringLiteral("Kiran"));
    QTest::keyClicks(find<QLineEdit>("staffMobileEdit"), QStringLiteral("9000000004"));
    QTest::keyClicks(find<QLineEdit>("staffPasswordEdit"), QStringLiteral("secret1"));
    find<QAbstractButton>("staffFormSave")->click();
    // The list reloads after the save, so the POST need not be the last request to the path.
    EXPECT_TRUE(waitUntil([&] {
        const auto sent = dio.requestsTo(QStringLiteral("/api/restaurant/waiters"));
        return std::any_of(sent.begin(), sent.end(),
                           [](const CapturedRequest &request) { return request.method == "POST"; });
    }));

    choose("sectionGoogleReview");
    choose("sectionGoogleReview");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(Get::isRegistered<GoogleReviewController>());
    // The field can exist before it is shown, so the wait asks for both before typing into it.
    ASSERT_TRUE(waitUntil([&] { return find("grInputEdit") && find("grInputEdit")->isVisible(); }));
    QTest::keyClicks(find<QLineEdit>("grInputEdit"), QStringLiteral("ChIJnew"));
    QWidget *save = find("grSave");
    ASSERT_TRUE(save);
    QTest::mouseClick(save, Qt::LeftButton, {}, save->rect().center());
    // The request's method is what counts here; the body that was sent is not examined.
    EXPECT_TRUE(waitUntil([&] {
        const auto sent = dio.requestsTo(QStringLiteral("/api/review/settings"));
        return std::any_of(sent.begin(), sent.end(),
                           [](const CapturedRequest &r) { return r.method == "PUT"; });
    }));

    // Leaving the settings page takes the controllers the panels registered along.
    Navigator::instance().offAll(PageRoutes::language);
    // The pages' deletion may still be pending after offAll, and the controllers go with them, so
    // it is flushed before the registry is read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Get::isRegistered<WaiterManagementController>());
    EXPECT_FALSE(Get::isRegistered<GoogleReviewController>());
}

TEST_F(SettingScreenTest, EditsInAPanelStayInTheControllerAcrossPanels)
{
    open(1280);
    choose("sectionQrAndUpi");
    auto *gst = find<QLineEdit>("gstNumberFieldEdit");
    ASSERT_TRUE(gst);
    // Typing goes through the field's own input handling, which turns "ab12-cd34" into "AB12CD34":
    // letters become capitals and the hyphen is dropped.
    gst->setFocus();
    QTest::keyClicks(gst, QStringLiteral("ab12-cd34"));
    EXPECT_EQ(gst->text(), "AB12CD34");
    choose("sectionTableQrTheme");
    EXPECT_EQ(panelTitle(), "Table QR Theme");
    // The field is gone with its panel, so the text seen after returning comes from the controller
    // and not from a widget that was merely hidden.
    EXPECT_FALSE(find("gstNumberFieldEdit"));
    choose("sectionQrAndUpi");
    EXPECT_EQ(find<QLineEdit>("gstNumberFieldEdit")->text(), "AB12CD34");
    EXPECT_EQ(Get::find<AdminProfileController>()->gstNumberCtrl.text(), "AB12CD34");
}

TEST_F(SettingScreenTest, PhoneWidthShowsTheMenuAndItsRowsOpenPages)
{
    QWidget *page = open(600);
    EXPECT_FALSE(find("settingsSidebar"));
    ASSERT_TRUE(find("settingsHeaderCard"));
    // At this width a row pushes a route of its own instead of swapping a panel, so `find` now
    // searches the pushed page.
    choose("rowQrAndUpi");
    EXPECT_EQ(Navigator::instance().currentRoute(), PageRoutes::qrUpload);
    EXPECT_TRUE(find("upiIdFieldEdit"));
    Navigator::instance().back();
    // The same page object comes back: the menu stayed on the stack beneath the pushed page and
    // was not rebuilt.
    EXPECT_EQ(Navigator::instance().currentPage(), page);

    // Widening the window switches to the sidebar, starting at Profile Settings.
    Navigator::instance().root()->resize(1280, 800);
    ASSERT_TRUE(waitUntil([&] { return find("settingsSidebar") != nullptr; }));
    EXPECT_EQ(panelTitle(), "Profile Settings");
}

TEST_F(SettingScreenTest, LanguageSwitchRetranslatesTheBuiltPageAndIsKept)
{
    open(1280);
    auto *desktop = find<SettingsScreenDesktop>("");
    ASSERT_TRUE(desktop);
    // Selects the section through the widget's own method, without the sidebar button.
    desktop->selectSection(SettingsSection::language);
    settle();
    EXPECT_EQ(find<QLabel>("languageTitle")->text(), "Language");

    find<QAbstractButton>("languageSwitch")->click();
    settle();
    EXPECT_EQ(Translator::instance().languageCode(), "hi");
    // A StorageService made on the spot reads the stored value, which shows that the choice was
    // saved and not just held by the Translator.
    EXPECT_EQ(StorageService().languageCode(), "hi");
    // The label is looked up anew on each poll and checked for null, since the page may be
    // replacing it while the language changes.
    ASSERT_TRUE(waitUntil([&] {
        return find<QLabel>("languageTitle") &&
               find<QLabel>("languageTitle")->text() == QStringLiteral("भाषा");
    }));
    EXPECT_EQ(find<QLabel>("languageCurrent")->text(), "हिंदी");
    EXPECT_EQ(panelTitle(), hindi("language")); // the chosen panel stays, in Hindi

    find<QAbstractButton>("languageSwitch")->click();
    EXPECT_EQ(StorageService().languageCode(), "en");
    EXPECT_EQ(Translator::instance().languageCode(), "en");
}

TEST_F(SettingScreenTest, LanguageIsOfferedUnderAccountAndAsAMenuRow)
{
    open(1280);
    auto *column = find("settingsSidebar")->layout();
    // A widget's place in the sidebar's column; a larger index means further down.
    const auto at = [&](const char *name) { return column->indexOf(find(name)); };
    int accountHeading = -1;
    // Spacers and nested layouts have no widget; the cast passes their null through, so they are
    // skipped.
    for (int i = 0; i < column->count(); ++i)
        if (auto *heading = qobject_cast<QLabel *>(column->itemAt(i)->widget());
            heading && heading->text() == "ACCOUNT")
            accountHeading = i;
    EXPECT_GT(at("sectionLanguage"), accountHeading);
    EXPECT_GT(at("sectionUserDetails"), accountHeading);
    choose("sectionLanguage");
    EXPECT_EQ(panelTitle(), "Language");
    EXPECT_TRUE(find<QAbstractButton>("sectionLanguage")->isChecked());
    EXPECT_TRUE(find("languageSwitch"));

    Navigator::instance().root()->resize(600, 800);
    ASSERT_TRUE(waitUntil([&] { return find("rowLanguage") != nullptr; }));
    choose("rowLanguage");
    EXPECT_EQ(Navigator::instance().currentRoute(), PageRoutes::language);
    EXPECT_TRUE(find("languageSwitch"));
}

TEST_F(SettingScreenTest, LanguageSwitchRetranslatesThePageFrameAndThePageBelowKeepingThePanel)
{
    open(1280);
    choose("sectionLanguage");
    // This label lies outside the settings panel, so it shows whether the frame around the panel
    // is translated as well.
    ASSERT_TRUE(showsLabel(trKey(QStringLiteral("appSubTitle")))) << "the side menu of the page frame";
    switchLanguage();
    EXPECT_TRUE(showsLabel(hindi("appSubTitle")));
    EXPECT_EQ(panelTitle(), hindi("language"));
    EXPECT_TRUE(find<QAbstractButton>("sectionLanguage")->isChecked());
    switchLanguage();
    EXPECT_TRUE(showsLabel(trKey(QStringLiteral("appSubTitle"))));

    // On a phone the switch is a page over the settings menu; the menu shows the new language on return.
    Navigator::instance().root()->resize(600, 800);
    ASSERT_TRUE(waitUntil([&] { return find("rowLanguage") != nullptr; }));
    choose("rowLanguage");
    switchLanguage();
    EXPECT_EQ(find<QLabel>("languageTitle")->text(), QStringLiteral("भाषा"));
    ASSERT_TRUE(Navigator::instance().back());
    settle();
    EXPECT_EQ(Navigator::instance().currentRoute(), PageRoutes::settings);
    ASSERT_TRUE(find("rowLanguage"));
    // The tooltip is checked after going back, on the menu page that was covered while the
    // language changed.
    EXPECT_EQ(find("scaffoldMenuButton")->toolTip(), hindi("menu"));
    // The switch is not on the menu page, so the locale is set directly to leave English for the
    // next test.
    Translator::instance().setLocale(QStringLiteral("en"), QStringLiteral("US"));
}

TEST_F(SettingScreenTest, OpenColourDialogShowsTheNewLanguageKeepingThePickedColour)
{
    open(1280);
    choose("sectionTableQrTheme");
    auto *tile = find("startColorTile");
    ASSERT_TRUE(tile);
    QTest::mouseClick(tile, Qt::LeftButton, {}, tile->rect().center());
    ASSERT_TRUE(Navigator::instance().isDialogOpen());
    DialogHandle *dialog = Navigator::instance().topDialog();
    // The dialog is not part of the current page, so its buttons are looked up in its own content.
    const auto button = [dialog](const char *name) {
        return dialog->content()->findChild<QAbstractButton *>(QString::fromLatin1(name));
    };
    EXPECT_EQ(button("cancelColour")->text(), "Cancel");
    dialog->content()->findChild<QAbstractSlider *>(QStringLiteral("hueSlider"))->setValue(120);

    // Toggled in code because the switch is not on the page behind the open dialog.
    LanguageToggleWidget::toggle();
    settle();

    ASSERT_EQ(Navigator::instance().topDialog(), dialog) << "the same dialog stays open";
    EXPECT_EQ(button("cancelColour")->text(), hindi("cancel"));
    EXPECT_EQ(button("saveColour")->text(), hindi("invSave"));
    EXPECT_EQ(dialog->content()->findChild<QAbstractSlider *>(QStringLiteral("hueSlider"))->value(), 120);
    button("saveColour")->click();
    EXPECT_FALSE(Navigator::instance().isDialogOpen());
    // The slider's value is the hue in degrees, so 120 set before the language change must come
    // out as hue 120 in the saved theme.
    EXPECT_EQ(TableQrTheme::current().startColor().hsvHue(), 120);
    EXPECT_EQ(TableQrTheme::current().index(), TableQrTheme::customIndex);
    LanguageToggleWidget::toggle();
}

TEST_F(SettingScreenTest, WhileTheSignInBannersLoadThePageShowsASpinner)
{
    // The flag is the process's own: it is cleared whatever the test's outcome.
    struct Loading {
        Loading() { SignInBanners::instance().setLoading(true); }
        ~Loading() { SignInBanners::instance().setLoading(false); }
    };
    {
        // The flag must be up before the page opens, and the end of this block clears it while the
        // page stays open.
        Loading loading;
        open(1280);
        EXPECT_TRUE(find("settingsLoading"));
        EXPECT_FALSE(find("settingsSidebar"));
    }
    // The page is not opened again: it has to replace the spinner with the sidebar by itself.
    settle();
    EXPECT_FALSE(find("settingsLoading"));
    EXPECT_TRUE(find("settingsSidebar"));
}

TEST_F(SettingScreenTest, TheWidePageShowsTheAdminHeaderAboveTheSidebar)
{
    open(1280);
    const auto *desktop = find<SettingsScreenDesktop>("");
    ASSERT_TRUE(desktop);
    const auto *header = desktop->findChild<AdminHeaderWidget *>();
    ASSERT_TRUE(header);
    EXPECT_TRUE(header->isFullBar());
    EXPECT_EQ(header->findChild<QLabel *>("headerTitle")->toolTip(), "Welcome! Cafe Uno");
    // The y just below the header in the page's coordinates. Equality is allowed below, so a
    // sidebar that starts right where the header ends passes.
    const int headerBottom = header->mapTo(desktop, QPoint(0, header->height())).y();
    EXPECT_LE(headerBottom, find("settingsSidebar")->mapTo(desktop, QPoint(0, 0)).y());
    EXPECT_LE(headerBottom, find("panelTitle")->mapTo(desktop, QPoint(0, 0)).y());
}

TEST_F(SettingScreenTest, ThePhoneHeaderCardShowsTheLogoOrTheRestaurantIcon)
{
    server.reply("GET", QStringLiteral("/uploads/logo.png"),
                 ScriptedReply{200, pngBytes(Qt::red, {80, 80}), {{"Content-Type", "image/png"}}});
    Json restaurant = restaurantJson();
    restaurant["logoUrl"] = QString(server.baseUrl() + QStringLiteral("/uploads/logo.png")).toStdString();
    // The session must hold the restaurant with its logo before the page opens and reads it.
    SessionState::instance().setCurrentRestaurant(CommonRestaurant::fromJson(restaurant));
    open(600);
    auto *logo = find<LogoAvatar>("settingsHeaderLogo");
    ASSERT_TRUE(logo);
    EXPECT_EQ(logo->size(), QSize(60, 60));
    ASSERT_TRUE(waitUntil([&] { return logo->hasImage(); }));
    // The picture is plain red, so the centre pixel of the 60 by 60 avatar is red once it is
    // drawn.
    EXPECT_EQ(logo->grab().toImage().pixelColor(30, 30), QColor(Qt::red));
    EXPECT_EQ(find<QLabel>("settingsHeaderName")->text(), "Cafe Uno");
    EXPECT_EQ(find<QLabel>("settingsHeaderEmail")->text(), "asha@example.com");
    // Page text, not the button text colour of the card they sit in (white in the application's palette).
    for (const char *text : {"settingsHeaderName", "settingsHeaderEmail"})
        EXPECT_EQ(find<QLabel>(text)->foregroundRole(), QPalette::WindowText) << text;

    // Without a logo, and when it cannot be loaded, the tile shows the restaurant icon.
    server.reply("GET", QStringLiteral("/uploads/missing.png"), ScriptedReply{404, "no", {}});
    for (const QString &logoUrl :
         {QString(), QString(server.baseUrl() + QStringLiteral("/uploads/missing.png"))}) {
        // The tile has no parent widget, so the unique_ptr deletes it at the end of each round.
        std::unique_ptr<LogoAvatar> tile(LogoAvatar::tile(60));
        tile->showLogo(logoUrl, QString());
        // An image that never arrives gives nothing to wait for, so a fixed pause leaves time for
        // the 404 reply.
        QTest::qWait(200);
        EXPECT_FALSE(tile->hasImage());
        const QImage shown = tile->grab().toImage();
        // Counts pixels of exactly the primary colour, so blended edge pixels are left out. More
        // than 20 of them in the tile is taken as the icon being drawn.
        int iconPixels = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                iconPixels += shown.pixelColor(x, y) == AppTheme::primary ? 1 : 0;
        EXPECT_GT(iconPixels, 20) << logoUrl.toStdString();
    }

    // The card, logo included, opens the profile form.
    find<QAbstractButton>("settingsHeaderCard")->click();
    settle();
    EXPECT_EQ(Navigator::instance().currentRoute(), PageRoutes::editAdminInfo);
}

TEST_F(SettingScreenTest, NobodySignedInShowsNoUserFound)
{
    // Cleared before the page opens, so it is built with no user at all.
    SessionState::instance().setCurrentUser(std::nullopt);
    open(1280);
    ASSERT_TRUE(find<QLabel>("noUserFound"));
    EXPECT_EQ(find<QLabel>("noUserFound")->text(), "No User Found");
}
