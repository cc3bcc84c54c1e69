#pragma once
// The password-recovery flow's state: the e-mail address, the one-time password, the new password and its
// confirmation, the last answer of the one-time-password request (none is the e-mail stage, a value the
// verification stage) and the reset token of the last verification. The sign-in controller holds it for the
// whole run, so leaving the recovery pages keeps the stage; the pages' widgets bind to it.

#include "core/models/response_model/auth/password_recovery_responses.h"
#include "gui/kit/text_field_controller.h"

#include <QObject>
#include <QProperty>
#include <QString>
#include <optional>

class RecoveryForm : public QObject
{
    Q_OBJECT
public:
    explicit RecoveryForm(QObject *parent = nullptr);

    TextFieldController forgotEmailField;
    TextFieldController otpField;
    TextFieldController newPasswordField;
    TextFieldController confirmPasswordField;

    std::optional<SendOtpResponse> otpResponse() const { return _otpResponse; }
    void setOtpResponse(std::optional<SendOtpResponse> answer) { _otpResponse = std::move(answer); }
    QBindable<std::optional<SendOtpResponse>> bindableOtpResponse() { return &_otpResponse; }
    bool isVerificationStage() const { return _otpResponse.value().has_value(); }

    QString resetToken() const { return _resetToken; }
    void setResetToken(const QString &token) { _resetToken = token; }

    // Empties the four fields and returns to the e-mail stage; the reset token stays.
    void reset();
    // Back from the verification stage to the e-mail stage, keeping the address, so that it can be corrected
    // or a new code requested.
    void restart();
    // A sign-out: back to the e-mail stage without a reset token; the fields keep their texts.
    void endSession();

Q_SIGNALS:
    void otpResponseChanged();

private:
    QString _resetToken;
    Q_OBJECT_BINDABLE_PROPERTY(RecoveryForm, std::optional<SendOtpResponse>, _otpResponse,
                               &RecoveryForm::otpResponseChanged)
};
