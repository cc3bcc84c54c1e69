#include "features/admin/auth/widgets/forgot_password_widget.h"

#include "features/admin/auth/controller/recovery_form.h"
#include "features/admin/auth/widgets/auth_buttons.h"
#include "features/admin/auth/widgets/auth_form_card.h"
#include "features/admin/auth/widgets/auth_text_field.h"
#include "gui/helpers/helpers.h"
#include "platform/navigator.h"
#include "platform/translator.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

ForgotPasswordWidget::ForgotPasswordWidget(RecoveryForm &state, Requests requests, bool compact,
                                           QWidget *parent)
    : QWidget(parent), _form(state), _requests(std::move(requests))
{
    setObjectName(QStringLiteral("forgotPasswordWidget"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *form = new AuthFormCard(compact, this);
    outer->addWidget(form);
    QWidget *card = form->card();
    QVBoxLayout *column = form->column();
    form->addHeading(trKey(QStringLiteral("forgotPassword")), QString(), QStringLiteral("formSubtitle"));
    _subtitle = card->findChild<QLabel *>(QStringLiteral("formSubtitle"));

    _email = new AuthTextField({.objectName = QStringLiteral("forgotEmailField"),
                                .caption = QStringLiteral("Email Address"),
                                .hint = trKey(QStringLiteral("emailHint")),
                                .icon = AuthTextField::glyph(AppIcon::person)},
                               card);
    _email->lineEdit()->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    column->addWidget(_email);
    _otp = new AuthTextField({.objectName = QStringLiteral("otpField"),
                              .caption = trKey(QStringLiteral("enterOtp")),
                              .hint = trKey(QStringLiteral("enterOtp")),
                              .icon = AuthTextField::padlock()},
                             card);
    _otp->lineEdit()->setInputMethodHints(Qt::ImhDigitsOnly);
    column->addWidget(_otp);
    _form.forgotEmailField.bind(_email->lineEdit());
    _form.otpField.bind(_otp->lineEdit());
    connect(_email, &AuthTextField::submitted, this, [this] {
        if (isVerificationStage())
            _otp->lineEdit()->setFocus();
        else if (QWidget *next = _email->lineEdit()->nextInFocusChain())
            next->setFocus(Qt::TabFocusReason);
    });
    connect(_otp, &AuthTextField::submitted, this, &ForgotPasswordWidget::submit);

    _submit = AuthButtons::submit(QString(), QStringLiteral("submitButton"), card);
    connect(_submit, &QPushButton::clicked, this, &ForgotPasswordWidget::submit);
    column->addWidget(_submit);
    // No dead end in the verification stage: back to the e-mail stage, keeping the address, to correct it or
    // to request a new code.
    _restart = AuthButtons::link(trKey(QStringLiteral("Change email or resend OTP")),
                                 QStringLiteral("changeEmailButton"), card);
    connect(_restart, &QPushButton::clicked, this, [this] { _form.restart(); });
    column->addWidget(_restart, 0, Qt::AlignHCenter);
    auto *back =
        AuthButtons::link(QStringLiteral("Back to Sign In"), QStringLiteral("backToSignInButton"), card);
    connect(back, &QPushButton::clicked, this, [] { Navigator::instance().back(); });
    column->addWidget(back, 0, Qt::AlignHCenter);

    _stageNotifier = _form.bindableOtpResponse().addNotifier([this] { showStage(); });
    showStage();
}

bool ForgotPasswordWidget::isVerificationStage() const
{
    return _form.isVerificationStage();
}

void ForgotPasswordWidget::showStage()
{
    const bool verifying = isVerificationStage();
    _subtitle->setText(verifying ? QStringLiteral("Enter the verification code sent to your email")
                                 : QStringLiteral("Enter your registered email address to receive an OTP"));
    _otp->setVisible(verifying);
    _restart->setVisible(verifying);
    _submit->setText(trKey(verifying ? QStringLiteral("verifyOtp") : QStringLiteral("sendOtp")));
}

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
