#pragma once
// A loopback backend, a client on it with a settable stored token, and the captured developer log.

#include "platform/dev_log.h"
#include "services/network/http_client.h"
#include "services/network/session_hooks.h"
#include "support/loopback_server.h"

#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

// Readable QString values in assertion failures.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

class NetworkFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        DevLog::setSink([this](const QString &line) { log << line; });
        client = makeClient(server.baseUrl());
    }

    void TearDown() override
    {
        // Close the client's connections and let the server see them go: the loopback server must not be
        // destroyed while it still holds open connections.
        client.reset();
        QTest::qWait(50);
        DevLog::setSink(nullptr);
        SessionHooks::setRelogin({});
        SessionHooks::setSignOut({});
    }

    std::unique_ptr<HttpClient> makeClient(const QString &baseUrl, HttpClient::Options options = {})
    {
        options.baseUrl = baseUrl;
        auto made = std::make_unique<HttpClient>(options);
        made->setTokenReader([this] { return storedToken; });
        return made;
    }

    QString logText() const { return log.join(u'\n'); }

    LoopbackServer server;
    std::optional<QString> storedToken;
    QStringList log;
    std::unique_ptr<HttpClient> client;
};
