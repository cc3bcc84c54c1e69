// Date and customer edits of a created invoice: how each reaches the backend (sent, queued, kept on this
// device or refused) and what the user and the invoice show afterwards.

#include "invoice_view_fixture.h"

#include "features/admin/invoice/controller/invoice_edit_push.h"
#include "services/network/api_service.h"
#include "sync/outbox_dependency.h"

namespace
{

// Checks what becomes of an invoice edit at two levels. The parameterised test calls
// InvoiceEditPush::push directly and compares its outcome with the requests the server received,
// the outbox record and the error count. The InvoiceEditsTest cases go through the controller and
// compare the invoice, the controller's own state, the queued body and the user messages. Both
// levels share the fixture's scripted server and feedback recorder, so replies and the offline
// switch are set up before the edit is awaited.
enum class Backend { answers200, answers400, neverAnswers, notAsked };

struct PushCase {
    const char *name;
    QString id;
    bool online;
    // With notAsked no reply is scripted, and the test also requires that no request arrived.
    Backend backend;
    InvoiceEditOutcome outcome;
    std::optional<QString> queuedPath; // none: nothing queued
    // Looked at only when queuedPath is set; left empty, it demands a record whose dependsOn is
    // missing or null.
    std::optional<QString> dependsOn;
};

class InvoiceEditPushTest : public InvoiceViewFixture, public testing::WithParamInterface<PushCase>
{
};

TEST_P(InvoiceEditPushTest, SendsQueuesKeepsOrRefuses)
{
    const PushCase &c = GetParam();
    const QString path = QStringLiteral("/api/invoices/") + c.id;
    if (c.backend == Backend::answers200)
        server.reply("PUT", path, jsonReply(200, R"({"success":true})"));
    if (c.backend == Backend::answers400)
        server.reply("PUT", path, jsonReply(400, R"({"success":false,"message":"Invoice is locked"})"));
    if (c.backend == Backend::neverAnswers)
        server.reply("PUT", path, ScriptedReply{.neverAnswer = true});
    if (!c.online)
        goOffline();
    // The short receive timeout lets the neverAnswers case give up after 300 ms instead of waiting
    // for the usual client limit.
    auto timingOut = makeClient(server.baseUrl(), {.receiveTimeout = std::chrono::milliseconds(300)});
    ApiService api(*timingOut);
    const Json body{{"createdAt", "2024-05-02T09:30:00.000"}};

    const InvoiceEditOutcome outcome = await(InvoiceEditPush::push(api, sync, c.id, body));

    EXPECT_EQ(outcome, c.outcome);
    // An edit that times out still counts one request: the PUT did reach the server, and the
    // queued copy comes on top of it.
    EXPECT_EQ(server.requestsTo(path).size(), c.backend == Backend::notAsked ? 0 : 1);
    const QList<Json> queued = invoiceRecords();
    // This has to be an ASSERT, because queued.first() below needs a non-empty list.
    ASSERT_EQ(queued.size(), c.queuedPath ? 1 : 0);
    if (c.queuedPath) {
        const Json &record = queued.first();
        EXPECT_EQ(record["type"], "http");
        EXPECT_EQ(record["payload"]["method"], "PUT");
        EXPECT_EQ(QString::fromStdString(record["payload"]["path"].get<std::string>()), *c.queuedPath);
        EXPECT_EQ(record["payload"]["body"], body);
        // In the else branch contains() runs first, so a missing key is never indexed on the const
        // record.
        if (c.dependsOn)
            EXPECT_EQ(QString::fromStdString(record.value("dependsOn", "")), *c.dependsOn);
        else
            EXPECT_FALSE(record.contains("dependsOn") && !record["dependsOn"].is_null());
    }
    // Only a refusal is shown as an error; queued and kept-local edits add none.
    EXPECT_EQ(feedback->errors.size(), c.outcome == InvoiceEditOutcome::refused ? 1u : 0u);
}

const QString kServer = QString::fromLatin1(InvoiceViewFixture::kServerId);
// An id that makes push queue even while online: the stored path keeps a literal {id}, and the
// record names the dependency key built from this id.
const QString kProvisional = QStringLiteral("dev-1700000000000-ab12");

// Id form is decided before connectivity: an empty id or "inv-7" is neither sent nor queued
// although online, and the two provisional rows expect the same result online and offline. A
// server id goes out at once when online and is queued when offline or timed out. The lambda turns
// each row's name into the test name's suffix, so names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Decisions, InvoiceEditPushTest,
    testing::Values(
        PushCase{"EmptyId", QString(), true, Backend::notAsked, InvoiceEditOutcome::keptLocal},
        PushCase{"OddId", QStringLiteral("inv-7"), true, Backend::notAsked, InvoiceEditOutcome::keptLocal},
        PushCase{"ServerIdOnline", kServer, true, Backend::answers200, InvoiceEditOutcome::sent},
        PushCase{"ServerIdRefused", kServer, true, Backend::answers400, InvoiceEditOutcome::refused},
        PushCase{"ServerIdTimesOut", kServer, true, Backend::neverAnswers, InvoiceEditOutcome::queued,
                 QStringLiteral("/api/invoices/") + kServer},
        PushCase{"ServerIdOffline", kServer, false, Backend::notAsked, InvoiceEditOutcome::queued,
                 QStringLiteral("/api/invoices/") + kServer},
        PushCase{"ProvisionalIdOnline", kProvisional, true, Backend::notAsked, InvoiceEditOutcome::queued,
                 QStringLiteral("/api/invoices/{id}"),
                 outboxDependencyKey(kProvisional, QStringLiteral("invoice"))},
        PushCase{"ProvisionalIdOffline", kProvisional, false, Backend::notAsked, InvoiceEditOutcome::queued,
                 QStringLiteral("/api/invoices/{id}"),
                 outboxDependencyKey(kProvisional, QStringLiteral("invoice"))}),
    [](const testing::TestParamInfo<PushCase> &info) { return info.param.name; });

