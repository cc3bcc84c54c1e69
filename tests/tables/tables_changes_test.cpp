// Creating, editing and deleting tables: online requests, the offline outbox path for edits and deletes,
// and the split between lost connections (queued) and refusals (reported).

#include "tables_fixture.h"

#include "services/network/http_exception.h"

namespace
{

// Each test starts with two listed tables that differ in location and status, so a test can tell
// which one a form or request came from. The second id, "t 2", holds a space on purpose: requests
// and queued paths must carry it as t%202.
class TablesChanges : public TablesFixture
{
protected:
    void SetUp() override
    {
        TablesFixture::SetUp();
        // This only scripts the answer. Nothing is fetched until the test makes a controller and
        // calls load(1).
        server.reply("GET", "/api/table/",
                     page(1, 1, {tableJson("t1", "T1"), tableJson("t 2", "T2", "Roof", "occupied")}));
    }

    // Passes the listed copy of the table to the controller, as a tap on its card would. An id
    // that is not listed does nothing and raises no failure, so load the list before calling this.
    void openForEdit(const char *id)
    {
        for (const TableModel &t : controller->tableList.value())
            if (t.id == QString::fromLatin1(id))
                controller->onEditTableTap(t);
    }

    TableModel shown(const char *id)
    {
        for (const TableModel &t : controller->tableList.value())
            if (t.id == QString::fromLatin1(id))
                return t;
        // An id that is not listed gives a default table, so comparing its number with a real one
        // fails the test instead of crashing it.
        return {};
    }
};

TEST_F(TablesChanges, OnlineEditSendsTheWholeFormAndTakesTheSavedTable)
{
    makeController();
    load(1);
    openForEdit("t 2");
    // The spaces around the number must be gone from the request: " T2b " is sent as "T2b".
    controller->tableNumberController.setText(QStringLiteral(" T2b "));
    // The form holds the display spelling of a status, while the request carries it in lower case.
    controller->selectedStatus = QStringLiteral("Reserved");
    controller->qrCodeList = QStringList();
    server.reply("PUT", "/api/table/t%202", jsonReply(200, R"({"table":)" + tableJson("t 2", "T2b") + "}"));
    await(controller->editTable(false));

    // The server is asked with the encoded path, so a request sent with a raw space would not be
    // found and the size check would stop the test.
    const auto puts = server.requestsTo("/api/table/t%202");
    ASSERT_EQ(puts.size(), 1);
    const Json body = Json::parse(puts.first().body.toStdString());
    EXPECT_EQ(body.value("tableNumber", ""), "T2b");
    EXPECT_EQ(body.value("status", ""), "reserved");
    // The test does not touch the location. "Roof" reaches the body from the table that was
    // opened, which shows that the unchanged fields are sent too.
    EXPECT_EQ(body.value("location", ""), "Roof");
    EXPECT_FALSE(body.contains("qrCode"));       // an emptied token list is not sent
    EXPECT_FALSE(body.contains("pricePerHour")); // nor an empty price
    EXPECT_TRUE(body.contains("amenities"));
    EXPECT_FALSE(controller->selectedTable.value().has_value()); // the form was reset
    // An edit the server accepted must leave nothing in the outbox, or it would be sent a second
    // time.
    EXPECT_TRUE(tableRecords().isEmpty());
}

// One way for the PUT to fail, and whether the edit must then wait in the outbox (queued) or be
// reported as an error.
struct FailureCase {
    const char *name;
    ScriptedReply reply;
    bool queued;
};

class TablesEditFailure : public TablesChanges, public testing::WithParamInterface<FailureCase>
{
};

TEST_P(TablesEditFailure, LostConnectionQueuesTheEditAndRefusalReportsIt)
{
    const FailureCase &c = GetParam();
    // The short receive timeout lets the unanswered request give up after 300 ms. The ApiService
    // from SetUp was built on the old client, so it is rebuilt as well, and both come before
    // makeController(), which hands the controller a plain pointer to the service.
    client = makeClient(server.baseUrl(), {.receiveTimeout = std::chrono::milliseconds(300)});
    api = std::make_unique<ApiService>(*client);
    makeController();
    load(1);
    openForEdit("t1");
    controller->tableNumberController.setText(QStringLiteral("Garden 1"));
    controller->pricePerHourController.setText(QStringLiteral("150"));
    server.reply("PUT", "/api/table/t1", c.reply);
    await(controller->editTable(false));

    const QList<Json> records = tableRecords();
    // A lost connection leaves open whether the server saw the edit, so the whole request is
    // stored: method, path and body. The list already shows the new number, and the user gets a
    // message rather than an error.
    if (c.queued) {
        ASSERT_EQ(records.size(), 1);
        const Json &payload = records.first()["payload"];
        EXPECT_EQ(payload.value("method", ""), "PUT");
        EXPECT_EQ(payload.value("path", ""), "/api/table/t1");
        EXPECT_EQ(payload["body"].value("tableNumber", ""), "Garden 1");
        // The price field holds the text "150", but the stored body must carry a number.
        EXPECT_EQ(payload["body"].value("pricePerHour", 0.0), 150.0);
        EXPECT_EQ(shown("t1").tableNumber, "Garden 1");
        EXPECT_EQ(feedback->messages.last(), TablesController::kSavedOffline);
        EXPECT_TRUE(feedback->errors.empty());
    } else {
        // After a refusal a later retry would fail the same way, so nothing is queued and the
        // listed table keeps its old number.
        EXPECT_TRUE(records.isEmpty());
        EXPECT_EQ(shown("t1").tableNumber, "T1");
        EXPECT_EQ(feedback->errors.size(), 1u);
        EXPECT_EQ(controller->tableNumberController.text(), "Garden 1"); // the form stays as it was
    }
    // Whichever way the request ends, each busy indicator shown must be hidden again, or the page
    // would stay blocked.
    EXPECT_EQ(feedback->busyShown, feedback->busyHidden);
}

// The lambda turns the name field into the test's suffix, so names must be unique and made of
// letters, digits or underscores. The unanswered reply is the case that runs into the 300 ms
// timeout.
INSTANTIATE_TEST_SUITE_P(
    Failures, TablesEditFailure,
    testing::Values(FailureCase{"ReceiveTimeout", ScriptedReply{.neverAnswer = true}, true},
                    FailureCase{"Refused400", jsonReply(400, R"({"message":"Table exists"})"), false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(TablesChanges, OfflineEditKeepsTheTokensOfTheListedTable)
{
    makeController();
    load(1);
    // The connection is cut after the list was loaded, so there is still a table to open and edit.
    goOffline();
    openForEdit("t1");
    // The token has exactly 24 characters, the length addQrCodeToList accepts. A shorter one would
    // be turned down and the queued body would lack it.
    controller->addQrCodeToList(QStringLiteral("abcdefghijklmnopqrstuvwx"));
    await(controller->editTable(false));

    const QList<Json> records = tableRecords();
    ASSERT_EQ(records.size(), 1);
    EXPECT_EQ(records.first()["payload"]["body"]["qrCode"], Json::array({"abcdefghijklmnopqrstuvwx"}));
    EXPECT_TRUE(shown("t1").qrCode.isEmpty()); // the list shows the server's tokens until the next fetch
    // With the connection known to be down, the edit goes straight to the outbox without trying
    // the server first.
    EXPECT_TRUE(server.requestsTo("/api/table/t1").isEmpty());
}

TEST_F(TablesChanges, OfflineDeleteRemovesAtOnceAndQueuesWithoutBody)
{
    makeController();
    load(1);
    // The search leaves just T2 in filteredTables. When that list is empty after the delete, the
    // table has gone from the filtered list as well as from tableList.
    controller->onSearch(QStringLiteral("t2"));
    goOffline();
    await(controller->deleteTable(shown("t 2")));

    EXPECT_EQ(idsOf(controller->tableList.value()), QStringList{"t1"});
    EXPECT_TRUE(controller->filteredTables.value().isEmpty());
    const QList<Json> records = tableRecords();
    ASSERT_EQ(records.size(), 1);
    EXPECT_EQ(records.first()["payload"].value("method", ""), "DELETE");
    EXPECT_EQ(records.first()["payload"].value("path", ""), "/api/table/t%202");
    // The payload has no body key at all, rather than an empty or null one.
    EXPECT_FALSE(records.first()["payload"].contains("body"));
    EXPECT_EQ(feedback->messages.last(), TablesController::kSavedOffline);
}

// A 404 is an answer from the server, so it counts as a refusal and not as a lost connection: both
// tables stay listed, one error is shown and nothing is queued.
TEST_F(TablesChanges, OnlineDeleteRefusedChangesNothing)
{
    makeController();
    load(1);
    server.reply("DELETE", "/api/table/t1", jsonReply(404, R"({"message":"gone"})"));
    await(controller->deleteTable(shown("t1")));

    EXPECT_EQ(idsOf(controller->tableList.value()), (QStringList{"t1", "t 2"}));
    EXPECT_EQ(feedback->errors.size(), 1u);
    EXPECT_TRUE(tableRecords().isEmpty());
}

// Unlike edits and deletes, a new table is not queued when the server can't be reached. The user
// gets an error, and the typed number stays in the form for another try.
TEST_F(TablesChanges, CreateNeedsTheServer)
{
    makeController();
    load(1);
    goOffline();
    // A port nobody listens on makes the connection itself fail, so the test does not depend on
    // the monitor's state alone.
    client = makeClient(QStringLiteral("http://127.0.0.1:%1").arg(LoopbackServer::closedPort()));
    api = std::make_unique<ApiService>(*client);
    // The registered controller still points to the ApiService that was just replaced and
    // destroyed, so it has to go before a new one is made.
    Get::remove<TablesController>(true);
    makeController();
    controller->tableNumberController.setText(QStringLiteral("T5"));
    await(controller->createTable());

    EXPECT_EQ(feedback->errors.size(), 1u);
    EXPECT_TRUE(tableRecords().isEmpty());
    EXPECT_EQ(controller->tableNumberController.text(), "T5");
}

TEST_F(TablesChanges, CreateAppendsTheAnsweredTableAndResetsTheForm)
{
    makeController();
    load(1);
    controller->tableNumberController.setText(QStringLiteral("T5"));
    controller->capacity = 6;
    controller->selectedAmenities = QStringList{QStringLiteral("AC")};
    server.reply("POST", "/api/table/create", jsonReply(201, R"({"table":)" + tableJson("t5", "T5") + "}"));
    await(controller->createTable());

    const Json body = Json::parse(server.requestsTo("/api/table/create").first().body.toStdString());
    // The whole body is compared, so an extra key fails the test: no price and no token list may
    // appear, while the empty location is sent. The status was not set here and goes out as
    // "available".
    EXPECT_EQ(body, Json::parse(R"({"tableNumber":"T5","location":"","status":"available","capacity":6,
                                    "amenities":["AC"]})"));
    EXPECT_TRUE(controller->tableNumberController.text().isEmpty());
    // The reset puts the capacity back to 1, not 0, because validation refuses values below one.
    EXPECT_EQ(controller->capacity.value(), 1);
}

TEST_F(TablesChanges, ValidationShowsBothFieldErrorsAndRefusesCapacityBelowOne)
{
    makeController();
    // The number is empty too, so one call has two faults to find and must not stop at the first.
    controller->selectedStatus = std::nullopt;
    EXPECT_FALSE(controller->validateTableForm());
    EXPECT_FALSE(controller->tableNumberError.value().isEmpty());
    EXPECT_FALSE(controller->statusError.value().isEmpty());

    controller->tableNumberController.setText(QStringLiteral("T1"));
    controller->selectedStatus = QStringLiteral("Available");
    controller->capacity = 0;
    EXPECT_FALSE(controller->validateTableForm());
    EXPECT_TRUE(controller->tableNumberError.value().isEmpty());
    // The capacity has no error text checked here; its fault shows as a message. The count covers
    // both failed calls, so the two field errors and the capacity together gave one message.
    EXPECT_EQ(feedback->messages.size(), 1);

    controller->capacity = 1;
    EXPECT_TRUE(controller->validateTableForm());
}

} // namespace
