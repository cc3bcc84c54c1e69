// Without the network module the program works offline: every kind of network use fails as an unreachable
// server does, nothing reaches the backend, and the user is told.

#include "app_services/printing/network_printer.h"
#include "platform/connectivity_monitor.h"
#include "platform/network_module.h"
#include "platform/optional_module.h"
#include "platform/translator.h"
#include "services/network/plain_http_client.h"
#include "services/socket/socket_io_client.h"
#include "support/network_fixture.h"
#include "support/recording_user_feedback.h"
#include "support/task_runner.h"

#include <QSignalSpy>

using namespace std::chrono_literals;

namespace
{

// Withholds the network module for the length of a test, then tries REST, the plain client, the
// printer, the connectivity monitor and the live connection in turn against a server that is ready
// to answer. The checks at the end cover the whole run: no request arrived and the user got the
// message. The withheld flag is set through a static call and would outlast the test, so TearDown
// has to clear it.
class WithoutNetworkModule : public NetworkFixture
{
protected:
    void SetUp() override
    {
        NetworkFixture::SetUp();
        OptionalModule::setWithheld(QString::fromLatin1(NetworkModule::kName), true);
    }
    void TearDown() override
    {
        OptionalModule::setWithheld(QString::fromLatin1(NetworkModule::kName), false);
        UserFeedback::install(nullptr);
        NetworkFixture::TearDown();
    }

    // Initialised when the fixture is constructed, which is before SetUp, so messages shown during
    // SetUp are recorded as well.
    RecordingUserFeedback &feedback = RecordingUserFeedback::install();
};

// Turns a NetworkPrinterError into its text, so that the test can compare it as a value. An empty
// string means the send went through; other exceptions pass on to runTask.
QCoro::Task<QString> printerFailure(QString host, int port)
{
    try {
        co_await network_printer::send(std::move(host), port, "receipt", 300ms);
    } catch (const NetworkPrinterError &error) {
        co_return QString::fromUtf8(error.what());
    }
    co_return QString();
}

TEST_F(WithoutNetworkModule, EveryNetworkUseFailsAsOfflineAndTheUserIsTold)
{
    // A good answer is waiting, so a request that did get out would succeed and fail the checks
    // below.
    server.reply("GET", "/api/orders", jsonReply(200, R"({"orders":[]})"));
    const QString missing = QString::fromLatin1(NetworkModule::kMissing);

    const auto rest = runTask(client->send("GET", "/api/orders"), 5000);
    const auto *restFailure = rest.errorAs<HttpException>();
    ASSERT_NE(restFailure, nullptr);
    EXPECT_EQ(restFailure->kind(), HttpFailureKind::connectionError);
    EXPECT_EQ(restFailure->message(), missing);

    PlainHttpClient plain;
    const auto bare = runTask(plain.get(QUrl(server.baseUrl() + "/api/orders")), 5000);
    const auto *bareFailure = bare.errorAs<PlainHttpError>();
    ASSERT_NE(bareFailure, nullptr);
    // Status 0 stands for a failure without any HTTP answer.
    EXPECT_EQ(bareFailure->status(), 0);

    EXPECT_EQ(runTask(printerFailure(QStringLiteral("127.0.0.1"), 9100)).value, missing);
    // Unlike send, canReach reports the failure as a plain false, not as an exception.
    EXPECT_EQ(runTask(network_printer::canReach(QStringLiteral("127.0.0.1"), 9100, 300ms)).value, false);
    EXPECT_EQ(SystemConnectivityMonitor().currentKinds(), QStringList{QStringLiteral("other")});

    // The live connection's long-polling (the websocket has a module of its own) fails to open, and the
    // connection keeps trying.
    SocketIoOptions options;
    options.transports = {QStringLiteral("polling")};
    // Both delays are 50 ms, so the first retry falls well within the five second wait below.
    options.reconnectionDelayMs = 50;
    options.reconnectionDelayMaxMs = 50;
    SocketIoClient socket(QUrl(server.baseUrl()), options);
    QSignalSpy connectErrors(&socket, &SocketIoClient::connectError);
    QSignalSpy attempts(&socket, &SocketIoClient::reconnectAttempt);
    ASSERT_TRUE(attempts.wait(5000));
    EXPECT_FALSE(connectErrors.isEmpty());
    EXPECT_TRUE(socket.isActive());

    // Checked after the last use, so that it covers the REST, plain and polling attempts together.
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_TRUE(feedback.messages.contains(trKey(QStringLiteral("networkModuleMissing"))))
        << feedback.messages.join('\n').toStdString();
}

} // namespace
