/*
 * Fills the session with user, restaurant and payment settings, first from the local database,
 * then from the server. loadLocalProfile offers the cached record, announces it and starts
 * fetchFreshProfile in the background unless the sync controller says it is offline. Both go
 * through loadPaymentSettings, which merges cached and then fetched settings. The loader may be
 * destroyed while a coroutine waits, so those that go on to use it hold a QPointer and test it
 * after waiting.
 */
#include "features/admin/auth/controller/account_loader.h"

#include "app_services/invoice_print_service.h"
#include "core/models/response_model/payment/payment_gst_response.h"
#include "features/admin/auth/controller/auth_failure.h"
#include "platform/get.h"
#include "platform/guarded_zone.h"
#include "services/local_db_service/local_database_service.h"
#include "services/network/api_service.h"
#include "services/storage_service/storage_service.h"
#include "session/session_state.h"
#include "sync/sync_controller.h"

#include <QPointer>
#include <exception>

AccountLoader::AccountLoader(ApiService &api, QObject *parent) : QObject(parent), _api(api) {}

// Sets just the parts the answer holds: one with a user but no restaurant leaves the session's
// restaurant as it was. Removing a part takes clear().
void AccountLoader::offer(const LoginResponse &answer)
{
    SessionState &session = SessionState::instance();
    if (answer.user)
        session.setCurrentUser(answer.user);
    if (answer.restaurant)
        session.setCurrentRestaurant(answer.restaurant);
    if (answer.paymentSettings)
        session.setCurrentPaymentSettings(answer.paymentSettings);
}

void AccountLoader::clear()
{
    SessionState &session = SessionState::instance();
    session.setCurrentUser(std::nullopt);
    session.setCurrentRestaurant(std::nullopt);
    session.setCurrentPaymentSettings(std::nullopt);
}

// The token is taken out so that it is not stored with the profile. The answer is read before the
// first wait and not after it.
QCoro::Task<void> AccountLoader::saveProfile(const LoginResponse &answer)
{
    Json record = answer.toJson();
    record.erase("token");
    co_await LocalDatabaseService::instance().saveUserProfile(record);
}

// True means a cached profile was offered, even if its payment settings failed to load or the
// loader went away afterwards.
QCoro::Task<bool> AccountLoader::loadLocalProfile()
{
    QPointer<AccountLoader> self(this);
    std::optional<LoginResponse> profile;
    try {
        const std::optional<Json> cached = co_await LocalDatabaseService::instance().getUserProfile();
        if (cached)
            profile = LoginResponse::fromJson(*cached);
    } catch (const std::exception &) {
        // An unreadable cached profile counts as none.
        AuthFailure::log(QStringLiteral("⚠️ Cached profile unreadable: "));
        profile.reset();
    }
    if (!self || !profile)
        co_return false;
    offer(*profile);
    co_await loadPaymentSettings();
    if (!self)
        co_return true;
    InvoicePrintService::preloadLogo(profile->restaurant ? profile->restaurant->logoUrl : std::nullopt);
    SessionState::instance().announceAccountLoaded();
    auto *sync = Get::maybeFind<SyncController>();
    // Without a sync controller the fetch is tried as if online. It is spawned, not awaited, so
    // the caller need not wait for the server.
    if (!sync || sync->isOnline())
        GuardedZone::spawn(fetchFreshProfile(/*fromRemoteChange=*/false));
    co_return true;
}

QCoro::Task<void> AccountLoader::fetchFreshProfile(bool fromRemoteChange)
{
    QPointer<AccountLoader> self(this);
    try {
        const LoginResponse answer = co_await _api.getLoggedInUser();
        if (!self)
            co_return;
        // A session that ended while the request ran (sign-out, refused start-up) is not brought back.
        if (StorageService().accessToken().value_or(QString()).isEmpty())
            co_return;
        offer(answer);
        // The session already has the fresh data here, so a failed save costs the cached copy and
        // the steps after it, not the update itself.
        co_await saveProfile(answer);
        if (!self)
            co_return;
        co_await loadPaymentSettings();
        if (!self)
            co_return;
        InvoicePrintService::preloadLogo(answer.restaurant ? answer.restaurant->logoUrl : std::nullopt);
        // A refresh caused by a remote change stays quiet: no announcement here, and a failure is
        // logged but not reported.
        if (!fromRemoteChange)
            SessionState::instance().announceAccountLoaded();
    } catch (const std::exception &) {
        AuthFailure::log(QStringLiteral("❌ fetchFreshProfile error: "));
        if (!fromRemoteChange)
            AuthFailure::report();
    }
}

// Exceptions end in this method's own catch, so a failure over settings does not stop the callers
// from announcing the account.
QCoro::Task<void> AccountLoader::loadPaymentSettings()
{
    QPointer<AccountLoader> self(this);
    SessionState &session = SessionState::instance();
    try {
        const std::optional<Json> cached = co_await LocalDatabaseService::instance().getPaymentSettings();
        if (!self)
            co_return;
        if (cached) {
            const PaymentGstResponse stored = PaymentGstResponse::fromJson(*cached);
            if (stored.settings)
                session.mergePaymentSettings(*stored.settings);
        }
        auto *sync = Get::maybeFind<SyncController>();
        if (sync && !sync->isOnline())
            co_return;
        const PaymentGstResponse answer = co_await _api.getPaymentGST();
        if (!self)
            co_return;
        // An answer without settings leaves both the session and the stored copy as they are.
        if (answer.settings) {
            session.mergePaymentSettings(*answer.settings);
            co_await LocalDatabaseService::instance().savePaymentSettings(answer.toJson());
        }
    } catch (const std::exception &) {
        AuthFailure::log(QStringLiteral("Error loading payment settings in AuthController: "));
    }
}
