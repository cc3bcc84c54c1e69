// Submitting a counter bill: the outbox record, the provisional order and the invoice, committed together
// before anything else; the walk-in customer; the follow-up choices; a double press; failures.

#include "counter_bill_fixture.h"

#include "features/admin/manual_bill/controller/counter_bill_dialog_names.h"
#include "services/storage_service/id_gen.h"
#include "support/held_db_lock.h"
#include "support/wait_until.h"

#include <qcorotimer.h>

using namespace std::chrono_literals;

namespace
{

// Free water: a variant priced at nothing and without a label.
MenuItem bottledWater()
{
    // The price of 10 makes the water billable, while the label stays unset. The request then
    // writes "1 portion" for it and the provisional order leaves the label out.
    MenuVariants bottle;
    bottle.price = 10;
    return dish("w1", "Water", {bottle});
}

// Collects what the controller asked for after a bill. Each print adds one entry to pdfFallbacks,
// so entry 0 belongs to the first print.
struct Followed {
    int prints = 0;
    QList<bool> pdfFallbacks;
    QList<CreateInvoicesResponse> previews;
    QList<WhatsAppBillOrder> whatsApps;
};

class BillSubmission : public CounterBillFixture
{
protected:
    // Installs recording follow-ups: printing answers `printed` after `printDelay`.
    void recordFollowUps(bool wide, CounterBillPrint printed = CounterBillPrint::printed,
                         std::chrono::milliseconds printDelay = 0ms)
    {
        // Replaces printing, WhatsApp and the preview dialog with recorders, so a test needs no
        // printer or window. It has to run before the bill is submitted. The recorders write to
        // this fixture's followed member.
        CounterBillActions actions;
        actions.isWideWindow = [wide] { return wide; };
        // The captures of a coroutine lambda live in the lambda object and not in the coroutine's
        // frame. printed is read after the sleep, so the stored action has to outlive a print that
        // is still waiting.
        actions.printInvoice = [this, printed, printDelay](create_invoice_response::Invoice,
                                                           bool pdf) -> QCoro::Task<CounterBillPrint> {
            ++followed.prints;
            followed.pdfFallbacks << pdf;
            // A delay keeps the bill in progress long enough for a second press to fall into it.
            if (printDelay > 0ms)
                co_await QCoro::sleepFor(printDelay);
            co_return printed;
        };
        actions.sendWhatsApp = [this](WhatsAppBillOrder order, QString, QString) -> QCoro::Task<void> {
            followed.whatsApps << order;
            co_return;
        };
        ManualBillController::setActions(actions);
        Navigation::registerDialog(CounterBillDialogNames::invoicePreview,
                                   [this](CreateInvoicesResponse created) { followed.previews << created; });
    }

    // Paneer (full) twice, a custom cake slice, and water without a label; GST 5 % active, packing
    // inactive; extra charge on without an amount; 10 % discount; the customer typed as "Admin" with no
    // mobile.
    ManualBillController &fillBill()
    {
        // The figures used by the tests below: 2 x 240 + 150 + 10 = 640 for the items, a discount
        // of 10 % = 64, GST of 5 % on the 640 = 32, and so 640 - 64 + 32 = 608. Packing is
        // inactive and the extra charge has no amount, so neither changes the total.
        ManualBillController &b = registerBill();
        // Comes before the items, because choosing a table starts a new bill and would empty the
        // cart.
        b.setSelectedTable(table("t-1", "T1"));
        const MenuItem paneer = dish("p1", "Paneer Tikka", {variant("half", 140), variant("full", 240)});
        b.addItem(paneer, paneer.variants.at(1));
        b.addItem(paneer, paneer.variants.at(1));
        b.addCustomItem(QStringLiteral("Cake"), 1, QStringLiteral("slice"), 150);
        b.addItem(bottledWater());
        b.addCustomCharge(charge("GST", "percentage", 5, true));
        b.addCustomCharge(charge("Packing", "amount", 20, false));
        b.setExtraChargeEnabled(true);
        b.setDiscountType(QStringLiteral("percentage"));
        b.discountController.setText(QStringLiteral("10"));
        b.customerNameController.setText(QStringLiteral("Admin"));
        return b;
    }

