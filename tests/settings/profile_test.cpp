// The restaurant profile: the form's checks, the saved body, what the answer changes and the cached profile,
// and the logo upload.

#include "logo_upload_fixture.h"

#include "features/admin/settings/controller/settings_input_rules.h"
#include "support/png_bytes.h"

#include <QBuffer>
#include <QImage>

namespace
{

using SettingsInputRules::ProfileForm;

// Takes the restaurant profile and the logo upload from the typed form to the session and the
// cached profile. The form rules are called directly on a ProfileForm. The controller tests script
// a reply, fill the fields or choose a file, await the call and compare the request, the session,
// the cache and the messages. Save tests start from the valid form built here and change just the
// fields they are about, so that no other check answers first.
ProfileForm filledForm()
{
    // The values go by position, so they must follow the order of ProfileForm's members. The last
    // two, latitude and longitude, may be empty.
    return {"asha", "asha@example.com", "9000000001", "Cafe Uno", "1 Main Road", "020-1234", "", ""};
}

// Puts the texts in as they are, spaces included, because trimming belongs to the save. All eight
// fields are overwritten, so nothing filled in from the account remains.
void fillForm(AdminProfileController &c, const ProfileForm &form)
{
    c.usernameCtrl.setText(form.username);
    c.emailCtrl.setText(form.email);
    c.mobileCtrl.setText(form.mobile);
    c.restaurantNameCtrl.setText(form.restaurantName);
    c.addressCtrl.setText(form.address);
    c.phoneCtrl.setText(form.phone);
    c.latitudeCtrl.setText(form.latitude);
    c.longitudeCtrl.setText(form.longitude);
}

} // namespace

TEST(ProfileFormRules, FirstProblemInFormOrder)
{
    // Only the first problem is reported: with email and mobile both empty the email is named, and
    // with two bad coordinates the latitude. A coordinate has to parse as a number, so 1e2 passes
    // while 12,5 and 1e do not, and blanks count as left out. The email is only checked for being
    // there.
    const struct {
        std::function<void(ProfileForm &)> change;
        const char *message; // none: the form may be saved
    } cases[] = {
        {[](ProfileForm &) {}, nullptr},
        {[](ProfileForm &f) { f.username = "  "; }, "Please enter your name"},
        {[](ProfileForm &f) {
             f.email = "";
             f.mobile = "";
         },
         "Please enter email"},
        {[](ProfileForm &f) { f.mobile = " "; }, "Please enter mobile number"},
        {[](ProfileForm &f) { f.restaurantName = ""; }, "Please enter restaurant name"},
        {[](ProfileForm &f) { f.address = ""; }, "Please enter restaurant address"},
        {[](ProfileForm &f) { f.phone = ""; }, "Please enter restaurant phone"},
        {[](ProfileForm &f) { f.latitude = "12,5"; }, "Please enter a valid latitude"},
        {[](ProfileForm &f) {
             f.latitude = "north";
             f.longitude = "x";
         },
         "Please enter a valid latitude"},
        {[](ProfileForm &f) { f.longitude = "1e"; }, "Please enter a valid longitude"},
        {[](ProfileForm &f) { f.latitude = "   "; }, nullptr},
        {[](ProfileForm &f) {
             f.latitude = "-91";
             f.longitude = "1e2";
         },
         nullptr},
        {[](ProfileForm &f) {
             f.latitude = " 26.85 ";
             f.longitude = "-0.5";
         },
         nullptr},
        {[](ProfileForm &f) { f.email = "not an address"; }, nullptr},
    };
    for (const auto &c : cases) {
        // A fresh form for each case, so that the changes do not add up.
        ProfileForm form = filledForm();
        c.change(form);
        const auto problem = SettingsInputRules::profileFormProblem(form);
        SCOPED_TRACE(form.latitude.toStdString() + " / " + form.longitude.toStdString());
        // value_or() turns a missing problem into a readable mismatch instead of a read from an
        // empty optional.
        if (c.message)
            EXPECT_EQ(problem.value_or("(none)"), QString::fromLatin1(c.message));
        else
            EXPECT_FALSE(problem) << problem->toStdString();
    }
}

TEST_F(SettingsFixture, FormIsFilledFromTheSignedInAccount)
{
    controller->initializeProfileControllers();
    EXPECT_EQ(controller->usernameCtrl.text(), "asha");
    EXPECT_EQ(controller->phoneCtrl.text(), "020-1234");
    // A whole coordinate is shown with its decimal, 27.0 and not 27.
    EXPECT_EQ(controller->latitudeCtrl.text(), "27.0");
    EXPECT_EQ(controller->longitudeCtrl.text(), "73.85");
}

