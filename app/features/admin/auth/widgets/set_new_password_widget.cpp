/*
 * Builds the new-password form inside an auth card and binds its two fields to the shared
 * RecoveryForm. Enter in the first field moves to the second; Enter there and the submit button
 * both run submit(), which calls the caller's reset function only when validate() returns true.
 */
#include "features/admin/auth/widgets/set_new_password_widget.h"

#include "features/admin/auth/controller/auth_navigation.h"
#include "features/admin/auth/controller/recovery_form.h"
#include "features/admin/auth/widgets/auth_form_card.h"
#include "features/admin/auth/widgets/auth_style.h"
#include "gui/helpers/helpers.h"
#include "platform/translator.h"

#include <QLineEdit>
#include <QPushButton>

// `state` is held by reference, so it has to outlive this widget.
SetNewPasswordWidget::SetNewPasswordWidget(RecoveryForm &state, std::function<void()> resetPassword,
                                           bool compact, QWidget *parent)
    : QWidget(parent), _form(state), _resetPassword(std::move(resetPassword))
{
    setObjectName(QStringLiteral("setNewPasswordWidget"));
    auto *form =
        AuthFormCard::fill(this, compact, trKey(QStringLiteral("setNewPassword")),
                           QStringLiteral("Create a new password to securely access your TUNZO account"));

    _password = form->addField({.objectName = QStringLiteral("newPasswordField"),
                                .caption = trKey(QStringLiteral("newPassword")),
                                .hint = trKey(QStringLiteral("password")),
                                .icon = AuthTextField::padlock(),
                                .password = true});
    _confirmation = form->addField({.objectName = QStringLiteral("confirmPasswordField"),
                                    .caption = trKey(QStringLiteral("confirmPassword")),
                                    .hint = trKey(QStringLiteral("confirmPassword")),
                                    .icon = AuthTextField::padlock(),
                                    .password = true});
    // validate() takes both texts from the recovery form, so the fields have to be bound to it.
    _form.newPasswordField.bind(_password->lineEdit());
    _form.confirmPasswordField.bind(_confirmation->lineEdit());
    // The shown flags belong to this widget and not to the recovery form, so a newly built form
    // hides both texts again. Each eye flips its own flag and leaves the other field alone.
    connect(_password, &AuthTextField::visibilityToggled, this, [this] {
        _passwordShown = !_passwordShown;
        _password->setRevealed(_passwordShown);
    });
    connect(_confirmation, &AuthTextField::visibilityToggled, this, [this] {
        _confirmationShown = !_confirmationShown;
        _confirmation->setRevealed(_confirmationShown);
    });
    connect(_password, &AuthTextField::submitted, this, [this] { _confirmation->lineEdit()->setFocus(); });
    connect(_confirmation, &AuthTextField::submitted, this, &SetNewPasswordWidget::submit);

    auto *submitButton = form->addSubmit(trKey(QStringLiteral("submit")), QStringLiteral("submitButton"));
    connect(submitButton, &QPushButton::clicked, this, &SetNewPasswordWidget::submit);
    auto *back = form->addLink(QStringLiteral("Back to Sign In"), QStringLiteral("backToSignInButton"));
    connect(back, &QPushButton::clicked, this, [] { AuthNavigation::goToLogin(); });
}

bool SetNewPasswordWidget::validate()
{
    // Both texts are trimmed before they are compared, so "secret1 " and "secret1" count as equal.
    const QString password = _form.newPasswordField.trimmed();
    const QString confirmation = _form.confirmPasswordField.trimmed();
    QString problem;
    // The order decides which message is shown. Empty fields come first, so a short password with
    // no confirmation asks for the confirmation; the length comes next, and the comparison is
    // reached only when both texts are filled in and the password is long enough.
    if (password.isEmpty())
        problem = QStringLiteral("enterNewPassword");
    else if (confirmation.isEmpty())
        problem = QStringLiteral("confirmNewPassword");
    else if (password.size() < AuthStyle::minPasswordLength)
        problem = QStringLiteral("passwordLengthError");
    else if (password != confirmation)
        problem = QStringLiteral("passwordsDoNotMatch");
    if (problem.isEmpty())
        return true;
    Helpers::showSnackBar(trKey(problem));
    return false;
}

void SetNewPasswordWidget::submit()
{
    if (validate())
        _resetPassword();
}
