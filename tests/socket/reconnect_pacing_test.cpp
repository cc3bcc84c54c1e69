// How the staff and the guest connection dial again, against the fake backend's Socket.IO server: the pauses
// grow while the server ends every connection at once, start afresh after a connection that lasted, and no
// attempt follows the server's "connectionRejected". Each reconnection reloads what it may have missed once.

#include "core/utils/clock.h"
#include "platform/dev_log.h"
#include "services/socket/admin_socket_service.h"
#include "services/socket/socket_io_client.h"
#include "services/socket/user_socket_service.h"
#include "services/storage_service/storage_service.h"
#include "support/fake_backend.h"
#include "support/wait_until.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <memory>

namespace
{

// Measures how both live connections behave when the server ends them, by running each side
// against each server habit and recording when connections, losses and new attempts happen.
// Starting a side resets the record, creates its service and hooks its client; the case then waits
// on the record and checks the pauses and the reload count. Two clocks are in play: the program's
// clock can be moved ahead to make a connection seem long-lived, while the recorded times come
// from the real timer alone. Each pass must leave the server without clients and with its ordinary
// policy before the next begins.
enum class Side { staff, guest };
enum class ServerHabit { endsEachConnectionAtOnce, rejectsThenEnds, endsAfterThirtySeconds };

// When the client's connections came and went, and when it dialled again (ms since the case began).
struct Timeline {
    QList<qint64> connects;
    QList<qint64> losses;
    QList<qint64> attempts;

    // From each loss to the attempt that followed it.
    QList<qint64> pauses() const
    {
        // Losses and attempts are paired by position, which holds as long as each loss is followed
        // by one attempt. Losses at 100 and 1200 with attempts at 1100 and 3200 give pauses of
        // 1000 and 2000. A last loss that has no attempt yet is left out.
        QList<qint64> out;
        for (qsizetype i = 0; i < attempts.size() && i < losses.size(); ++i)
            out << attempts[i] - losses[i];
        return out;
    }
};

class ReconnectPacing : public testing::Test
{
protected:
    void SetUp() override
    {
        DevLog::setSink([](const QString &) {});
        ASSERT_TRUE(backend.start());
        qputenv("TUNZO_API_BASE_URL", backend.baseUrl().toUtf8());
        StorageService storage;
        // Starts from empty storage, so nothing saved by an earlier test affects the connection,
        // and then stores the token for the staff side.
        storage.clearStorage();
        storage.setAccessToken(backend.issueToken());
        // The program's clock runs with the real one, and jumps ahead when a case lets time pass.
        _clock.start();
        // The function captures the fixture, so it has to be removed again in TearDown before the
        // fixture goes.
        AppClock::setNow([this] { return QDateTime(QDate(2026, 3, 5), QTime(9, 0)).addMSecs(elapsed()); });
    }

    void TearDown() override
    {
        // The services go first, while the program's clock and the backend address they may use
        // are still in place.
        staff.reset();
        guest.reset();
        AppClock::setNow({});
        DevLog::setSink(nullptr);
        qunsetenv("TUNZO_API_BASE_URL");
    }

    // Real time plus the skipped time: after 2 s of running and a skip of 30 s the program sees 32
    // s. The timeline reads the timer directly, so a skip does not lengthen a recorded pause.
    qint64 elapsed() const { return _clock.elapsed() + _skipped; }
    void letTimePass(qint64 ms) { _skipped += ms; }

    // Starts the side's live connection with predictable pauses (1 s, 2 s, 4 s…) and records its timeline
    // and its reloads.
    SocketIoClient *start(Side side)
    {
        _clock.start();
        _skipped = 0;
        timeline = {};
        reloads = 0;
        SocketIoClient *client = nullptr;
        if (side == Side::staff) {
            staff = std::make_unique<AdminSocketService>();
            // The staff side announces a restored connection by signal, while the guest side calls
            // its reload function. Both are counted in the same variable.
            QObject::connect(staff.get(), &AdminSocketService::connectionRestored, [this] { ++reloads; });
            staff->initialize();
            client = staff->socket();
        } else {
            guest = std::make_unique<UserSocketService>();
            guest->setOrderHistoryReload(
                [this](UserSocketService::HistoryReload) -> QCoro::Task<UserSocketService::ReloadedHistory> {
                    ++reloads;
                    co_return UserSocketService::ReloadedHistory{};
                });
            guest->ensureConnection(QStringLiteral("9800000001"), QStringLiteral("Ravi"));
            client = guest->socket();
        }
        // Removes the random part of the pauses. This and the hooks below are set straight after
        // the start, before the case waits and lets network events be handled.
        client->backoff().setRandom([] { return 0.0; });
        QObject::connect(client, &SocketIoClient::connected,
                         [this] { timeline.connects << _clock.elapsed(); });
        QObject::connect(client, &SocketIoClient::disconnected,
                         [this] { timeline.losses << _clock.elapsed(); });
        QObject::connect(client, &SocketIoClient::reconnectAttempt,
                         [this] { timeline.attempts << _clock.elapsed(); });
        return client;
    }

