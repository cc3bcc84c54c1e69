// The staff accounts on the wire: the list, create, update and delete with their bodies and answers (any 2xx
// is a success), the administrators-only and own-permissions rules, and a body that is never logged.

#include "staff_fixture.h"

#include "platform/dev_log.h"

namespace
{

// Runs the staff controller against a scripted loopback server and compares what went over the
// wire with what the user was told. A write test lets the opening list load finish, clears the
// captured requests, scripts an answer, makes the call and then looks at requests, messages and
// the reloaded list. Because of that clearing, a later count of one list load means the reload
// alone. The role and own-permissions rules show in requests that are not sent, and the logging
// rule in lines caught by a sink.
QStringList namesOf(const QList<WaiterModel> &accounts)
{
    QStringList names;
    for (const WaiterModel &account : accounts)
        names << account.displayName();
    return names;
}

// Changes three flags of the defaults, so editOrder, printInvoice and whatsappInvoice stay on and
// manageMenu stays off; the first update case below spells out the result as JSON.
UserPermissions tablesAndBilling()
{
    UserPermissions p;
    p.manageOrders = false;
    p.manageTables = true;
    p.posBilling = true;
    return p;
}

} // namespace

using StaffAccounts = StaffFixture;

TEST_F(StaffAccounts, TheListReadsEachAccountAndAMissingListIsEmpty)
{
    putController();
    // The checks below index the list at 0 and 1, so the test stops here unless both accounts were
    // read.
    ASSERT_EQ(namesOf(controller->waiters()), (QStringList{"Ravi Kumar", "Kiran"}));
    EXPECT_TRUE(controller->waiters().at(0).permissions.manageMenu);
    EXPECT_EQ(controller->waiters().at(1).permissions, UserPermissions{}); // no permissions: the defaults
    EXPECT_EQ(controller->waiters().at(1).role, "waiter");

    // A 200 answer without a "waiters" key counts as a list of nobody, not as a failure, so the
    // two accounts loaded before must go.
    server.reply("GET", QStringLiteral("/api/restaurant/waiters"), jsonReply(200, R"({"success":true})"));
    await(controller->fetchWaiters());
    EXPECT_TRUE(controller->waiters().isEmpty());
    EXPECT_FALSE(controller->isLoading());
}

TEST_F(StaffAccounts, AFailedListKeepsWhatWasShownAndIsReported)
{
    putController();
    server.reply("GET", QStringLiteral("/api/restaurant/waiters"), jsonReply(500, R"({"message":"down"})"));
    await(controller->fetchWaiters());
    // Unlike a 200 answer without a list, a 500 leaves both accounts in place and adds one
    // message.
    EXPECT_EQ(namesOf(controller->waiters()), (QStringList{"Ravi Kumar", "Kiran"}));
    EXPECT_EQ(feedback->messages.size(), 1);
    EXPECT_FALSE(controller->isLoading());
}

