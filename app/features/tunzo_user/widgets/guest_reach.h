#pragma once
// What the guest's details form, its openers, the bell and the app bar reach beyond their page: the guest's
// live events and their connection, the open visit and its order form, the push token and the guest's
// notifications. The composition root installs them once, before any guest page is built.

#include <QBindable>
#include <QString>
#include <functional>

class NotificationController;
class UserOrderController;

struct GuestReach {
    std::function<void(const QString &mobile, const QString &name)> connectLiveEvents =
        [](const QString &, const QString &) {};
    std::function<void(const QString &name, const QString &mobile)> fillOrderForm = [](const QString &,
                                                                                       const QString &) {};
    std::function<void()> registerPushToken = [] {};
    // Registered for the app's life on first use.
    std::function<NotificationController &()> notifications;
    // Invalid while there is no live events service.
    std::function<QBindable<bool>()> liveConnection = [] { return QBindable<bool>(); };
    // The open visit, or null before a table is scanned.
    std::function<UserOrderController *()> visit = []() -> UserOrderController * { return nullptr; };

    static void install(GuestReach reach);
    static const GuestReach &installed();
};
