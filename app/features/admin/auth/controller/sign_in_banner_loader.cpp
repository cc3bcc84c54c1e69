/*
 * Loads the banners in two passes inside one coroutine: the local database's copy is shown first,
 * then the network answer replaces it and is written back for the next start. The optional sync
 * controller is told of each step, for example partiallySynced, syncing, synced when a copy exists
 * and the program is online.
 */
#include "features/admin/auth/controller/sign_in_banner_loader.h"

#include "features/admin/auth/controller/auth_failure.h"
#include "platform/get.h"
#include "services/local_db_service/local_database_service.h"
#include "services/network/api_service.h"
#include "sync/sync_controller.h"

#include <QPointer>
#include <exception>

SignInBannerLoader::SignInBannerLoader(ApiService &api, QObject *parent) : QObject(parent), _api(api) {}

QCoro::Task<void> SignInBannerLoader::getBanners()
{
    // The loader can be destroyed while a request is awaited, so members are touched after an
    // await only once this pointer has been tested.
    QPointer<SignInBannerLoader> self(this);
    QPointer<SyncController> sync(Get::maybeFind<SyncController>());
    _isBannerLoading = true;
    try {
        const std::optional<Json> cached = co_await LocalDatabaseService::instance().getBanners();
        if (!self)
            co_return;
        if (cached) {
            const AuthBanerResponse stored = AuthBanerResponse::fromJson(*cached);
            if (stored.banners)
                _loginBanners = stored.banners;
            if (sync)
                sync->setStatus(SyncStatus::partiallySynced);
        }
        // Without a sync controller the request is made as if online.
        if (!sync || sync->isOnline()) {
            if (sync)
                sync->setStatus(SyncStatus::syncing);
            const AuthBanerResponse answer = co_await _api.getBanners();
            if (!self)
                co_return;
            // An answer without banners leaves the shown ones in place, yet the answer is still
            // saved below.
            if (answer.banners)
                _loginBanners = answer.banners;
            co_await LocalDatabaseService::instance().saveBanners(answer.toJson());
            if (!self)
                co_return;
            if (sync)
                sync->setStatus(SyncStatus::synced);
        }
    } catch (const std::exception &) {
        // Reading the local copy shares this try block, so a failure there also skips the network
        // request.
        AuthFailure::log(QStringLiteral("❌ getBanners error: "));
        if (sync)
            sync->setStatus(SyncStatus::offline);
        AuthFailure::report();
    }
    if (self)
        _isBannerLoading = false;
}