TEST_F(StaffAccounts, WritesOnTheWireSucceedOnAny2xxAndReloadTheList)
{
    // Each row holds a call, its scripted answer and what must be seen. A message in the answer is
    // shown as it stands ("Staff member updated"); an answer of {} or an empty 204 gives the
    // controller's own text.
    const struct {
        const char *name;
        QByteArray method;
        const char *path;
        ScriptedReply reply;
        // The controller comes in as a parameter, so the lambdas capture nothing and the table can
        // be built before putController() runs.
        std::function<QCoro::Task<bool>(WaiterManagementController &)> write;
        const char *expectedBody; // nullptr: no body
        const char *expectedMessage;
    } cases[] = {
        {"create answered 201 without a message", "POST", "/api/restaurant/waiters", jsonReply(201, "{}"),
         [](WaiterManagementController &c) {
             return c.createWaiter("Asha", "9123456789", "s3cret", UserPermissions{});
         },
         R"({"name":"Asha","mobile":"9123456789","password":"s3cret","permissions":{"manageOrders":true,)"
         R"("manageTables":false,"manageMenu":false,"posBilling":false,"editOrder":true,"printInvoice":true,)"
         R"("whatsappInvoice":true}})",
         "Waiter added successfully"},
        {"update with the password left empty", "PUT", "/api/restaurant/waiters/w1",
         jsonReply(200, R"({"message":"Staff member updated"})"),
         [](WaiterManagementController &c) {
             // The empty password must be missing from the body, not sent as an empty string.
             return c.updateWaiter("w1", "Ravi K", "9000000002", "", tablesAndBilling());
         },
         R"({"permissions":{"manageOrders":false,"manageTables":true,"manageMenu":false,"posBilling":true,)"
         R"("editOrder":true,"printInvoice":true,"whatsappInvoice":true},"name":"Ravi K","mobile":"9000000002"})",
         "Staff member updated"},
        {"update with only permissions and a password", "PUT", "/api/restaurant/waiters/w%2F2",
         jsonReply(200, "{}"),
         [](WaiterManagementController &c) {
             // Empty name and mobile are left out in the same way. The slash in the id has to
             // travel as %2F, since a bare one would split the id into two path segments.
             return c.updateWaiter("w/2", "", "", "n3w!", UserPermissions{});
         },
         R"({"permissions":{"manageOrders":true,"manageTables":false,"manageMenu":false,"posBilling":false,)"
         R"("editOrder":true,"printInvoice":true,"whatsappInvoice":true},"password":"n3w!"})",
         "Waiter updated successfully"},
        {"delete answered 204", "DELETE", "/api/restaurant/waiters/w2", ScriptedReply{204, {}, {}, 0, false},
         [](WaiterManagementController &c) { return c.deleteWaiter("w2"); }, nullptr,
         "Waiter removed successfully"},
    };
    putController();
    for (const auto &c : cases) {
        // Without this, the requests and messages of the row before would still be there: first()
        // would find an old write and the load count would start above zero.
        server.clearRequests();
        feedback->messages.clear();
        server.reply(c.method, QString::fromLatin1(c.path), c.reply);
        EXPECT_TRUE(await(c.write(*controller))) << c.name;
        const QList<CapturedRequest> sent = server.requests();
        ASSERT_FALSE(sent.isEmpty()) << c.name;
        // The write is the first request since the clearing and the list reload comes after it, so
        // only the first entry is compared.
        EXPECT_EQ(sent.first().method, c.method) << c.name;
        EXPECT_EQ(sent.first().path, QString::fromLatin1(c.path)) << c.name;
        if (c.expectedBody)
            EXPECT_EQ(bodyOf(sent.first()), Json::parse(c.expectedBody)) << c.name;
        else
            EXPECT_TRUE(sent.first().body.isEmpty()) << c.name;
        EXPECT_EQ(feedback->messages, QStringList{QString::fromUtf8(c.expectedMessage)}) << c.name;
        // Waiting for the load to end, not just to be sent, keeps it from running on into the next
        // row.
        EXPECT_TRUE(waitUntil([&] { return listLoads() == 1 && !controller->isLoading(); })) << c.name;
        // These counters are not cleared between rows, so the equality covers the writes made so
        // far; a busy sign left up by one row would fail here.
        EXPECT_EQ(feedback->busyShown, feedback->busyHidden) << c.name;
    }
}

TEST_F(StaffAccounts, ARefusedWriteIsReportedAndNothingReloads)
{
    putController();
    server.clearRequests();
    // The answer carries a database's duplicate-key text, which the user must not see as it is: it
    // is turned into the sentence about the mobile number below.
    server.reply("POST", QStringLiteral("/api/restaurant/waiters"),
                 jsonReply(400, R"({"message":"E11000 duplicate key error collection: users"})"));
    EXPECT_FALSE(await(controller->createWaiter("Asha", "9000000002", "s3cret", UserPermissions{})));
    EXPECT_EQ(feedback->messages,
              QStringList{"A staff member or record with this mobile number already exists."});
    EXPECT_EQ(feedback->busyShown, 1);
    // One showing may be followed by more than one hiding, so only a lower bound is checked.
    EXPECT_GE(feedback->busyHidden, 1);
    // A missing request cannot be waited for, so the event loop gets 50 ms in which a reload could
    // still go out.
    QTest::qWait(50);
    EXPECT_EQ(listLoads(), 0);
}

