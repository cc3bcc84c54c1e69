// The invoice form: filling it from an order (merged lines, customer, table, charges), the line
// operations, the totals, the request it sends, the mobile number check and the creation itself.

#include "invoice_form_fixture.h"

#include "core/utils/clock.h"
#include "platform/translator.h"

#include <QRegularExpression>

namespace
{

// One item reduced to what the merge cases compare: a "dish/variant" text and a quantity. The
// equality and the printer below belong to it and must stay in its namespace, because the list
// comparison and googletest find them by argument-dependent lookup.
struct Line {
    QString name;
    int quantity;
};

// Flattens items into comparable lines without changing their order, so a test also notices when
// merged lines come out in another sequence.
QList<Line> linesOf(const QList<AdminInvoiceController::Item> &items)
{
    QList<Line> lines;
    for (const auto &item : items) {
        // The linked menu item's name wins over the item's own name, and an item with neither gets
        // an empty dish name instead of failing.
        const QString name =
            item.menuItemId && item.menuItemId->name ? *item.menuItemId->name : item.name.value_or(QString());
        // Missing values stay visible: Naan without a variant becomes "Naan/-", and a missing
        // quantity becomes -1, which no expected line holds.
        lines.push_back(
            {name + u'/' + item.variantLabel.value_or(QStringLiteral("-")), item.quantity.value_or(-1)});
    }
    return lines;
}

// Wraps the array in an order that has nothing but items and lets the order's own parser read it,
// so the merge gets its input in the form a parsed order gives.
QList<AdminInvoiceController::Item> itemsFrom(const char *json)
{
    return AdminOrder::fromJson(Json{{"items", Json::parse(json)}}).items;
}

// Both fields must match: two lines of the same dish with quantities 1 and 2 are different lines.
bool operator==(const Line &a, const Line &b)
{
    return a.name == b.name && a.quantity == b.quantity;
}

// Gives googletest a readable text for a failed comparison, such as "Dal/Full x3", where it would
// otherwise print the raw bytes of the struct.
void PrintTo(const Line &line, std::ostream *out)
{
    *out << line.name.toStdString() << " x" << line.quantity;
}

} // namespace

using InvoiceForm = InvoiceFormFixture;

// Runs the merge over a table of small item lists. Lines join when dish name, variant and price
// are all equal, and their quantities are added up.
TEST(InvoiceMerge, EqualDishVariantAndPriceBecomeOneLine)
{
    struct Case {
        const char *what;
        const char *items;
        QList<Line> expected;
    };
    // The fourth mixed list shows that the menu item id is no part of the match: a Dal linked to
    // m1 and a Dal with only a name become one line of 1 + 1 = 2. In the last case both quantities
    // are missing and the joined line has quantity 1, not 0 or 2.
    const Case cases[] = {
        {"empty", "[]", {}},
        {"same dish, variant and price",
         R"([{"_id":"a","name":"Dal","variantLabel":"Full","priceAtOrderTime":120,"quantity":1},
             {"_id":"b","name":"Dal","variantLabel":"Full","priceAtOrderTime":120,"quantity":2}])",
         {{"Dal/Full", 3}}},
        {"different prices stay apart",
         R"([{"name":"Dal","variantLabel":"Full","priceAtOrderTime":120,"quantity":1},
             {"name":"Dal","variantLabel":"Full","priceAtOrderTime":100,"quantity":1}])",
         {{"Dal/Full", 1}, {"Dal/Full", 1}}},
        {"different variants stay apart",
         R"([{"name":"Dal","variantLabel":"Full","priceAtOrderTime":120,"quantity":1},
             {"name":"Dal","variantLabel":"Half","priceAtOrderTime":120,"quantity":1}])",
         {{"Dal/Full", 1}, {"Dal/Half", 1}}},
        {"the menu item's name is the dish",
         R"([{"menuItemId":{"_id":"m1","name":"Dal"},"variantLabel":"Full","priceAtOrderTime":120,"quantity":1},
             {"name":"Dal","variantLabel":"Full","priceAtOrderTime":120,"quantity":1},
             {"name":"Naan","priceAtOrderTime":40,"quantity":1}])",
         {{"Dal/Full", 2}, {"Naan/-", 1}}},
        {"two missing quantities still bill one",
         R"([{"name":"Tea","priceAtOrderTime":20},{"name":"Tea","priceAtOrderTime":20}])",
         {{"Tea/-", 1}}},
    };
    for (const Case &c : cases) {
        // Adds the case's label to a failure message, since every case fails at the same
        // statement.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(linesOf(AdminInvoiceController::_mergeDuplicateItems(itemsFrom(c.items))), c.expected);
    }
}

