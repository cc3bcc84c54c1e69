#pragma once
// The form of the password-recovery page, in two stages read from the recovery form's `otpResponse`: the
// e-mail stage asks for the account's address and requests a one-time password; the verification stage
// adds the code field, verifies it, and offers to go back to the e-mail stage to change the address or
// request a new code.

#include <QPropertyNotifier>
#include <QWidget>
#include <functional>

class AuthTextField;
class RecoveryForm;
class QLabel;
class QPushButton;

class ForgotPasswordWidget : public QWidget
{
    Q_OBJECT
public:
    // What the stages send: the one-time-password request and its verification.
    struct Requests {
        std::function<void()> sendOtp;
        std::function<void()> verifyOtp;
    };

    ForgotPasswordWidget(RecoveryForm &state, Requests requests, bool compact, QWidget *parent = nullptr);

    bool isVerificationStage() const;
    // Checks the stage's field and runs the stage's request.
    void submit();

private:
    void showStage();

    RecoveryForm &_form;
    Requests _requests;
    QLabel *_subtitle;
    AuthTextField *_email;
    AuthTextField *_otp;
    QPushButton *_submit;
    QPushButton *_restart;
    QPropertyNotifier _stageNotifier;
};
