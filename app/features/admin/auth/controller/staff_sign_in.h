#pragma once
// Signing staff in: the interactive sign-in from the form, the silent one from the stored credentials, and
// the re-login the REST client asks for when a token has expired. Only an admitted answer (a token, a user,
// a staff role) starts a session: the token, the profile and the credentials are written after the checks.
//
// What follows an admitted sign-in belongs to the sign-in controller and comes in as its steps.

#include "core/models/response_model/auth/login_response.h"

#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <qcorotask.h>

class ApiService;
class SignInForm;

class StaffSignIn : public QObject
{
    Q_OBJECT
public:
    struct Steps {
        // Outside customer mode: the staff socket, connected when it is not.
        std::function<void()> connectStaffSocket;
        // The interactive sign-in's page: the staff or the admin dashboard.
        std::function<void()> routeByRole;
        // A re-login without stored credentials ends the session.
        std::function<void()> signOut;
    };

    StaffSignIn(ApiService &api, SignInForm &form, Steps steps, QObject *parent = nullptr);

    // An admin, super admin, waiter or manager.
    static bool isAdmitted(const login_response::User &user);

    // Never fails towards the caller: failures go to the error handler.
    QCoro::Task<void> signIn(bool silent);
    // The new token (already stored) or none. An empty token counts as none, and so does an answer that
    // arrives after a sign-out: the ended session stays ended.
    QCoro::Task<std::optional<QString>> refreshToken();
    // A sign-out began: answers of sign-ins started before it are discarded.
    void sessionEnded() { ++_signOuts; }

private:
    ApiService &_api;
    SignInForm &_form;
    Steps _steps;
    quint64 _signOuts = 0;
};