TEST_F(SettingsFixture, InvalidFormShowsTheProblemAndSendsNothing)
{
    fillForm(*controller, filledForm());
    controller->latitudeCtrl.setText(QStringLiteral("12,5"));
    await(controller->updateRestaurantProfile());
    EXPECT_EQ(feedback->messages, QStringList{"Please enter a valid latitude"});
    EXPECT_TRUE(requestsTo("/api/restaurant/profile").isEmpty());
    // The form is checked before the busy indicator is shown, so there is nothing to hide again
    // after a refusal.
    EXPECT_EQ(feedback->busyShown, 0);
}

TEST_F(SettingsFixture, SaveWithoutCoordinatesSendsTheSixTrimmedTexts)
{
    server.reply("PUT", "/api/restaurant/profile", jsonReply(200, "{}"));
    ProfileForm form = filledForm();
    form.username = " asha k ";
    form.latitude = "   ";
    fillForm(*controller, form);
    await(controller->updateRestaurantProfile());

    ASSERT_EQ(requestsTo("/api/restaurant/profile").size(), 1);
    // The whole body is compared as text, so the order of the keys counts. The blank latitude and
    // the empty longitude must leave their keys out, not send null or an empty text.
    EXPECT_EQ(bodyOf(requestsTo("/api/restaurant/profile").first()).dump(),
              R"({"username":"asha k","email":"asha@example.com","mobile":"9000000001",)"
              R"("restaurantName":"Cafe Uno","address":"1 Main Road","phone":"020-1234"})");
    EXPECT_EQ(feedback->messages, QStringList{"Your data saved successfully"});
    // The two counts are compared with each other because a show without its hide would leave the
    // indicator on the screen.
    EXPECT_EQ(feedback->busyShown, feedback->busyHidden);
}

TEST_F(SettingsFixture, AnswerWithoutRecordsEditsTheHeldAccountAndKeepsWhatTheFormLeftEmpty)
{
    server.reply("PUT", "/api/restaurant/profile", jsonReply(200, "{}"));
    SessionState &session = SessionState::instance();
    CommonRestaurant held = *session.currentRestaurant();
    // The form has no field for these two values. Building the restaurant from the form alone
    // would lose them, so they show that the save edits the held record.
    held.isAcceptingOrders = false;
    held.orderAcceptanceMessage = QStringLiteral("Closed today");
    session.setCurrentRestaurant(held);
    ProfileForm form = filledForm();
    form.restaurantName = "Cafe Duo";
    // One coordinate is typed and the other left empty, so a single save covers both a changed and
    // a kept value.
    form.latitude = "26.5";
    fillForm(*controller, form);
    await(controller->updateRestaurantProfile());

    const CommonRestaurant saved = *session.currentRestaurant();
    EXPECT_EQ(saved.name, "Cafe Duo");
    EXPECT_EQ(saved.latitude, 26.5);
    EXPECT_EQ(saved.longitude, 73.85); // the form left it empty
    EXPECT_EQ(saved.isAcceptingOrders, false);
    EXPECT_EQ(saved.orderAcceptanceMessage, "Closed today");
    EXPECT_EQ(saved.logoUrl, "/uploads/old.png");
    EXPECT_TRUE(saved.updatedAt.has_value());
    // The controller and the session each give out the restaurant. They must agree after a save,
    // or two pages could show different data.
    EXPECT_EQ(controller->restaurant(), saved);
    EXPECT_EQ(session.currentUser()->email, "asha@example.com");
    // The typed text goes out as a JSON number; the text "26.5" would not compare equal.
    EXPECT_EQ(bodyOf(requestsTo("/api/restaurant/profile").first())["latitude"], 26.5);
}

TEST_F(SettingsFixture, AnswerRecordsReplaceTheAccountTheCacheAndRefillTheForm)
{
    // Gives the cache a part that a profile save does not deal with. The save must merge user and
    // restaurant into the cached profile, or the payment settings would be lost.
    await(LocalDatabaseService::instance().saveUserProfile(Json{{"paymentSettings", {{"upiId", "a@b"}}}}));
    Json restaurant = restaurantJson();
    // Differs from the typed "Cafe Uno" in case only, which is enough to tell the server's record
    // from the form's text.
    restaurant["name"] = "CAFE UNO";
    server.reply("PUT", "/api/restaurant/profile",
                 jsonReply(200, QByteArray::fromStdString(Json{
                                    {"user", {{"_id", "u1"}, {"username", "Asha"}, {"role", "admin"}}},
                                    {"restaurant",
                                     restaurant}}.dump())));
    fillForm(*controller, filledForm());
    await(controller->updateRestaurantProfile());

    EXPECT_EQ(SessionState::instance().currentRestaurant()->name, "CAFE UNO");
    EXPECT_EQ(SessionState::instance().currentUser()->username, "Asha");
    EXPECT_EQ(controller->restaurantNameCtrl.text(), "CAFE UNO");
    EXPECT_EQ(controller->usernameCtrl.text(), "Asha");
    EXPECT_EQ(controller->emailCtrl.text(), ""); // the server's user has none
    Json cached = cachedProfile().value();
    EXPECT_EQ(cached["paymentSettings"]["upiId"], "a@b");
    EXPECT_EQ(cached["restaurant"]["name"], "CAFE UNO");
    EXPECT_EQ(cached["user"]["username"], "Asha");
}

