#pragma once
// The guest's payment page under test: a visit at table 42 of restaurant "r1", the guest's orders set
// directly on the history, a live-event service without a connection, and a payment controller whose shares
// are recorded.

#include "guest_visit_fixture.h"

#include "features/tunzo_user/controller/user_payment_controller.h"
#include "platform/page_routes.h"

#include <QFile>

class GuestPaymentFixture : public GuestVisitFixture
{
protected:
    void SetUp() override
    {
        GuestVisitFixture::SetUp();
        StorageService().remove(QString::fromLatin1(UserSocketService::paymentStatusKey));
        socket = Get::put(new UserSocketService, true);
        visitAt("r1");
        visit->paymentSettings = visit->qrResponse.value()->paymentSettings;
    }

    void TearDown() override
    {
        Get::remove<UserPaymentController>(true);
        StorageService().remove(QString::fromLatin1(UserSocketService::paymentStatusKey));
        GuestVisitFixture::TearDown();
    }

    // One order of the guest's history, from its JSON.
    static OrderHistory historyOrder(const std::string &json)
    {
        return OrderHistory::fromJson(Json::parse(json));
    }

    UserPaymentController *makePayment()
    {
        UserPaymentController::Options options;
        options.history = history;
        options.visit = visit;
        options.socket = socket;
        options.sharePath = [this](QString path, QString text) -> QCoro::Task<void> {
            QFile file(path);
            sharedExisted = file.open(QIODevice::ReadOnly);
            sharedBytes = file.readAll();
            sharedPath = path;
            sharedText = text;
            co_return;
        };
        payment = Get::put(new UserPaymentController(options));
        return payment;
    }

    UserSocketService *socket = nullptr;
    UserPaymentController *payment = nullptr;
    bool sharedExisted = false;
    QByteArray sharedBytes;
    QString sharedPath;
    QString sharedText;
};