    // A null policy is sent as JSON null, with which the cases put the server back to its ordinary
    // behaviour.
    bool setHabit(const char *policy)
    {
        return backend
            .post(QStringLiteral("/__control/socket_policy"),
                  Json{{"policy", policy ? Json(policy) : Json()}})
            .has_value();
    }

    FakeBackend backend;
    std::unique_ptr<AdminSocketService> staff;
    std::unique_ptr<UserSocketService> guest;
    Timeline timeline;
    int reloads = 0;

private:
    QElapsedTimer _clock;
    qint64 _skipped = 0;
};

TEST_F(ReconnectPacing, PausesGrowUntilAConnectionLastsAndNoneFollowsARejection)
{
    for (const Side side : {Side::staff, Side::guest}) {
        for (const ServerHabit habit : {ServerHabit::endsEachConnectionAtOnce, ServerHabit::rejectsThenEnds,
                                        ServerHabit::endsAfterThirtySeconds}) {
            SCOPED_TRACE(testing::Message() << (side == Side::staff ? "staff" : "guest") << ", habit "
                                            << static_cast<int>(habit));
            ASSERT_TRUE(setHabit(habit == ServerHabit::endsEachConnectionAtOnce ? "drop"
                                 : habit == ServerHabit::rejectsThenEnds        ? "reject"
                                                                                : nullptr));
            SocketIoClient *client = start(side);

            switch (habit) {
            case ServerHabit::endsEachConnectionAtOnce: {
                // The third connection can come only after two losses and two attempts, about 1 s
                // and 2 s apart, so 10 s leaves ample room.
                ASSERT_TRUE(waitUntil([&] { return timeline.connects.size() == 3; }, 10000));
                const QList<qint64> pauses = timeline.pauses();
                ASSERT_GE(pauses.size(), 2);
                // The bounds lie 100 ms under the nominal 1000 and 2000 ms, to allow for timer
                // inaccuracy.
                EXPECT_GE(pauses[0], 900);
                EXPECT_GE(pauses[1], 1900) << "the second pause is no longer than the first";
                break;
            }
            case ServerHabit::rejectsThenEnds:
                ASSERT_TRUE(waitUntil([&] { return !timeline.losses.isEmpty(); }));
                // Longer than the first pause of 1 s, so an attempt that was scheduled would show
                // up in this time.
                QTest::qWait(2500);
                EXPECT_TRUE(timeline.attempts.isEmpty()) << "dialled again after a rejection";
                EXPECT_FALSE(client->isActive());
                break;
            case ServerHabit::endsAfterThirtySeconds:
                ASSERT_TRUE(waitUntil([&] { return timeline.connects.size() == 1; }));
                for (int loss = 1; loss <= 2; ++loss) {
                    // The skip must come before the disconnection, so that the connection already
                    // counts as a lasting one when it is lost.
                    letTimePass(30'000);
                    ASSERT_TRUE(backend.disconnectClients());
                    ASSERT_TRUE(waitUntil([&] { return timeline.connects.size() == loss + 1; }, 5000));
                    const qint64 pause = timeline.pauses().at(loss - 1);
                    EXPECT_GE(pause, 900);
                    // A pause that kept growing would be about 2000 ms at the second loss and fail
                    // this bound, while a fresh start gives about 1000 ms both times.
                    EXPECT_LT(pause, 1900) << "a connection that lasted does not start the pauses afresh";
                }
                break;
            }
            // One reload for each reconnection; the guest's history loads with the first connection too.
            const int firstLoad = side == Side::guest ? 1 : 0;
            // After three connections the staff side must have reloaded twice and the guest three
            // times. The wait is needed because a reload may come slightly after its connection.
            EXPECT_TRUE(waitUntil(
                [&] { return reloads == static_cast<int>(timeline.connects.size()) - 1 + firstLoad; }, 1000))
                << reloads << " reloads for " << timeline.connects.size() << " connections";

            // Both services are destroyed before the policy is cleared, so neither can reconnect
            // under the new policy and run into the next pass.
            staff.reset();
            guest.reset();
            ASSERT_TRUE(setHabit(nullptr));
            // The server notices a closed connection a little later. Waiting here keeps an old
            // client from being counted or disconnected in the next pass.
            ASSERT_TRUE(waitUntil([&] { return backend.clients().empty(); }));
        }
    }
}

} // namespace
