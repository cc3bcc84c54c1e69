#pragma once
// The sign-in form's state: the user name or mobile number, the password, whether the password shows and
// "Remember Me". The sign-in controller holds it, so it outlives the page; the form's widgets bind to it.
//
//   form.usernameField.bind(usernameEdit);
//   form.setIsPasswordVisible(!form.isPasswordVisible());

#include "gui/kit/text_field_controller.h"

#include <QObject>
#include <QProperty>

class SignInForm : public QObject
{
    Q_OBJECT
public:
    explicit SignInForm(QObject *parent = nullptr);

    TextFieldController usernameField;
    TextFieldController passwordField;

    bool isPasswordVisible() const { return _isPasswordVisible; }
    void setIsPasswordVisible(bool visible) { _isPasswordVisible = visible; }
    QBindable<bool> bindableIsPasswordVisible() { return &_isPasswordVisible; }
    // Read by nothing: the credentials are kept at every interactive sign-in.
    bool rememberMeChecked() const { return _rememberMeChecked; }
    void setRememberMeChecked(bool checked) { _rememberMeChecked = checked; }
    QBindable<bool> bindableRememberMeChecked() { return &_rememberMeChecked; }

    // Empties both fields and hides the password; "Remember Me" stays.
    void reset();

Q_SIGNALS:
    void isPasswordVisibleChanged();
    void rememberMeCheckedChanged();

private:
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(SignInForm, bool, _isPasswordVisible, false,
                                         &SignInForm::isPasswordVisibleChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(SignInForm, bool, _rememberMeChecked, false,
                                         &SignInForm::rememberMeCheckedChanged)
};