// The joined line stands for several order lines, so it can keep neither the id of one of them nor
// the reward mark. The menu item id is the same on both and must survive, because the request
// sends it.
TEST(InvoiceMerge, MergedLineIsNoRewardAndHasNoId)
{
    // The reward comes first in the input on purpose: a merge that simply copied the first item
    // and added 2 to its quantity would keep id "a" and the reward flag, and would fail here.
    const auto merged = AdminInvoiceController::_mergeDuplicateItems(itemsFrom(
        R"([{"_id":"a","name":"Dal","priceAtOrderTime":120,"quantity":1,"isLoyaltyReward":true,
             "menuItemId":{"_id":"m1","name":"Dal"}},
            {"_id":"b","name":"Dal","priceAtOrderTime":120,"quantity":2,"menuItemId":{"_id":"m1","name":"Dal"}}])"));
    // The size is asserted, not just expected, because the lines below index the first element.
    ASSERT_EQ(merged.size(), 1);
    EXPECT_FALSE(merged[0].id.has_value());
    EXPECT_FALSE(merged[0].isLoyaltyReward);
    EXPECT_EQ(merged[0].menuItemId->id, QStringLiteral("m1"));
}

// Compares the exact texts of the fields, not their numeric values, so the number format the form
// starts with is fixed here as well.
TEST_F(InvoiceForm, FillsTheFieldsFromTheOrder)
{
    AdminInvoiceController &f = openForm(kTwoLineOrder);
    EXPECT_EQ(f.customerNameController.text(), QStringLiteral("Asha"));
    EXPECT_EQ(f.customerMobileController.text(), QStringLiteral("98765 43210"));
    EXPECT_EQ(f.tableNumberController.text(), QStringLiteral("T4"));
    EXPECT_EQ(f.tableChargeController.text(), QStringLiteral("50.0")); // the service charge is passed over
    EXPECT_EQ(f.discountController.text(), QStringLiteral("10.0"));
    // Two lines must exist before the first one's fields are read through the list index.
    ASSERT_EQ(f.itemNameControllers.size(), 2);
    const QStringList first{f.itemNameControllers[0]->text(), f.itemQtyControllers[0]->text(),
                            f.itemPriceControllers[0]->text(), f.itemTotalControllers[0]->text()};
    // The line total is 2 × 120 = 240. A freshly filled form writes one decimal, "240.0", while
    // the line operations write two, "240.00"; both texts are pinned by these tests.
    EXPECT_EQ(first, (QStringList{"Dal", "2", "120.0", "240.0"}));
    EXPECT_GT(f.chargesVersion(), 0);
}

