#include "features/admin/auth/controller/auth_controller.h"

#include "app_services/invoice_print_service.h"
#include "core/models/request_model/auth/login_request.h"
#include "core/models/request_model/auth/password_recovery_requests.h"
#include "core/models/response_model/auth/auth_banner_response.h"
#include "core/models/response_model/auth/login_response.h"
#include "core/models/response_model/auth/password_recovery_responses.h"
#include "core/models/response_model/payment/payment_gst_response.h"
#include "features/admin/auth/controller/auth_navigation.h"
#include "gui/helpers/helpers.h"
#include "gui/kit/confirmation_dialog.h"
#include "platform/dev_log.h"
#include "platform/exception_text.h"
#include "platform/get.h"
#include "platform/guarded_zone.h"
#include "platform/navigator.h"
#include "platform/stack_trace.h"
#include "platform/startup_address.h"
#include "platform/translator.h"
#include "platform/user_feedback.h"
#include "services/local_db_service/local_database_service.h"
#include "services/network/api_endpoints.h"
#include "services/network/api_service.h"
#include "services/network/dio_client.h"
#include "services/network/error_handler.h"
#include "services/network/http_client.h"
#include "services/network/session_hooks.h"
#include "services/socket/admin_socket_service.h"
#include "services/storage_service/storage_service.h"
#include "sync/sync_controller.h"

#include <QPointer>
#include <QTimer>
#include <stdexcept>

namespace
{

// A sign-in answer that may not start a session; its text goes to the developer log, the user sees the
// error handler's general message.
class SignInRefused : public std::runtime_error
{
public:
    explicit SignInRefused(const QString &text) : std::runtime_error(text.toStdString()) {}
};

void report(std::exception_ptr error)
{
    ErrorHandler::handleError(error, QString::fromStdString(currentStackTrace()));
}

// The cached profile: the sign-in answer without its token, which lives in the protected storage only.
Json profileRecord(const LoginResponse &answer)
{
    Json record = answer.toJson();
    record.erase("token");
    return record;
}

bool isStaffRole(const User &user)
{
    return user.canAccessWaiterDashboard();
}

bool isAdmitted(const User &user)
{
    return user.canAccessAdminDashboard() || user.canAccessWaiterDashboard();
}

// The REST client's re-login hook; runs on only while the controller lives.
QCoro::Task<std::optional<QString>> reloginThrough(QPointer<AuthController> controller)
{
    if (!controller)
        co_return std::nullopt;
    co_return co_await controller->refreshToken();
}

SyncController *registeredSync()
{
    return Get::maybeFind<SyncController>();
}

// The registered instance, whose account the session holds: an instance deleted later (a removed one, or a
// second one that was never registered) leaves it alone.
AuthController *accountHolder = nullptr;

} // namespace

AuthController::AuthController(HttpClient *client, Routing routing, QObject *parent)
    : QObject(parent), _client(client ? client : &DioClient::instance().dio()),
      _api(new ApiService(*_client)), _routing(routing),
      _registrations(AdminControllerSteps::registrations()), _removals(AdminControllerSteps::removals())
{
    SessionState &session = SessionState::instance();
    connect(&session, &SessionState::currentUserChanged, this, &AuthController::currentUserChanged);
    connect(&session, &SessionState::currentRestaurantChanged, this,
            &AuthController::currentRestaurantChanged);
    connect(&session, &SessionState::currentPaymentSettingsChanged, this,
            &AuthController::currentPaymentSettingsChanged);
}

AuthController::~AuthController()
{
    // Nobody is signed in once the sign-in controller is gone (unless a newer one holds the account).
    if (accountHolder == this) {
        accountHolder = nullptr;
        clearAccount();
    }
    delete _api;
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
    clearAccount();
    QPointer<AuthController> self(this);
    SessionHooks::setRelogin([self] { return reloginThrough(self); });
    SessionHooks::setSignOut([self] {
        if (self)
            GuardedZone::spawn(self->logOut());
    });
    if (_routing == Routing::automatic)
        QTimer::singleShot(0, this, &AuthController::onReady);
}

