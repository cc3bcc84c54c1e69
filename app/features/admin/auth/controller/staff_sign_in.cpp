/*
 * Turns a user name and password into a running session. Both sign-in and token refresh send a
 * login request and write to the same token storage and account state, but only the sign-in saves
 * the profile, connects the socket and, when interactive, changes the page. Nothing is stored
 * before the answer has passed its checks, and a failure after the token was stored takes it back.
 * A counter of sign-outs, read before a request and compared after it, shows whether the session
 * ended meanwhile.
 */
#include "features/admin/auth/controller/staff_sign_in.h"

#include "core/models/request_model/auth/login_request.h"
#include "features/admin/auth/controller/account_loader.h"
#include "features/admin/auth/controller/auth_failure.h"
#include "features/admin/auth/controller/sign_in_form.h"
#include "gui/helpers/helpers.h"
#include "platform/guarded_zone.h"
#include "platform/user_feedback.h"
#include "services/network/api_service.h"
#include "services/storage_service/storage_service.h"
#include "session/session_state.h"

#include <QPointer>
#include <optional>
#include <stdexcept>

namespace
{

// A sign-in answer that may not start a session; its text goes to the developer log, the user sees the
// error handler's general message.
class SignInRefused : public std::runtime_error
{
public:
    // The base class keeps its own copy of the text, so the temporary string may go.
    explicit SignInRefused(const QString &text) : std::runtime_error(text.toStdString()) {}
};

// Throws at the first failed test; the user is dereferenced only after it is known to exist.
// signIn calls this before it clears or stores anything, so a refused answer leaves the account
// and token as they were.
void checkAdmitted(const LoginResponse &answer)
{
    if (!answer.token || answer.token->isEmpty())
        throw SignInRefused(
            QStringLiteral("Login failed: Authentication token was not returned by the server."));
    if (!answer.user)
        throw SignInRefused(QStringLiteral("User data parsing failed: Missing user details."));
    if (!StaffSignIn::isAdmitted(*answer.user))
        throw SignInRefused(QStringLiteral("Access Denied: Role '") +
                            answer.user->role.value_or(QStringLiteral("null")) +
                            QStringLiteral("' is not authorized to access this dashboard."));
}

} // namespace

StaffSignIn::StaffSignIn(ApiService &api, SignInForm &form, Steps steps, QObject *parent)
    : QObject(parent), _api(api), _form(form), _steps(std::move(steps))
{
}

// One dashboard is enough. StoredSession applies the same test at start-up, so a change here
// changes both entrances.
bool StaffSignIn::isAdmitted(const login_response::User &user)
{
    return user.canAccessAdminDashboard() || user.canAccessWaiterDashboard();
}

QCoro::Task<void> StaffSignIn::signIn(bool silent)
{
    QPointer<StaffSignIn> self(this);
    // Taken before the request so that a later sign-out shows as a difference: 2 here and 3 after
    // the answer means one sign-out began in between.
    const quint64 signOuts = _signOuts;
    bool tokenStored = false;
    try {
        Helpers::hideKeyboard();
        QString username;
        QString password;
        if (silent) {
            const std::optional<QStringList> stored = StorageService().credentials();
            // Missing credentials take the same path as a failed request: the catch block reports
            // them, and with no token stored there is nothing to undo.
            if (!stored)
                throw std::bad_optional_access();
            username = stored->first();
            password = stored->last();
        } else {
            username = _form.usernameField.text();
            password = _form.passwordField.text();
            UserFeedback::instance().showBusy();
        }
        // Spaces around the input are dropped for both values, so " anna " is sent, and later
        // stored, as "anna".
        username = username.trimmed();
        password = password.trimmed();

        LoginRequest request;
        request.username = username;
        request.password = password;
        // The one input field takes a user name or a mobile number, so its text is sent as both.
        request.mobile = username;
        const LoginResponse answer = co_await _api.login(request);
        // The counter is compared for a silent sign-in only; the object itself must still exist in
        // either case, because members are used from here on.
        if (!self || (silent && _signOuts != signOuts))
            co_return;
        checkAdmitted(answer);

        AccountLoader::clear();
        // Unticked "Remember Me": the session lives in memory and ends with the program (a shared till
        // never opens on the last person's account).
        if (!silent)
            StorageService::setSessionKept(_form.rememberMeChecked());
        GuardedZone::spawn(StorageService().setAccessToken(*answer.token));
        // Set as soon as the token write is started, so that an exception in the steps below makes
        // the catch block clear the token.
        tokenStored = true;
        AccountLoader::offer(answer);
        co_await AccountLoader::saveProfile(answer);
        if (!self)
            co_return;
        // Comes after the profile was offered and saved, so whoever reacts to the announcement
        // finds the account in place.
        SessionState::instance().announceAccountLoaded();
        if (!SessionState::instance().isCustomerMode())
            _steps.connectStaffSocket();
        if (!silent) {
            // The pair comes from the local copies, not the form, which is emptied two steps
            // later. A silent sign-in skips this block: it read the pair from storage and leaves
            // the choice of page to its caller.
            GuardedZone::spawn(StorageService().setCredentials({username, password}));
            _steps.routeByRole();
            _form.reset();
        }
    } catch (...) {
        // Any failure, whatever its kind: a sign-in that did not finish leaves no session behind (a later
        // start would route on the token).
        if (tokenStored) {
            GuardedZone::spawn(StorageService().clearAccessToken());
            // The token is cleared even when this object is gone, the account only while it
            // exists.
            if (self)
                AccountLoader::clear();
        }
        AuthFailure::report();
    }
    // A silent sign-in showed no busy indicator, so it must not hide one that another task is
    // showing.
    if (!silent)
        UserFeedback::instance().hideBusy();
}

// Sends the stored credentials again and hands back the new token. Failures are reported here and
// come back as none, so the caller needs to test only the result.
QCoro::Task<std::optional<QString>> StaffSignIn::refreshToken()
{
    QPointer<StaffSignIn> self(this);
    const std::optional<QStringList> stored = StorageService().credentials();
    if (!stored) {
        _steps.signOut();
        co_return std::nullopt;
    }
    LoginRequest request;
    request.username = stored->first().trimmed();
    request.password = stored->last().trimmed();
    // If this reads 4 and the counter is 5 when the answer arrives, a sign-out came between, and
    // the token is dropped instead of stored.
    const quint64 signOuts = _signOuts;
    try {
        const LoginResponse answer = co_await _api.login(request);
        if (!self || _signOuts != signOuts || !answer.token || answer.token->isEmpty())
            co_return std::nullopt;
        GuardedZone::spawn(StorageService().setAccessToken(*answer.token));
        AccountLoader::offer(answer);
        co_return answer.token;
    } catch (const std::exception &) {
        AuthFailure::report();
    }
    co_return std::nullopt;
}
