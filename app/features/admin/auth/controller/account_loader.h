#pragma once
// The signed-in account kept in the session state: offered from a sign-in answer, read from the cached
// profile at start-up, refreshed from the backend, and the restaurant's payment settings loaded from the
// cache and the backend. Refreshes keep what the session held when they fail.

#include "core/models/response_model/auth/login_response.h"

#include <QObject>
#include <qcorotask.h>

class ApiService;

class AccountLoader : public QObject
{
    Q_OBJECT
public:
    explicit AccountLoader(ApiService &api, QObject *parent = nullptr);

    // Offers the parts an answer carries to the account, restaurant and payment settings; absent parts
    // leave them.
    static void offer(const LoginResponse &answer);
    static void clear();
    // Caches the answer as the stored profile, without its token (which lives in the protected storage).
    static QCoro::Task<void> saveProfile(const LoginResponse &answer);

    // The cached profile, its payment settings and logo, then a fresh profile while online. False when no
    // readable profile is cached: the caller signs in silently instead.
    QCoro::Task<bool> loadLocalProfile();
    // With `fromRemoteChange` (the settings were changed on another device) failures only reach the log.
    QCoro::Task<void> fetchFreshProfile(bool fromRemoteChange);
    // Failures only reach the developer log.
    QCoro::Task<void> loadPaymentSettings();

private:
    ApiService &_api;
};