void AuthController::onReady()
{
    if (!isCustomerMode())
        GuardedZone::spawn(getBanners());
    QTimer::singleShot(1000, this, [this] { GuardedZone::spawn(checkForQueryParameters()); });
}

void AuthController::onClose()
{
    SessionHooks::setRelogin({});
    SessionHooks::setSignOut({});
}

bool AuthController::isCustomerMode() const
{
    return SessionState::instance().isCustomerMode();
}

void AuthController::offerAccount(const LoginResponse &answer)
{
    if (answer.user)
        setCurrentUser(answer.user);
    if (answer.restaurant)
        setCurrentRestaurant(answer.restaurant);
    if (answer.paymentSettings)
        setCurrentPaymentSettings(answer.paymentSettings);
}

void AuthController::clearAccount()
{
    setCurrentUser(std::nullopt);
    setCurrentRestaurant(std::nullopt);
    setCurrentPaymentSettings(std::nullopt);
}

void AuthController::attachSocket(AdminSocketService *socket)
{
    connect(socket, &AdminSocketService::settingsUpdated, this, &AuthController::onSettingsUpdated,
            Qt::UniqueConnection);
}

void AuthController::onSettingsUpdated()
{
    GuardedZone::spawn(reloadSettingsAfterRemoteChange());
}

// ---- Start-up -----------------------------------------------------------------------------------------

QCoro::Task<void> AuthController::checkForQueryParameters()
{
    if (StartupAddress::hasRefusedCustomerData()) {
        AuthNavigation::goToInvalidTableLink();
        co_return;
    }
    if (isCustomerMode()) {
        AuthNavigation::goToCustomerHome();
        co_return;
    }
    co_await checkLoginStatus();
}

QCoro::Task<void> AuthController::checkLoginStatus()
{
    QPointer<AuthController> self(this);
    const std::optional<QString> token = StorageService().accessToken();
    if (!token || token->isEmpty()) {
        AuthNavigation::goToLogin();
        co_return;
    }
    co_await loadLocalProfile();
    if (!self)
        co_return;
    // Start-up admits what an interactive sign-in admits: without an account, or with a role that may use
    // neither dashboard, the session ends here.
    const std::optional<User> user = currentUser();
    if (!user || !isAdmitted(*user)) {
        devLog(QStringLiteral("⚠️ No admitted account at start-up; signing in again is required"));
        GuardedZone::spawn(StorageService().setAccessToken(QString()));
        clearAccount();
        AuthNavigation::goToLogin();
        co_return;
    }
    if (auto *socket = Get::maybeFind<AdminSocketService>()) {
        attachSocket(socket);
        socket->initialize();
    }
    routeByRole();
}

QCoro::Task<void> AuthController::loadLocalProfile()
{
    QPointer<AuthController> self(this);
    std::optional<LoginResponse> profile;
    try {
        const std::optional<Json> cached = co_await LocalDatabaseService::instance().getUserProfile();
        if (cached)
            profile = LoginResponse::fromJson(*cached);
    } catch (...) {
        // An unreadable cached profile counts as none.
        devLog(QStringLiteral("⚠️ Cached profile unreadable: ") +
               exceptionText(std::current_exception()));
        profile.reset();
    }
    if (!self)
        co_return;
    if (!profile) {
        co_await signIn(/*isLoggedInUser=*/true);
        co_return;
    }
    offerAccount(*profile);
    co_await loadPaymentSettings();
    if (!self)
        co_return;
    InvoicePrintService::preloadLogo(profile->restaurant ? profile->restaurant->logoUrl : std::nullopt);
    SessionState::instance().announceAccountLoaded();
    auto *sync = registeredSync();
    if (!sync || sync->isOnline())
        GuardedZone::spawn(fetchFreshProfile());
}

// ---- Sign-in and sign-out -----------------------------------------------------------------------------