    QList<Json> outbox() { return await(db.getPendingOutbox()); }

    Followed followed;
};

// Builds the exact text expected in the outbox, so key order and number format such as 240.0 are
// checked too. The clientId, the creation time and the sequence number differ from run to run and
// are taken from the stored record; everything else is written out or passed in.
QString expectedRecord(const Json &stored, const QString &invoiceNumber)
{
    const QString clientId = QString::fromStdString(stored.at("clientId").get<std::string>());
    const qint64 createdAt = stored.at("createdAt").get<qint64>();
    // Local time with milliseconds and without a zone, made from the record's own createdAt, so
    // both times in the record must be the same instant.
    const QString created =
        QDateTime::fromMSecsSinceEpoch(createdAt).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    // The discount was typed as 10 % but is sent as the amount 64. The custom cake has no
    // menuItemId, and the extra charge is sent with its name but without an amount.
    QString golden = QStringLiteral(
        R"({"clientId":"%1","type":"manual_billing","entity":"order","payload":{"user":{"name":"POS",)"
        R"("mobile":"0000000000"},"restaurantId":"rest-1","tableId":"t-1","items":[{"menuItemId":"p1",)"
        R"("name":"Paneer Tikka","priceAtOrderTime":240.0,"quantity":2,"variantLabel":"full"},)"
        R"({"name":"Cake","priceAtOrderTime":150.0,"quantity":1,"variantLabel":"slice"},)"
        R"({"menuItemId":"w1","name":"Water","priceAtOrderTime":10.0,"quantity":1,"variantLabel":"1 portion"}],)"
        R"("discount":64.0,"discountType":"amount","paymentMethod":"Cash","payment":{"method":"cash"},)"
        R"("extraChargeName":"Extra Charge","customCharges":[{"name":"GST","type":"percentage","value":5.0,)"
        R"("isActive":true},{"name":"Packing","type":"amount","value":20.0,"isActive":false}],)"
        R"("idempotencyKey":"%1","clientId":"%2","clientCreatedAt":"%3","invoiceNumber":"%4"},)"
        R"("status":"pending","createdAt":%5,"seq":%6,"retryCount":0,"idempotencyKey":"%1",)"
        R"("ownerRestaurantId":"","ownerUserId":""})");
    // The arguments are filled in by one call, so a percent sign inside a value is not taken for
    // another placeholder. The record's clientId also fills both idempotency keys, while the
    // clientId inside the payload is the device id.
    return golden.arg(clientId, StorageService().deviceId(), created, invoiceNumber,
                      QString::number(createdAt), QString::number(stored.at("seq").get<qint64>()));
}

TEST_F(BillSubmission, TheOutboxRecordIsTheRequestAsWritten)
{
    recordFollowUps(true);
    ManualBillController &b = fillBill();
    await(b.onViewInvoice());

    const QList<Json> records = outbox();
    ASSERT_EQ(records.size(), 1);
    // The device code, a dash and six digits; a fresh store starts at 000001.
    const QString invoiceNumber = IdGen::deviceCode(StorageService().deviceId()) + QStringLiteral("-000001");
    EXPECT_EQ(QString::fromStdString(records.at(0).dump()), expectedRecord(records.at(0), invoiceNumber));
}

// Both are compared with the figures of fillBill(): 640 for the items, 64 discount and 608 in
// total. The same clientId identifies the outbox record, the provisional order and the invoice,
// and ties the three together.
TEST_F(BillSubmission, TheProvisionalOrderAndTheInvoiceCarryTheBillsNumbers)
{
    recordFollowUps(true);
    ManualBillController &b = fillBill();
    await(b.onViewInvoice());

    const QString clientId = QString::fromStdString(outbox().at(0).at("clientId").get<std::string>());
    const QList<Json> orders = await(db.getProvisionalOrders());
    ASSERT_EQ(orders.size(), 1);
    const auto order = manual_billing_res::Order::fromJson(orders.at(0));
    EXPECT_EQ(order.orderNumber, IdGen::provisionalOrderNumber(clientId));
    EXPECT_TRUE(order.orderNumber->startsWith(QStringLiteral("OFFLINE-")));
    EXPECT_EQ(order.status, QStringLiteral("completed"));
    EXPECT_EQ(order.id, clientId);
    ASSERT_EQ(order.items.size(), 3);
    // The request leaves this id out, while the provisional order keeps it. CUSTOM_ has 7
    // characters.
    EXPECT_EQ(order.items.at(1).menuItemId->left(7), QStringLiteral("CUSTOM_"))
        << "custom lines keep their id";
    EXPECT_FALSE(order.items.at(2).variantLabel.has_value()) << "no label here, unlike the request";
    EXPECT_EQ(order.charges->subTotal, 640);
    EXPECT_EQ(order.charges->discount, 64);
    EXPECT_EQ(order.charges->grandTotal, 608);

    ASSERT_EQ(followed.previews.size(), 1);
    EXPECT_EQ(followed.previews.at(0).message, QStringLiteral("Saved offline"));
    const auto &invoice = *followed.previews.at(0).invoice;
    EXPECT_EQ(invoice.id, clientId);
    EXPECT_EQ(invoice.invoiceNumber,
              IdGen::deviceCode(StorageService().deviceId()) + QStringLiteral("-000001"));
    EXPECT_EQ(invoice.user->name, QStringLiteral("POS"));
    // Two full portions at 240.
    EXPECT_EQ(invoice.items.at(0).total, 480);
    ASSERT_EQ(invoice.charges->appliedCharges.size(), 1)
        << "inactive charges and a zero extra charge stay out";
    EXPECT_EQ(invoice.charges->appliedCharges.at(0).name, QStringLiteral("GST"));
    // 5 % of the 640 before the discount; taken from the 576 after it, the charge would be 28.8.
    EXPECT_EQ(invoice.charges->appliedCharges.at(0).amount, 32);
    EXPECT_EQ(invoice.charges->discount, 64);
    EXPECT_EQ(invoice.charges->grandTotal, 608);
}

// 10 % of 633.7275 is 63.37275, which becomes 63.37. Request and invoice must hold the same
// rounded figure, or the bill on paper and the one sent would differ.
TEST_F(BillSubmission, TheDiscountSentIsTheOneShownToThePaisa)
{
    recordFollowUps(true);
    ManualBillController &b = registerBill();
    b.setSelectedTable(table("t-1", "T1"));
    b.addItem(dish("d1", "Thali", {variant("full", 633.7275)}));
    b.setDiscountType(QStringLiteral("percentage"));
    b.discountController.setText(QStringLiteral("10"));
    await(b.onViewInvoice());

    EXPECT_EQ(outbox().at(0).at("payload").at("discount").get<double>(), 63.37);
    ASSERT_EQ(followed.previews.size(), 1);
    EXPECT_EQ(followed.previews.at(0).invoice->charges->discount, 63.37);
}

TEST_F(BillSubmission, AfterTheBillOnlyCartCustomerAndLoyaltyAreCleared)
{
    recordFollowUps(true);
    ManualBillController &b = fillBill();
    // Gives the extra charge an amount, so that the test can see it survive the bill.
    b.extraChargeAmountController.setText(QStringLiteral("40"));
    await(b.onPrintBill());

    EXPECT_TRUE(b.cartItems().isEmpty());
    EXPECT_TRUE(b.customerNameController.text().isEmpty());
    EXPECT_TRUE(b.customerMobile().isEmpty());
    EXPECT_FALSE(b.selectedPosReward().has_value());
    // The counter's setup stays for the next guest: discount, extra charge, table and bill
    // charges. clearCartAndSelection() is the call that resets the discount and the extra charge
    // too.
    EXPECT_EQ(b.discountValue(), 10);
    EXPECT_TRUE(b.isExtraChargeEnabled());
    EXPECT_EQ(b.extraChargeAmountController.text(), QStringLiteral("40"));
    EXPECT_EQ(b.selectedTable()->id, QStringLiteral("t-1"));
    EXPECT_EQ(b.billCharges().size(), 2);
}

// What is typed into the two customer fields, and what the payload's user must hold afterwards.
struct WalkInCase {
    const char *name;
    const char *typedName;
    const char *typedMobile;
    const char *storedName;
    const char *storedMobile;
};

class BillWalkIn : public BillSubmission, public testing::WithParamInterface<WalkInCase>
{
};

TEST_P(BillWalkIn, StoresTheCustomerAsTheBackendExpects)
{
    recordFollowUps(true);
    ManualBillController &b = fillBill();
    b.customerNameController.setText(QString::fromUtf8(GetParam().typedName));
    b.customerMobileController.setText(QString::fromUtf8(GetParam().typedMobile));
    await(b.onPrintBill());
    // Copied and not held by reference, because outbox() returns a temporary list that is gone at
    // the end of this statement.
    const Json user = outbox().at(0).at("payload").at("user");
    EXPECT_EQ(user.at("name"), GetParam().storedName);
    EXPECT_EQ(user.at("mobile"), GetParam().storedMobile);
}

// " aDmIn " is trimmed and compared without regard to case, and gives the walk-in customer POS
// with ten zeros. In the EmptyName row the 00000 typed as mobile is replaced as well. A guest's
// name and mobile are kept, with the spaces around them removed.
INSTANTIATE_TEST_SUITE_P(Counter, BillWalkIn,
                         testing::Values(WalkInCase{"AdminAnyCase", " aDmIn ", "", "POS", "0000000000"},
                                         WalkInCase{"EmptyName", "  ", "00000", "POS", "0000000000"},
                                         WalkInCase{"AGuest", " Asha ", " 9800000001 ", "Asha",
                                                    "9800000001"}),
                         [](const auto &info) { return std::string(info.param.name); });

// The window width, the pressed button and the printer's result go in; the rest is what must
// follow. The last flag has a default, so only the rows with a failed print name it.
struct FollowCase {
    const char *name;
    bool wide;
    ManualBillController::FollowUp choice;
    CounterBillPrint printResult;
    int prints;
    bool pdfFallback;
    int previews;
    int whatsApps;
    bool noPrinterMessage;
    bool savedNotPrintedMessage = false;
};

class BillFollowUp : public BillSubmission, public testing::WithParamInterface<FollowCase>
{
};

TEST_P(BillFollowUp, ThePressedButtonDecidesWhatFollows)
{
    const FollowCase &c = GetParam();
    recordFollowUps(c.wide, c.printResult);
    ManualBillController &b = fillBill();
    await(b.createManualBilling(false, c.choice));
    EXPECT_EQ(followed.prints, c.prints);
    // Without a print the list of fallbacks is empty and entry 0 must not be read.
    if (c.prints) {
        EXPECT_EQ(followed.pdfFallbacks.at(0), c.pdfFallback);
    }
    EXPECT_EQ(followed.previews.size(), c.previews);
    EXPECT_EQ(followed.whatsApps.size(), c.whatsApps);
    EXPECT_EQ(feedback->messages.contains(QStringLiteral("No printer connected. Opening preview...")),
              c.noPrinterMessage);
    EXPECT_EQ(feedback->messages.contains(QStringLiteral(
                  "The bill is saved but was not printed. You can print it from its invoice.")),
              c.savedNotPrintedMessage);
}

// A pressed button decides regardless of the width: Print allows the PDF fallback and opens no
// preview, even without a printer. With no button pressed, a wide window previews at once, while a
// narrow one prints without the PDF fallback and opens the preview when that does not succeed. A
// missing printer and a failed print have different messages, and the saved-but-not-printed one
// appears for either kind of failed print.
INSTANTIATE_TEST_SUITE_P(
    Counter, BillFollowUp,
    testing::Values(
        FollowCase{"Print", true, {.directPrint = true}, CounterBillPrint::noPrinter, 1, true, 0, 0, false},
        FollowCase{"PrintCancelledOrFailed",
                   true,
                   {.directPrint = true},
                   CounterBillPrint::failed,
                   1,
                   true,
                   0,
                   0,
                   false,
                   true},
        FollowCase{
            "WhatsApp", true, {.sendWhatsApp = true}, CounterBillPrint::printed, 0, false, 0, 1, false},
        FollowCase{
            "ViewInvoice", false, {.viewInvoice = true}, CounterBillPrint::printed, 0, false, 1, 0, false},
        FollowCase{"WideWithoutChoicePreviews", true, {}, CounterBillPrint::printed, 0, false, 1, 0, false},
        FollowCase{"NarrowPrinted", false, {}, CounterBillPrint::printed, 1, false, 0, 0, false},
        FollowCase{"NarrowWithoutPrinter", false, {}, CounterBillPrint::noPrinter, 1, false, 1, 0, true},
        FollowCase{"NarrowPrintFailed", false, {}, CounterBillPrint::failed, 1, false, 1, 0, false, true}),
    [](const auto &info) { return std::string(info.param.name); });

// The message has to name the invoice number and not the provisional OFFLINE- number, so that the
// customer's text and the invoice agree. The total is the 608 of fillBill().
TEST_F(BillSubmission, WhatsAppGetsTheInvoiceNumberTableAndTotal)
{
    recordFollowUps(true);
    ManualBillController &b = fillBill();
    b.customerMobileController.setText(QStringLiteral("9800000001"));
    await(b.onSendToWhatsApp());
    ASSERT_EQ(followed.whatsApps.size(), 1);
    const WhatsAppBillOrder &order = followed.whatsApps.at(0);
    EXPECT_EQ(order.orderNumber, IdGen::deviceCode(StorageService().deviceId()) + QStringLiteral("-000001"));
    EXPECT_EQ(order.tableNumber, QStringLiteral("T1"));
    EXPECT_EQ(order.userMobile, QStringLiteral("9800000001"));
    EXPECT_EQ(order.items.size(), 3);
    EXPECT_EQ(order.total, 608);
}

TEST_F(BillSubmission, ASecondPressDuringTheFirstMakesNoSecondBill)
{
    recordFollowUps(true, CounterBillPrint::printed, 100ms);
    ManualBillController &b = fillBill();
    // A QCoro task starts running when it is called, not when it is awaited. The first call is
    // therefore under way, held by the 100 ms print, when the second is made, and the second must
    // end without storing or printing.
    auto first = b.onPrintBill();
    auto second = b.onPrintBill();
    await(std::move(second));
    await(std::move(first));
    EXPECT_EQ(outbox().size(), 1);
    EXPECT_EQ(followed.prints, 1);

    // The first bill emptied the cart, so a new item is needed for the next one.
    b.addItem(bottledWater());
    await(b.onPrintBill());
    EXPECT_EQ(outbox().size(), 2) << "the guard is released after the bill";
}

// The third argument gives the table an empty restaurant id. The bill must fail before anything is
// stored, with the cart kept, one message shown, the error logged and the submit guard released.
TEST_F(BillSubmission, ABillWithoutATableRestaurantStoresNothing)
{
    recordFollowUps(true);
    ManualBillController &b = fillBill();
    // Choosing the other table starts a new bill and empties the cart, so the lines are copied
    // first and put back afterwards.
    const QList<CartMenuItem> cart = b.cartItems();
    b.setSelectedTable(table("t-9", "T9", ""));
    b.setCartItems(cart);
    await(b.onPrintBill());

    EXPECT_TRUE(outbox().isEmpty());
    EXPECT_EQ(b.cartItems().size(), 3);
    EXPECT_EQ(feedback->messages.size(), 1);
    EXPECT_TRUE(logText().contains(QStringLiteral("❌ Error creating manual billing: ")));
    EXPECT_FALSE(b.isSubmitting());
}

TEST_F(BillSubmission, AFailedWriteKeepsTheCartAndLeavesNoGapInInvoiceNumbers)
{
    recordFollowUps(true);
    ManualBillController &b = fillBill();
    // Opened before the lock is taken, so that the failure under test is the write of the bill and
    // not the opening of the database.
    await(db.open());
    // Shortens the wait for a locked database, so the write gives up after 50 ms and the test
    // stays quick.
    db.setLockWait(50ms);
    {
        // Holds the database only inside this block; its end frees the lock for the second
        // attempt.
        HeldDbLock lock(db.filePath());
        await(b.onPrintBill());
    }
    EXPECT_EQ(b.cartItems().size(), 3);
    EXPECT_EQ(feedback->messages.size(), 1);
    // Nothing is printed for a bill that was not stored, because the commit comes before the
    // follow-ups.
    EXPECT_EQ(followed.prints, 0);
    EXPECT_TRUE(outbox().isEmpty());
    EXPECT_TRUE(await(db.getProvisionalOrders()).isEmpty());

    await(b.onPrintBill());
    ASSERT_EQ(outbox().size(), 1);
    // The failed attempt must not use up a number: the retry gets 000001 and not 000002.
    EXPECT_EQ(
        outbox().at(0).at("payload").at("invoiceNumber"),
        QString(IdGen::deviceCode(StorageService().deviceId()) + QStringLiteral("-000001")).toStdString());
}

// The stored counter says 41 while the new database knows no numbers. Numbering goes on from the
// higher of the two, so the bills get 000042 and 000043 and no number is given out twice.
TEST_F(BillSubmission, InvoiceNumbersFollowTheHighestHandedOut)
{
    recordFollowUps(true);
    StorageService().raiseInvoiceSeq(41); // numbers taken before this database existed
    ManualBillController &b = fillBill();
    await(b.onPrintBill());
    b.addItem(bottledWater());
    await(b.onPrintBill());
    const QString code = IdGen::deviceCode(StorageService().deviceId());
    const QList<Json> records = outbox();
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(records.at(0).at("payload").at("invoiceNumber"), QString(code + "-000042").toStdString());
    EXPECT_EQ(records.at(1).at("payload").at("invoiceNumber"), QString(code + "-000043").toStdString());
    // The counter in storage is moved along with each bill, so it ends at the last number given
    // out.
    EXPECT_EQ(StorageService().invoiceSeq(), 43);
}

// Bills and the records of other features draw from one sequence: two numbers are taken by hand,
// the bill gets 3 and the next record 4. Two separate counters would give the same number twice.
TEST_F(BillSubmission, OutboxNumbersOfBillsAndOtherRecordsNeverRepeat)
{
    recordFollowUps(true);
    IdGen::next(); // a record of another feature took 1
    IdGen::next(); // and 2
    ManualBillController &b = fillBill();
    await(b.onPrintBill());
    const QList<Json> records = outbox();
    ASSERT_EQ(records.size(), 1);
    EXPECT_EQ(records.at(0).at("seq"), 3);
    // The sequence number is also the end of the clientId, so a repeated number would weaken the
    // id as well as the order of the outbox.
    EXPECT_TRUE(QString::fromStdString(records.at(0).at("clientId").get<std::string>()).endsWith("-3"));
    // The next record of another feature follows the bill's number.
    EXPECT_EQ(IdGen::next().seq, 4);
    EXPECT_EQ(StorageService().outboxSeq(), 4);
}

} // namespace
