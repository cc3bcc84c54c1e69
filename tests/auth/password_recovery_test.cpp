// The password-recovery flow driven through its pages: the e-mail and verification stages, the new
// password's checks and the reset.

#include "auth_fixture.h"

#include "support/pointer_gestures.h"

#include "features/admin/auth/controller/auth_navigation.h"
#include "features/admin/auth/view/forgot_password_screen.h"
#include "features/admin/auth/view/set_new_password_screen.h"
#include "gui/frame/announcement_banner_widget.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace
{

// Drives the password-recovery pages as a user does, by typing, clicking and pressing keys on the
// current page while a scripted server answers the auth endpoints. Results are read from the page
// and its snackbar, from the route stack, and from the requests the server received. RecoveryTest
// opens the e-mail page above the login page, and requestOtp takes it on to the verification
// stage, which a test must reach before it can type a code. NewPasswordTest opens the new-password
// page straight from the e-mail stage, so its tests run without a verified code.
const QByteArray kOtpSent = R"({"message":"OTP sent","otpToken":"ot-1","iv":"iv-1"})";

class RecoveryTest : public AuthFixture
{
protected:
    void SetUp() override
    {
        AuthFixture::SetUp();
        QWidget *root = Navigator::instance().root();
        // The clicks below are aimed by widget geometry, so the root needs a real size and must be
        // shown before any page is laid out.
        root->resize(1280, 800);
        root->show();
        // Login goes first so that it lies under the recovery page; the back test expects exactly
        // login, then forgot password, on the stack.
        AuthNavigation::goToLogin();
        AuthNavigation::openForgotPassword();
        QCoreApplication::processEvents(); // lays the page out
    }
    // Searches the page that is current at the time of the call, so the same name, such as
    // submitButton, finds another widget once the route has changed. findChild gives null when no
    // child has both that name and that type, so a caller must name a widget the current page
    // really has.
    template <class T> T *child(const char *name) const
    {
        return Navigator::instance().currentPage()->findChild<T *>(QString::fromLatin1(name));
    }
    // Replaces the field's text instead of adding to it. The keys are sent to the widget itself,
    // so the field needs no focus first.
    void type(const char *field, const QString &text)
    {
        auto *edit = child<QLineEdit>(field);
        edit->clear();
        QTest::keyClicks(edit, text);
    }
    // A page shown a moment ago is laid out before the user can reach its buttons.
    void click(const char *button)
    {
        QCoreApplication::processEvents();
        // Without a position QTest clicks the widget's centre, which is only right once the layout
        // has given the button its place.
        QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton);
    }
    // Asks whether the field would show if its page did, so the answer depends on the stage and
    // not on whether the window is on screen at that moment.
    bool otpVisible() const
    {
        return child<QLineEdit>("otpField")->isVisibleTo(Navigator::instance().currentPage());
    }
    QString subtitle() const { return child<QLabel>("formSubtitle")->text(); }
    QString submitLabel() const { return child<QPushButton>("submitButton")->text(); }

    // Reaches the verification stage with `email`.
    void requestOtp(const QString &email = QStringLiteral("owner@cafe.in"),
                    const QByteArray &answer = kOtpSent)
    {
        // The answer is scripted before the click, so it is ready when the request arrives.
        server.reply("POST", "/api/auth/send-otp", jsonReply(200, answer));
        type("forgotEmailField", email);
        click("submitButton");
        // Waits for the stored answer, not just for the request, since the answer is what marks
        // the verification stage. A test may call this again only after the earlier answer was
        // dropped, or the wait would end at once. A failed ASSERT leaves this helper but not the
        // test that called it.
        ASSERT_TRUE(waitUntil([&] { return auth->otpResponse().has_value(); }));
    }
};

