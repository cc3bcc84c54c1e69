#pragma once
// The guest's live connection on the fake backend's Socket.IO server: the service made for the guest's
// room, an order-history reload that records its calls and answers with `history` (by default a reload
// the backend did not answer, which lists nothing), and the guest's connection.

#include "services/socket/user_socket_service.h"
#include "support/fake_backend.h"
#include "support/wait_until.h"

#include <gtest/gtest.h>

class GuestSocketFixture : public testing::Test
{
protected:
    static constexpr auto kMobile = "+91 98765 43210";
    inline static const QString kRoom = QStringLiteral("guest:+91 98765 43210");

    void SetUp() override
    {
        ASSERT_TRUE(backend.start());
        qputenv("TUNZO_API_BASE_URL", backend.baseUrl().toUtf8());
        service.setOrderHistoryReload(
            [this](UserSocketService::HistoryReload mode) -> QCoro::Task<UserSocketService::ReloadedHistory> {
                reloads << mode;
                co_return UserSocketService::ReloadedHistory(history); // a copy: kept for the next reload
            });
    }

    void TearDown() override { qunsetenv("TUNZO_API_BASE_URL"); }

    void connectGuest(const QString &name = QStringLiteral("Ravi Kumar"))
    {
        service.ensureConnection(kMobile, name);
        ASSERT_TRUE(waitUntil([&] { return service.isSocketConnected(); })) << "not connected";
    }

    void send(const QString &event, const Json &data) { ASSERT_TRUE(backend.emitEvent(event, data, kRoom)); }

    FakeBackend backend;
    UserSocketService service;
    QList<UserSocketService::HistoryReload> reloads;
    // The backend's answer listing these orders (`_id` and status).
    static UserSocketService::ReloadedHistory answered(QList<std::pair<const char *, OrderStatus>> orders)
    {
        UserSocketService::ReloadedHistory listed;
        listed.answered = true;
        for (const auto &[id, status] : orders)
            listed.orders.append({QString::fromLatin1(id), QString(), status});
        return listed;
    }

    UserSocketService::ReloadedHistory history;
};
