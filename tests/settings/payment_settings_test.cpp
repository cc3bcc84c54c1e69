// The payment settings: the UPI id and charge value rules, the load, the multipart save and what the
// signed-in session and the counter bill take from it.

#include "settings_fixture.h"

#include "features/admin/auth/controller/auth_controller.h"
#include "features/admin/manual_bill/controller/manual_bill_controller.h"
#include "features/admin/settings/controller/settings_input_rules.h"
#include "platform/connectivity_monitor.h"
#include "shell/feature_wiring.h"
#include "support/wait_until.h"
#include "sync/sync_controller.h"

using namespace SettingsInputRules;

// Takes the payment settings from the plain text rules up to what a save changes elsewhere. The
// rule tests call the functions directly. The form tests type into the controller, await its load
// or save against a scripted server, then read back the request, the session, the local cache and
// the messages. A reply must be scripted before the call that needs it, since the rows and the
// session's settings come from the answer. The last test follows a save into a counter bill that
// is already open.
TEST(PaymentRules, UpiIdShape)
{
    for (const char *valid : {"cafe@upi", "asha.k-1_2@okaxis", "9000000001@ybl"})
        EXPECT_TRUE(isValidUpiId(QString::fromLatin1(valid))) << valid;
    // One @ with text on both sides is required. &, ? and = have a meaning in a link's query, so
    // cafe@upi&am=1 placed there unescaped would read as a separate am field. The line break at
    // the end is a case of its own because a pattern ending in $ can also match before a final
    // newline.
    for (const char *refused : {"cafe", "@upi", "cafe@", "a@b@c", "cafe@upi&am=1", "cafe@upi?x", "pay=me@upi",
                                "cafe @upi", "cafe@u pi", "cafe@upi\n"})
        EXPECT_FALSE(isValidUpiId(QString::fromLatin1(refused))) << refused;
}

TEST(PaymentRules, ChargeValuesAsSentAndShown)
{
    // 1e2 goes out as 100.0 because exponent form becomes a double, 0x1A is 16 + 10 = 26, and 012
    // is decimal 12, not octal 10. The limit of 100 holds for percentages only, so 101 is refused
    // there while 250 passes as an amount. 1e999 is beyond the range of a double.
    const struct {
        const char *typed;
        const char *type;
        const char *sent; // JSON text, or none when refused
    } cases[] = {
        {"18", "percentage", "18"},     {" 12.5 ", "percentage", "12.5"}, {"5.0", "amount", "5.0"},
        {"1e2", "percentage", "100.0"}, {"0x1A", "amount", "26"},         {"012", "amount", "12"},
        {"0", "percentage", "0"},       {"100", "percentage", "100"},     {"250", "amount", "250"},
        {"101", "percentage", nullptr}, {"-1", "amount", nullptr},        {"", "amount", nullptr},
        {"ab", "percentage", nullptr},  {"1e999", "amount", nullptr},     {"12,5", "amount", nullptr},
    };
    for (const auto &c : cases) {
        const auto value = parseChargeValue(QString::fromLatin1(c.typed), QString::fromLatin1(c.type));
        SCOPED_TRACE(c.typed);
        if (!c.sent) {
            EXPECT_FALSE(value);
            continue;
        }
        ASSERT_TRUE(value);
        // Each branch builds its own Json. A conditional over a bare int and double would turn
        // both into double, and 18 would be dumped as 18.0.
        EXPECT_EQ((value->isInteger() ? Json(value->toInt()) : Json(value->toDouble())).dump(), c.sent);
    }
    // 18 and 18.0 are equal numbers but keep different texts, so a loaded value that nobody edits
    // is sent back in the form it came in.
    EXPECT_EQ(chargeValueText(JsonNumber(18)), "18");
    EXPECT_EQ(chargeValueText(JsonNumber(18.0)), "18.0");
    EXPECT_EQ(chargeValueText(JsonNumber(2.5)), "2.5");
    EXPECT_EQ(chargeValueText(std::nullopt), "");
}

TEST(PaymentRules, GstFilter)
{
    EXPECT_EQ(filterGstInput("ab12-cd34"), "AB12CD34");
    // Sixteen characters go in and fifteen come out: the trailing X is cut off.
    EXPECT_EQ(filterGstInput("27aaaaa0000a1z5X"), "27AAAAA0000A1Z5");
    EXPECT_EQ(filterGstInput("  "), "");
}

class PaymentForm : public SettingsFixture
{
protected:
    // Builds the body that load and save both answer with. The GST number is fixed, so a test that
    // typed none can tell that the session took it from the answer.
    static QByteArray answer(const Json &charges, const char *upi = "new@upi")
    {
        return QByteArray::fromStdString(Json{
            {"message", "ok"}, {"settings", {{"upiId", upi}, {"gstNumber", "GSTNEW"}, {"charges", charges}}}}
                                             .dump());
    }
    // Writes a row as name=value type, with off added when inactive, such as "Cover=18 amount
    // off". The value is the field's text, so 18 and 18.0 stay apart.
    QStringList rows() const
    {
        QStringList shown;
        for (const ChargeItem *row : controller->chargeItems())
            shown << row->nameCtrl.text() + "=" + row->valueCtrl.text() + " " + row->chargeType() +
                         (row->active() ? "" : " off");
        return shown;
    }
};