// Covers what the form shows when the order says little about its customer or table.
TEST_F(InvoiceForm, WalkInCustomersAndMissingTable)
{
    struct Case {
        const char *order;
        const char *name;
        const char *table;
    };
    // The account name "ADMIN", a blank name and a missing user all give "POS". A real name is
    // trimmed and gets a capital first letter only, so " ravi kumar " becomes "Ravi kumar", and
    // the table number "a2" is shown as "A2".
    const Case cases[] = {
        {R"({"user":{"name":"ADMIN"}})", "POS", "T01"},
        {R"({"user":{"name":"  "}})", "POS", "T01"},
        {R"({})", "POS", "T01"},
        {R"({"user":{"name":" ravi kumar "},"tableId":{"tableNumber":"a2"}})", "Ravi kumar", "A2"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.order);
        // Each case opens a form filled from its own order, so no text can be left over from the
        // case before.
        AdminInvoiceController &f = openForm(c.order);
        EXPECT_EQ(f.customerNameController.text(), QString::fromUtf8(c.name));
        EXPECT_EQ(f.tableNumberController.text(), QString::fromUtf8(c.table));
        EXPECT_EQ(f.tableChargeController.text(), QStringLiteral("0.0"));
        EXPECT_EQ(f.discountController.text(), QStringLiteral("0.0"));
    }
    // The missing table is sent as null, not as the "T01" shown.
    EXPECT_TRUE(openForm("{}").buildCreateInvoiceRequest().toJson()["tableId"].is_null());
}

// A line lives in five lists at once: the name, quantity, price and total fields and the order's
// items. An index must mean the same line in all of them, so every operation has to change the
// five together.
TEST_F(InvoiceForm, LineOperationsKeepTheFourFieldListsAndTheOrderTogether)
{
    AdminInvoiceController &f = openForm(kTwoLineOrder);
    // Reads the five lengths afresh at each call, so one comparison covers all the lists after
    // every step.
    const auto sizes = [&f] {
        return QList<qsizetype>{f.itemNameControllers.size(), f.itemQtyControllers.size(),
                                f.itemPriceControllers.size(), f.itemTotalControllers.size(),
                                f.order->items.size()};
    };

    f.decrementQty(1); // Naan at quantity 1: the line goes
    // The round brackets matter: (5, 1) is a list of five ones, one for each length, while {5, 1}
    // would be a list of the two numbers 5 and 1.
    EXPECT_EQ(sizes(), QList<qsizetype>(5, 1));

    // Only the field's text is changed, so the next step shows that the increment starts from what
    // is typed and not from the quantity stored in the order.
    f.itemQtyControllers[0]->setText(QStringLiteral("abc"));
    f.incrementQty(0); // not a number counts as 1
    EXPECT_EQ(f.itemQtyControllers[0]->text(), QStringLiteral("2"));
    // The new quantity is written back to the order as well as to the field, and the total follows
    // as 2 × 120.
    EXPECT_EQ(f.order->items[0].quantity, 2);
    EXPECT_EQ(f.itemTotalControllers[0]->text(), QStringLiteral("240.00"));

    f.addItem(QStringLiteral("Tea"), QStringLiteral("Cup"), 20,
              {.menuItemId = QStringLiteral("m9"), .quantity = 0});
    EXPECT_EQ(sizes(), QList<qsizetype>(5, 2));
    EXPECT_EQ(f.itemQtyControllers[1]->text(), QStringLiteral("1")); // never below one unit
    EXPECT_EQ(f.itemTotalControllers[1]->text(), QStringLiteral("20.00"));
    EXPECT_EQ(f.order->items[1].menuItemId->id, QStringLiteral("m9"));

    // With two lines the valid indexes are 0 and 1, so -1 and 2 are the nearest ones outside. All
    // three operations must ignore them.
    for (qsizetype outside : {qsizetype(-1), qsizetype(2)}) {
        f.removeItem(outside);
        f.incrementQty(outside);
        f.decrementQty(outside);
    }
    EXPECT_EQ(sizes(), QList<qsizetype>(5, 2));
    // Dal 240 plus Tea 20: the amounts too are untouched by the calls with an index outside the
    // list.
    EXPECT_DOUBLE_EQ(f.subTotal(), 260);
}