// Slashes, "?", "=" and "#" inside the id must be escaped; left raw, "/../.." could lead to
// another route and "?" would start a query. Dots stay as they are, harmless once "/" has become
// %2F.
TEST(InvoiceEditPath, AServerIdIsOnePercentEncodedSegment)
{
    EXPECT_EQ(InvoiceEditPush::queuedPath(QStringLiteral("665f/../../auth/me?x=1#y0000")),
              QStringLiteral("/api/invoices/665f%2F..%2F..%2Fauth%2Fme%3Fx%3D1%23y0000"));
}

using InvoiceEditsTest = InvoiceViewFixture;

TEST_F(InvoiceEditsTest, DateEditOfflineIsQueuedAppliedAndReported)
{
    goOffline();
    auto invoice = invoiceWithId(QString::fromLatin1(kServerId));
    // Gives the controller an order of its own, since the edit must change that copy's date as
    // well as the invoice's.
    controller->setOrder(AdminOrder{});
    const QDateTime newDate(QDate(2024, 5, 2), QTime(21, 5));
    const int versionBefore = controller->chargesVersion();

    await(controller->updateInvoiceDate(invoice, newDate));

    EXPECT_EQ(*invoice->createdAt, newDate);
    EXPECT_EQ(*controller->order->createdAt, newDate);
    EXPECT_EQ(controller->invoiceDate(), newDate);
    // Compared with "greater than", so the edit may raise the version by more than one step.
    EXPECT_GT(controller->chargesVersion(), versionBefore);
    const QList<Json> queued = invoiceRecords();
    ASSERT_EQ(queued.size(), 1);
    // The wire form is 24-hour time with milliseconds and no zone suffix, while the message below
    // shows the same 21:05 as 09:05 PM, day first.
    EXPECT_EQ(queued.first()["payload"]["body"], (Json{{"createdAt", "2024-05-02T21:05:00.000"}}));
    EXPECT_EQ(feedback->messages, QStringList{QStringLiteral("Invoice date updated to 02-05-2024 09:05 PM")});
}

TEST_F(InvoiceEditsTest, RefusedDateEditIsReportedAndTakenBack)
{
    server.reply("PUT", QStringLiteral("/api/invoices/") + kServerId,
                 jsonReply(422, R"({"message":"Closed"})"));
    auto invoice = invoiceWithId(QString::fromLatin1(kServerId));
    // Copied before the edit, so the comparison still holds the old date whatever happens to the
    // invoice meanwhile.
    const auto before = invoice->createdAt;

    await(controller->updateInvoiceDate(invoice, QDateTime(QDate(2024, 5, 3), QTime(8, 0))));

    EXPECT_EQ(invoice->createdAt, before);
    // No edited date may linger in the controller after the refusal.
    EXPECT_FALSE(controller->invoiceDate());
    EXPECT_EQ(feedback->errors.size(), 1u);
    EXPECT_TRUE(feedback->messages.isEmpty());
    // A refused edit must not be queued, or it would be sent again later.
    EXPECT_TRUE(invoiceRecords().isEmpty());
    EXPECT_TRUE(logText().contains(QStringLiteral("Invoice edit rejected by server: ")));
}

// The provisional id puts the edit in the outbox without going offline. Both inputs are trimmed: "
// 9800000002 " loses its spaces, and "   " becomes an empty name, shown as "POS" locally but
// queued as "", so the placeholder never reaches the backend.
TEST_F(InvoiceEditsTest, EmptyCustomerNameIsPosHereAndEmptyOnTheWire)
{
    auto invoice = invoiceWithId(QStringLiteral("dev-1700000000000-ab12"));
    controller->setOrder(AdminOrder{});

    await(controller->updateCustomerDetails(invoice, QStringLiteral(" 9800000002 "), QStringLiteral("   ")));

    EXPECT_EQ(invoice->user->name, QStringLiteral("POS"));
    EXPECT_EQ(invoice->user->mobile, QStringLiteral("9800000002"));
    EXPECT_EQ(controller->order->user->name, QStringLiteral("POS"));
    EXPECT_EQ(controller->customerNameController.text(), QStringLiteral("POS"));
    const QList<Json> queued = invoiceRecords();
    ASSERT_EQ(queued.size(), 1);
    EXPECT_EQ(queued.first()["payload"]["body"], (Json{{"user", {{"name", ""}, {"mobile", "9800000002"}}}}));
    EXPECT_EQ(feedback->messages, QStringList{trKey(QStringLiteral("customerInfoUpdated"))});
}

TEST_F(InvoiceEditsTest, RefusedCustomerEditPutsTheCustomerBack)
{
    // The reply has no message field, so the 403 status alone has to count as a refusal.
    server.reply("PUT", QStringLiteral("/api/invoices/") + kServerId, jsonReply(403, R"({})"));
    auto invoice = invoiceWithId(QString::fromLatin1(kServerId));
    // Fills the field with the old name, so the last check can tell a restored text from one left
    // at "Ravi".
    controller->customerNameController.setText(QStringLiteral("Asha"));

    await(controller->updateCustomerDetails(invoice, QStringLiteral("9800000009"), QStringLiteral("Ravi")));

    EXPECT_EQ(invoice->user->name, QStringLiteral("Asha"));
    EXPECT_EQ(invoice->user->mobile, QStringLiteral("9800000001"));
    EXPECT_EQ(controller->customerNameController.text(), QStringLiteral("Asha"));
    EXPECT_TRUE(feedback->messages.isEmpty());
}

} // namespace