TEST_F(PaymentForm, LoadShowsTheServerRowsAndCachesThem)
{
    // The first row has neither type nor isActive and gives its value as a string. The expected
    // list therefore fixes the defaults, percentage and active, and shows that a number in quotes
    // is accepted.
    server.reply(
        "GET", "/api/auth/settings/payment",
        jsonReply(200, answer(Json::array(
                           {{{"name", "GST"}, {"value", "12.5"}},
                            {{"name", "Cover"}, {"type", "amount"}, {"value", 18}, {"isActive", false}}}))));
    await(controller->getPaymentGST());
    EXPECT_EQ(rows(), QStringList({"GST=12.5 percentage", "Cover=18 amount off"}));
    EXPECT_EQ(controller->upiIdCtrl.text(), "new@upi");
    EXPECT_EQ(SessionState::instance().currentPaymentSettings()->gstNumber, "GSTNEW");
    EXPECT_TRUE(await(LocalDatabaseService::instance().getPaymentSettings()).has_value());
}

TEST_F(PaymentForm, EmptyOrMissingSettingsGiveOneDefaultRowAndA404StaysSilent)
{
    server.reply("GET", "/api/auth/settings/payment", jsonReply(200, answer(Json::array())));
    await(controller->getPaymentGST());
    EXPECT_EQ(rows(), QStringList{"Service Charge=0 percentage"});

    // A controller of its own, so the default row found below cannot be left over from the first
    // load.
    AdminProfileController fresh(client);
    server.reply("GET", "/api/auth/settings/payment", jsonReply(404, R"({"message":"Not found"})"));
    await(fresh.getPaymentGST());
    ASSERT_EQ(fresh.chargeItems().size(), 1);
    EXPECT_EQ(fresh.chargeItems().first()->nameCtrl.text(), "Service Charge");
    EXPECT_TRUE(feedback->messages.isEmpty());
}

TEST_F(PaymentForm, TheLastRowCannotBeRemoved)
{
    controller->addDefaultCharges();
    controller->addCharge();
    controller->removeCharge(0);
    // The row from addCharge() is what remains: no name, no value, and the type percentage.
    EXPECT_EQ(rows(), QStringList{"= percentage"});
    controller->removeCharge(0);
    EXPECT_EQ(rows().size(), 1);
    EXPECT_EQ(feedback->messages, QStringList{"At least one charge is required"});
}

TEST_F(PaymentForm, SaveSendsTheThreeTextPartsAndTheSessionTakesTheAnswer)
{
    // Used both as the answer and as the expected charges part, so the order of the keys and the
    // form of the numbers count: 5 stays whole, 20.5 stays fractional.
    const Json saved =
        Json::array({{{"name", "GST"}, {"type", "percentage"}, {"value", 5}, {"isActive", true}},
                     {{"name", "Cover"}, {"type", "amount"}, {"value", 20.5}, {"isActive", false}}});
    server.reply("POST", "/api/auth/settings/payment", jsonReply(200, answer(saved)));
    controller->upiIdCtrl.setText(QStringLiteral(" new@upi "));
    controller->gstNumberCtrl.setText(QStringLiteral("GSTNEW"));
    controller->addCharge();
    controller->chargeItems()[0]->nameCtrl.setText(QStringLiteral(" GST "));
    controller->chargeItems()[0]->valueCtrl.setText(QStringLiteral(" 5 "));
    controller->addCharge();
    controller->chargeItems()[1]->nameCtrl.setText(QStringLiteral("Cover"));
    controller->chargeItems()[1]->valueCtrl.setText(QStringLiteral("20.5"));
    controller->chargeItems()[1]->setChargeType(QStringLiteral("amount"));
    controller->chargeItems()[1]->setActive(false);
    await(controller->createPaymentGST());

    const auto sent = requestsTo("/api/auth/settings/payment");
    ASSERT_EQ(sent.size(), 1);
    QStringList parts;
    for (const MultipartPart &part : sent.first().parts)
        parts << QString::fromUtf8(part.name + "=" + part.body);
    // Comparing lists fixes the number and order of the parts as well as their trimmed texts. The
    // charges travel as one JSON text.
    EXPECT_EQ(parts, QStringList({"upiId=new@upi", "gstNumber=GSTNEW",
                                  "charges=" + QString::fromStdString(saved.dump())}));
    const auto held = SessionState::instance().currentPaymentSettings();
    ASSERT_TRUE(held);
    EXPECT_EQ(held->upiId, "new@upi");
    EXPECT_EQ(held->charges.size(), 2);
    // The cached copy must be readable by the parser for server answers, with its settings
    // wrapper, and not be a bare settings object.
    EXPECT_EQ(
        PaymentGstResponse::fromJson(await(LocalDatabaseService::instance().getPaymentSettings()).value())
            .settings->charges.size(),
        2);
    EXPECT_EQ(feedback->messages, QStringList{"Your data saved successfully"});
}

