// The logo dialog (opening state, Save Logo in each state, upload failure) and the logo avatar's download:
// no bearer token, the letter when the logo is missing or cannot be loaded; the address a stored logo is
// loaded from.

#include "app_services/restaurant_logo.h"
#include "features/admin/settings/view/admin_info_desktop.h"
#include "features/admin/settings/view/logo_avatar.h"
#include "features/admin/settings/view/profile_picture_dialog.h"
#include "gui/kit/custom_image_picker.h"
#include "services/network/dio_client.h"
#include "services/network/http_client.h"
#include "settings_fixture.h"
#include "support/png_bytes.h"
#include "support/pointer_gestures.h"
#include "support/wait_until.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>
#include <utility>

namespace
{

} // namespace

// Drives the logo dialog, the admin page and the avatar against a scripted loopback server. The
// dialog and the tests share the state of one controller: opening the dialog resets its logo
// lists, picking fills logoFiles, and Save Logo uploads the file and updates the controller and
// the session. The picker's choice and the server's reply must be set before the step that uses
// them. The avatar tests work on the widget alone and watch what it requests and shows.
class ProfilePicture : public SettingsFixture
{
protected:
    void SetUp() override
    {
        // The base set-up must run first, because it supplies the controller handed over below.
        // That leaves the fixture's own pointer null, so tests in this class go through profile
        // and not controller.
        SettingsFixture::SetUp();
        // Registered as a sign-in registers it; the settings pages find it there and hand it to the dialog.
        profile = Get::put(std::exchange(controller, nullptr), true);
        signInWithLogo(oldLogo());
    }

    // Logos on the loopback server, so that nothing shown reaches outside.
    QString oldLogo() const { return server.baseUrl() + QStringLiteral("/uploads/old.png"); }
    QString newLogo() const { return server.baseUrl() + QStringLiteral("/uploads/new.png"); }

    // A logo address is held in two places, the session's restaurant and the controller's logoUrl,
    // and both get the same value here. The restaurant is set after signIn(), so the address asked
    // for is the one that stays.
    void signInWithLogo(const QString &logoUrl)
    {
        signIn();
        Json restaurant = restaurantJson();
        restaurant["logoUrl"] = logoUrl.toStdString();
        SessionState::instance().setCurrentRestaurant(CommonRestaurant::fromJson(restaurant));
        profile->bindableLogoUrl().setValue(logoUrl);
    }

    // Writes a real PNG and returns its path for picker->choice. The file is flushed and closed
    // when QFile goes out of scope, before a picker reads it. The name has a space in it to show
    // that it reaches PickedFile unchanged.
    QString writeImage()
    {
        const QString path = dir.filePath(QStringLiteral("new logo.png"));
        QFile file(path);
        // EXPECT and not ASSERT, since a failing ASSERT returns without a value and does not
        // compile in a function that has a result.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(pngBytes());
        return path;
    }

    QTemporaryDir dir;
    AdminProfileController *profile = nullptr;
};

TEST_F(ProfilePicture, OpensWithTheCurrentLogoOnlyDroppingAPickedFile)
{
    // Leftovers from an earlier visit. Unless opening drops them, the dialog would show and save a
    // file picked before it was last closed.
    profile->setLogoFiles({PickedFile{QStringLiteral("/tmp/x.png"), QStringLiteral("x.png"), 1, "x"}});
    profile->setLogoUrls({QStringLiteral("/uploads/other.png")});

    ProfilePictureDialog dialog(*profile);

    EXPECT_TRUE(profile->logoFiles().isEmpty());
    EXPECT_EQ(profile->logoUrls(), QStringList{oldLogo()});

    // An empty address must give an empty list, not a list with one empty text in it, which would
    // count as a shown logo.
    profile->bindableLogoUrl().setValue(QString());
    ProfilePictureDialog withoutLogo(*profile);
    EXPECT_TRUE(profile->logoUrls().isEmpty());
}

