#pragma once
// The invoice form of one order on a loopback backend, with a registered order board (whose status change
// and refresh the form drives) and the recorded user feedback. Orders are written as JSON.

#include "support/board_fixture.h"

#include "features/admin/invoice/controller/admin_invoice_controller.h"
#include "session/session_state.h"

class InvoiceFormFixture : public BoardFixture
{
protected:
    void SetUp() override
    {
        BoardFixture::SetUp();
        makeBoard(/*registered=*/true);
        serveOrders(page(Json::array()));
        server.reply("PUT", "/api/orders/status/o1", jsonReply(200, R"({"success":true})"));
    }

    void TearDown() override
    {
        // The board may be a registered one that the reset below deletes: its loads finish first.
        if (board)
            waitUntil([this] { return !board->isDetailsLoading(); });
        if (!ownedBoard)
            board = nullptr;
        form.reset();
        Get::reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        BoardFixture::TearDown();
    }

    static AdminOrder orderFrom(const char *json) { return AdminOrder::fromJson(Json::parse(json)); }

    // A form filled from the order, as the create-invoice route fills it.
    AdminInvoiceController &openForm(const char *orderJson)
    {
        form = std::make_unique<AdminInvoiceController>(client.get());
        form->setOrder(orderFrom(orderJson));
        form->initControllers();
        return *form;
    }

    static void setCharges(QList<payment_settings::Charge> charges)
    {
        payment_settings::PaymentSettings settings;
        settings.charges = std::move(charges);
        SessionState::instance().setCurrentPaymentSettings(settings);
    }

    // The order's loyalty state with a reward of `discount` rupees applied, as the backend answers it.
    static void applyReward(AdminInvoiceController &form, double discount)
    {
        OrderLoyalty loyalty;
        loyalty.applied = OrderLoyaltyApplied{.rewardId = QStringLiteral("r1"), .discount = discount};
        form.bindableOrderLoyalty().setValue(loyalty);
    }

    static payment_settings::Charge charge(const char *type, double value, bool active = true)
    {
        payment_settings::Charge c;
        c.name = QString::fromUtf8(type);
        c.type = QString::fromUtf8(type);
        c.value = JsonNumber(value);
        c.isActive = active;
        return c;
    }

    static void replyCreated(LoopbackServer &server, const char *invoiceJson, int delayMs = 0)
    {
        ScriptedReply reply =
            jsonReply(201, QByteArray("{\"message\":\"ok\",\"invoice\":") + invoiceJson + "}");
        reply.delayMs = delayMs;
        server.reply("POST", "/api/invoices/create", reply);
    }

    QList<CapturedRequest> createRequests() const
    {
        return server.requestsTo(QStringLiteral("/api/invoices/create"));
    }

    std::unique_ptr<AdminInvoiceController> form;
};

// One order of two lines: "Dal" (unit price 120, twice) and "Naan" (40, once).
inline constexpr const char *kTwoLineOrder = R"({
  "_id":"o1","orderNumber":"ORD-7","parentOrderId":"p1","user":{"name":"asha","mobile":"98765 43210"},
  "tableId":{"_id":"t1","tableNumber":"t4"},"status":"ready",
  "items":[{"_id":"i1","menuItemId":{"_id":"m1","name":"Dal"},"quantity":2,"priceAtOrderTime":120,
            "variantLabel":"Full"},
           {"_id":"i2","name":"Naan","quantity":1,"priceAtOrderTime":40,"variantLabel":"1 pc"}],
  "charges":{"appliedCharges":[{"name":"Service charge","amount":20},{"name":"Table charge","amount":50}],
             "discount":10}})";
