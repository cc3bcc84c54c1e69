/*
 * Decides the first page from the start address, the customer mode and the stored token, in that
 * order. Only when neither customer case applies does the token check run; it loads the account
 * into the shared session state, tests the role there and then either starts the socket and
 * routes, or clears the session and shows the sign-in page.
 */
#include "features/admin/auth/controller/stored_session.h"

#include "features/admin/auth/controller/account_loader.h"
#include "features/admin/auth/controller/auth_navigation.h"
#include "features/admin/auth/controller/staff_sign_in.h"
#include "platform/dev_log.h"
#include "platform/guarded_zone.h"
#include "platform/startup_address.h"
#include "services/storage_service/storage_service.h"
#include "session/session_state.h"

#include <QPointer>

StoredSession::StoredSession(AccountLoader &account, Steps steps, QObject *parent)
    : QObject(parent), _account(account), _steps(std::move(steps))
{
}

QCoro::Task<void> StoredSession::checkForQueryParameters()
{
    // Tested before the customer mode, so refused customer data leads to the invalid-link page
    // whatever the mode says.
    if (StartupAddress::hasRefusedCustomerData()) {
        AuthNavigation::goToInvalidTableLink();
        co_return;
    }
    if (SessionState::instance().isCustomerMode()) {
        AuthNavigation::goToCustomerHome();
        co_return;
    }
    co_await checkLoginStatus();
}

QCoro::Task<void> StoredSession::checkLoginStatus()
{
    QPointer<StoredSession> self(this);
    const std::optional<QString> token = StorageService().accessToken();
    // An empty token counts as none; the rejection below relies on this when it overwrites the
    // token with an empty string.
    if (!token || token->isEmpty()) {
        AuthNavigation::goToLogin();
        co_return;
    }
    co_await loadLocalProfile();
    if (!self)
        co_return;
    // Start-up admits what an interactive sign-in admits: without an account, or with a role that may use
    // neither dashboard, the session ends here.
    const std::optional<login_response::User> user = SessionState::instance().currentUser();
    // The load above returns no result, so its outcome is read from the session state: a failed
    // silent sign-in shows here as a missing user or as one without a fitting role.
    if (!user || !StaffSignIn::isAdmitted(*user)) {
        devLog(QStringLiteral("⚠️ No admitted account at start-up; signing in again is required"));
        GuardedZone::spawn(StorageService().setAccessToken(QString()));
        AccountLoader::clear();
        AuthNavigation::goToLogin();
        co_return;
    }
    _steps.startStaffSocket();
    _steps.routeByRole();
}

QCoro::Task<void> StoredSession::loadLocalProfile()
{
    QPointer<StoredSession> self(this);
    const bool loaded = co_await _account.loadLocalProfile();
    // The silent sign-in reports its own failures, so nothing is passed on to checkLoginStatus.
    if (self && !loaded)
        co_await _steps.silentSignIn();
}