TEST_F(ProfilePicture, PickingThenClosingSendsNothing)
{
    picker->choice = writeImage();
    ProfilePictureDialog dialog(*profile);
    await(dialog.pickLogo());
    ASSERT_EQ(profile->logoFiles().size(), 1);
    EXPECT_EQ(profile->logoFiles().first().name, "new logo.png");
    EXPECT_EQ(picker->askedQuality, 85);

    dialog.findChild<QPushButton *>(QStringLiteral("closeLogoDialog"))->click();

    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    // An upload would only get going on the event loop, so it gets a moment to appear before its
    // absence is checked.
    QTest::qWait(20);
    EXPECT_TRUE(requestsTo("/api/auth/settings/logo").isEmpty());
}

TEST_F(ProfilePicture, SaveLogoInEachState)
{
    struct Case {
        const char *name;
        bool pick;
        bool remove;
        int uploadStatus; // 0: no upload expected
        bool closes;
        bool newLogoAfter;
        bool logoUrlCleared;
    };
    // Only a picked file leads to a request. A kept or removed logo closes the dialog without one,
    // and a refused upload leaves it open with the old address in place.
    const Case cases[] = {
        {"kept address only", false, false, 0, true, false, false},
        {"shown logo removed", false, true, 0, true, false, true},
        {"new file uploaded", true, false, 200, true, true, false},
        {"upload refused", true, false, 413, false, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one server, controller and session. Without this reset, the uploaded
        // logo of one case would be the starting logo of the next, and its request would be
        // counted again.
        server.clearRequests();
        signInWithLogo(oldLogo());
        Json restaurant = restaurantJson();
        restaurant["logoUrl"] = newLogo().toStdString();
        // Where no upload is expected this builds a reply with status 0, which goes unused because
        // no request may arrive.
        server.reply("POST", "/api/auth/settings/logo",
                     c.uploadStatus == 200
                         ? jsonReply(200, QByteArray::fromStdString(Json{{"restaurant", restaurant}}.dump()))
                         : jsonReply(c.uploadStatus, R"({"message":"File too large"})"));
        picker->choice = writeImage();

        ProfilePictureDialog dialog(*profile);
        if (c.pick)
            await(dialog.pickLogo());
        if (c.remove)
            dialog.findChild<QAbstractButton *>(QStringLiteral("imageRemoveButton"))->click();
        await(dialog.saveLogo());

        // A dialog that has not been closed has result 0, the same as Rejected, so only Accepted
        // shows that saving closed it.
        EXPECT_EQ(dialog.result() == QDialog::Accepted, c.closes);
        EXPECT_EQ(requestsTo("/api/auth/settings/logo").size(), c.uploadStatus ? 1 : 0);
        const QString after = c.newLogoAfter ? newLogo() : oldLogo();
        // After a removal the two places differ: the controller's address is empty while the
        // session's restaurant keeps the old one.
        EXPECT_EQ(profile->logoUrl(), c.logoUrlCleared ? QString() : after);
        // Removing the logo here never changes the signed-in restaurant's logo.
        EXPECT_EQ(SessionState::instance().currentRestaurant()->logoUrl, after);
    }
}

TEST_F(ProfilePicture, ADoubleClickOnSaveLogoUploadsOnce)
{
    Json restaurant = restaurantJson();
    restaurant["logoUrl"] = newLogo().toStdString();
    ScriptedReply slow = jsonReply(200, QByteArray::fromStdString(Json{{"restaurant", restaurant}}.dump()));
    // Keeps the first upload unanswered while the second click arrives. With an instant reply the
    // dialog could already be closed, and the test would pass without any guard against a second
    // upload.
    slow.delayMs = 300;
    server.reply("POST", "/api/auth/settings/logo", slow);
    picker->choice = writeImage();
    ProfilePictureDialog dialog(*profile);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    await(dialog.pickLogo());
    ASSERT_EQ(profile->logoFiles().size(), 1);

    doubleClick(dialog.findChild<QPushButton *>(QStringLiteral("saveLogo")));

    ASSERT_TRUE(waitUntil([&] { return dialog.result() == QDialog::Accepted; }));
    // A second request could trail behind the first, so it gets time to show up before the count.
    QTest::qWait(50);
    EXPECT_EQ(requestsTo("/api/auth/settings/logo").size(), 1);
}

// The dialog's image field is the shared picker in single mode: its status line counts the shown logo, a
// picked file takes the logo's place, a second pick is refused while a picked file is shown, and removing the
// shown image empties both lists.
TEST_F(ProfilePicture, TheDialogsImageFieldIsTheSharedSinglePicker)
{
    ProfilePictureDialog dialog(*profile);
    CustomImagePicker *field = dialog.imageField();
    ASSERT_NE(field, nullptr);
    const auto status = [&] { return dialog.findChild<QLabel *>(QStringLiteral("imagePickStatus"))->text(); };
    // Expected texts are built with trKey, so the comparison follows the language in use.
    const QString one = QStringLiteral("1 ") + trKey(QStringLiteral("Out of")) + QStringLiteral(" 5 ") +
                        trKey(QStringLiteral("fileSelected"));
    EXPECT_EQ(status(), one);
    EXPECT_EQ(field->displayItems(), QList<CustomImagePicker::DisplayItem>{oldLogo()});
    bool titled = false;
    for (const QLabel *label : field->findChildren<QLabel *>())
        titled = titled || label->text() == trKey(QStringLiteral("profileLogo"));
    EXPECT_TRUE(titled);

    picker->choice = writeImage();
    QTest::mouseClick(dialog.findChild<QWidget *>(QStringLiteral("imagePickBar")), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return profile->logoFiles().size() == 1; }));
    EXPECT_EQ(picker->askedQuality, 85);
    EXPECT_EQ(profile->logoFiles().first().name, "new logo.png");
    EXPECT_EQ(status(), one) << "the picked file takes the logo's place";
    ASSERT_EQ(field->displayItems().size(), 1);
    // The count is 1 before and after the pick, so only the kind of item, a picked image instead
    // of an address, shows that the logo was replaced.
    EXPECT_TRUE(std::holds_alternative<PickedImage>(field->displayItems().first()));

    // A second file is refused with the picker's own message; the platform picker does not open.
    picker->askedQuality = -1;
    feedback->messages.clear();
    QTest::mouseClick(dialog.findChild<QWidget *>(QStringLiteral("imagePickBar")), Qt::LeftButton);
    QTest::qWait(20);
    EXPECT_EQ(feedback->messages,
              QStringList{trKey(QStringLiteral("Maximum")) + QStringLiteral(" 1 ") +
                          trKey(QStringLiteral("images allowed. Please remove an image first."))});
    EXPECT_EQ(picker->askedQuality, -1);
    EXPECT_EQ(profile->logoFiles().size(), 1);

    // Queued events are handled first, so that the button is looked up in the field as it stands
    // after the pick.
    QCoreApplication::processEvents();
    dialog.findChild<QAbstractButton *>(QStringLiteral("imageRemoveButton"))->click();
    // Removing the picked file does not bring back the logo it replaced: both lists end up empty.
    EXPECT_TRUE(profile->logoFiles().isEmpty());
    EXPECT_TRUE(profile->logoUrls().isEmpty());
    EXPECT_EQ(status(), trKey(QStringLiteral("noFileChosen")) + QStringLiteral(" (") +
                            trKey(QStringLiteral("Max")) + QStringLiteral(" 5)"));
}