TEST_F(SettingsFixture, FailedSaveKeepsAccountCacheAndEdits)
{
    server.reply("PUT", "/api/restaurant/profile", jsonReply(500, R"({"message":"Server error"})"));
    const auto before = SessionState::instance().currentRestaurant();
    ProfileForm form = filledForm();
    form.restaurantName = "Edited";
    fillForm(*controller, form);
    await(controller->updateRestaurantProfile());

    EXPECT_EQ(SessionState::instance().currentRestaurant(), before);
    // Nothing was cached before the save, so an empty cache shows that a failed one writes
    // nothing.
    EXPECT_FALSE(cachedProfile().has_value());
    EXPECT_EQ(controller->restaurantNameCtrl.text(), "Edited");
    ASSERT_EQ(feedback->messages.size(), 1); // the error handler's message only
    EXPECT_NE(feedback->messages.first(), "Your data saved successfully");
}

TEST_F(LogoUpload, PickedImageIsSentInThePartLogoAndBecomesTheRestaurantLogo)
{
    replyWithNewLogo();
    // The same bytes are expected in the sent part below: the file goes out as it is, without
    // being decoded and encoded again.
    picker->choice = writeImage("\x89PNG-bytes");
    await(controller->pickAndUploadLogo());

    EXPECT_EQ(picker->askedQuality, 85);
    expectOneLogoSent("\x89PNG-bytes");
    EXPECT_EQ(SessionState::instance().currentRestaurant()->logoUrl, "/uploads/new.png");
    EXPECT_EQ(controller->logoUrl(), "/uploads/new.png");
    // The picked file is dropped after a successful upload, so it is not left waiting to be sent a
    // second time.
    EXPECT_TRUE(controller->logoFiles().isEmpty());
    EXPECT_EQ(cachedProfile().value()["restaurant"]["logoUrl"], "/uploads/new.png");
    EXPECT_EQ(feedback->messages, QStringList{"Your data saved successfully"});
}

TEST_F(LogoUpload, ThePartIsLabelledWithTheFormatOfThePickedFile)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImage(4, 4, QImage::Format_RGB32).save(&buffer, "JPEG");
    // writeImage() is given only bytes, so the label must come from the content. The GIF and WebP
    // rows are bare headers, which shows that the opening bytes are enough and the picture need
    // not decode. Unknown bytes fall back to image/jpeg. QByteArrayLiteral keeps the zero bytes,
    // where a plain C string would end at the first one.
    const struct {
        const char *name;
        QByteArray bytes;
        const char *contentType;
    } cases[] = {
        {"PNG", pngBytes(), "image/png"},
        {"JPEG", jpeg, "image/jpeg"},
        {"GIF", QByteArrayLiteral("GIF89a\x01\x00"), "image/gif"},
        {"WebP", QByteArrayLiteral("RIFF\x10\x00\x00\x00WEBPVP8 "), "image/webp"},
        {"unknown bytes", QByteArrayLiteral("not an image"), "image/jpeg"},
    };
    // Scripted once before the loop; this one reply serves all five uploads.
    replyWithNewLogo();
    for (const auto &c : cases) {
        server.clearRequests();
        picker->choice = writeImage(c.bytes);
        await(controller->pickAndUploadLogo());
        const auto sent = requestsTo("/api/auth/settings/logo");
        ASSERT_EQ(sent.size(), 1) << c.name;
        EXPECT_EQ(sent.first().parts.first().contentType, c.contentType) << c.name;
    }
}

TEST_F(LogoUpload, CancelledPickerDoesNothing)
{
    // No choice was given to the picker, which acts as a cancelled dialog.
    await(controller->pickAndUploadLogo());
    EXPECT_EQ(feedback->busyShown, 0);
    // Looks at requests to any address, not just the one for logos.
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_TRUE(feedback->messages.isEmpty());
}

TEST_F(LogoUpload, FailedUploadIsReportedOnceAndKeepsThePickedFile)
{
    server.reply("POST", "/api/auth/settings/logo", jsonReply(413, R"({"message":"File too large"})"));
    picker->choice = writeImage("big");
    // Returns normally although the upload fails: the failure ends in the message, while
    // uploadLogo() called directly below throws.
    await(controller->pickAndUploadLogo());
    EXPECT_EQ(feedback->messages.size(), 1); // reported once, by the upload
    // The file stays picked, so the upload can be tried again without choosing it anew. Its size
    // of 3 is the length of "big".
    ASSERT_EQ(controller->logoFiles().size(), 1);
    EXPECT_EQ(controller->logoFiles().first().size, 3);
    EXPECT_EQ(SessionState::instance().currentRestaurant()->logoUrl, "/uploads/old.png");
    // Called directly, the upload fails again after reporting.
    EXPECT_THROW(await(controller->uploadLogo()), std::exception);
}
