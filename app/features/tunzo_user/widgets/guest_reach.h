#pragma once
// What the guest's details form, its openers, the bell and the app bar reach beyond their page: the guest's
// live events and their connection, the open visit's order form and payment QR, the push token and the
// guest's notifications. The root makes it once with what it reaches when it makes the visit; the route
// builders hand it to the guest pages, which hand it to these parts.

#include <QBindable>
#include <QString>
#include <functional>

class NotificationController;

struct GuestReach {
    std::function<void(const QString &mobile, const QString &name)> connectLiveEvents =
        [](const QString &, const QString &) {};
    std::function<void(const QString &name, const QString &mobile)> fillOrderForm = [](const QString &,
                                                                                       const QString &) {};
    std::function<void()> registerPushToken = [] {};
    // The guest's notifications, registered for the app's life.
    std::function<NotificationController &()> notifications;
    // Invalid without a live events service.
    std::function<QBindable<bool>()> liveConnection = [] { return QBindable<bool>(); };
    // The payment QR dialog of the open visit (the signed-in restaurant's identifier alone without one).
    std::function<void()> showPaymentQr = [] {};
};
