#include "features/admin/auth/controller/password_recovery.h"

#include "core/models/request_model/auth/password_recovery_requests.h"
#include "features/admin/auth/controller/auth_failure.h"
#include "features/admin/auth/controller/auth_navigation.h"
#include "features/admin/auth/controller/recovery_form.h"
#include "gui/helpers/helpers.h"
#include "gui/kit/confirmation_dialog.h"
#include "platform/navigator.h"
#include "platform/translator.h"
#include "platform/user_feedback.h"
#include "services/network/api_endpoints.h"
#include "services/network/api_service.h"
#include "services/network/http_client.h"

#include <QPointer>
#include <exception>
#include <optional>

namespace
{

QString messageOf(const Json &answer)
{
    if (answer.is_object() && answer.contains("message") && answer["message"].is_string())
        return QString::fromStdString(answer["message"].get<std::string>());
    return {};
}

bool statusIsTrue(const Json &answer)
{
    return answer.is_object() && answer.contains("status") && answer["status"].is_boolean() &&
           answer["status"].get<bool>();
}

// Runs one request with the keyboard hidden and the loading dialog shown; a failure is reported and gives no
// answer. The request (a coroutine lambda) is kept in this frame while it runs.
template <class Answer, class Request> QCoro::Task<std::optional<Answer>> underBusy(Request request)
{
    Helpers::hideKeyboard();
    UserFeedback::instance().showBusy();
    std::optional<Answer> answer;
    try {
        answer = co_await request();
    } catch (const std::exception &) {
        AuthFailure::report();
    }
    // Hidden on the indicator installed when the answer came, which a test may have replaced meanwhile.
    UserFeedback::instance().hideBusy();
    co_return answer;
}

} // namespace

PasswordRecovery::PasswordRecovery(HttpClient &client, ApiService &api, RecoveryForm &form, QObject *parent)
    : QObject(parent), _client(client), _api(api), _form(form)
{
}

QCoro::Task<void> PasswordRecovery::sendForgetOtp()
{
    QPointer<PasswordRecovery> self(this);
    const std::optional<SendOtpResponse> answer =
        co_await underBusy<SendOtpResponse>([this]() -> QCoro::Task<SendOtpResponse> {
            SendeOtpRequest request;
            request.email = _form.forgotEmailField.trimmed();
            co_return co_await _api.createSendOtp(request);
        });
    if (!self || !answer)
        co_return;
    _form.setOtpResponse(answer);
    UserFeedback::instance().showMessage(answer->message.value_or(QString()));
}

QCoro::Task<void> PasswordRecovery::verifyOtp()
{
    QPointer<PasswordRecovery> self(this);
    const std::optional<CreateVerifyOtpResponse> answer =
        co_await underBusy<CreateVerifyOtpResponse>([this]() -> QCoro::Task<CreateVerifyOtpResponse> {
            const std::optional<SendOtpResponse> sent = _form.otpResponse();
            if (!sent || !sent->otpToken || !sent->iv)
                throw std::bad_optional_access();
            CreateVerifyOtpRequest request;
            request.email = _form.forgotEmailField.trimmed();
            request.enteredOtp = _form.otpField.trimmed();
            request.otpToken = sent->otpToken;
            request.iv = sent->iv;
            co_return co_await _api.createVerifyOtp(request);
        });
    if (!self || !answer)
        co_return;
    UserFeedback::instance().showMessage(answer->message.value_or(QString()));
    // Only a confirmed verification that hands out a reset token leads on; any other answer keeps the
    // verification stage so the code can be typed again.
    const bool verified = answer->status == true && answer->token && !answer->token->isEmpty();
    if (!verified)
        co_return;
    _form.setResetToken(*answer->token);
    AuthNavigation::openSetNewPassword();
    _form.reset();
}

QCoro::Task<void> PasswordRecovery::forgotPassword()
{
    QPointer<PasswordRecovery> self(this);
    const std::optional<Json> answer = co_await underBusy<Json>([this]() -> QCoro::Task<Json> {
        ForgetPasswordRequest request;
        request.password = _form.newPasswordField.trimmed();
        request.token = _form.resetToken();
        // Read here rather than as ForgetPasswordResponse: the outcome is the answer's status, whether or
        // not the backend echoes the password (which is never read, shown or kept).
        const HttpResponse response = co_await _client.send(
            ApiEndpoints::forgotPassword.spec.method,
            QString::fromLatin1(ApiEndpoints::forgotPassword.spec.path), Json(request.toJson()));
        co_return response.json ? response.json->toJson() : Json();
    });
    if (!self || !answer)
        co_return;
    if (!statusIsTrue(*answer)) {
        UserFeedback::instance().showMessage(messageOf(*answer));
        co_return;
    }
    ConfirmationDialog::Options options;
    options.message = trKey(QStringLiteral("passwordChangedMessage"));
    options.confirmText = trKey(QStringLiteral("ok"));
    options.onConfirm = [] { AuthNavigation::goToLogin(); };
    Navigator::instance().openDialog(new ConfirmationDialog(options));
}
