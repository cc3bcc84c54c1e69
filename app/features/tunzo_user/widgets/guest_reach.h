#pragma once
// What the guest's details form and its openers reach beyond their page: the guest's live events, the open
// visit's order form and the push token. The composition root installs them once; until then (a page shown
// alone) each does nothing.

#include <QString>
#include <functional>

struct GuestReach {
    std::function<void(const QString &mobile, const QString &name)> connectLiveEvents =
        [](const QString &, const QString &) {};
    std::function<void(const QString &name, const QString &mobile)> fillOrderForm = [](const QString &,
                                                                                       const QString &) {};
    std::function<void()> registerPushToken = [] {};

    static void install(GuestReach reach);
    static const GuestReach &installed();
};