// Checks three numbers for each bill: the discount as computed, the grand total, and the discount
// put into the request, which can be smaller than the computed one.
TEST_F(InvoiceForm, GrandTotalFollowsChargesTableChargeDiscountAndReward)
{
    // The computed discount is not capped, so 2000 stays 2000 on a bill of 1120. The sent discount
    // is capped at what the reward leaves of the bill, and the grand total does not go below 0.
    struct Case {
        const char *what;
        bool withCharges;
        const char *discount;
        const char *discountType;
        double loyalty;
        double discountInRupees;
        double grandTotal;
        double sentDiscount;
    };
    // Sub-total 1000 (one line), table charge 50; with charges of 5 % and 20 the bill is 1120.
    const Case cases[] = {
        {"percentage of charged amount and table charge", true, "10", "percentage", 0, 112, 1008, 112},
        {"amount", true, "10", "amount", 0, 10, 1110, 10},
        {"percentage without charges", false, "10", "percentage", 0, 105, 945, 105},
        {"not a number", true, "1O", "amount", 0, 0, 1120, 0},
        {"reward larger than the bill", true, "10", "amount", 1200, 10, 0, 0},
        {"discount larger than the bill", true, "2000", "amount", 0, 2000, 0, 1120},
        {"discount and reward together", true, "100", "amount", 1100, 100, 0, 20},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The third charge is passed with false and must not count; with its 99 the bill would be
        // 1219 instead of 1120.
        setCharges(c.withCharges
                       ? QList{charge("percentage", 5), charge("fixed", 20), charge("fixed", 99, false)}
                       : QList<payment_settings::Charge>{});
        // The table charge of 50 comes in through the order's applied charges and fills the form's
        // field, so it counts even in the case where the restaurant has no charges.
        AdminInvoiceController &f = openForm(
            R"({"items":[{"name":"Thali","quantity":1,"priceAtOrderTime":1000}],
                "charges":{"appliedCharges":[{"name":"Table","amount":50}]}})");
        f.discountController.setText(QString::fromUtf8(c.discount));
        f.setDiscountType(QString::fromUtf8(c.discountType));
        if (c.loyalty > 0)
            applyReward(f, c.loyalty);
        EXPECT_DOUBLE_EQ(f.discountAmount(), c.discountInRupees);
        EXPECT_DOUBLE_EQ(f.grandTotal(), c.grandTotal);
        // The invoice carries the discount the screen took off, in rupees.
        EXPECT_DOUBLE_EQ(f.buildCreateInvoiceRequest().discount, c.sentDiscount);
    }
}

// Compares the request as text, which fixes the key order, the explicit nulls and the number form
// such as 120.0 all at once.
TEST_F(InvoiceForm, RequestJsonKeepsItsKeysInOrder)
{
    AdminInvoiceController &f = openForm(kTwoLineOrder);
    // This line is added without a menu item id, so it goes out with a null there. The quantity of
    // 3 gives the line total 60.0.
    f.addItem(QStringLiteral("Tea"), QStringLiteral("Cup"), 20, {.quantity = 3});
    // Only the first line is marked, which shows that the reward key is written for a reward line
    // and left out of the others.
    f.order->items[0].isLoyaltyReward = true;
    // Chosen as "Cash" but sent as "cash": the request carries the method in lower case.
    f.setSelectedPaymentMethod(QStringLiteral("Cash"));
    Json sent = f.buildCreateInvoiceRequest().toJson();
    const QString txn = QString::fromStdString(sent["payment"]["transactionId"].get<std::string>());
    // The transaction id differs from run to run, so only its shape is checked: TXN, thirteen
    // digits and one to three more.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^TXN\\d{13}\\d{1,3}$")).match(txn).hasMatch())
        << txn.toStdString();
    // A fixed text replaces the changing id, since otherwise the whole text could not be compared.
    sent["payment"]["transactionId"] = "TXN";
    EXPECT_EQ(sent.dump(),
              R"({"parentOrderId":"p1","tableId":"t1","user":{"name":"Asha","mobile":"98765 43210"},)"
              R"("items":[{"orderId":null,"menuItemId":"m1","name":"Dal","variantLabel":"Full","quantity":2,)"
              R"("priceAtOrderTime":120.0,"isLoyaltyReward":true,"total":240.0},)"
              R"({"orderId":null,"menuItemId":"i2","name":"Naan","variantLabel":"1 pc","quantity":1,)"
              R"("priceAtOrderTime":40.0,"total":40.0},)"
              R"({"orderId":null,"menuItemId":null,"name":"Tea","variantLabel":"Cup","quantity":3,)"
              R"("priceAtOrderTime":20.0,"total":60.0}],)"
              R"("payment":{"method":"cash","transactionId":"TXN"},"discount":10.0})");
}