TEST_F(StaffAccounts, OnlyAnAdministratorManagesStaffAccounts)
{
    for (const char *role : {"waiter", "manager"}) {
        // Every permission named here is granted, so a refusal can only come from the role.
        signIn("m1", role,
               R"({"manageOrders":true,"manageTables":true,"manageMenu":true,"posBilling":true})");
        server.clearRequests();
        feedback->messages.clear();
        // Built directly because putController() waits for a list request, which is not sent for
        // these roles, and would run into its timeout. The controller is not registered, so the
        // test deletes it itself.
        auto *staff = new WaiterManagementController(client);
        await(staff->fetchWaiters());
        EXPECT_FALSE(await(staff->createWaiter("Asha", "9123456789", "s3cret", UserPermissions{}))) << role;
        EXPECT_FALSE(await(staff->updateWaiter("w1", "Ravi", "", "", UserPermissions{}))) << role;
        EXPECT_FALSE(await(staff->deleteWaiter("w1"))) << role;
        EXPECT_TRUE(server.requests().isEmpty()) << role;
        // Three messages for four calls: each write reports the rule, while the refused list load
        // stays silent.
        EXPECT_EQ(feedback->messages, QStringList(3, WaiterManagementController::kAdminsOnly)) << role;
        EXPECT_TRUE(staff->waiters().isEmpty()) << role;
        delete staff;
    }
}

TEST_F(StaffAccounts, NoAccountChangesItsOwnPermissions)
{
    // The signed-in administrator is a1, so the scripted list has to hold that id before the
    // controller loads it.
    server.reply("GET", QStringLiteral("/api/restaurant/waiters"),
                 jsonReply(200, R"({"waiters":[{"_id":"a1","username":"asha","mobile":"9000000001",)"
                                R"("permissions":{"manageTables":true}}]})"));
    server.reply("PUT", QStringLiteral("/api/restaurant/waiters/a1"), jsonReply(200, "{}"));
    putController();
    UserPermissions own;
    own.manageTables = true;
    // The first copy equals the listed permissions, defaults plus manageTables; this one differs
    // in a single flag, which is enough for the whole update to be refused.
    UserPermissions changed = own;
    changed.posBilling = true;

    server.clearRequests();
    EXPECT_FALSE(await(controller->updateWaiter("a1", "asha", "9000000001", "", changed)));
    EXPECT_TRUE(server.requestsTo(QStringLiteral("/api/restaurant/waiters/a1")).isEmpty());
    EXPECT_EQ(feedback->messages, QStringList{WaiterManagementController::kOwnPermissions});

    // The rest of the own account may change.
    EXPECT_TRUE(await(controller->updateWaiter("a1", "Asha R", "9000000001", "n3w!", own)));
    EXPECT_EQ(server.requestsTo(QStringLiteral("/api/restaurant/waiters/a1")).size(), 1);
}

TEST_F(StaffAccounts, AStaffRequestBodyIsNeverLogged)
{
    QStringList log;
    DevLog::setSink([&](const QString &line) { log << line; });
    putController();
    server.reply("POST", QStringLiteral("/api/restaurant/waiters"), jsonReply(201, "{}"));
    server.reply("PUT", QStringLiteral("/api/restaurant/waiters/w1"), jsonReply(200, "{}"));
    await(controller->createWaiter("Asha", "9123456789", "Zq-s3cret-77", UserPermissions{}));
    await(controller->updateWaiter("w1", "Ravi", "9000000002", "Zq-n3w-88", UserPermissions{}));
    // Three loads are the opening one and one after each of the two writes.
    waitUntil([this] { return listLoads() == 3 && !controller->isLoading(); });
    // The sink writes into a local list, so it is taken down before the test ends.
    DevLog::setSink(nullptr);
    const QString all = log.join(u'\n');
    // One marker stands for the POST body and one for the PUT body.
    EXPECT_EQ(all.count(QStringLiteral("📦 Data: <withheld>")), 2);
    // The marker alone would not show that the values stay out of other lines, so the whole log is
    // searched, for the new account's mobile number as well.
    for (const char *secret : {"Zq-s3cret-77", "Zq-n3w-88", "9123456789"})
        EXPECT_FALSE(all.contains(QString::fromLatin1(secret))) << secret;
}
