#pragma once
// The sign-in form: user name or mobile number, password with its eye button, "Remember Me", the link to
// password recovery and the sign-in button. The texts and switches live in the sign-in form's state, which
// outlives the page. The button and the password field's Enter both run the same checks before `onSignIn`.

#include <QPropertyNotifier>
#include <QWidget>
#include <functional>

class AuthTextField;
class SignInForm;
class QCheckBox;

class LoginContent : public QWidget
{
    Q_OBJECT
public:
    // `compact`: the narrow sizes (below 1024 logical pixels).
    LoginContent(SignInForm &state, std::function<void()> onSignIn, bool compact, QWidget *parent = nullptr);

    // True when the form may be sent; otherwise shows why in the snackbar.
    bool validate();
    // validate(), then the interactive sign-in.
    void onPressed();

    AuthTextField *usernameField() const { return _username; }
    AuthTextField *passwordField() const { return _password; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    SignInForm &_form;
    std::function<void()> _signIn;
    AuthTextField *_username;
    AuthTextField *_password;
    QCheckBox *_rememberMe;
    QPropertyNotifier _visibleNotifier;
    QPropertyNotifier _rememberNotifier;
    bool _focusedOnce = false;
};
