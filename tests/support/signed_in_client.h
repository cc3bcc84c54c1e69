#pragma once
// A signed-in session against a loopback backend: the English table, the in-memory keyring, the key-value
// store holding the token "tok", and a REST client on the backend that sends it.

#include "localization/app_translations.h"
#include "platform/get.h"
#include "platform/in_memory_credential_store.h"
#include "platform/translator.h"
#include "services/network/http_client.h"
#include "services/storage_service/storage_service.h"
#include "support/await_task.h"

#include <QCoreApplication>

inline HttpClient *signedInClient(const QString &baseUrl)
{
    Translator::instance().setTable(AppTranslations::keys());
    Translator::instance().setLocale(QStringLiteral("en"), QStringLiteral("US"));
    Get::put<CredentialStore>(new InMemoryCredentialStore, true);
    await(StorageService::init());
    await(StorageService().setAccessToken(QStringLiteral("tok")));
    auto *client = new HttpClient(HttpClient::Options{.baseUrl = baseUrl}, QCoreApplication::instance());
    client->setTokenReader([] { return StorageService().accessToken(); });
    return client;
}
