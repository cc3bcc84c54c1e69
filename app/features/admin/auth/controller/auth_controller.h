#pragma once
// Who is signed in. The controller decides at start-up where the application goes (customer home, sign-in,
// staff dashboard or admin dashboard), signs staff in and out, signs in again silently when the REST client
// meets an expired token, keeps the signed-in account, restaurant and payment settings for the whole
// program, loads the banners of the sign-in pages and carries the password-recovery flow.
//
// One instance lives for the whole run, registered permanently by the root binding. While registered it is
// the REST client's re-login hook and the error handler's sign-out hook.
//
//   auto *auth = Get::find<AuthController>();
//   if (auth->currentUser() && auth->currentUser()->canAccessAdminDashboard()) ...

#include "core/models/response_model/auth/auth_banner_response.h"
#include "core/models/response_model/auth/login_response.h"
#include "core/models/response_model/auth/password_recovery_responses.h"
#include "core/models/response_model/payment/payment_gst_response.h"
#include "features/admin/auth/controller/admin_controller_steps.h"
#include "gui/kit/text_field_controller.h"
#include "session/session_state.h"

#include <QObject>
#include <QProperty>
#include <QString>
#include <optional>
#include <qcorotask.h>

class AdminSocketService;
class ApiService;
class HttpClient;

using login_response::User;
using payment_settings::PaymentSettings;

class AuthController : public QObject
{
    Q_OBJECT
public:
    // Start-up routing runs by itself one second after the first frame unless `manual`.
    enum class Routing { automatic, manual };

    // `client` is the REST client of every request (the application's DioClient when none).
    explicit AuthController(HttpClient *client = nullptr, Routing routing = Routing::automatic,
                            QObject *parent = nullptr);
    ~AuthController() override;

    static AuthController *instance();

    // Registry lifecycle: installs the re-login and sign-out hooks; schedules onReady after the first frame.
    void onInit();
    // Starts the banner load (outside customer mode) and routes one second later.
    void onReady();
    void onClose();

    // The sign-in form.
    TextFieldController usernameField;
    TextFieldController passwordField;
    // The password-recovery form.
    TextFieldController forgotEmailField;
    TextFieldController otpField;
    TextFieldController newPasswordField;
    TextFieldController confirmPasswordField;

    bool isPasswordVisible() const { return _isPasswordVisible; }
    void setIsPasswordVisible(bool visible) { _isPasswordVisible = visible; }
    QBindable<bool> bindableIsPasswordVisible() { return &_isPasswordVisible; }
    // Read by nothing: the credentials are kept at every interactive sign-in.
    bool rememberMeChecked() const { return _rememberMeChecked; }
    void setRememberMeChecked(bool checked) { _rememberMeChecked = checked; }
    QBindable<bool> bindableRememberMeChecked() { return &_rememberMeChecked; }

    // The signed-in account (none means nobody is signed in), its restaurant and payment settings. They are
    // kept in the session state, where the page frame and the headers read them.
    std::optional<User> currentUser() const { return SessionState::instance().currentUser(); }
    void setCurrentUser(std::optional<User> user)
    {
        SessionState::instance().setCurrentUser(std::move(user));
    }
    QBindable<std::optional<User>> bindableCurrentUser()
    {
        return SessionState::instance().bindableCurrentUser();
    }
    std::optional<CommonRestaurant> currentRestaurant() const
    {
        return SessionState::instance().currentRestaurant();
    }
    void setCurrentRestaurant(std::optional<CommonRestaurant> restaurant)
    {
        SessionState::instance().setCurrentRestaurant(std::move(restaurant));
    }
    QBindable<std::optional<CommonRestaurant>> bindableCurrentRestaurant()
    {
        return SessionState::instance().bindableCurrentRestaurant();
    }
    std::optional<PaymentSettings> currentPaymentSettings() const
    {
        return SessionState::instance().currentPaymentSettings();
    }
    void setCurrentPaymentSettings(std::optional<PaymentSettings> settings)
    {
        SessionState::instance().setCurrentPaymentSettings(std::move(settings));
    }
    QBindable<std::optional<PaymentSettings>> bindableCurrentPaymentSettings()
    {
        return SessionState::instance().bindableCurrentPaymentSettings();
    }

