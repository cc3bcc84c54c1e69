/*
 * Joins the sign-in jobs to the session state, the REST client's hooks, the staff socket and the
 * page navigation. The constructor builds the jobs and relays their change signals; onInit then
 * claims the session's account and installs the hooks, and onReady starts the banners and the
 * start-up routing. The jobs call back through step lambdas to connect the socket, pick the
 * dashboard or sign out. Work that suspends holds a QPointer to the controller and checks it
 * before touching members again, because the controller can be deleted while an answer is awaited.
 */
#include "features/admin/auth/controller/auth_controller.h"

#include "features/admin/auth/controller/auth_navigation.h"
#include "platform/dev_log.h"
#include "platform/exception_text.h"
#include "platform/get.h"
#include "platform/guarded_zone.h"
#include "services/local_db_service/local_database_service.h"
#include "services/network/api_service.h"
#include "services/network/dio_client.h"
#include "services/network/http_client.h"
#include "services/network/session_hooks.h"
#include "services/socket/admin_socket_service.h"
#include "services/storage_service/storage_service.h"

#include <QPointer>
#include <QTimer>

namespace
{

// The REST client's re-login hook; runs on only while the controller lives.
QCoro::Task<std::optional<QString>> reloginThrough(QPointer<AuthController> controller)
{
    // The hook can be called after the controller is deleted; the QPointer is null then, and the
    // REST client gets no token.
    if (!controller)
        co_return std::nullopt;
    co_return co_await controller->refreshToken();
}

// The registered instance, whose account the session holds: an instance deleted later (a removed one, or a
// second one that was never registered) leaves it alone.
AuthController *accountHolder = nullptr;

} // namespace

// Members are built in the order the header declares them, not the order written here, so the API
// service must stay declared before the jobs that take it and the account loader before the stored
// session. The step lambdas capture this but are only stored here; they reach other members when a
// job runs them. The step tables are copied, so a later install leaves this controller's steps
// unchanged.
AuthController::AuthController(HttpClient *client, Routing routing, QObject *parent)
    : QObject(parent), usernameField(_signInForm.usernameField), passwordField(_signInForm.passwordField),
      forgotEmailField(_recoveryForm.forgotEmailField), otpField(_recoveryForm.otpField),
      newPasswordField(_recoveryForm.newPasswordField),
      confirmPasswordField(_recoveryForm.confirmPasswordField),
      _client(client ? client : &DioClient::instance().dio()), _api(std::make_unique<ApiService>(*_client)),
      _routing(routing), _registrations(AdminControllerSteps::registrations()),
      _removals(AdminControllerSteps::removals()), _account(std::make_unique<AccountLoader>(*_api)),
      _banners(std::make_unique<SignInBannerLoader>(*_api)),
      _staffSignIn(std::make_unique<StaffSignIn>(*_api, _signInForm,
                                                 StaffSignIn::Steps{
                                                     .connectStaffSocket = [this] { connectStaffSocket(); },
                                                     .routeByRole = [this] { routeByRole(); },
                                                     .signOut = [this] { GuardedZone::spawn(logOut()); },
                                                 })),
      _storedSession(std::make_unique<StoredSession>(
          *_account, StoredSession::Steps{
                         .silentSignIn = [this] { return signIn(/*isLoggedInUser=*/true); },
                         .startStaffSocket = [this] { startStaffSocket(); },
                         .routeByRole = [this] { routeByRole(); },
                     })),
      _recovery(std::make_unique<PasswordRecovery>(*_client, *_api, _recoveryForm))
{
    SessionState &session = SessionState::instance();
    connect(&session, &SessionState::currentUserChanged, this, &AuthController::currentUserChanged);
    connect(&session, &SessionState::currentRestaurantChanged, this,
            &AuthController::currentRestaurantChanged);
    connect(&session, &SessionState::currentPaymentSettingsChanged, this,
            &AuthController::currentPaymentSettingsChanged);
    connect(&_signInForm, &SignInForm::isPasswordVisibleChanged, this,
            &AuthController::isPasswordVisibleChanged);
    connect(&_signInForm, &SignInForm::rememberMeCheckedChanged, this,
            &AuthController::rememberMeCheckedChanged);
    connect(_banners.get(), &SignInBannerLoader::loginBannersChanged, this,
            &AuthController::loginBannersChanged);
    connect(_banners.get(), &SignInBannerLoader::isBannerLoadingChanged, this,
            &AuthController::isBannerLoadingChanged);
    connect(&_recoveryForm, &RecoveryForm::otpResponseChanged, this, &AuthController::otpResponseChanged);
}

AuthController::~AuthController()
{
    // Nobody is signed in once the sign-in controller is gone (unless a newer one holds the account).
    if (accountHolder == this) {
        // Reset before clearing so that no pointer to the deleted controller stays behind; a
        // controller that never ran onInit does not get here.
        accountHolder = nullptr;
        AccountLoader::clear();
    }
}

AuthController *AuthController::instance()
{
    return Get::maybeFind<AuthController>();
}

void AuthController::setAdminControllerSteps(QVector<AdminControllerStep> registrations,
                                             QVector<AdminControllerStep> removals)
{
    _registrations = std::move(registrations);
    _removals = std::move(removals);
}