QCoro::Task<void> AuthController::signIn(bool isLoggedInUser)
{
    QPointer<AuthController> self(this);
    const bool silent = isLoggedInUser;
    const quint64 signOuts = _signOuts;
    bool tokenStored = false;
    try {
        Helpers::hideKeyboard();
        QString username;
        QString password;
        if (silent) {
            const std::optional<QStringList> stored = StorageService().credentials();
            if (!stored)
                throw std::bad_optional_access();
            username = stored->first();
            password = stored->last();
        } else {
            username = usernameField.text();
            password = passwordField.text();
            UserFeedback::instance().showBusy();
        }
        username = username.trimmed();
        password = password.trimmed();

        LoginRequest request;
        request.username = username;
        request.password = password;
        request.mobile = username;
        const LoginResponse answer = co_await api().login(request);
        if (!self || (silent && _signOuts != signOuts))
            co_return;

        if (!answer.token || answer.token->isEmpty())
            throw SignInRefused(
                QStringLiteral("Login failed: Authentication token was not returned by the server."));
        if (!answer.user)
            throw SignInRefused(QStringLiteral("User data parsing failed: Missing user details."));
        if (!isAdmitted(*answer.user))
            throw SignInRefused(QStringLiteral("Access Denied: Role '") +
                                answer.user->role.value_or(QStringLiteral("null")) +
                                QStringLiteral("' is not authorized to access this dashboard."));

        clearAccount();
        GuardedZone::spawn(StorageService().setAccessToken(*answer.token));
        tokenStored = true;
        offerAccount(answer);
        co_await LocalDatabaseService::instance().saveUserProfile(profileRecord(answer));
        if (!self)
            co_return;
        SessionState::instance().announceAccountLoaded();
        if (!isCustomerMode()) {
            auto *socket = Get::findOrPut<AdminSocketService>([] { return new AdminSocketService; }, true);
            attachSocket(socket);
            if (!socket->isSocketConnected())
                socket->initialize();
        }
        if (!silent) {
            GuardedZone::spawn(StorageService().setCredentials({username, password}));
            routeByRole();
            resetControllers();
        }
    } catch (...) {
        // A sign-in that did not finish leaves no session behind (a later start would route on the token).
        if (tokenStored) {
            GuardedZone::spawn(StorageService().clearAccessToken());
            if (self)
                clearAccount();
        }
        report(std::current_exception());
    }
    if (!silent)
        UserFeedback::instance().hideBusy();
}

void AuthController::routeByRole()
{
    const std::optional<User> user = currentUser();
    if (user && isStaffRole(*user)) {
        AuthNavigation::goToWaiterDashboard();
        return;
    }
    initializeAdminControllers();
    AuthNavigation::goToAdminDashboard();
}

QCoro::Task<std::optional<QString>> AuthController::refreshToken()
{
    QPointer<AuthController> self(this);
    const std::optional<QStringList> stored = StorageService().credentials();
    if (!stored) {
        GuardedZone::spawn(logOut());
        co_return std::nullopt;
    }
    LoginRequest request;
    request.username = stored->first().trimmed();
    request.password = stored->last().trimmed();
    const quint64 signOuts = _signOuts;
    try {
        const LoginResponse answer = co_await api().login(request);
        if (!self || _signOuts != signOuts || !answer.token || answer.token->isEmpty())
            co_return std::nullopt;
        GuardedZone::spawn(StorageService().setAccessToken(*answer.token));
        offerAccount(answer);
        co_return answer.token;
    } catch (...) {
        report(std::current_exception());
    }
    co_return std::nullopt;
}

QCoro::Task<void> AuthController::logOut()
{
    QPointer<AuthController> self(this);
    ++_signOuts;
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
    if (!self)
        co_return;
    clearAccount();
    _loginBanners = std::nullopt;
    _otpResponse = std::nullopt;
    _resetToken.clear();
    GuardedZone::spawn(getBanners());
    AuthNavigation::goToLogin();
    deleteAdminControllers();
}

void AuthController::initializeAdminControllers()
{
    SessionState::instance().announceAdminSessionStarting();
    for (const AdminControllerStep &step : _registrations)
        step.run();
}

