#pragma once
// The three requests of password recovery on the recovery form's state: request a one-time password for the
// e-mail address, verify it (the answer's reset token opens the set-new-password page), and set the new
// password with that token. Each runs under the loading dialog and reports its own failures, so none fails
// towards its caller; a failed request leaves the form's state as it was.

#include <QObject>
#include <qcorotask.h>

class ApiService;
class HttpClient;
class RecoveryForm;

class PasswordRecovery : public QObject
{
    Q_OBJECT
public:
    PasswordRecovery(HttpClient &client, ApiService &api, RecoveryForm &form, QObject *parent = nullptr);

    QCoro::Task<void> sendForgetOtp();
    QCoro::Task<void> verifyOtp();
    QCoro::Task<void> forgotPassword();

private:
    HttpClient &_client;
    ApiService &_api;
    RecoveryForm &_form;
};
