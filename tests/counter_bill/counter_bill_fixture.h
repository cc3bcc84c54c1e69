#pragma once
// A counter bill on a loopback backend: the signed-in storage, this test's local database, a sync
// controller whose connectivity the test sets, a registered ManualBillController, and the recorded user
// feedback. Dishes and tables are built with the small makers below.

#include "support/network_fixture.h"
#include "support/storage_test_support.h"

#include "features/admin/manual_bill/controller/manual_bill_controller.h"
#include "platform/connectivity_monitor.h"
#include "support/recording_user_feedback.h"
#include "sync/sync_controller.h"

#include <gtest/gtest.h>

class CounterBillFixture : public NetworkFixture
{
protected:
    void SetUp() override
    {
        NetworkFixture::SetUp();
        feedback = &RecordingUserFeedback::install();
        registerMemoryKeyring();
        await(StorageService::init());
        await(StorageService().setAccessToken(QStringLiteral("tok")));
        storedToken = QStringLiteral("tok");
    }

    void TearDown() override
    {
        ManualBillController::setActions({});
        Get::reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        NetworkFixture::TearDown();
    }

    // The sync controller on the loopback client, online or not.
    SyncController &registerSync(bool online)
    {
        monitor.setKinds(online ? QStringList{QStringLiteral("wifi")} : QStringList{QStringLiteral("none")});
        SyncController::Options options;
        options.client = client.get();
        options.monitor = &monitor;
        options.wait = [](std::chrono::milliseconds) -> QCoro::Task<void> { co_return; };
        auto *sync = Get::put(new SyncController(options), true);
        sync->applyConnectivity(monitor.currentKinds());
        return *sync;
    }

    ManualBillController &registerBill()
    {
        bill = Get::put(new ManualBillController(client.get()), true);
        return *bill;
    }

    // Runs the event loop until nothing posted is left for a short while.
    static void settle() { QTest::qWait(30); }

    RecordingUserFeedback *feedback = nullptr;
    ManualConnectivityMonitor monitor;
    ManualBillController *bill = nullptr;
    LocalDatabaseService &db = LocalDatabaseService::instance();
};

// What follows a bill in a wide window: printing, counted in `prints`, and nothing else.
inline CounterBillActions countingPrints(int &prints)
{
    CounterBillActions actions;
    actions.isWideWindow = [] { return true; };
    actions.printInvoice = [&prints](create_invoice_response::Invoice,
                                     bool) -> QCoro::Task<CounterBillPrint> {
        ++prints;
        co_return CounterBillPrint::printed;
    };
    return actions;
}

inline MenuVariants variant(const char *label, double price)
{
    MenuVariants v;
    v.label = QString::fromUtf8(label);
    v.price = price;
    return v;
}

// A dish in a category ("" for none) with the given variants.
inline MenuItem dish(const char *id, const char *name, QList<MenuVariants> variants = {},
                     const char *categoryId = "", const char *categoryName = "")
{
    MenuItem item;
    item.id = QString::fromUtf8(id);
    item.name = QString::fromUtf8(name);
    item.variants = std::move(variants);
    item.imageUrls = {QStringLiteral("https://img.example/") + QString::fromUtf8(id) +
                      QStringLiteral(".png")};
    if (*categoryId) {
        Category category;
        category.id = QString::fromUtf8(categoryId);
        category.name = QString::fromUtf8(categoryName);
        item.categoryId = category;
    }
    return item;
}

inline TableModel table(const char *id, const char *number, const char *restaurantId = "rest-1")
{
    TableModel t;
    t.id = QString::fromUtf8(id);
    t.tableNumber = QString::fromUtf8(number);
    if (*restaurantId)
        t.restaurantId = QString::fromUtf8(restaurantId);
    return t;
}

inline payment_settings::Charge charge(const char *name, std::optional<const char *> type,
                                       std::optional<double> value, std::optional<bool> active)
{
    payment_settings::Charge c;
    c.name = QString::fromUtf8(name);
    if (type)
        c.type = QString::fromUtf8(*type);
    if (value)
        c.value = JsonNumber(*value);
    c.isActive = active;
    return c;
}
