/*
 * Builds the sign-in form inside an auth card and keeps its widgets in step with the shared
 * SignInForm state. The two switches run through that state: a click changes it, and a notifier on
 * it then updates the widget. Enter in the password field and the sign-in button meet in
 * onPressed(), which calls the caller's sign-in function only after validate() has found no
 * problem.
 */
#include "features/admin/auth/widgets/login_content.h"

#include "features/admin/auth/controller/auth_navigation.h"
#include "features/admin/auth/controller/sign_in_form.h"
#include "features/admin/auth/widgets/auth_buttons.h"
#include "features/admin/auth/widgets/auth_form_card.h"
#include "features/admin/auth/widgets/auth_style.h"
#include "gui/helpers/helpers.h"
#include "gui/theme/app_theme_accents.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "platform/translator.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

// `state` is held by reference and written to from the widgets' signals, so it has to outlive this
// widget.
LoginContent::LoginContent(SignInForm &state, std::function<void()> onSignIn, bool compact, QWidget *parent)
    : QWidget(parent), _form(state), _signIn(std::move(onSignIn))
{
    setObjectName(QStringLiteral("loginContent"));
    auto *form = AuthFormCard::fill(this, compact, trKey(QStringLiteral("signIn")),
                                    trKey(QStringLiteral("manageRestaurantSubtitle")));
    QWidget *card = form->card();
    QVBoxLayout *column = form->column();

    _username = form->addField({.objectName = QStringLiteral("usernameField"),
                                .caption = QStringLiteral("Mobile Number / Username"),
                                .hint = QStringLiteral("Enter mobile number or username"),
                                .icon = AuthTextField::glyph(AppIcon::person)});
    _password = form->addField({.objectName = QStringLiteral("passwordField"),
                                .caption = trKey(QStringLiteral("password")),
                                .hint = trKey(QStringLiteral("enterPassword")),
                                .icon = AuthTextField::padlock(),
                                .password = true});
    // validate() reads the texts from the state and never from the line edits, so both fields have
    // to be bound here.
    _form.usernameField.bind(_username->lineEdit());
    _form.passwordField.bind(_password->lineEdit());
    // Next moves on to the password; done sends the form.
    connect(_username, &AuthTextField::submitted, this, [this] { _password->lineEdit()->setFocus(); });
    connect(_password, &AuthTextField::submitted, this, &LoginContent::onPressed);
    // The eye only flips the flag in the state; the notifier below is what calls setRevealed().
    connect(_password, &AuthTextField::visibilityToggled, this,
            [this] { _form.setIsPasswordVisible(!_form.isPasswordVisible()); });
    // A notifier reports later changes only, so the value the state already holds is applied by
    // hand first. The notifier is kept in a member because its callback is removed as soon as the
    // QPropertyNotifier is destroyed.
    _password->setRevealed(_form.isPasswordVisible());
    _visibleNotifier = _form.bindableIsPasswordVisible().addNotifier(
        [this] { _password->setRevealed(_form.isPasswordVisible()); });

    auto *options = new QHBoxLayout;
    _rememberMe = new QCheckBox(card);
    _rememberMe->setObjectName(QStringLiteral("rememberMeCheckBox"));
    // Its words stand beside it as a button of their own; a screen reader reads the box by them.
    _rememberMe->setAccessibleName(trKey(QStringLiteral("rememberMe")));
    // Set before toggled is connected, so taking over the stored value does not write it back to
    // the state.
    _rememberMe->setChecked(_form.rememberMeChecked());
    connect(_rememberMe, &QCheckBox::toggled, this, [this](bool on) { _form.setRememberMeChecked(on); });
    // Box and state update each other without looping, because setChecked() with an unchanged
    // value emits no toggled. Pressing the label while the box is off sets the state to true, the
    // notifier checks the box, and the signal that follows writes the same true again.
    _rememberNotifier = _form.bindableRememberMeChecked().addNotifier(
        [this] { _rememberMe->setChecked(_form.rememberMeChecked()); });
    auto *rememberLabel = new QPushButton(trKey(QStringLiteral("rememberMe")), card);
    rememberLabel->setObjectName(QStringLiteral("rememberMeLabel"));
    rememberLabel->setFlat(true);
    rememberLabel->setCursor(Qt::PointingHandCursor);
    StyleRole::set(rememberLabel, Style::Role::bare);
    // The label changes the state rather than the box, so the notifier above has to be in place
    // for the tick to follow.
    connect(rememberLabel, &QPushButton::clicked, this,
            [this] { _form.setRememberMeChecked(!_form.rememberMeChecked()); });
    auto *forgot = AuthButtons::link(trKey(QStringLiteral("forgotPassword")),
                                     QStringLiteral("forgotPasswordButton"), card);
    connect(forgot, &QPushButton::clicked, this, [] { AuthNavigation::openForgotPassword(); });
    // The words stand just after the box, as a check box's own text would: the box keeps that gap itself.
    options->setSpacing(0);
    options->addWidget(_rememberMe);
    options->addWidget(rememberLabel);
    options->addSpacing(Spacing::s2); // never touching "Forgot Password" on a narrow card
    options->addStretch(1);
    options->addWidget(forgot);
    column->addLayout(options);

    auto *signIn = form->addSubmit(trKey(QStringLiteral("signIn")), QStringLiteral("signInButton"));
    signIn->setIcon(QIcon(AppIcons::pixmap(AppIcon::arrowForward, AppTheme::white, 18)));
    signIn->setLayoutDirection(Qt::RightToLeft); // the arrow after the text
    connect(signIn, &QPushButton::clicked, this, &LoginContent::onPressed);
}

void LoginContent::showEvent(QShowEvent *event)
{
    // Puts the cursor in the user name field on the first show only; a later show leaves the focus
    // where it was. The call is posted to the event loop so that it runs after the show event is
    // done, and with the line edit as its context it is dropped if the edit is destroyed first.
    QWidget::showEvent(event);
    if (_focusedOnce)
        return;
    _focusedOnce = true;
    QTimer::singleShot(0, _username->lineEdit(), [edit = _username->lineEdit()] { edit->setFocus(); });
}

bool LoginContent::validate()
{
    // The checks run on trimmed texts, so a password of spaces counts as empty and "  abc  "
    // counts as three characters. They run from the top of the form down and stop at the first
    // problem, so one message is shown at a time.
    const QString username = _form.usernameField.trimmed();
    const QString password = _form.passwordField.trimmed();
    QString problem;
    if (username.isEmpty())
        problem = QStringLiteral("enterUsername");
    else if (password.isEmpty())
        problem = QStringLiteral("enterPassword");
    else if (password.size() < AuthStyle::minPasswordLength)
        problem = QStringLiteral("passwordLengthError");
    // `problem` holds a translation key, and an empty one means that every check passed.
    if (problem.isEmpty())
        return true;
    Helpers::showSnackBar(trKey(problem));
    return false;
}

void LoginContent::onPressed()
{
    if (validate())
        _signIn();
}