TEST_F(ProfilePicture, TheUserCardShowsTheRoleInAChip)
{
    AdminInfoDesktop page;
    page.show();
    auto *role = page.findChild<QLabel *>(QStringLiteral("userRole"));
    ASSERT_NE(role, nullptr);
    EXPECT_EQ(role->text(), "ADMIN");
    EXPECT_EQ(role->property("role").toString(), "tint");
    EXPECT_EQ(role->property("tone").toString(), "primary");
}

TEST_F(ProfilePicture, AvatarWearsAPencilBadgeAndOpensTheDialog)
{
    AdminInfoDesktop page;
    page.show();
    auto *avatar = page.findChild<LogoAvatar *>(QStringLiteral("userAvatar"));
    ASSERT_NE(avatar, nullptr);
    // The pencil badge at its lower right.
    const QRect badge = avatar->badgeRect();
    // Stops here on an empty badge, because QImage::copy() with a null rectangle copies the whole
    // image and the comparison below would no longer be about the badge.
    ASSERT_FALSE(badge.isEmpty());
    EXPECT_TRUE(avatar->rect().contains(badge));
    LogoAvatar plain(40);
    EXPECT_NE(avatar->grab().toImage().copy(badge), plain.grab().toImage().copy(badge));
    avatar->click();
    // The dialog has to open without blocking. A nested exec() would keep click() from returning,
    // and the test would hang above.
    auto *dialog = page.findChild<ProfilePictureDialog *>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    dialog->reject();
}

