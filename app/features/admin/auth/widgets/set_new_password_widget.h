#pragma once
// The form that sets the new password: the password and its confirmation, each with its own eye button
// (both start hidden), checked before `resetPassword` sends the reset.

#include <QWidget>
#include <functional>

class AuthTextField;
class RecoveryForm;

class SetNewPasswordWidget : public QWidget
{
    Q_OBJECT
public:
    SetNewPasswordWidget(RecoveryForm &state, std::function<void()> resetPassword, bool compact,
                         QWidget *parent = nullptr);

    // True when the passwords may be sent; otherwise shows why in the snackbar.
    bool validate();
    void submit();

private:
    RecoveryForm &_form;
    std::function<void()> _resetPassword;
    AuthTextField *_password;
    AuthTextField *_confirmation;
    bool _passwordShown = false;
    bool _confirmationShown = false;
};