    std::optional<Banners> loginBanners() const { return _loginBanners; }
    QBindable<std::optional<Banners>> bindableLoginBanners() { return &_loginBanners; }
    bool isBannerLoading() const { return _isBannerLoading; }
    QBindable<bool> bindableIsBannerLoading() { return &_isBannerLoading; }

    // The last answer of the one-time-password request: none is the e-mail stage, a value the verification
    // stage.
    std::optional<SendOtpResponse> otpResponse() const { return _otpResponse; }
    QBindable<std::optional<SendOtpResponse>> bindableOtpResponse() { return &_otpResponse; }
    QString resetToken() const { return _resetToken; }

    // Start-up.
    QCoro::Task<void> checkForQueryParameters();
    QCoro::Task<void> checkLoginStatus();
    QCoro::Task<void> loadLocalProfile();

    // The interactive sign-in from the form, or with `isLoggedInUser` the silent one from the stored
    // credentials. Never fails towards the caller: failures go to the error handler.
    QCoro::Task<void> signIn(bool isLoggedInUser = false);
    // Signs in again with the stored credentials; the new token (already stored) or none. An empty token
    // counts as none, and so does an answer that arrives after a sign-out: the ended session stays ended.
    QCoro::Task<std::optional<QString>> refreshToken();
    // Erases the session and returns to the sign-in page; always runs to its end.
    QCoro::Task<void> logOut();

    void initializeAdminControllers();
    void deleteAdminControllers();

    QCoro::Task<void> fetchFreshProfile(bool fromRemoteChange = false);
    QCoro::Task<void> reloadSettingsAfterRemoteChange();
    QCoro::Task<void> loadPaymentSettings();
    // Builds the held payment settings from `settings`, keeping the held UPI identifier and GST number
    // where the settings lack them, and notifies readers even when nothing changed.
    void mergePaymentSettings(const GstUpiQrConfig &settings);
    QCoro::Task<void> getBanners();
    // Empties the sign-in form and hides the password; "Remember Me" stays.
    void resetControllers();

    // Password recovery: each reports its own failures and never fails towards the caller.
    QCoro::Task<void> sendForgetOtp();
    QCoro::Task<void> verifyOtp();
    QCoro::Task<void> forgotPassword();
    // Empties the four recovery fields and returns to the e-mail stage; the reset token stays.
    void resetAllControllers();
    // Back from the verification stage to the e-mail stage, keeping the address, so that it can be
    // corrected or a new code requested.
    void restartRecovery();

    // The ordered steps that register and remove the admin feature controllers (tests record them).
    void setAdminControllerSteps(QVector<AdminControllerStep> registrations,
                                 QVector<AdminControllerStep> removals);

Q_SIGNALS:
    void isPasswordVisibleChanged();
    void rememberMeCheckedChanged();
    void currentUserChanged();
    void currentRestaurantChanged();
    void currentPaymentSettingsChanged();
    void loginBannersChanged();
    void isBannerLoadingChanged();
    void otpResponseChanged();

private:
    ApiService &api() const { return *_api; }
    // Offers the parts an answer carries to the three account observables; absent parts leave them.
    void offerAccount(const LoginResponse &answer);
    void clearAccount();
    // Waiter or manager go to the staff dashboard; everyone else gets the admin controllers and the admin
    // dashboard.
    void routeByRole();
    bool isCustomerMode() const;
    // The staff socket's "settingsUpdated" reloads the profile and settings.
    void attachSocket(AdminSocketService *socket);
    void onSettingsUpdated();

    HttpClient *_client;
    ApiService *_api;
    Routing _routing;
    QVector<AdminControllerStep> _registrations;
    QVector<AdminControllerStep> _removals;
    QString _resetToken;
    // Counts the sign-outs: a silent sign-in that started before one is discarded when its answer comes.
    quint64 _signOuts = 0;

    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(AuthController, bool, _isPasswordVisible, false,
                                         &AuthController::isPasswordVisibleChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(AuthController, bool, _rememberMeChecked, false,
                                         &AuthController::rememberMeCheckedChanged)
    Q_OBJECT_BINDABLE_PROPERTY(AuthController, std::optional<Banners>, _loginBanners,
                               &AuthController::loginBannersChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(AuthController, bool, _isBannerLoading, true,
                                         &AuthController::isBannerLoadingChanged)
    Q_OBJECT_BINDABLE_PROPERTY(AuthController, std::optional<SendOtpResponse>, _otpResponse,
                               &AuthController::otpResponseChanged)
};
