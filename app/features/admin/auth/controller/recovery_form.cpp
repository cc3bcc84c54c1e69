/*
 * Three ways to clear the recovery state, differing in what they keep; each ends at the e-mail
 * stage, since the stage follows from the answer alone.
 */
#include "features/admin/auth/controller/recovery_form.h"

RecoveryForm::RecoveryForm(QObject *parent) : QObject(parent) {}

void RecoveryForm::reset()
{
    forgotEmailField.clear();
    otpField.clear();
    newPasswordField.clear();
    confirmPasswordField.clear();
    _otpResponse = std::nullopt;
}

void RecoveryForm::restart()
{
    otpField.clear();
    _otpResponse = std::nullopt;
}

void RecoveryForm::endSession()
{
    _otpResponse = std::nullopt;
    _resetToken.clear();
}