TEST_F(ProfilePicture, AvatarDownloadsTheLogoWithoutTheToken)
{
    struct Case {
        const char *name;
        QString logoUrl;
        int status;
        QByteArray body;
        bool showsImage;
    };
    const QString served = server.baseUrl() + QStringLiteral("/uploads/logo.png");
    // "not a picture" has a good status and an image content type but bytes that cannot be
    // decoded, so the headers alone must not decide. "no logo" has a picture ready on the server
    // that nothing should ask for.
    const Case cases[] = {
        {"picture over http", served, 200, pngBytes(), true},
        {"missing picture", served, 404, "no", false},
        {"not a picture", served, 200, "plain text", false},
        {"no logo", QString(), 200, pngBytes(), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        server.clearRequests();
        server.reply("GET", QStringLiteral("/uploads/logo.png"),
                     ScriptedReply{c.status, c.body, {{"Content-Type", "image/png"}}});
        LogoAvatar avatar(40);
        // The spy is connected before showLogo(), so that an early signal is not missed.
        QSignalSpy loaded(&avatar, &LogoAvatar::imageLoaded);
        avatar.showLogo(c.logoUrl, QStringLiteral("A"));
        // Where no picture is expected there is no signal to wait for. The fixed delay gives a
        // wrong picture time to appear.
        if (c.showsImage)
            EXPECT_TRUE(loaded.wait(3000));
        else
            QTest::qWait(200);
        EXPECT_EQ(avatar.hasImage(), c.showsImage);
        EXPECT_EQ(avatar.text(), "A");
        // A stored logo may be on another host, as in the address test below, and the session's
        // token must not travel there.
        for (const CapturedRequest &request : requestsTo("/uploads/logo.png"))
            EXPECT_FALSE(request.hasHeader("authorization"));
    }
}

TEST(RestaurantLogoAddress, PathsGoUnderTheApiHostAndAddressesStayAsTheyAre)
{
    // Taken from the configured base address, so the test holds for whichever server is set.
    // authority() keeps the port, and the base's own path is left out: stored paths start at the
    // root of the host.
    const QUrl base(DioClient::instance().dio().baseUrl());
    const QString host = base.scheme() + QStringLiteral("://") + base.authority();
    // Full addresses come back untouched, even with an unescaped space. A path gives the same
    // address with or without its leading slash.
    const struct {
        QString stored;
        QString loaded;
    } cases[] = {
        {QStringLiteral("https://cdn.example/logo.png"), QStringLiteral("https://cdn.example/logo.png")},
        {QStringLiteral("http://cdn.example/a b.png"), QStringLiteral("http://cdn.example/a b.png")},
        {QStringLiteral("/uploads/logo.png"), host + QStringLiteral("/uploads/logo.png")},
        {QStringLiteral("uploads/logo.png"), host + QStringLiteral("/uploads/logo.png")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(RestaurantLogo::address(c.stored), c.loaded) << c.stored.toStdString();
}