void AuthController::onInit()
{
    // The registered instance holds the session's account, empty at registration.
    accountHolder = this;
    AccountLoader::clear();
    // The hooks are kept outside the controller, so they capture a QPointer instead of this and do
    // nothing once it is gone.
    QPointer<AuthController> self(this);
    SessionHooks::setRelogin([self] { return reloginThrough(self); });
    SessionHooks::setSignOut([self] {
        if (self)
            GuardedZone::spawn(self->logOut());
    });
    // A zero delay runs onReady from the event loop, after the current call has returned; with
    // manual routing the caller starts it. Passing this as context drops the call if the
    // controller is deleted first.
    if (_routing == Routing::automatic)
        QTimer::singleShot(0, this, &AuthController::onReady);
}

void AuthController::onReady()
{
    // Spawned rather than awaited, so a slow banner answer does not hold up the routing below.
    if (!SessionState::instance().isCustomerMode())
        GuardedZone::spawn(getBanners());
    QTimer::singleShot(1000, this, [this] { GuardedZone::spawn(checkForQueryParameters()); });
}

void AuthController::onClose()
{
    // Empty functions uninstall both hooks, whoever set them, so a replacement controller has to
    // run onInit after this one has closed.
    SessionHooks::setRelogin({});
    SessionHooks::setSignOut({});
}

void AuthController::attachSocket(AdminSocketService *socket)
{
    // Both socket starters come through here, at start-up and again at a sign-in; without the
    // unique connection one settings update would reload the profile once per call.
    connect(socket, &AdminSocketService::settingsUpdated, this, &AuthController::onSettingsUpdated,
            Qt::UniqueConnection);
}

void AuthController::onSettingsUpdated()
{
    GuardedZone::spawn(reloadSettingsAfterRemoteChange());
}

void AuthController::connectStaffSocket()
{
    auto *socket = Get::findOrPut<AdminSocketService>([] { return new AdminSocketService; }, true);
    attachSocket(socket);
    // A socket that is already connected is kept as it is; initialize runs only for a new or
    // dropped one.
    if (!socket->isSocketConnected())
        socket->initialize();
}

void AuthController::startStaffSocket()
{
    if (auto *socket = Get::maybeFind<AdminSocketService>()) {
        attachSocket(socket);
        socket->initialize();
    }
}

void AuthController::routeByRole()
{
    const std::optional<User> user = currentUser();
    if (user && user->canAccessWaiterDashboard()) {
        AuthNavigation::goToWaiterDashboard();
        return;
    }
    // The controllers are registered before the page opens, so that the dashboard can find them
    // while it is built.
    initializeAdminControllers();
    AuthNavigation::goToAdminDashboard();
}

QCoro::Task<void> AuthController::logOut()
{
    // Taken before the first suspension, while the controller is certain to exist; it is checked
    // after the database is cleared.
    QPointer<AuthController> self(this);
    // Comes before anything that suspends, so that a token refresh still in flight is already
    // counted as belonging to an ended session when its answer arrives.
    _staffSignIn->sessionEnded();
    // Each of these steps is guarded on its own, whatever it throws: a sign-out always runs to its end.
    try {
        SessionState::instance().announceSigningOut();
    } catch (...) {
    }
    try {
        if (auto *socket = Get::maybeFind<AdminSocketService>())
            socket->disconnect();
    } catch (...) {
    }
    GuardedZone::spawn(StorageService().clearStorage());
    try {
        // Keeps the writes not yet sent to the backend (see LocalDatabaseService::clearAll).
        co_await LocalDatabaseService::instance().clearAll();
    } catch (...) {
        devLog(QStringLiteral("❌ Clearing the local database at sign-out failed: ") +
               exceptionText(std::current_exception()));
    }
    // Clearing the database suspends; if the controller was deleted meanwhile, the members used
    // below are gone too.
    if (!self)
        co_return;
    AccountLoader::clear();
    _banners->clear();
    _recoveryForm.endSession();
    // The old banners were just emptied, so a fresh load is started for the sign-in page that
    // opens next.
    GuardedZone::spawn(getBanners());
    // The page stack is replaced before the admin controllers are removed, since the pages being
    // left may still use them.
    AuthNavigation::goToLogin();
    deleteAdminControllers();
}

void AuthController::initializeAdminControllers()
{
    // Announced before the first step, so listeners hear of the new session before its controllers
    // are registered.
    SessionState::instance().announceAdminSessionStarting();
    for (const AdminControllerStep &step : _registrations)
        step.run();
}

// Also callable without logOut, so it disconnects the socket and clears the account itself; after
// logOut both are repeated on an already ended session.
void AuthController::deleteAdminControllers()
{
    if (auto *socket = Get::maybeFind<AdminSocketService>())
        socket->disconnect();
    SessionState &session = SessionState::instance();
    // Puts the shared home state back to its start, so the next admin sign-in opens on the
    // dashboard and not on the screen last selected.
    session.setSelectedScreen(HomeScreenType::dashboard);
    session.setAdminHomeInitialized(false);
    session.announceAdminSessionEnding();
    for (const AdminControllerStep &step : _removals)
        step.run();
    AccountLoader::clear();
}

QCoro::Task<void> AuthController::reloadSettingsAfterRemoteChange()
{
    QPointer<AuthController> self(this);
    co_await fetchFreshProfile(/*fromRemoteChange=*/true);
    if (!self)
        co_return;
    // A failed fetch is only logged, so this announcement follows it as well, and listeners then
    // read the settings the session already held.
    SessionState::instance().announceSettingsReloadedRemotely();
}