TEST_F(RecoveryTest, BlankEmailIsRefusedBeforeSending)
{
    EXPECT_FALSE(otpVisible());
    EXPECT_EQ(submitLabel(), QStringLiteral("Send OTP"));
    // Three blanks make the field non-empty, so the refusal shows that the text is trimmed before
    // it is judged.
    type("forgotEmailField", QStringLiteral("   "));
    click("submitButton");
    EXPECT_EQ(snackbar(), QStringLiteral("Enter your email"));
    // A request that must not happen gives nothing to wait for, so the event loop runs for 50 ms
    // to let a stray one arrive.
    QTest::qWait(50);
    EXPECT_TRUE(server.requestsTo(QStringLiteral("/api/auth/send-otp")).isEmpty());
}

TEST_F(RecoveryTest, OtpRequestSwitchesToVerificationAtOnce)
{
    // The address has no @ and is still sent: only a blank one is stopped on the page. Its outer
    // blanks are gone from the request body.
    requestOtp(QStringLiteral("  owner-without-at-sign  "));
    EXPECT_EQ(server.requestsTo(QStringLiteral("/api/auth/send-otp")).first().body,
              QByteArray(R"({"email":"owner-without-at-sign"})"));
    EXPECT_TRUE(otpVisible());
    EXPECT_EQ(subtitle(), QStringLiteral("Enter the verification code sent to your email"));
    EXPECT_EQ(submitLabel(), QStringLiteral("Verify OTP"));
    EXPECT_EQ(snackbar(), QStringLiteral("OTP sent"));

    // Leaving and coming back keeps the stage and what was typed.
    type("otpField", QStringLiteral("1234"));
    Navigator::instance().back();
    AuthNavigation::openForgotPassword();
    // The field is looked up anew after the return, so these checks read the page now shown and
    // not a widget from before.
    EXPECT_TRUE(otpVisible());
    EXPECT_EQ(child<QLineEdit>("otpField")->text(), QStringLiteral("1234"));
}

TEST_F(RecoveryTest, VerificationStageOffersToChangeTheEmailOrAskAgain)
{
    requestOtp();
    type("otpField", QStringLiteral("1234"));
    click("changeEmailButton");
    EXPECT_FALSE(otpVisible());
    // The address stays in the field, so the user can correct it without typing it all again.
    EXPECT_EQ(child<QLineEdit>("forgotEmailField")->text(), QStringLiteral("owner@cafe.in"));
    EXPECT_EQ(submitLabel(), QStringLiteral("Send OTP"));
}

TEST_F(RecoveryTest, VerifiedCodeOpensTheNewPasswordPage)
{
    requestOtp();
    type("otpField", QStringLiteral("   "));
    click("submitButton");
    EXPECT_EQ(snackbar(), QStringLiteral("Enter Your OTP"));

    server.reply("POST", "/api/auth/verify-otp",
                 jsonReply(200, R"({"message":"Verified","status":true,"token":"rt-9"})"));
    // Typing clears the three blanks left by the refused attempt. The blanks around the code are
    // trimmed, so " 123456 " is sent as "123456".
    type("otpField", QStringLiteral(" 123456 "));
    // Return in the code field submits just as the button does.
    QTest::keyClick(child<QLineEdit>("otpField"), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return route() == QStringLiteral("/SetNewPasswordScreen"); }));

    // Token and iv are those of kOtpSent, handed back unchanged. Taking the first request also
    // covers the blank attempt: had that been sent, it would stand here with another body.
    EXPECT_EQ(server.requestsTo(QStringLiteral("/api/auth/verify-otp")).first().body,
              QByteArray(R"({"email":"owner@cafe.in","enteredOtp":"123456","otpToken":"ot-1","iv":"iv-1"})"));
    EXPECT_EQ(auth->resetToken(), QStringLiteral("rt-9"));
    // The page below is back in its e-mail stage with empty fields.
    EXPECT_FALSE(auth->otpResponse());
    EXPECT_TRUE(auth->forgotEmailField.text().isEmpty());
    EXPECT_TRUE(auth->otpField.text().isEmpty());
}

struct VerifyAnswer {
    const char *name;
    const char *body;
};

// Each answer runs as its own test with a fresh SetUp, so no stage or token carries over from one
// to the next.
class UnconfirmedVerification : public RecoveryTest, public testing::WithParamInterface<VerifyAnswer>
{
};