void AuthController::deleteAdminControllers()
{
    if (auto *socket = Get::maybeFind<AdminSocketService>())
        socket->disconnect();
    SessionState &session = SessionState::instance();
    session.setSelectedScreen(HomeScreenType::dashboard);
    session.setAdminHomeInitialized(false);
    session.announceAdminSessionEnding();
    for (const AdminControllerStep &step : _removals)
        step.run();
    clearAccount();
}

// ---- Profile, payment settings, banners ---------------------------------------------------------------

QCoro::Task<void> AuthController::fetchFreshProfile(bool fromRemoteChange)
{
    QPointer<AuthController> self(this);
    try {
        const LoginResponse answer = co_await api().getLoggedInUser();
        if (!self)
            co_return;
        // A session that ended while the request ran (sign-out, refused start-up) is not brought back.
        if (StorageService().accessToken().value_or(QString()).isEmpty())
            co_return;
        offerAccount(answer);
        co_await LocalDatabaseService::instance().saveUserProfile(profileRecord(answer));
        if (!self)
            co_return;
        co_await loadPaymentSettings();
        if (!self)
            co_return;
        InvoicePrintService::preloadLogo(answer.restaurant ? answer.restaurant->logoUrl : std::nullopt);
        if (!fromRemoteChange) {
            SessionState::instance().announceAccountLoaded();
        }
    } catch (...) {
        devLog(QStringLiteral("❌ fetchFreshProfile error: ") + exceptionText(std::current_exception()));
        if (!fromRemoteChange)
            report(std::current_exception());
    }
}

QCoro::Task<void> AuthController::reloadSettingsAfterRemoteChange()
{
    QPointer<AuthController> self(this);
    co_await fetchFreshProfile(/*fromRemoteChange=*/true);
    if (!self)
        co_return;
    SessionState::instance().announceSettingsReloadedRemotely();
}

QCoro::Task<void> AuthController::loadPaymentSettings()
{
    QPointer<AuthController> self(this);
    try {
        const std::optional<Json> cached = co_await LocalDatabaseService::instance().getPaymentSettings();
        if (!self)
            co_return;
        if (cached) {
            const PaymentGstResponse stored = PaymentGstResponse::fromJson(*cached);
            if (stored.settings)
                mergePaymentSettings(*stored.settings);
        }
        auto *sync = registeredSync();
        if (sync && !sync->isOnline())
            co_return;
        const PaymentGstResponse answer = co_await api().getPaymentGST();
        if (!self)
            co_return;
        if (answer.settings) {
            mergePaymentSettings(*answer.settings);
            co_await LocalDatabaseService::instance().savePaymentSettings(answer.toJson());
        }
    } catch (...) {
        devLog(QStringLiteral("Error loading payment settings in AuthController: ") +
               exceptionText(std::current_exception()));
    }
}

void AuthController::mergePaymentSettings(const GstUpiQrConfig &settings)
{
    SessionState::instance().mergePaymentSettings(settings);
}

QCoro::Task<void> AuthController::getBanners()
{
    QPointer<AuthController> self(this);
    QPointer<SyncController> sync(registeredSync());
    _isBannerLoading = true;
    try {
        const std::optional<Json> cached = co_await LocalDatabaseService::instance().getBanners();
        if (!self)
            co_return;
        if (cached) {
            const AuthBanerResponse stored = AuthBanerResponse::fromJson(*cached);
            if (stored.banners)
                _loginBanners = stored.banners;
            if (sync)
                sync->setStatus(SyncStatus::partiallySynced);
        }
        if (!sync || sync->isOnline()) {
            if (sync)
                sync->setStatus(SyncStatus::syncing);
            const AuthBanerResponse answer = co_await api().getBanners();
            if (!self)
                co_return;
            if (answer.banners)
                _loginBanners = answer.banners;
            co_await LocalDatabaseService::instance().saveBanners(answer.toJson());
            if (!self)
                co_return;
            if (sync)
                sync->setStatus(SyncStatus::synced);
        }
    } catch (...) {
        devLog(QStringLiteral("❌ getBanners error: ") + exceptionText(std::current_exception()));
        if (sync)
            sync->setStatus(SyncStatus::offline);
        report(std::current_exception());
    }
    if (self)
        _isBannerLoading = false;
}

