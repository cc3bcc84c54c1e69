#pragma once
// An invoice preview's controller on a loopback backend: the signed-in session and local database of
// SyncFixture, a registered SyncController whose connection the test switches, the user feedback recorded,
// and a created invoice to edit, share and print.

#include "support/switchable_sync.h"
#include "support/sync_fixture.h"

#include "features/admin/invoice/controller/admin_invoice_controller.h"
#include "localization/app_translations.h"
#include "platform/connectivity_monitor.h"
#include "platform/translator.h"
#include "support/recording_user_feedback.h"
#include "support/widget_test_support.h"
#include "sync/sync_controller.h"

class InvoiceViewFixture : public SyncFixture
{
public:
    static constexpr const char *kServerId = "665f000000000000000000a1"; // 24 characters

protected:
    void SetUp() override
    {
        SyncFixture::SetUp();
        Translator::instance().setTable(AppTranslations::keys());
        feedback = &RecordingUserFeedback::install();
        const SwitchableSync switchable = SwitchableSync::put();
        sync = switchable.sync;
        monitor = switchable.monitor;
        controller = Get::put(new AdminInvoiceController(client.get()), true);
        WidgetTest::windowOfWidth(1200);
    }

    void goOffline() { monitor->setKinds({QStringLiteral("none")}); }

    static std::shared_ptr<AdminInvoiceController::Invoice> invoiceWithId(const QString &id)
    {
        auto invoice = std::make_shared<AdminInvoiceController::Invoice>();
        invoice->id = id;
        invoice->user = create_invoice_response::User{QStringLiteral("Asha"), QStringLiteral("9800000001")};
        invoice->createdAt = DateTime(QDateTime(QDate(2024, 5, 1), QTime(10, 0)));
        return invoice;
    }

    QList<Json> invoiceRecords() { return entityRecords("invoice"); }

    RecordingUserFeedback *feedback = nullptr;
    ManualConnectivityMonitor *monitor = nullptr;
    SyncController *sync = nullptr;
    AdminInvoiceController *controller = nullptr;
};