TEST_P(UnconfirmedVerification, StaysOnTheVerificationStage)
{
    requestOtp();
    server.reply("POST", "/api/auth/verify-otp", jsonReply(200, GetParam().body));
    type("otpField", QStringLiteral("000000"));
    click("submitButton");
    // Nothing on the page tells that the answer was handled, so the test first waits for the
    // request and then gives the answer 100 ms to take effect.
    ASSERT_TRUE(
        waitUntil([&] { return !server.requestsTo(QStringLiteral("/api/auth/verify-otp")).isEmpty(); }));
    QTest::qWait(100);
    EXPECT_EQ(route(), QStringLiteral("/ForgotPasswordScreen"));
    EXPECT_TRUE(otpVisible());
    // QString compares null and empty as equal, so either one passes for no token.
    EXPECT_EQ(auth->resetToken(), QString());
}

// Verification counts only with a true status and a token that is not empty. The first case brings
// a token with a false status; the other two have a true status but a missing or empty token.
INSTANTIATE_TEST_SUITE_P(
    Answers, UnconfirmedVerification,
    testing::Values(VerifyAnswer{"StatusFalse", R"({"message":"Wrong OTP","status":false,"token":"x"})"},
                    VerifyAnswer{"NoToken", R"({"message":"Verified","status":true})"},
                    VerifyAnswer{"EmptyToken", R"({"status":true,"token":""})"}));

TEST_F(RecoveryTest, OtpAnswerWithoutTokenFailsVerificationBeforeAnyRequest)
{
    // This answer has neither otpToken nor iv. The page still moves to the verification stage, and
    // the lack shows only on submit, when the verify request would need them.
    requestOtp(QStringLiteral("owner@cafe.in"), R"({"message":"OTP sent"})");
    EXPECT_TRUE(otpVisible());
    type("otpField", QStringLiteral("123456"));
    click("submitButton");
    EXPECT_TRUE(waitUntil([&] { return snackbar() == QStringLiteral("A type mismatch occurred."); }));
    EXPECT_TRUE(server.requestsTo(QStringLiteral("/api/auth/verify-otp")).isEmpty());
}

// The recovery pages stand in the page frame: the system's back action (Alt+Left here) goes back one
// screen without changing the stage, the announcement strip stands above the form, and a press outside
// the fields takes the keyboard focus away.
TEST_F(RecoveryTest, BackGoesBackOneScreenAndKeepsTheStage)
{
    const auto pressBack = [] {
        QWidget *window = Navigator::instance().root()->window();
        // Keyboard focus and shortcuts work only in the active window, so the key press must wait
        // until the window is active.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        // The key goes where a real one would, to the focused widget; with no focus the page
        // itself takes it.
        QWidget *target =
            QApplication::focusWidget() ? QApplication::focusWidget() : Navigator::instance().currentPage();
        QTest::keyClick(target, Qt::Key_Left, Qt::AltModifier);
        QCoreApplication::processEvents();
    };
    const QString login = QStringLiteral("/LoginScreen");
    const QString forgot = QStringLiteral("/ForgotPasswordScreen");

    EXPECT_NE(Navigator::instance().currentPage()->findChild<AnnouncementBannerWidget *>(), nullptr);
    requestOtp();
    QWidget *window = Navigator::instance().root()->window();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    auto *otp = child<QLineEdit>("otpField");
    // The field must really hold the focus first, or the check after the press would pass without
    // proving anything.
    otp->setFocus();
    ASSERT_TRUE(otp->hasFocus());
    QTest::mouseClick(child<QLabel>("formSubtitle"), Qt::LeftButton);
    EXPECT_FALSE(otp->hasFocus()) << "a press beside the fields drops the focus";

    server.reply("POST", "/api/auth/verify-otp",
                 jsonReply(200, R"({"message":"Verified","status":true,"token":"rt-9"})"));
    type("otpField", QStringLiteral("123456"));
    click("submitButton");
    ASSERT_TRUE(waitUntil([&] { return route() == QStringLiteral("/SetNewPasswordScreen"); }));
    pressBack();
    EXPECT_EQ(Navigator::instance().routeStack(), QStringList({login, forgot}));
    EXPECT_FALSE(otpVisible()) << "back on the e-mail stage a verification leaves";

    // The verification dropped the stored answer, so a second request is needed to reach the stage
    // that going back must keep.
    requestOtp();
    pressBack();
    EXPECT_EQ(Navigator::instance().routeStack(), QStringList{login});
    EXPECT_TRUE(auth->otpResponse().has_value()) << "the stage is kept";
}