TEST_F(PaymentForm, RefusedFormsAreNotSent)
{
    const struct {
        const char *upi;
        const char *value;
        const char *message;
    } cases[] = {
        {"cafe@upi&am=1", "5", "Please enter a valid UPI ID, such as name@bank"},
        {"cafe@upi", "five", "Please enter a charge value of 0 or more (a percentage at most 100)"},
        {"cafe@upi", "", "Please enter a charge value of 0 or more (a percentage at most 100)"},
        {"cafe@upi", "150", "Please enter a charge value of 0 or more (a percentage at most 100)"},
    };
    // Gives one percentage row to edit, which is why 150 is over the limit.
    controller->addDefaultCharges();
    for (const auto &c : cases) {
        feedback->messages.clear();
        controller->upiIdCtrl.setText(QString::fromLatin1(c.upi));
        controller->chargeItems()[0]->valueCtrl.setText(QString::fromLatin1(c.value));
        await(controller->createPaymentGST());
        EXPECT_EQ(feedback->messages, QStringList{QString::fromLatin1(c.message)}) << c.upi << " " << c.value;
    }
    EXPECT_TRUE(requestsTo("/api/auth/settings/payment").isEmpty());
    // The checks run before the busy indicator appears, so a refused form never shows it.
    EXPECT_EQ(feedback->busyShown, 0);
}

TEST_F(PaymentForm, OnlyAnAdministratorSaves)
{
    SessionState::User waiter = *SessionState::instance().currentUser();
    waiter.role = QStringLiteral("waiter");
    SessionState::instance().setCurrentUser(waiter);
    controller->addDefaultCharges();
    await(controller->createPaymentGST());
    EXPECT_TRUE(requestsTo("/api/auth/settings/payment").isEmpty());
    EXPECT_EQ(feedback->messages.size(), 1);
}

TEST_F(PaymentForm, FailedSaveKeepsTheTypedForm)
{
    server.reply("POST", "/api/auth/settings/payment", jsonReply(500, R"({"message":"boom"})"));
    controller->upiIdCtrl.setText(QStringLiteral("typed@upi"));
    controller->addDefaultCharges();
    await(controller->createPaymentGST());
    ASSERT_EQ(feedback->messages.size(), 1);
    EXPECT_NE(feedback->messages.first(), "Your data saved successfully");
    // The typed text survives a failed save, so the user can try again without entering it once
    // more.
    EXPECT_EQ(controller->upiIdCtrl.text(), "typed@upi");
    EXPECT_EQ(rows(), QStringList{"Service Charge=0 percentage"});
    EXPECT_FALSE(SessionState::instance().currentPaymentSettings());
}

TEST_F(PaymentForm, CounterBillTakesTheSavedChargesAtOnce)
{
    QObject wiring;
    wireFeatures(&wiring);
    Get::put(new AuthController(client, AuthController::Routing::manual), true);
    signIn(); // the sign-in controller starts with nobody signed in
    // The bill reloads its settings only while the program is online.
    auto *monitor = new ManualConnectivityMonitor({QStringLiteral("wifi")}, &wiring);
    SyncController::Options online;
    online.client = client;
    online.monitor = monitor;
    Get::put(new SyncController(online), true)->applyConnectivity(monitor->currentKinds());
    // The bill exists before the save, so this is about updating an open bill, not about what a
    // new one loads.
    auto *bill = Get::put(new ManualBillController(client), true);
    const Json saved =
        Json::array({{{"name", "VAT"}, {"type", "percentage"}, {"value", 7}, {"isActive", true}}});
    server.reply("POST", "/api/auth/settings/payment", jsonReply(200, answer(saved)));
    server.reply("GET", "/api/auth/settings/payment", jsonReply(200, answer(saved)));
    // The form holds Service Charge while the answer holds VAT. Finding VAT on the bill shows that
    // it took the server's answer.
    controller->addDefaultCharges();
    await(controller->createPaymentGST());

    ASSERT_EQ(bill->charges().size(), 1);
    EXPECT_EQ(bill->charges().first().name, "VAT");
    // The bill also reloads the settings, and keeps the saved charges afterwards.
    const auto reloaded = [&] {
        // Save and reload share one address, so the method must be checked: the POST alone would
        // otherwise count as a reload.
        for (const CapturedRequest &request : requestsTo("/api/auth/settings/payment"))
            if (request.method == "GET")
                return true;
        return false;
    };
    ASSERT_TRUE(waitUntil(reloaded));
    // A captured request does not mean that its answer has been handled, so the event loop runs on
    // before the charges are read again.
    QTest::qWait(50);
    EXPECT_EQ(bill->charges().first().name, "VAT");
    Get::remove<SyncController>(true); // before its monitor goes with `wiring`
}
