#pragma once
// A signed-in menu screen on a loopback backend: the test's local database with a stored complete menu, a
// registered SyncController whose connection the test switches, the user feedback recorded, and the
// registered AppMenuController on a window width the test chooses.

#include "support/sync_fixture.h"

#include "app_services/menu_cache.h"
#include "features/admin/menu/controller/app_menu_controller.h"
#include "features/admin/menu/controller/menu_list_model.h"
#include "localization/app_translations.h"
#include "platform/connectivity_monitor.h"
#include "platform/translator.h"
#include "services/network/api_service.h"
#include "shell/feature_wiring.h"
#include "support/recording_user_feedback.h"
#include "support/wait_until.h"
#include "sync/sync_controller.h"

inline MenuItem menuItem(const char *id, const char *name, std::optional<const char *> categoryId = {},
                         std::optional<bool> isAvailable = true, std::optional<const char *> description = {})
{
    MenuItem item;
    item.id = QString::fromUtf8(id);
    item.name = QString::fromUtf8(name);
    if (categoryId)
        item.categoryId = Category{.id = QString::fromUtf8(*categoryId)};
    item.isAvailable = isAvailable;
    if (description)
        item.description = QString::fromUtf8(*description);
    return item;
}

inline QStringList idsOf(const QList<MenuItem> &items)
{
    QStringList ids;
    for (const MenuItem &item : items)
        ids << item.id.value_or(QString());
    return ids;
}

class MenuFixture : public SyncFixture
{
protected:
    void SetUp() override
    {
        SyncFixture::SetUp();
        // The features' answers to each other's announcements, as the program connects them.
        wireFeatures(&wiring);
        Translator::instance().setTable(AppTranslations::keys());
        feedback = &RecordingUserFeedback::install();
        // Short time-outs, so a backend that does not answer (noAnswerMs) reads as a lost connection quickly.
        client = makeClient(server.baseUrl(), {.connectTimeout = std::chrono::milliseconds(1500),
                                               .receiveTimeout = std::chrono::milliseconds(1500)});
        SyncController::Options options;
        options.client = client.get();
        options.monitor = &monitor;
        sync = Get::put(new SyncController(options), true);
        api = std::make_unique<ApiService>(*client);
        server.reply("GET", "/api/category",
                     jsonReply(200, R"({"categories":[{"_id":"c1","name":"starters","menuItemCount":2},)"
                                    R"({"_id":"c2","name":"mains","menuItemCount":1}],"page":1})"));
    }

    void TearDown() override
    {
        Get::remove<AppMenuController>(true);
        Get::remove<SyncController>(true);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SyncFixture::TearDown();
    }

    void storeMenu(QList<MenuItem> items)
    {
        MenuResponse menu;
        menu.menuItems = std::move(items);
        await(db.saveCompleteMenu(menu.toJson(), QDateTime::currentDateTime()));
    }

    QList<MenuItem> cachedMenu() { return await(MenuCache::instance().load()).items; }

    // Registers the controller as a sign-in does and waits for its first loads.
    void startController()
    {
        AppMenuController::Options options;
        options.api = api.get();
        options.windowWidth = [this] { return windowWidth; };
        controller = Get::put(new AppMenuController(options), true);
        settle();
    }

    void settle()
    {
        ASSERT_TRUE(
            waitUntil([&] { return !controller->isMenuLoading() && !controller->isPageBusy.value(); }));
    }

    void goOffline() { monitor.setKinds({QStringLiteral("none")}); }

    QList<Json> menuRecords()
    {
        QList<Json> records;
        for (const Json &record : await(db.getPendingOutbox()))
            if (record.value("entity", "") == "menu")
                records.append(record);
        return records;
    }

    ManualConnectivityMonitor monitor;
    QObject wiring;
    RecordingUserFeedback *feedback = nullptr;
    SyncController *sync = nullptr;
    std::unique_ptr<ApiService> api;
    AppMenuController *controller = nullptr;
    int windowWidth = 1280;
    static constexpr int noAnswerMs = 5000;
};
