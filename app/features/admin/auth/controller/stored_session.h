#pragma once
// Where the program goes at start-up: in customer mode the customer home (or the invalid table link page for
// a damaged link); without a stored token the sign-in page; otherwise the stored session is loaded (the
// cached profile, or a silent sign-in without one) and the staff member goes to the dashboard of the role.
//
// What routing by role and the staff socket mean belongs to the sign-in controller and comes in as its
// steps.

#include <QObject>
#include <functional>
#include <qcorotask.h>

class AccountLoader;

class StoredSession : public QObject
{
    Q_OBJECT
public:
    struct Steps {
        // The sign-in from the stored credentials.
        std::function<QCoro::Task<void>()> silentSignIn;
        // The registered staff socket connects with the stored token.
        std::function<void()> startStaffSocket;
        std::function<void()> routeByRole;
    };

    StoredSession(AccountLoader &account, Steps steps, QObject *parent = nullptr);

    QCoro::Task<void> checkForQueryParameters();
    QCoro::Task<void> checkLoginStatus();
    // The cached profile, or the silent sign-in when none is cached.
    QCoro::Task<void> loadLocalProfile();

private:
    AccountLoader &_account;
    Steps _steps;
};