void AuthController::resetControllers()
{
    usernameField.clear();
    passwordField.clear();
    _isPasswordVisible = false;
}

// ---- Password recovery --------------------------------------------------------------------------------

QCoro::Task<void> AuthController::sendForgetOtp()
{
    QPointer<AuthController> self(this);
    Helpers::hideKeyboard();
    UserFeedback::instance().showBusy();
    std::optional<SendOtpResponse> answer;
    try {
        SendeOtpRequest request;
        request.email = forgotEmailField.trimmed();
        answer = co_await api().createSendOtp(request);
    } catch (...) {
        report(std::current_exception());
    }
    UserFeedback::instance().hideBusy();
    if (!self || !answer)
        co_return;
    _otpResponse = answer;
    UserFeedback::instance().showMessage(answer->message.value_or(QString()));
}

QCoro::Task<void> AuthController::verifyOtp()
{
    QPointer<AuthController> self(this);
    Helpers::hideKeyboard();
    UserFeedback::instance().showBusy();
    std::optional<CreateVerifyOtpResponse> answer;
    try {
        const std::optional<SendOtpResponse> sent = _otpResponse.value();
        if (!sent || !sent->otpToken || !sent->iv)
            throw std::bad_optional_access();
        CreateVerifyOtpRequest request;
        request.email = forgotEmailField.trimmed();
        request.enteredOtp = otpField.trimmed();
        request.otpToken = sent->otpToken;
        request.iv = sent->iv;
        answer = co_await api().createVerifyOtp(request);
    } catch (...) {
        report(std::current_exception());
    }
    UserFeedback::instance().hideBusy();
    if (!self || !answer)
        co_return;
    UserFeedback::instance().showMessage(answer->message.value_or(QString()));
    // Only a confirmed verification that hands out a reset token leads on; any other answer keeps the
    // verification stage so the code can be typed again.
    const bool verified = answer->status == true && answer->token && !answer->token->isEmpty();
    if (!verified)
        co_return;
    _resetToken = *answer->token;
    AuthNavigation::openSetNewPassword();
    resetAllControllers();
}

QCoro::Task<void> AuthController::forgotPassword()
{
    QPointer<AuthController> self(this);
    Helpers::hideKeyboard();
    UserFeedback::instance().showBusy();
    std::optional<Json> answer;
    try {
        ForgetPasswordRequest request;
        request.password = newPasswordField.trimmed();
        request.token = _resetToken;
        // Read here rather than as ForgetPasswordResponse: the outcome is the answer's status, whether or
        // not the backend echoes the password (which is never read, shown or kept).
        const HttpResponse response = co_await _client->send(
            ApiEndpoints::forgotPassword.spec.method,
            QString::fromLatin1(ApiEndpoints::forgotPassword.spec.path), Json(request.toJson()));
        answer = response.json ? response.json->toJson() : Json();
    } catch (...) {
        report(std::current_exception());
    }
    UserFeedback::instance().hideBusy();
    if (!self || !answer)
        co_return;
    const bool changed = answer->is_object() && answer->contains("status") &&
                         (*answer)["status"].is_boolean() && (*answer)["status"].get<bool>();
    if (!changed) {
        QString message;
        if (answer->is_object() && answer->contains("message") && (*answer)["message"].is_string())
            message = QString::fromStdString((*answer)["message"].get<std::string>());
        UserFeedback::instance().showMessage(message);
        co_return;
    }
    ConfirmationDialog::Options options;
    options.message = trKey(QStringLiteral("passwordChangedMessage"));
    options.confirmText = trKey(QStringLiteral("ok"));
    options.onConfirm = [] { AuthNavigation::goToLogin(); };
    Navigator::instance().openDialog(new ConfirmationDialog(options));
}

void AuthController::resetAllControllers()
{
    forgotEmailField.clear();
    otpField.clear();
    newPasswordField.clear();
    confirmPasswordField.clear();
    _otpResponse = std::nullopt;
}

void AuthController::restartRecovery()
{
    otpField.clear();
    _otpResponse = std::nullopt;
}
