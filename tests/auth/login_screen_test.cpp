// The sign-in page driven with QTest: the form's checks, the done key, and the banner panel by width.

#include "auth_fixture.h"

#include "core/models/response_model/auth/auth_banner_response.h"
#include "features/admin/auth/controller/auth_navigation.h"
#include "features/admin/auth/controller/sign_in_form.h"
#include "features/admin/auth/view/login_screen.h"
#include "features/admin/auth/widgets/auth_text_field.h"
#include "features/admin/auth/widgets/banner_image_panel.h"
#include "features/admin/auth/widgets/bottom_wave_clipper.h"
#include "features/admin/auth/widgets/left_login_banner.h"
#include "features/admin/auth/widgets/login_banner_artwork.h"
#include "features/admin/auth/widgets/login_content.h"
#include "gui/kit/lottie_view.h"

#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

namespace
{

// Opens the sign-in page in the navigator and drives its widgets by object name. A test calls
// open() first, since child() and type() look on whatever page is current; once another page is on
// top, the same name finds that page's widget.
class LoginScreenTest : public AuthFixture
{
protected:
    LoginScreen *open(int width)
    {
        // The root gets its width before the page is opened, so the page is built for that width.
        // Pending events are then processed, so layout has run before a test reads any geometry.
        QWidget *root = Navigator::instance().root();
        root->resize(width, 800);
        root->show();
        AuthNavigation::goToLogin();
        auto *page = qobject_cast<LoginScreen *>(Navigator::instance().currentPage());
        QCoreApplication::processEvents();
        return page;
    }
    template <class T> T *child(const char *name) const
    {
        return Navigator::instance().currentPage()->findChild<T *>(QString::fromLatin1(name));
    }
    void type(const char *field, const QString &text)
    {
        auto *edit = child<QLineEdit>(field);
        edit->clear();
        QTest::keyClicks(edit, text);
    }
};

struct ValidationCase {
    const char *name;
    const char *user;
    const char *password;
    const char *message; // none: the form is sent
};

class LoginValidation : public LoginScreenTest, public testing::WithParamInterface<ValidationCase>
{
};

// The refused answer is enough, because the test only looks at whether a request leaves the page.
// For a form that fails the checks it waits 50 ms before reading the log, so a request sent late
// would still be noticed.
TEST_P(LoginValidation, ChecksTheTrimmedFieldsBeforeSending)
{
    server.reply("POST", "/api/auth/login", jsonReply(400, R"({"message":"Invalid credentials"})"));
    open(1280);
    type("usernameField", QString::fromUtf8(GetParam().user));
    type("passwordField", QString::fromUtf8(GetParam().password));
    QTest::mouseClick(child<QPushButton>("signInButton"), Qt::LeftButton);

    if (GetParam().message) {
        EXPECT_EQ(snackbar(), QString::fromUtf8(GetParam().message));
        QTest::qWait(50);
        EXPECT_TRUE(loginRequests().isEmpty());
    } else {
        EXPECT_TRUE(waitUntil([&] { return !loginRequests().isEmpty(); }));
    }
}

// The length is counted after trimming: six blanks are reported as a missing password, "abcde"
// with five characters is refused, "abcdef" with six passes, and "  abcdef  " passes as six, not
// ten.
const ValidationCase kValidation[] = {
    {"BlankUser", "   ", "secret1", "Please enter username"},
    {"BlankPassword", "asha", "      ", "Please enter password"},
    {"FiveCharacters", "asha", "abcde", "Password length should be more than 6 digits"},
    {"SixCharacters", "asha", "abcdef", nullptr},
    {"SixCharactersWithBlanks", "asha", "  abcdef  ", nullptr},
};

INSTANTIATE_TEST_SUITE_P(Form, LoginValidation, testing::ValuesIn(kValidation),
                         [](const auto &info) { return std::string(info.param.name); });

// Return is pressed twice: with "abc" the message proves that the key runs the same checks as the
// button, with "secret1" the form goes out. type() clears the field in between, so the body holds
// just the second password.
TEST_F(LoginScreenTest, DoneKeySendsTheFormLikeTheButton)
{
    server.reply("POST", "/api/auth/login", jsonReply(400, R"({"message":"Invalid credentials"})"));
    open(1280);
    type("usernameField", QStringLiteral("asha"));
    type("passwordField", QStringLiteral("abc"));
    QTest::keyClick(child<QLineEdit>("passwordField"), Qt::Key_Return);
    EXPECT_EQ(snackbar(), QStringLiteral("Password length should be more than 6 digits"));

    type("passwordField", QStringLiteral("secret1"));
    QTest::keyClick(child<QLineEdit>("passwordField"), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return !loginRequests().isEmpty(); }));
    EXPECT_EQ(loginRequests().first().body,
              QByteArray(R"({"username":"asha","password":"secret1","mobile":"asha"})"));
}

