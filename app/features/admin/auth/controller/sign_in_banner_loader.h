#pragma once
// The banner images of the sign-in and recovery pages: the cached answer first, then the backend's while
// online, with the sync status following the load. A failure goes to the developer log and the error
// handler; the banners shown stay.

#include "core/models/response_model/auth/auth_banner_response.h"

#include <QObject>
#include <QProperty>
#include <optional>
#include <qcorotask.h>

class ApiService;

class SignInBannerLoader : public QObject
{
    Q_OBJECT
public:
    explicit SignInBannerLoader(ApiService &api, QObject *parent = nullptr);

    std::optional<Banners> loginBanners() const { return _loginBanners; }
    QBindable<std::optional<Banners>> bindableLoginBanners() { return &_loginBanners; }
    bool isBannerLoading() const { return _isBannerLoading; }
    QBindable<bool> bindableIsBannerLoading() { return &_isBannerLoading; }

    QCoro::Task<void> getBanners();
    // A sign-out forgets the banners until the next load.
    void clear() { _loginBanners = std::nullopt; }

Q_SIGNALS:
    void loginBannersChanged();
    void isBannerLoadingChanged();

private:
    ApiService &_api;
    Q_OBJECT_BINDABLE_PROPERTY(SignInBannerLoader, std::optional<Banners>, _loginBanners,
                               &SignInBannerLoader::loginBannersChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(SignInBannerLoader, bool, _isBannerLoading, true,
                                         &SignInBannerLoader::isBannerLoadingChanged)
};
