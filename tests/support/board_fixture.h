#pragma once
// A signed-in order board on a loopback backend with the test's own local database: the controller with
// captured snackbars and an injected window width, its sync controller switched on- and offline, and
// helpers to build orders, pages and cached records.

#include "support/sync_fixture.h"

#include "app_services/invoice_print_service.h"
#include "features/admin/orders/controller/admin_order_controller.h"
#include "localization/app_translations.h"
#include "platform/connectivity_monitor.h"
#include "platform/translator.h"
#include "support/admin_session.h"
#include "support/recording_user_feedback.h"
#include "support/wait_until.h"
#include "sync/sync_controller.h"

#include <QDateTime>
#include <memory>

class BoardFixture : public SyncFixture
{
protected:
    void SetUp() override
    {
        SyncFixture::SetUp();
        feedback = &RecordingUserFeedback::install();
        makeSync();
        server.reply("GET", "/api/orders/count", jsonReply(200, R"({"counts":{"pending":1}})"));
        makeBoard();
    }

    void TearDown() override
    {
        // An opened order's details finish loading before the client they wait on goes.
        if (board)
            waitUntil([this] { return !board->isDetailsLoading(); });
        ownedBoard.reset();
        sync.reset();
        SyncFixture::TearDown();
    }

    void makeSync()
    {
        SyncController::Options syncOptions;
        syncOptions.client = client.get();
        syncOptions.monitor = &monitor;
        sync = std::make_unique<SyncController>(syncOptions);
    }

    // Talks to the backend through `replacement` from now on: a fresh sync controller and board use it.
    void useClient(std::unique_ptr<HttpClient> replacement)
    {
        ownedBoard.reset();
        sync.reset();
        client = std::move(replacement);
        makeSync();
        makeBoard();
    }

    // A fresh controller in place of the current one; a registered one is found by the pages.
    void makeBoard(bool registered = false)
    {
        ownedBoard.reset();
        AdminOrderController::Options options;
        options.client = client.get();
        options.sync = sync.get();
        options.showMessage = [this](const QString &text) { messages << text; };
        options.windowWidth = [this] { return windowWidth; };
        options.printInvoice = [this](AdminOrderController::Invoice invoice) {
            return fakePrint(std::move(invoice));
        };
        options.loadOnReady = false;
        auto *made = new AdminOrderController(options);
        if (registered) {
            board = Get::put(made); // runs onInit
            return;
        }
        ownedBoard.reset(made);
        board = made;
        board->onInit();
    }

    // The pages' case: the translations, a signed-in administrator on the orders section and a registered
    // board.
    void openBoardPages()
    {
        Translator::instance().setTable(AppTranslations::keys());
        signInAdminSession(HomeScreenType::order);
        makeBoard(/*registered=*/true);
    }

    void goOffline() { sync->applyConnectivity({QStringLiteral("none")}); }

    static Json order(const std::string &id, const std::string &status = "pending",
                      const std::optional<std::string> &parent = std::nullopt)
    {
        Json o{{"_id", id}, {"orderNumber", "ORD-1-" + id}, {"status", status}};
        if (parent)
            o["parentOrderId"] = *parent;
        return o;
    }

    // A page of orders as the backend sends it.
    static Json page(Json orders, int pageNumber = 1, int totalPages = 1, int total = 0)
    {
        return Json{
            {"success", true},
            {"data", std::move(orders)},
            {"pagination",
             {{"page", pageNumber}, {"limit", 20}, {"totalOrders", total}, {"totalPages", totalPages}}}};
    }

    // A counter bill waiting in the outbox with its provisional order, committed together as counter billing
    // commits them; its owner is the restaurant signed in now.
    void storeWaitingBill(const std::string &id, const Json &provisional, Json request = Json::object())
    {
        const OutboxId outboxId{QString::fromStdString(id), ++waitingBillSeq,
                                QDateTime::currentMSecsSinceEpoch()};
        await(db.enqueueBill(makeOutboxRecord(outboxId, QLatin1String(OutboxType::manualBilling),
                                              QStringLiteral("order"), std::move(request)),
                             provisional));
    }

    void serveOrders(const Json &answer)
    {
        server.reply("GET", "/api/orders", jsonReply(200, QByteArray::fromStdString(answer.dump())));
    }

    void load(bool showLoading = true) { await(board->fetchOrders(showLoading)); }

    QStringList shownIds() const
    {
        QStringList ids;
        for (const AdminOrder &o : board->orders())
            ids << o.id.value_or(QString());
        return ids;
    }

    std::optional<OrderStatus> shownStatus(const QString &id) const
    {
        for (const AdminOrder &o : board->orders())
            if (o.id == id)
                return o.status;
        return std::nullopt;
    }

    QList<CapturedRequest> orderListRequests() const
    {
        return server.requestsTo(QStringLiteral("/api/orders"));
    }

    QList<Json> statusRecords()
    {
        QList<Json> records;
        for (const Json &record : await(db.getPendingOutbox()))
            if (record.value("type", "") == "order_status")
                records.append(record);
        return records;
    }

    // Stands in for the receipt printer: records the invoice and reports `printResult`.
    QCoro::Task<PrintResult> fakePrint(AdminOrderController::Invoice invoice)
    {
        printedInvoices << invoice;
        co_return printResult;
    }

    ManualConnectivityMonitor monitor;
    std::unique_ptr<SyncController> sync;
    AdminOrderController *board = nullptr;
    std::unique_ptr<AdminOrderController> ownedBoard;
    RecordingUserFeedback *feedback = nullptr;
    QStringList messages;
    int windowWidth = 1280;
    std::int64_t waitingBillSeq = 0;
    PrintResult printResult = PrintResult::printed;
    QList<AdminOrderController::Invoice> printedInvoices;
};
