#pragma once
// The sign-in form: user name or mobile number, password with its eye button, "Remember Me", the link to
// password recovery and the sign-in button. The texts and switches live in AuthController, so they
// outlive the page. The button and the password field's Enter both run the same checks before signing in.

#include <QPropertyNotifier>
#include <QWidget>

class AuthController;
class AuthTextField;
class QCheckBox;

class LoginContent : public QWidget
{
    Q_OBJECT
public:
    // `compact`: the narrow sizes (below 1024 logical pixels).
    explicit LoginContent(bool compact, QWidget *parent = nullptr);

    // True when the form may be sent; otherwise shows why in the snackbar.
    bool validate();
    // validate(), then the interactive sign-in.
    void onPressed();

    AuthTextField *usernameField() const { return _username; }
    AuthTextField *passwordField() const { return _password; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    AuthController *_auth;
    AuthTextField *_username;
    AuthTextField *_password;
    QCheckBox *_rememberMe;
    QPropertyNotifier _visibleNotifier;
    QPropertyNotifier _rememberNotifier;
    bool _focusedOnce = false;
};