// Runs the cleaning and the validation over the same typed numbers, so the two cannot drift apart.
TEST(InvoiceMobile, WhatsAppNumberCleaning)
{
    struct Case {
        const char *typed;
        // Empty means that the number is refused.
        std::optional<const char *> number;
    };
    // Spaces, plus and hyphen are dropped. Ten digits then get 91 in front, so "98765 43210"
    // becomes 919876543210, and twelve digits that already start with 91 stay as they are. A
    // masked number is refused, as are zeros only, five digits, sixteen digits and text without
    // digits.
    const Case cases[] = {
        {"98765 43210", "919876543210"},
        {"+91 98765-43210", "919876543210"},
        {"098765432101", "98765432101"}, // the leading zero goes, eleven digits remain
        {"0098765432", std::nullopt},    // one zero goes: nine digits are left      {"447911123456",
                                         // "447911123456"},
        {"98******10", std::nullopt},
        {"0000000000", std::nullopt},
        {"12345", std::nullopt},
        {"   ", std::nullopt},
        {"abc", std::nullopt},
        {"1234567890123456", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        const auto cleaned = AdminInvoiceController::getCleanWhatsAppNumber(QString::fromUtf8(c.typed));
        // The expected text is turned into a QString first, so the characters are compared and not
        // the pointers.
        EXPECT_EQ(cleaned, c.number ? std::optional(QString::fromUtf8(*c.number)) : std::nullopt);
        // A mobile number is valid exactly when cleaning it gives a number.
        EXPECT_EQ(AdminInvoiceController::validateCustomerMobile(QString::fromUtf8(c.typed)),
                  c.number.has_value());
    }
}

// Follows one creation to its end: the request, the form's own state, the board's selected order,
// the message, the order's status and the reload of the list.
TEST_F(InvoiceForm, CreatesTheInvoiceCompletesTheOrderAndRefreshesTheBoard)
{
    replyCreated(server, R"({"_id":"inv1","parentOrderId":"p1"})");
    AdminInvoiceController &f = openForm(kTwoLineOrder);
    board->setSelectedOrder(orderFrom(kTwoLineOrder)); // its details page is open under the form
    // Counted before the creation, because opening the board and the form may already have loaded
    // the list; only a higher count afterwards proves a refresh.
    const qsizetype boardLoads = orderListRequests().size();
    await(f.handleCreateInvoice(/*navigateToPreview=*/false));

    ASSERT_EQ(createRequests().size(), 1);
    // No payment method was chosen in this test, so this is the form's default.
    EXPECT_EQ(Json::parse(createRequests()[0].body)["payment"]["method"], "upi");
    ASSERT_EQ(f.createdInvoices().size(), 1);
    EXPECT_TRUE(f.isInvoiceCreated());
    EXPECT_FALSE(f.isCreatingInvoice());
    EXPECT_EQ(f.order->invoiceId, QStringLiteral("inv1"));
    // The details page learns it: from now on it offers the invoice instead of making another.
    EXPECT_EQ(board->selectedOrder()->invoiceId, QStringLiteral("inv1"));
    ASSERT_TRUE(board->selectedOrderInvoice());
    EXPECT_EQ(board->selectedOrderInvoice()->id, QStringLiteral("inv1"));
    EXPECT_TRUE(feedback->messages.contains(QStringLiteral("Invoice created successfully ✅")));
    // The status request need not have reached the server when the creation returns, so the test
    // waits for it instead of checking once.
    EXPECT_TRUE(
        waitUntil([&] { return !server.requestsTo(QStringLiteral("/api/orders/status/o1")).isEmpty(); }));
    EXPECT_GT(orderListRequests().size(), boardLoads);
}

// A line added on the page goes out with the others; a saved invoice with other lines or another total is
// what the page then shows, and the user is told.
TEST_F(InvoiceForm, AnAddedLineIsSentAndASavedInvoiceThatDiffersIsFollowed)
{
    // Without restaurant charges the total is 240 + 40 + 99 + table charge 50 - discount 10 = 419.
    setCharges({});
    const char *dal = R"({"menuItemId":"m1","name":"Dal","quantity":2,"priceAtOrderTime":120})";
    const char *naan = R"({"name":"Naan","quantity":1,"priceAtOrderTime":40})";
    const char *coffee = R"({"name":"Coffee","quantity":1,"priceAtOrderTime":99})";
    // The amount in the message is that of the saved invoice, not the 419 the form had: 419 - 99 =
    // 320 once the coffee is missing.
    const QString differs = QStringLiteral("The saved invoice differs from this page: its total is ₹320.00. "
                                           "The page and the receipt show the saved invoice.");
    struct Case {
        const char *what;
        QByteArray lines;
        double grandTotal;
        QStringList formLines;
        bool told;
    } cases[] = {
        {"saved as sent", QByteArray(dal) + ',' + naan + ',' + coffee, 419, {"Dal", "Naan", "Coffee"}, false},
        {"saved without the added line", QByteArray(dal) + ',' + naan, 320, {"Dal", "Naan"}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        feedback->messages.clear();
        // The scripted answer holds the lines and the grand total the server claims to have saved,
        // whatever the request contained.
        replyCreated(server,
                     QByteArray(R"({"_id":"inv1","items":[)" + c.lines + R"(],"charges":{"grandTotal":)" +
                                QByteArray::number(c.grandTotal) + "}}")
                         .constData());
        AdminInvoiceController &f = openForm(kTwoLineOrder);
        f.addItem(QStringLiteral("Coffee"), QStringLiteral("Regular"), 99);
        ASSERT_DOUBLE_EQ(f.grandTotal(), 419);

        await(f.handleCreateInvoice(false));

        // Each case sends a creation of its own, so the newest request is the one that belongs to
        // this case.
        const Json sent = Json::parse(createRequests().last().body)["items"];
        ASSERT_EQ(sent.size(), 3u);
        EXPECT_EQ(sent[2]["name"], "Coffee");
        QStringList shown;
        for (const TextFieldController *name : f.itemNameControllers)
            shown << name->text();
        EXPECT_EQ(shown, c.formLines);
        EXPECT_EQ(f.order->items.size(), c.formLines.size());
        // The message must be there when the invoices differ and must be absent when they agree,
        // so one comparison covers both cases.
        EXPECT_EQ(feedback->messages.contains(differs), c.told)
            << feedback->messages.join('\n').toStdString();
    }
}

// A reply with status success is not enough: a null body, a missing id and an empty id all leave
// the form without an invoice and ready for another attempt.
TEST_F(InvoiceForm, AnAnswerWithoutAnInvoiceIdIsAFailure)
{
    for (const char *answer : {"null", R"({"parentOrderId":"p1"})", R"({"_id":""})"}) {
        SCOPED_TRACE(answer);
        feedback->messages.clear();
        replyCreated(server, answer);
        AdminInvoiceController &f = openForm(kTwoLineOrder);
        await(f.handleCreateInvoice(false));
        EXPECT_FALSE(f.isInvoiceCreated());
        EXPECT_FALSE(f.isCreatingInvoice());
        EXPECT_TRUE(f.createdInvoices().isEmpty());
        EXPECT_FALSE(f.order->invoiceId.has_value());
        EXPECT_FALSE(feedback->messages.contains(QStringLiteral("Invoice created successfully ✅")));
        EXPECT_FALSE(feedback->messages.isEmpty()); // the failure is told
    }
    // That something does not happen cannot be waited for, so a late status request gets 50 ms to
    // show up before its absence is checked.
    QTest::qWait(50);
    EXPECT_TRUE(server.requestsTo(QStringLiteral("/api/orders/status/o1")).isEmpty());
}

TEST_F(InvoiceForm, ASecondTapWhileCreatingCreatesNothing)
{
    // The delay keeps the first creation unanswered long enough for the second tap to fall into
    // it.
    replyCreated(server, R"({"_id":"inv1"})", /*delayMs=*/200);
    AdminInvoiceController &f = openForm(kTwoLineOrder);
    // The task is kept and not awaited. It runs at once up to its first wait, so the busy flag is
    // already set on the next line.
    auto first = f.handleCreateInvoice(false);
    EXPECT_TRUE(f.isCreatingInvoice());
    await(f.handleCreateInvoice(false));
    // Only after the first creation has ended are the counts final; one request and one invoice
    // show that the second call did nothing.
    await(std::move(first));
    EXPECT_EQ(createRequests().size(), 1);
    EXPECT_EQ(f.createdInvoices().size(), 1);
}

TEST_F(InvoiceForm, ValidationStopsBeforeAnyRequest)
{
    struct Case {
        const char *payment;
        const char *mobile;
        const char *message; // none: the translated mobile number check
    };
    // A payment method of one space counts as none. Its mobile number is valid, so the message can
    // only come from the payment check; the other two cases have a method and fail on the number.
    const Case cases[] = {
        {" ", "9876543210", "Please select a payment method"},
        {"Cash", "12345", nullptr},
        {"Cash", "98******10", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mobile);
        feedback->messages.clear();
        AdminInvoiceController &f = openForm(kTwoLineOrder);
        f.setSelectedPaymentMethod(QString::fromUtf8(c.payment));
        f.customerMobileController.setText(QString::fromUtf8(c.mobile));
        await(f.handleCreateInvoice(false));
        const QString told =
            c.message ? QString::fromUtf8(c.message) : trKey(QStringLiteral("pleaseValidMobile"));
        // The whole list is compared: exactly one message, with no second one from a later check.
        EXPECT_EQ(feedback->messages, QStringList{told});
        EXPECT_FALSE(f.isCreatingInvoice());
    }
    EXPECT_TRUE(createRequests().isEmpty());
}

// Applies the same reward twice at the same time, then takes it off again.
TEST_F(InvoiceForm, LoyaltyRewardIsAppliedOnceAtATimeAndRemoved)
{
    const QByteArray applied =
        R"({"data":{"orderId":"p1","applied":{"rewardId":"r1","title":"50 off","rewardType":"amount","discount":50}}})";
    ScriptedReply slow = jsonReply(200, applied);
    // The slow answer keeps the first call busy while the second one is made.
    slow.delayMs = 150;
    server.reply("POST", "/api/loyalty/order/p1/reward", slow);
    server.reply("DELETE", "/api/loyalty/order/p1/reward", jsonReply(200, R"({"data":{"orderId":"p1"}})"));
    AdminInvoiceController &f = openForm(kTwoLineOrder);

    auto first = f.applyLoyaltyReward(QStringLiteral("r1"));
    await(f.applyLoyaltyReward(QStringLiteral("r1")));
    await(std::move(first));
    // Collected before the removal, because the DELETE goes to the same path and would be counted
    // too.
    const auto posts = server.requestsTo(QStringLiteral("/api/loyalty/order/p1/reward"));
    ASSERT_EQ(posts.size(), 1);
    EXPECT_EQ(Json::parse(posts[0].body), Json({{"rewardId", "r1"}}));
    EXPECT_DOUBLE_EQ(f.loyaltyDiscount(), 50);
    EXPECT_FALSE(f.isLoyaltyBusy());

    await(f.removeLoyaltyReward());
    // The answer to the removal holds no applied reward, and the discount falls from 50 back to 0.
    EXPECT_DOUBLE_EQ(f.loyaltyDiscount(), 0);
}
