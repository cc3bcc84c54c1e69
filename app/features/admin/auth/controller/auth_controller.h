#pragma once
// Who is signed in. The controller decides at start-up where the application goes (customer home, sign-in,
// staff dashboard or admin dashboard), signs staff in and out, signs in again silently when the REST client
// meets an expired token, keeps the signed-in account, restaurant and payment settings for the whole
// program, loads the banners of the sign-in pages and carries the password-recovery flow.
//
// One instance lives for the whole run, registered permanently by the root binding. While registered it is
// the REST client's re-login hook and the error handler's sign-out hook. It owns its jobs: the sign-in form
// and the recovery form (the pages' state), the staff sign-in, the stored session at start-up, the account
// loads, the sign-in banners and password recovery; its members forward to them.
//
//   auto *auth = Get::find<AuthController>();
//   if (auth->currentUser() && auth->currentUser()->canAccessAdminDashboard()) ...

#include "core/models/response_model/auth/auth_banner_response.h"
#include "core/models/response_model/auth/login_response.h"
#include "core/models/response_model/auth/password_recovery_responses.h"
#include "core/models/response_model/payment/payment_gst_response.h"
#include "features/admin/auth/controller/account_loader.h"
#include "features/admin/auth/controller/admin_controller_steps.h"
#include "features/admin/auth/controller/password_recovery.h"
#include "features/admin/auth/controller/recovery_form.h"
#include "features/admin/auth/controller/sign_in_banner_loader.h"
#include "features/admin/auth/controller/sign_in_form.h"
#include "features/admin/auth/controller/staff_sign_in.h"
#include "features/admin/auth/controller/stored_session.h"
#include "gui/kit/text_field_controller.h"
#include "session/session_state.h"

#include <QObject>
#include <QProperty>
#include <QString>
#include <memory>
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
    // The forms come first: the field members below refer to them.
    SignInForm _signInForm;
    RecoveryForm _recoveryForm;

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

    // The pages' state: the sign-in page binds to the sign-in form, the recovery pages to the recovery form.
    SignInForm &signInForm() { return _signInForm; }
    RecoveryForm &recoveryForm() { return _recoveryForm; }

    // The sign-in form.
    TextFieldController &usernameField;
    TextFieldController &passwordField;
    // The password-recovery form.
    TextFieldController &forgotEmailField;
    TextFieldController &otpField;
    TextFieldController &newPasswordField;
    TextFieldController &confirmPasswordField;

    bool isPasswordVisible() const { return _signInForm.isPasswordVisible(); }
    void setIsPasswordVisible(bool visible) { _signInForm.setIsPasswordVisible(visible); }
    QBindable<bool> bindableIsPasswordVisible() { return _signInForm.bindableIsPasswordVisible(); }
    // Read by nothing: the credentials are kept at every interactive sign-in.
    bool rememberMeChecked() const { return _signInForm.rememberMeChecked(); }
    void setRememberMeChecked(bool checked) { _signInForm.setRememberMeChecked(checked); }
    QBindable<bool> bindableRememberMeChecked() { return _signInForm.bindableRememberMeChecked(); }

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

    std::optional<Banners> loginBanners() const { return _banners->loginBanners(); }
    QBindable<std::optional<Banners>> bindableLoginBanners() { return _banners->bindableLoginBanners(); }
    bool isBannerLoading() const { return _banners->isBannerLoading(); }
    QBindable<bool> bindableIsBannerLoading() { return _banners->bindableIsBannerLoading(); }

    // The last answer of the one-time-password request: none is the e-mail stage, a value the verification
    // stage.
    std::optional<SendOtpResponse> otpResponse() const { return _recoveryForm.otpResponse(); }
    QBindable<std::optional<SendOtpResponse>> bindableOtpResponse()
    {
        return _recoveryForm.bindableOtpResponse();
    }
    QString resetToken() const { return _recoveryForm.resetToken(); }

    // Start-up.
    QCoro::Task<void> checkForQueryParameters() { return _storedSession->checkForQueryParameters(); }
    QCoro::Task<void> checkLoginStatus() { return _storedSession->checkLoginStatus(); }
    QCoro::Task<void> loadLocalProfile() { return _storedSession->loadLocalProfile(); }

    // The interactive sign-in from the form, or with `isLoggedInUser` the silent one from the stored
    // credentials. Never fails towards the caller: failures go to the error handler.
    QCoro::Task<void> signIn(bool isLoggedInUser = false) { return _staffSignIn->signIn(isLoggedInUser); }
    // Signs in again with the stored credentials; the new token (already stored) or none. An empty token
    // counts as none, and so does an answer that arrives after a sign-out: the ended session stays ended.
    QCoro::Task<std::optional<QString>> refreshToken() { return _staffSignIn->refreshToken(); }
    // Erases the session and returns to the sign-in page; always runs to its end.
    QCoro::Task<void> logOut();

    void initializeAdminControllers();
    void deleteAdminControllers();

    QCoro::Task<void> fetchFreshProfile(bool fromRemoteChange = false)
    {
        return _account->fetchFreshProfile(fromRemoteChange);
    }
    QCoro::Task<void> reloadSettingsAfterRemoteChange();
    QCoro::Task<void> loadPaymentSettings() { return _account->loadPaymentSettings(); }
    // Builds the held payment settings from `settings`, keeping the held UPI identifier and GST number
    // where the settings lack them, and notifies readers even when nothing changed.
    void mergePaymentSettings(const GstUpiQrConfig &settings)
    {
        SessionState::instance().mergePaymentSettings(settings);
    }
    QCoro::Task<void> getBanners() { return _banners->getBanners(); }
    // Empties the sign-in form and hides the password; "Remember Me" stays.
    void resetControllers() { _signInForm.reset(); }

    // Password recovery: each reports its own failures and never fails towards the caller.
    QCoro::Task<void> sendForgetOtp() { return _recovery->sendForgetOtp(); }
    QCoro::Task<void> verifyOtp() { return _recovery->verifyOtp(); }
    QCoro::Task<void> forgotPassword() { return _recovery->forgotPassword(); }
    // Empties the four recovery fields and returns to the e-mail stage; the reset token stays.
    void resetAllControllers() { _recoveryForm.reset(); }
    // Back from the verification stage to the e-mail stage, keeping the address, so that it can be
    // corrected or a new code requested.
    void restartRecovery() { _recoveryForm.restart(); }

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
    // Waiter or manager go to the staff dashboard; everyone else gets the admin controllers and the admin
    // dashboard.
    void routeByRole();
    // After a sign-in outside customer mode: the staff socket, registered when missing and connected when
    // it is not.
    void connectStaffSocket();
    // At start-up with a stored session: the registered staff socket connects.
    void startStaffSocket();
    // The staff socket's "settingsUpdated" reloads the profile and settings.
    void attachSocket(AdminSocketService *socket);
    void onSettingsUpdated();

    HttpClient *_client;
    std::unique_ptr<ApiService> _api;
    Routing _routing;
    QVector<AdminControllerStep> _registrations;
    QVector<AdminControllerStep> _removals;
    std::unique_ptr<AccountLoader> _account;
    std::unique_ptr<SignInBannerLoader> _banners;
    std::unique_ptr<StaffSignIn> _staffSignIn;
    std::unique_ptr<StoredSession> _storedSession;
    std::unique_ptr<PasswordRecovery> _recovery;
};