class NewPasswordTest : public RecoveryTest
{
protected:
    void SetUp() override
    {
        RecoveryTest::SetUp();
        AuthNavigation::openSetNewPassword();
    }
};

struct NewPasswordCase {
    // Becomes part of the test's name through the generator below, so it must be unique and hold
    // only letters, digits or underscores.
    const char *name;
    const char *password;
    const char *confirmation;
    const char *message; // none: the reset is sent
};

class NewPasswordChecks : public NewPasswordTest, public testing::WithParamInterface<NewPasswordCase>
{
};

// Covers both outcomes: a case with a message must show it and send nothing, and one without must
// send the reset.
TEST_P(NewPasswordChecks, RefuseBeforeSending)
{
    server.reply("POST", "/api/auth/forgot-password",
                 jsonReply(200, R"({"message":"Changed","status":true})"));
    type("newPasswordField", QString::fromUtf8(GetParam().password));
    type("confirmPasswordField", QString::fromUtf8(GetParam().confirmation));
    click("submitButton");
    if (GetParam().message) {
        EXPECT_EQ(snackbar(), QString::fromUtf8(GetParam().message));
        QTest::qWait(50);
        EXPECT_TRUE(server.requestsTo(QStringLiteral("/api/auth/forgot-password")).isEmpty());
    } else {
        EXPECT_TRUE(waitUntil(
            [&] { return !server.requestsTo(QStringLiteral("/api/auth/forgot-password")).isEmpty(); }));
    }
}

// Five characters are refused and six pass. The first two cases also have fields that differ, yet
// they get the message for the empty field, so emptiness is judged before the match. In the last
// case "  abcdef  " equals "abcdef" because both are trimmed before they are compared.
INSTANTIATE_TEST_SUITE_P(
    Passwords, NewPasswordChecks,
    testing::Values(NewPasswordCase{"Empty", "  ", "abcdef", "Please enter New Password"},
                    NewPasswordCase{"NoConfirmation", "abcdef", " ", "Please enter Confirm Password"},
                    NewPasswordCase{"FiveCharacters", "abcde", "abcde",
                                    "Password length should be more than 6 digits"},
                    NewPasswordCase{"Mismatch", "abcdef", "abcdeg", "Password Do Not Match"},
                    NewPasswordCase{"SixDigits", "123456", "123456", nullptr},
                    NewPasswordCase{"TrimmedMatch", "  abcdef  ", "abcdef", nullptr}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(NewPasswordTest, ConfirmedResetShowsTheDialogAndOkReturnsToSignIn)
{
    server.reply("POST", "/api/auth/forgot-password",
                 jsonReply(200, R"({"message":"Changed","status":true,"password":"abcdef"})"));
    type("newPasswordField", QStringLiteral(" abcdef "));
    type("confirmPasswordField", QStringLiteral("abcdef"));
    QTest::keyClick(child<QLineEdit>("confirmPasswordField"), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([] { return confirmationOpen(); }));

    const auto body = Json::parse(
        server.requestsTo(QStringLiteral("/api/auth/forgot-password")).first().body.toStdString());
    EXPECT_EQ(body["password"], "abcdef");
    // No code was verified in this test, so only the presence of the key is checked, not its
    // value.
    EXPECT_TRUE(body.contains("token"));
    QWidget *dialog = Navigator::instance().topDialog()->content();
    EXPECT_EQ(dialog->findChild<QLabel *>(QStringLiteral("confirmationMessage"))->text(),
              QStringLiteral(
                  "Your password has been changed successfully. Please sign in with your new password."));
    // The answer echoes the new password, so every label of the dialog, and the log after it, is
    // searched for it.
    for (QLabel *label : dialog->findChildren<QLabel *>())
        EXPECT_FALSE(label->text().contains(QStringLiteral("abcdef")));
    EXPECT_FALSE(logText().contains(QStringLiteral("abcdef")));

    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("confirmationConfirm")),
                      Qt::LeftButton);
    // Login is the only route left, so going back cannot lead into the recovery pages again.
    EXPECT_TRUE(waitUntil(
        [] { return Navigator::instance().routeStack() == QStringList{QStringLiteral("/LoginScreen")}; }));
}

