#pragma once
// A guest visit under test: the visit controller of a table on the loopback backend, with its history, an
// empty order list on the backend, a loyalty status for every other request, and the "Online Ordering
// Offline" notices recorded instead of shown.

#include "guest_fixture.h"

#include "features/tunzo_user/controller/user_order_controller.h"
#include "platform/navigator.h"

// The `_id`s of dishes or cart lines, in order.
template <class Record> QStringList idsOf(const QList<Record> &records)
{
    QStringList ids;
    for (const Record &record : records)
        ids << record.id.value_or(QString());
    return ids;
}

class GuestVisitFixture : public GuestFixture
{
protected:
    static inline const QString kPayload = QStringLiteral("tbl_42");

    void SetUp() override
    {
        GuestFixture::SetUp();
        makeHistory();
        server.reply("GET", QStringLiteral("/api/user/orders"), ordersReply({}));
        // The guest's notices, which the open home may ask for at any time: none.
        server.reply("GET", QStringLiteral("/api/public/notifications/history"),
                     jsonReply(200, R"({"success":true,"message":"ok","data":[]})"));
        server.setFallback(jsonReply(
            200, R"({"success":true,"data":{"isEnabled":true,"progress":{"availableRewards":[]}}})"));
    }

    void TearDown() override
    {
        Get::remove<UserOrderController>(true);
        Navigator::instance().reset();
        GuestFixture::TearDown();
    }

    static QByteArray tableInfo(const char *restaurant, const char *availability = "")
    {
        return QByteArrayLiteral(
                   R"({"message":"ok","table":{"_id":"t42","tableNumber":"42","restaurant":{"_id":")") +
               restaurant + R"(","name":"Spice","logoUrl":"/uploads/logo.png"}},)" +
               R"("paymentSettings":{"upiId":"spice@upi","upiQrCodeUrl":"'uploads/payment-settings/qr.png'"})" +
               availability + "}";
    }

    UserOrderController *makeVisit(std::optional<QString> payload = kPayload,
                                   UserOrderController::Options options = {})
    {
        options.api = api.get();
        options.tablePayload = payload ? payload : QString();
        options.followApplicationState = false;
        options.loadWhenReady = false;
        options.showUnavailable = [this](const QString &message) { unavailable << message; };
        visit = Get::put(new UserOrderController(options), true);
        return visit;
    }

    // A visit whose table information is already applied (restaurant `restaurant`, table "t42"), without
    // what a new restaurant starts.
    UserOrderController *visitAt(const char *restaurant, UserOrderController::Options options = {})
    {
        makeVisit(kPayload, std::move(options));
        visit->qrResponse = QrInfoResponse::fromJson(Json::parse(tableInfo(restaurant).toStdString()));
        return visit;
    }

    int requestsTo(const char *path) const { return server.requestsTo(QString::fromLatin1(path)).size(); }

    UserOrderController *visit = nullptr;
    QStringList unavailable;
};
