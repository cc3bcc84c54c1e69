#pragma once
// The platform's push-messaging service: the device's push token, and the local notifications a message may
// turn into. The desktop has no such service: `DesktopPushMessaging` issues no token and shows nothing. The
// push-messaging facility registers it; tests register a recorder with Get::put<PushMessaging>.

#include <QHash>
#include <QString>
#include <optional>
#include <qcorotask.h>

// A message as the push service delivers it: text data, and the part the service itself would display.
struct PushMessage {
    struct Notification {
        std::optional<QString> title;
        std::optional<QString> body;
    };
    QHash<QString, QString> data;
    std::optional<Notification> notification;
};

// What a local notification shows.
struct LocalNotification {
    QString title;
    QString body;
    std::optional<QString> imageUrl;
    QHash<QString, QString> data;
};

class PushMessaging
{
public:
    virtual ~PushMessaging() = default;

    // The registered service, or the desktop one when none is registered.
    static PushMessaging &instance();

    // Starts the service with the project's options; once is enough, later calls do nothing.
    virtual QCoro::Task<void> initialize() = 0;
    // The device's push token; none where the platform issues none.
    virtual QCoro::Task<std::optional<QString>> requestToken() = 0;
    virtual void initLocalNotifications() = 0;
    virtual void showLocalNotification(const LocalNotification &notification) = 0;
};

// No push service on the desktop: no token, no notifications.
class DesktopPushMessaging final : public PushMessaging
{
public:
    QCoro::Task<void> initialize() override { co_return; }
    QCoro::Task<std::optional<QString>> requestToken() override { co_return std::nullopt; }
    void initLocalNotifications() override {}
    void showLocalNotification(const LocalNotification &) override {}
};
