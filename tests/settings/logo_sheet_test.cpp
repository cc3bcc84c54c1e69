// The narrow logo sheet: a gallery pick uploaded as the logo, a cancelled or unreadable pick changing
// nothing, the close button; "Take Photo" unavailable without a camera and, with one, uploading its photo.

#include "logo_upload_fixture.h"

#include "features/admin/settings/view/logo_sheet.h"
#include "platform/camera.h"
#include "platform/navigator.h"
#include "support/wait_until.h"

#include <QLabel>
#include <QPushButton>
#include <utility>

namespace
{

// Drives the logo sheet with button clicks and mouse taps, then checks what reached the server,
// the feedback messages and the controller. SetUp hands the controller over, waits for its loading
// traffic and clears it, so a later check for no requests covers just what the test caused. Picked
// images come from the fixture's picker. The camera test instead registers a FakeCamera, which
// hands back a path set beforehand and records the quality it was asked for.
class FakeCamera : public Camera
{
public:
    QString unavailableReason() const override { return {}; }
    // Awaits nothing, so it finishes without suspending; an unset photo comes back as nullopt.
    QCoro::Task<std::optional<QString>> takePhoto(int quality) override
    {
        askedQuality = quality;
        co_return photo;
    }
    std::optional<QString> photo;
    // Stays at -1 until a photo is asked for, so it cannot pass for the expected 85.
    int askedQuality = -1;
};

} // namespace

class LogoSheetTest : public LogoUpload
{
protected:
    void SetUp() override
    {
        LogoUpload::SetUp();
        // The fixture's own pointer becomes null in the same step as the hand-over, so it no
        // longer refers to an object now kept by Get; the tests reach the controller through
        // profile.
        profile = Get::put(std::exchange(controller, nullptr), true);
        QWidget *root = Navigator::instance().root();
        root->resize(600, 800);
        root->show();
        // This waits for the request to go out, and the 50 ms after it leave time for the reply to
        // be handled. Clearing earlier would let loading traffic leak into the tests' emptiness
        // checks.
        ASSERT_TRUE(waitUntil([&] { return !requestsTo("/api/auth/settings/payment").isEmpty(); }));
        QTest::qWait(50);
        feedback->messages.clear();
        server.clearRequests();
        replyWithNewLogo();
    }

    QWidget *openSheet()
    {
        LogoSheet::open();
        return Navigator::instance().topDialog()->content();
    }

    // Returns void because ASSERT_TRUE needs it. A missing row ends this helper alone; the calling
    // test runs on, marked as failed.
    static void tap(QWidget *sheet, const char *row)
    {
        auto *target = sheet->findChild<QWidget *>(QString::fromLatin1(row));
        ASSERT_TRUE(target);
        QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
    }

    AdminProfileController *profile = nullptr;
};

TEST_F(LogoSheetTest, GalleryPickIsUploadedAsTheLogo)
{
    picker->choice = writeImage("\x89PNG-bytes");
    tap(openSheet(), "chooseFromGallery");
    // No wait stands between the tap and this check, so the sheet has to close while the click is
    // handled, not once the upload is answered.
    EXPECT_FALSE(Navigator::instance().isDialogOpen()) << "the sheet closes first";
    ASSERT_TRUE(waitUntil([&] { return !feedback->messages.isEmpty(); }));

    EXPECT_EQ(picker->askedQuality, 85);
    expectOneLogoSent("\x89PNG-bytes");
    EXPECT_EQ(profile->logoUrl(), "/uploads/new.png");
    EXPECT_EQ(SessionState::instance().currentRestaurant()->logoUrl, "/uploads/new.png");
    EXPECT_EQ(feedback->messages, QStringList{"Your data saved successfully"});
}

TEST_F(LogoSheetTest, NothingHappensWithoutAReadableChoice)
{
    // The missing path gets past the picker and fails at reading. The last case sets a choice too,
    // but presses close, so that choice must go unused.
    const struct {
        const char *name;
        std::optional<QString> choice;
        const char *control;
    } cases[] = {
        {"picker cancelled", std::nullopt, "chooseFromGallery"},
        {"file gone", QStringLiteral("/nonexistent/logo.png"), "chooseFromGallery"},
        {"sheet closed", QStringLiteral("/unused.png"), "closeLogoSheet"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        picker->choice = c.choice;
        QWidget *sheet = openSheet();
        // The typed lookup gives null when the name belongs to a widget that is not a QPushButton;
        // such a row gets a mouse click through tap() instead.
        if (auto *button = sheet->findChild<QPushButton *>(QString::fromLatin1(c.control)))
            button->click();
        else
            tap(sheet, c.control);
        // There is no event to wait for when nothing should happen, so a fixed pause gives a wrong
        // request or message time to show up.
        QTest::qWait(50);
        EXPECT_FALSE(Navigator::instance().isDialogOpen());
        EXPECT_TRUE(server.requests().isEmpty());
        EXPECT_TRUE(feedback->messages.isEmpty());
        EXPECT_EQ(feedback->busyShown, 0);
        EXPECT_TRUE(profile->logoFiles().isEmpty());
    }
}

TEST_F(LogoSheetTest, CloseIsAnIconButtonNamedForWhatItDoes)
{
    QWidget *sheet = openSheet();
    auto *close = sheet->findChild<QPushButton *>(QStringLiteral("closeLogoSheet"));
    ASSERT_TRUE(close);
    EXPECT_FALSE(close->icon().isNull());
    EXPECT_TRUE(close->text().isEmpty());
    EXPECT_EQ(close->accessibleName(), "Close");
    // Leaves no sheet open on the navigator, which is shared through instance().
    close->click();
}

TEST_F(LogoSheetTest, TakePhotoIsUnavailableWithoutACameraAndSaysWhy)
{
    ASSERT_FALSE(Camera::current().isAvailable());
    QWidget *sheet = openSheet();
    auto *row = sheet->findChild<QWidget *>(QStringLiteral("takePhoto"));
    ASSERT_TRUE(row);
    EXPECT_FALSE(row->isEnabled());
    EXPECT_EQ(sheet->findChild<QLabel *>(QStringLiteral("takePhotoSubtitle"))->text(),
              "No camera is available on this computer");
    EXPECT_EQ(row->toolTip(), "No camera is available on this computer");
    EXPECT_TRUE(sheet->findChild<QWidget *>(QStringLiteral("chooseFromGallery"))->isEnabled());

    tap(sheet, "takePhoto");
    QTest::qWait(50);
    EXPECT_TRUE(Navigator::instance().isDialogOpen()) << "a disabled row does nothing";
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(LogoSheetTest, AvailableCameraPhotoIsUploaded)
{
    auto *camera = new FakeCamera;
    // Registered before the sheet opens, because the row's state and subtitle are checked right
    // after opening. The raw pointer is kept to set the photo and read the quality back.
    Get::put<Camera>(camera, true);
    camera->photo = writeImage("\x89PNG-bytes");
    QWidget *sheet = openSheet();
    EXPECT_TRUE(sheet->findChild<QWidget *>(QStringLiteral("takePhoto"))->isEnabled());
    EXPECT_EQ(sheet->findChild<QLabel *>(QStringLiteral("takePhotoSubtitle"))->text(),
              "Use your camera to snap a new photo");
    tap(sheet, "takePhoto");
    ASSERT_TRUE(waitUntil([&] { return !feedback->messages.isEmpty(); }));
    EXPECT_EQ(camera->askedQuality, 85);
    expectOneLogoSent("\x89PNG-bytes");
    EXPECT_EQ(profile->logoUrl(), "/uploads/new.png");
}
