#pragma once
// A screen's use of a registered controller. The screens that use one controller share one lease; the
// controller is found or registered when the first of them is built, and removed when the last of them goes,
// and only when one of them registered it and it is still the registered one. So a screen built before its
// predecessor is deleted (a panel shown again, a page rebuilt) keeps a live controller, and a controller that
// a route or a sign-in registered stays where it is.
//
//   ControllerLease<GoogleReviewController> _lease{[] { return new GoogleReviewController; }};
//   GoogleReviewController *controller = _lease.get();

#include "platform/get.h"

#include <QPointer>
#include <functional>
#include <memory>

template <class T> class ControllerLease
{
public:
    explicit ControllerLease(const std::function<T *()> &make) : _shared(share(make)) {}

    T *get() const { return _shared->controller.data(); }
    bool registeredByScreens() const { return _shared->registeredHere; }

private:
    struct Shared {
        QPointer<T> controller;
        bool registeredHere = false;

        ~Shared()
        {
            if (registeredHere && controller && Get::maybeFind<T>() == controller.data())
                Get::remove<T>();
        }
    };

    static std::weak_ptr<Shared> &current()
    {
        static std::weak_ptr<Shared> lease;
        return lease;
    }

    static std::shared_ptr<Shared> share(const std::function<T *()> &make)
    {
        std::shared_ptr<Shared> shared = current().lock();
        if (shared && shared->controller && Get::maybeFind<T>() == shared->controller.data())
            return shared;
        shared = std::make_shared<Shared>();
        shared->registeredHere = !Get::isRegistered<T>();
        shared->controller = Get::findOrPut<T>(make);
        current() = shared;
        return shared;
    }

    std::shared_ptr<Shared> _shared;
};
