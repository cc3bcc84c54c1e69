#pragma once
// The form that sets the new password: the password and its confirmation, each with its own eye button
// (both start hidden), checked before the reset is sent.

#include <QWidget>

class AuthController;
class AuthTextField;

class SetNewPasswordWidget : public QWidget
{
    Q_OBJECT
public:
    explicit SetNewPasswordWidget(bool compact, QWidget *parent = nullptr);

    // True when the passwords may be sent; otherwise shows why in the snackbar.
    bool validate();
    void submit();

private:
    AuthController *_auth;
    AuthTextField *_password;
    AuthTextField *_confirmation;
    bool _passwordShown = false;
    bool _confirmationShown = false;
};
