#pragma once
// The one point of contact with the push-messaging service (platform/push_messaging.h): the device's push
// token, its registration after a sign-in or a profile load, its withdrawal from the backend when staff sign
// out, and the rule that turns a background message into a local notification. On the desktop the service
// issues no token and shows nothing, so the token stays empty, no withdrawal is sent and the display steps
// do nothing; every caller relies only on that.
//
//   if (auto *fcm = FcmController::instance()) GuardedZone::spawn(fcm->updateAndRegisterToken());

#include <QObject>
#include <QProperty>
#include <QString>
#include <optional>
#include <qcorotask.h>

class ApiService;
class PushMessaging;
struct LocalNotification;
struct PushMessage;

class FcmController : public QObject
{
    Q_OBJECT
public:
    // `api` and `push` default to the shared client's and the registered service (or the desktop's).
    explicit FcmController(ApiService *api = nullptr, PushMessaging *push = nullptr,
                           QObject *parent = nullptr);
    static FcmController *instance();

    // The push token as last registered; empty means none.
    QProperty<QString> fcmToken;
    bool isInitialized() const { return _isInitialized; }

    void onInit() { initialize(); }
    void initialize();
    // Asks the service for the token and keeps it; none where the platform issues none (the desktop).
    QCoro::Task<std::optional<QString>> updateAndRegisterToken();
    // POST "/api/notifications/delete-token" {"token": …} when a token is held; every failure is swallowed.
    QCoro::Task<void> deleteTokenFromApi();
    void showLocalNotification(const LocalNotification &notification);

private:
    ApiService *_api; // the shared client's, looked up when needed, when none was given
    PushMessaging &_push;
    bool _isInitialized = false;
};

// The local notification a background message becomes, or none: silent messages, messages with neither a
// title nor a body, and messages the service displays itself (those with a notification part) give none.
std::optional<LocalNotification> backgroundNotificationFor(const PushMessage &message);

// Handles a message received while the program is not in the foreground: starts the service and shows the
// local notification the rule above gives, through a fresh controller.
QCoro::Task<void> firebaseMessagingBackgroundHandler(PushMessage message);