// A double-clicked Submit resets the password once, and its second click never closes the dialog that tells
// the user so: whether the answer comes between the two clicks or after both.
TEST_F(NewPasswordTest, ADoubleClickedSubmitResetsOnceAndLeavesTheDialogOpen)
{
    server.reply("POST", "/api/auth/forgot-password",
                 jsonReply(200, R"({"message":"Changed","status":true})"));
    for (const bool answeredBetween : {true, false}) {
        SCOPED_TRACE(answeredBetween);
        // Requests add up over both passes, so each is measured from its own start: 0 to 1 in the
        // first, 1 to 2 in the second.
        const qsizetype before = server.requestsTo(QStringLiteral("/api/auth/forgot-password")).size();
        type("newPasswordField", QStringLiteral("abcdef"));
        type("confirmPasswordField", QStringLiteral("abcdef"));
        QCoreApplication::processEvents();
        QWidget *submit = child<QPushButton>("submitButton");
        QWidget *window = submit->window();
        // The point is taken in window coordinates because the dialog may cover the button by the
        // second click, which must land on whatever is there then.
        const QPoint at = submit->mapTo(window, submit->rect().center());
        if (answeredBetween)
            doubleClickAround(window->windowHandle(), at, [] { ASSERT_TRUE(waitUntil(confirmationOpen)); });
        else
            doubleClick(submit);
        ASSERT_TRUE(waitUntil(confirmationOpen));
        QTest::qWait(50);
        EXPECT_TRUE(confirmationOpen()) << "the second click closed the dialog";
        EXPECT_EQ(server.requestsTo(QStringLiteral("/api/auth/forgot-password")).size(), before + 1);
        // Closes the dialog without its OK button, so the new-password page stays for the next
        // pass.
        Navigator::instance().closeDialog();
    }
}

TEST_F(NewPasswordTest, ResetIsJudgedByItsStatus)
{
    // No echoed password, yet confirmed.
    server.reply("POST", "/api/auth/forgot-password",
                 jsonReply(200, R"({"message":"Changed","status":true})"));
    type("newPasswordField", QStringLiteral("abcdef"));
    type("confirmPasswordField", QStringLiteral("abcdef"));
    click("submitButton");
    ASSERT_TRUE(waitUntil([] { return confirmationOpen(); }));
    Navigator::instance().closeDialog();

    // An echoed password with a false status is no success.
    server.reply("POST", "/api/auth/forgot-password",
                 jsonReply(200, R"({"message":"Link expired","status":false,"password":"abcdef"})"));
    // The dialog was closed without OK, so both fields still hold their text and a click alone
    // sends the reset again.
    click("submitButton");
    EXPECT_TRUE(waitUntil([&] { return snackbar() == QStringLiteral("Link expired"); }));
    EXPECT_FALSE(confirmationOpen());
    EXPECT_EQ(route(), QStringLiteral("/SetNewPasswordScreen"));
}

TEST_F(NewPasswordTest, BackToSignInEmptiesTheStack)
{
    click("backToSignInButton");
    EXPECT_EQ(Navigator::instance().routeStack(), QStringList{QStringLiteral("/LoginScreen")});
}

} // namespace
