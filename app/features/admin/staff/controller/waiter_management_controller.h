#pragma once
// The restaurant's staff accounts (waiters and managers): the list and its create, update and delete on the
// backend's staff endpoints. Staff accounts are managed online only: nothing is cached or queued. Only an
// administrator may manage them, and no account may change its own permissions. A permission change is
// handed on to the signed-in account and to the staff dashboard when one is registered.
//
//   auto *staff = Get::findOrPut<WaiterManagementController>([] { return new WaiterManagementController; });
//   if (co_await staff->createWaiter(name, mobile, password, permissions)) ...

#include "core/models/response_model/waiter/waiter_model.h"

#include <QList>
#include <QObject>
#include <QProperty>
#include <optional>
#include <qcorotask.h>

class HttpClient;
struct HttpResponse;

class WaiterManagementController : public QObject
{
    Q_OBJECT
public:
    // `client` sends every request (the application's raw REST client when none).
    explicit WaiterManagementController(HttpClient *client = nullptr, QObject *parent = nullptr);

    // Registry lifecycle: starts the list's load.
    void onInit();

    QList<WaiterModel> waiters() const { return _waiters; }
    QBindable<QList<WaiterModel>> bindableWaiters() { return &_waiters; }
    bool isLoading() const { return _isLoading; }
    QBindable<bool> bindableIsLoading() { return &_isLoading; }

    // Replaces the list with the backend's; a failure keeps what was shown and is reported.
    QCoro::Task<void> fetchWaiters();
    // Each is true when the backend took the change; the list then loads again.
    QCoro::Task<bool> createWaiter(QString name, QString mobile, QString password,
                                   UserPermissions permissions);
    // Empty texts are left out of the request and keep what the account has.
    QCoro::Task<bool> updateWaiter(QString id, QString name, QString mobile, QString password,
                                   UserPermissions permissions);
    QCoro::Task<bool> deleteWaiter(QString id);

    // Whether the signed-in account may manage staff accounts: administrators only.
    static bool mayManageStaff();
    // Whether `id` is the signed-in account.
    static bool isOwnAccount(const QString &id);

    // The answer's body as a JSON object, or none.
    static std::optional<Json> _parseResponseData(const HttpResponse &response);
    // Gives the signed-in account (and its cached profile) the new permissions when it is the edited one,
    // and lets a registered staff dashboard reload its rights. Never fails.
    static QCoro::Task<void> _syncWaiterPermissionsToOtherControllers(QString id,
                                                                      UserPermissions permissions);

    static inline const QString kAdminsOnly =
        QStringLiteral("Only an administrator can manage staff accounts.");
    static inline const QString kOwnPermissions = QStringLiteral("You cannot change your own permissions.");

Q_SIGNALS:
    void waitersChanged();
    void isLoadingChanged();

private:
    struct Write {
        const char *name; // for the log line
        QString successText;
        QByteArray method;
        std::optional<QString> accountId; // none: the list's own path
        std::optional<Json> body;
        std::optional<QString> editedId; // an update's account, whose permissions are handed on
        std::optional<UserPermissions> permissions;
    };
    QCoro::Task<bool> send(Write write);
    // The permissions the account has now: from the list, else the signed-in account's.
    UserPermissions knownPermissionsOf(const QString &id) const;

    HttpClient *_client;

    Q_OBJECT_BINDABLE_PROPERTY(WaiterManagementController, QList<WaiterModel>, _waiters,
                               &WaiterManagementController::waitersChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(WaiterManagementController, bool, _isLoading, false,
                                         &WaiterManagementController::isLoadingChanged)
};