TEST_F(LoginScreenTest, EyeButtonAndRememberMeDriveTheControllersSwitches)
{
    open(1280);
    auto *password = child<QLineEdit>("passwordField");
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
    QTest::mouseClick(child<QWidget>("passwordFieldVisibility"), Qt::LeftButton);
    EXPECT_TRUE(auth->isPasswordVisible());
    EXPECT_EQ(password->echoMode(), QLineEdit::Normal);

    // The words stand just after the box, as a check box's own text does.
    auto *box = child<QCheckBox>("rememberMeCheckBox");
    auto *words = child<QPushButton>("rememberMeLabel");
    QStyleOptionButton option;
    option.initFrom(box);
    const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
    // Box and words are separate widgets, so both edges are mapped to the window before they are
    // subtracted. With the words at x 40, their contents starting 2 further in and the indicator
    // ending at 34, the gap is 40 + 2 - 34 = 8.
    const int gap = words->mapTo(box->window(), QPoint()).x() + words->contentsRect().left() -
                    box->mapTo(box->window(), indicator.topRight()).x();
    // A check box with its own text, under the same parent so that the same style applies, gives
    // the distance to match. It is only measured, never shown; 3 px of difference are allowed.
    QCheckBox withWords(QStringLiteral("Remember me"), box->parentWidget());
    option.initFrom(&withWords);
    const int ownGap =
        withWords.style()->subElementRect(QStyle::SE_CheckBoxContents, &option, &withWords).left() -
        withWords.style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, &withWords).right();
    EXPECT_LE(std::abs(gap - ownGap), 3) << gap << " against " << ownGap;
    QTest::mouseClick(words, Qt::LeftButton);
    EXPECT_TRUE(auth->rememberMeChecked());
    EXPECT_TRUE(box->isChecked());
}

// Ticked, "Remember Me" keeps the session in the protected storage for the next start; unticked, the session
// works in memory (the token for the requests, the pair for a re-login) and nothing of it outlives the
// program, not even a session an earlier sign-in kept.
TEST_F(LoginScreenTest, RememberMeDecidesWhetherTheSessionOutlivesTheProgram)
{
    // Each pass starts from a kept session of another user, so the unticked pass can show that the
    // old entries are removed and the ticked one that they are replaced.
    for (const bool ticked : {false, true}) {
        SCOPED_TRACE(ticked);
        StorageService::setSessionKept(true); // a program whose last session was kept
        storeToken(QStringLiteral("earlier-token"));
        storeCredentials(QStringLiteral("ravi"), QStringLiteral("older-secret"));
        server.reply("POST", "/api/auth/login", jsonReply(200, LoginAnswer().body()));
        open(1280);
        type("usernameField", QStringLiteral("asha"));
        type("passwordField", QStringLiteral("secret1"));
        auto *box = child<QCheckBox>("rememberMeCheckBox");
        if (box->isChecked() != ticked)
            QTest::mouseClick(child<QPushButton>("rememberMeLabel"), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>("signInButton"), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return route() == QStringLiteral("/AdminDashboardScreen"); }));
        // Holds in both passes: StorageService still gives out the new session while the program
        // runs, ticked or not. The difference shows only in the entries of the protected storage
        // read below.
        EXPECT_EQ(storedToken(), QStringLiteral("tok-123"));
        EXPECT_TRUE(waitUntil([] { return StorageService().credentials().has_value(); }));
        EXPECT_EQ(StorageService().credentials(),
                  QStringList({QStringLiteral("asha"), QStringLiteral("secret1")}));

        // What the next start finds.
        QCoreApplication::processEvents();
        const QStringList kept = credentials->entries().values();
        EXPECT_EQ(kept.contains(QStringLiteral("tok-123")), ticked);
        EXPECT_FALSE(kept.contains(QStringLiteral("earlier-token")));
        // Ticked leaves two entries, one of them the new token; unticked leaves none, so the
        // earlier pair has to go as well as the earlier token.
        EXPECT_EQ(kept.size(), ticked ? 2 : 0) << kept.join(u',').toStdString();
    }
}

