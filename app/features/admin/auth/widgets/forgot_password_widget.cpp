/*
 * Builds the rows of both stages once and then only shows, hides and relabels them. The stage is
 * not stored here: it is read from the recovery form, and a change of its otpResponse calls
 * showStage(). The submit button and Enter in the code field both lead to submit(), which checks
 * the text of the current stage and runs one of the two requests. The requests return nothing, so
 * a new stage reaches the widget through the form alone.
 */
#include "features/admin/auth/widgets/forgot_password_widget.h"

#include "features/admin/auth/controller/recovery_form.h"
#include "features/admin/auth/widgets/auth_form_card.h"
#include "gui/helpers/helpers.h"
#include "platform/navigator.h"
#include "platform/translator.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// `state` is held by reference and has to outlive the widget. Both functions in `requests` must be
// set, because submit() calls them without a check and an empty std::function throws.
ForgotPasswordWidget::ForgotPasswordWidget(RecoveryForm &state, Requests requests, bool compact,
                                           QWidget *parent)
    : QWidget(parent), _form(state), _requests(std::move(requests))
{
    setObjectName(QStringLiteral("forgotPasswordWidget"));
    auto *form = AuthFormCard::fill(this, compact, trKey(QStringLiteral("forgotPassword")), QString());
    _subtitle = form->subtitle();

    _email = form->addField({.objectName = QStringLiteral("forgotEmailField"),
                             .caption = QStringLiteral("Email Address"),
                             .hint = trKey(QStringLiteral("emailHint")),
                             .icon = AuthTextField::glyph(AppIcon::person)});
    _email->lineEdit()->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    _otp = form->addField({.objectName = QStringLiteral("otpField"),
                           .caption = trKey(QStringLiteral("enterOtp")),
                           .hint = trKey(QStringLiteral("enterOtp")),
                           .icon = AuthTextField::padlock()});
    _otp->lineEdit()->setInputMethodHints(Qt::ImhDigitsOnly);
    // submit() reads the texts from the form's fields, not from the line edits, so it depends on
    // these bindings.
    _form.forgotEmailField.bind(_email->lineEdit());
    _form.otpField.bind(_otp->lineEdit());
    // Enter in the e-mail field sends nothing. It moves to the code field while that is on show,
    // and otherwise to the next widget in the focus chain.
    connect(_email, &AuthTextField::submitted, this, [this] {
        if (isVerificationStage())
            _otp->lineEdit()->setFocus();
        else if (QWidget *next = _email->lineEdit()->nextInFocusChain())
            next->setFocus(Qt::TabFocusReason);
    });
    connect(_otp, &AuthTextField::submitted, this, &ForgotPasswordWidget::submit);

    // Starts without a text, like the subtitle above; showStage() fills in both before the
    // constructor ends.
    _submit = form->addSubmit(QString(), QStringLiteral("submitButton"));
    connect(_submit, &QPushButton::clicked, this, &ForgotPasswordWidget::submit);
    // No dead end in the verification stage: back to the e-mail stage, keeping the address, to correct it or
    // to request a new code.
    _restart = form->addLink(trKey(QStringLiteral("Change email or resend OTP")),
                             QStringLiteral("changeEmailButton"));
    connect(_restart, &QPushButton::clicked, this, [this] { _form.restart(); });
    auto *back = form->addLink(QStringLiteral("Back to Sign In"), QStringLiteral("backToSignInButton"));
    connect(back, &QPushButton::clicked, this, [] { Navigator::instance().back(); });

    // The notifier is kept in a member because its destruction ends the subscription. It runs for
    // later changes only, so the first stage has to be shown by the direct call below.
    _stageNotifier = _form.bindableOtpResponse().addNotifier([this] { showStage(); });
    showStage();
}

bool ForgotPasswordWidget::isVerificationStage() const
{
    return _form.isVerificationStage();
}

// Sets everything that depends on the stage in both directions, so it can run any number of times
// and also undoes the verification stage. The e-mail field is left visible in both.
void ForgotPasswordWidget::showStage()
{
    const bool verifying = isVerificationStage();
    _subtitle->setText(verifying ? QStringLiteral("Enter the verification code sent to your email")
                                 : QStringLiteral("Enter your registered email address to receive an OTP"));
    _otp->setVisible(verifying);
    _restart->setVisible(verifying);
    _submit->setText(trKey(verifying ? QStringLiteral("verifyOtp") : QStringLiteral("sendOtp")));
}

// The stage is read at the moment of the call, so one button serves both requests. A text of
// blanks counts as empty: it brings up a message and no request is made.
void ForgotPasswordWidget::submit()
{
    if (!isVerificationStage()) {
        if (_form.forgotEmailField.trimmed().isEmpty()) {
            Helpers::showSnackBar(trKey(QStringLiteral("enterEmail")));
            return;
        }
        _requests.sendOtp();
        return;
    }
    if (_form.otpField.trimmed().isEmpty()) {
        Helpers::showSnackBar(trKey(QStringLiteral("enteryourOtp")));
        return;
    }
    _requests.verifyOtp();
}
