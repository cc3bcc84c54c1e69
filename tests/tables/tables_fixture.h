/*
 * Prepares a controller under test together with the session, network service and sync state it
 * works on. SetUp builds everything except the controller, so a test can first script replies,
 * change the window width or replace the client, then call makeController() and load(). Requests
 * go through the ApiService to the scripted server, and the outcome is read from the controller,
 * the recorded feedback or the outbox. The controller holds a plain pointer to the ApiService, so
 * a test that replaces the service has to make a new controller.
 */
#pragma once
// A tables controller on a loopback backend: the signed-in session and local database of SyncFixture, a
// registered SyncController whose connection the test switches, the user feedback recorded, and helpers to
// script the table list and read the queued outbox records.

#include "support/switchable_sync.h"
#include "support/sync_fixture.h"

#include "features/admin/tables/controller/tables_controller.h"
#include "localization/app_translations.h"
#include "platform/connectivity_monitor.h"
#include "platform/page_routes.h"
#include "platform/translator.h"
#include "services/network/api_service.h"
#include "session/session_state.h"
#include "support/recording_user_feedback.h"
#include "support/wait_until.h"
#include "support/widget_test_support.h"
#include "sync/sync_controller.h"

#include <QStringList>

class TablesFixture : public SyncFixture
{
protected:
    void SetUp() override
    {
        SyncFixture::SetUp();
        // The tests compare messages with their translated wording, so the real texts must be in
        // place before a controller shows one.
        Translator::instance().setTable(AppTranslations::keys());
        feedback = &RecordingUserFeedback::install();
        const SwitchableSync switchable = SwitchableSync::put();
        sync = switchable.sync;
        monitor = switchable.monitor;
        api = std::make_unique<ApiService>(*client);
        // This is above the 1024 breakpoint, so tests get the wide behaviour unless they set
        // another width.
        WidgetTest::windowOfWidth(1200);
    }

    void TearDown() override
    {
        // The controller is removed while the service and the session it uses still exist. This
        // also runs for tests that made no controller.
        Get::remove<TablesController>(true);
        SyncFixture::TearDown();
    }

    TablesController *makeController(TablesController::Options options = {})
    {
        // This replaces an api the caller may have set; other options, such as a picker or a wait
        // function, pass through.
        options.api = api.get();
        options.loadWhenReady = false; // each test loads when it wants to
        controller = Get::put(new TablesController(options), true);
        return controller;
    }

    void goOffline() { monitor->setKinds({QStringLiteral("none")}); }

    // The values are pasted in unescaped, so they must not contain quotes or backslashes.
    static QByteArray tableJson(const char *id, const char *number, const char *location = "Hall",
                                const char *status = "available")
    {
        return QByteArrayLiteral(R"({"_id":")") + id + R"(","tableNumber":")" + number + R"(","location":")" +
               location + R"(","status":")" + status + R"(","capacity":4,"qrCode":[],"amenities":[]})";
    }

    // One page answer of the list with the given tables.
    static ScriptedReply page(int page, int totalPages, QList<QByteArray> tables)
    {
        // The totals follow from totalPages and a fixed limit of 2, not from the tables given:
        // page(1, 3, ...) reports 6 tables even if it holds one.
        return jsonReply(200, R"({"tables":[)" + tables.join(',') + R"(],"page":)" +
                                  QByteArray::number(page) + R"(,"limit":2,"totalTables":)" +
                                  QByteArray::number(totalPages * 2) + R"(,"totalPages":)" +
                                  QByteArray::number(totalPages) + "}");
    }

    void load(int pageNumber)
    {
        // The number chooses the controller method. The content comes from whatever reply was
        // scripted last.
        await(pageNumber == 1 ? controller->loadFirstPage() : controller->goToPage(pageNumber));
    }

    static QStringList idsOf(const QList<TableModel> &tables)
    {
        QStringList ids;
        // A table without an id adds an empty string, so positions still match the list.
        for (const TableModel &t : tables)
            ids << t.id.value_or(QString());
        return ids;
    }

    QList<Json> tableRecords() { return entityRecords("table"); }

    // The plain pointers are borrowed; of these members, the fixture owns just api.
    RecordingUserFeedback *feedback = nullptr;
    ManualConnectivityMonitor *monitor = nullptr;
    SyncController *sync = nullptr;
    std::unique_ptr<ApiService> api;
    TablesController *controller = nullptr;
};