// The form works on the state and the action it is handed, with no sign-in controller registered: the typed
// texts land in the state, the sign-in runs only after the checks pass, and a form built again (a window
// crossing the compact width) shows what the state holds.
TEST(LoginContentPart, EditsItsStateAndTriggersItsAction)
{
    ASSERT_FALSE(Get::isRegistered<AuthController>());
    SignInForm form;
    int sent = 0;
    auto content = std::make_unique<LoginContent>(
        form, [&] { ++sent; }, false);
    auto *user = content->usernameField()->lineEdit();
    auto *password = content->passwordField()->lineEdit();
    QTest::keyClicks(user, QStringLiteral("asha"));
    QTest::keyClicks(password, QStringLiteral("abc"));
    // Three characters are too few, so the action must not run. The next keys are added without
    // clearing, which makes "abcdef", and at six characters the count goes to 1.
    QTest::keyClick(password, Qt::Key_Return);
    EXPECT_EQ(sent, 0);
    QTest::keyClicks(password, QStringLiteral("def"));
    QTest::keyClick(password, Qt::Key_Return);
    EXPECT_EQ(sent, 1);
    EXPECT_EQ(form.usernameField.text(), QStringLiteral("asha"));
    EXPECT_EQ(form.passwordField.text(), QStringLiteral("abcdef"));

    // Changed in the state, not through the eye button: the second form has to pick it up while it
    // is built, along with the name typed into the first.
    form.setIsPasswordVisible(true);
    LoginContent rebuilt(
        form, [] {}, true);
    EXPECT_EQ(rebuilt.usernameField()->lineEdit()->text(), QStringLiteral("asha"));
    EXPECT_EQ(rebuilt.passwordField()->lineEdit()->echoMode(), QLineEdit::Normal);
}

TEST_F(LoginScreenTest, ForgotPasswordOpensRecoveryOnTop)
{
    open(1280);
    QTest::mouseClick(child<QPushButton>("forgotPasswordButton"), Qt::LeftButton);
    EXPECT_EQ(Navigator::instance().routeStack(),
              QStringList({QStringLiteral("/LoginScreen"), QStringLiteral("/ForgotPasswordScreen")}));
}

TEST_F(LoginScreenTest, CardAndFieldsTakeTheHeightTheirTextsNeedAtEveryWidth)
{
    for (const int width : {1280, 600}) {
        SCOPED_TRACE(width);
        open(width);
        const QRect remember = child<QWidget>("rememberMeLabel")->geometry();
        EXPECT_LT(remember.right() + 4, child<QWidget>("forgotPasswordButton")->geometry().left())
            << "\"Remember Me\" runs into \"Forgot Password\"";
        // The sign-in page and the recovery page opened over it share the card.
        for (const bool recovery : {false, true}) {
            // The sign-in page has to come first: the click needs its button, and after it child()
            // finds the card of the recovery page.
            if (recovery)
                QTest::mouseClick(child<QPushButton>("forgotPasswordButton"), Qt::LeftButton);
            QCoreApplication::processEvents();
            auto *card = child<QWidget>("authFormCard");
            ASSERT_NE(card, nullptr);
            EXPECT_GE(card->height(), card->heightForWidth(card->width())) << "the card's rows are squeezed";
            // Both widths leave the form more than 440 px: the card takes all of that and stays centred.
            EXPECT_EQ(card->width(), 440);
            const QWidget *form = card->parentWidget();
            EXPECT_LE(std::abs(card->geometry().center().x() - form->rect().center().x()), 1);
            int shown = 0;
            // Takes the frames whose object name ends in FieldBox. Hidden ones are skipped, since
            // their size says nothing about the layout.
            for (const QFrame *box :
                 card->findChildren<QFrame *>(QRegularExpression(QStringLiteral("FieldBox$")))) {
                if (!box->isVisibleTo(card))
                    continue;
                ++shown;
                EXPECT_GE(box->height(), box->minimumHeight()) << box->objectName().toStdString();
                const QWidget *field = box->parentWidget();
                EXPECT_GE(field->height(), field->minimumSizeHint().height())
                    << box->objectName().toStdString() << ": its bottom edge is cut";
            }
            // Without this the loop would also pass when no frame matched the name.
            EXPECT_GT(shown, 0);
        }
    }
}

struct WidthCase {
    int width;
    bool banner;
};

class LoginBannerByWidth : public LoginScreenTest, public testing::WithParamInterface<WidthCase>
{
};

