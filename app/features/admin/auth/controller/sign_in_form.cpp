/*
 * Clears what was typed and hides the password again, ready for the next person.
 */
#include "features/admin/auth/controller/sign_in_form.h"

SignInForm::SignInForm(QObject *parent) : QObject(parent) {}

void SignInForm::reset()
{
    usernameField.clear();
    passwordField.clear();
    _isPasswordVisible = false;
}
