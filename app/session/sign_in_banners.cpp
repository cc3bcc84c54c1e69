/*
 * Holds the one process-wide loading flag and signals loadingChanged only when its value differs.
 */
#include "session/sign_in_banners.h"

SignInBanners &SignInBanners::instance()
{
    static SignInBanners banners;
    return banners;
}

void SignInBanners::setLoading(bool loading)
{
    if (loading == _loading)
        return;
    _loading = loading;
    Q_EMIT loadingChanged();
}