// 1024 is the first width with the panel and 1023 the last without. At 1024 the panel must take
// 512 px, give or take one. The narrow case has nothing to wait for, so a fixed pause gives an
// unwanted request time to arrive.
TEST_P(LoginBannerByWidth, ShowsThePanelOnlyOnWideWindows)
{
    server.reply("GET", "/api/auth/banners", jsonReply(200, R"({"banners":{"login":"  "}})"));
    open(GetParam().width);
    auto *banner = child<LeftLoginBanner>("leftLoginBanner");
    EXPECT_EQ(banner != nullptr, GetParam().banner);
    if (banner) { // the panel and the form share the width
        EXPECT_NEAR(banner->width(), GetParam().width / 2, 1);
    }
    QTest::qWait(100);
    // The panel asks for the banners after its first frame; without a panel nothing is asked.
    EXPECT_EQ(!server.requestsTo(QStringLiteral("/api/auth/banners")).isEmpty(), GetParam().banner);
}

INSTANTIATE_TEST_SUITE_P(Widths, LoginBannerByWidth,
                         testing::Values(WidthCase{1024, true}, WidthCase{1023, false}));

TEST_F(LoginScreenTest, BannerFollowsTheLoginBannerAddress)
{
    open(1280);
    auto *panel = child<LeftLoginBanner>("leftLoginBanner")->panel();
    EXPECT_TRUE(panel->showsFallback());

    // An address that cannot be loaded falls back to the drawn panel.
    const QString broken = QStringLiteral("http://127.0.0.1:%1/banner.png").arg(LoopbackServer::closedPort());
    // The value is set straight on the controller, with no request for banners needed. The new
    // address must show at once, while the failed load is reported later through the event loop,
    // hence the wait.
    auth->bindableLoginBanners().setValue(Banners::fromJson(Json{{"login", broken.toStdString()}}));
    EXPECT_EQ(panel->imageAddress(), broken);
    EXPECT_FALSE(panel->showsFallback());
    EXPECT_TRUE(waitUntil([&] { return panel->showsFallback(); }));

    auth->bindableLoginBanners().setValue(Banners::fromJson(Json{{"login", "null"}}));
    EXPECT_TRUE(panel->showsFallback());
    EXPECT_TRUE(panel->imageAddress().isEmpty());
}

TEST_F(LoginScreenTest, DrawnBannerPlaysTheCookingAnimation)
{
    open(1280);
    auto *artwork = child<LoginBannerArtwork>("loginBannerArtwork");
    ASSERT_TRUE(artwork);
    LottieView *cooking = artwork->cookingAnimation();
    ASSERT_TRUE(cooking->isLoaded());
    EXPECT_GT(cooking->frameCount(), 30);
    const int first = cooking->currentFrame();
    EXPECT_TRUE(waitUntil([&] { return cooking->currentFrame() != first; }, 2000));
    // A fixed frame makes the picture independent of how far the animation has run by now.
    cooking->showFrame(10);
    const QImage frame = cooking->image();
    ASSERT_FALSE(frame.isNull());
    // Something is drawn: not every pixel is transparent.
    bool drawn = false;
    // Every second row and column is enough of a sample, and both loops stop at the first pixel
    // that is not fully transparent.
    for (int y = 0; y < frame.height() && !drawn; y += 2)
        for (int x = 0; x < frame.width() && !drawn; x += 2)
            drawn = qAlpha(frame.pixel(x, y)) > 0;
    EXPECT_TRUE(drawn);
}

// For a 200 by 100 area the outline starts at y 40 with offset 0 and at 48 with 0.08: the offset
// is a share of the height, 0.08 * 100 = 8, that moves the wave down. What is kept lies below the
// wave, so (100, 95) is inside and (100, 5) is not.
TEST(BottomWaveClipperTest, OutlineFollowsTheOffset)
{
    const QPainterPath wave = BottomWaveClipper(0.0).getClip(QSizeF(200, 100));
    EXPECT_EQ(wave.elementAt(0), QPointF(0, 40));
    EXPECT_EQ(wave.currentPosition(), QPointF(0, 40)); // closed back to the start
    EXPECT_TRUE(wave.contains(QPointF(100, 95)));
    EXPECT_FALSE(wave.contains(QPointF(100, 5)));
    const QPainterPath lowered = BottomWaveClipper(0.08).getClip(QSizeF(200, 100));
    EXPECT_EQ(lowered.elementAt(0), QPointF(0, 48));
    EXPECT_TRUE(BottomWaveClipper(0.08).shouldReclip(BottomWaveClipper(0.0)));
    EXPECT_FALSE(BottomWaveClipper(0.0).shouldReclip(BottomWaveClipper(0.0)));
}

} // namespace
