// The order details lookups and print-to-complete: the group's invoice found among the customer's invoices
// or created, printed, and a printed bill completing the whole group on the backend or in the outbox.

#include "support/board_fixture.h"

#include "features/admin/orders/controller/group_invoice_request.h"

namespace
{

// Runs the order board against a scripted server: a group of one root and two add-ons is listed,
// an order of it is looked up or printed, and the server's requests, the outbox and the board's
// list are then compared with what the case expects. The lookup decides between using a listed
// invoice and creating one, and the print result decides whether the group is completed.
// Completions end either as PUT requests or as outbox records, and both are read back as sorted
// identifier lists. Two tests without a server cover the merging of item lines and the content of
// the create request.
const std::string kPrintRoot = "665f000000000000000000a1";
const std::string kPrintAddOn1 = "665f000000000000000000a2";
const std::string kPrintAddOn2 = "665f000000000000000000a3";
// An order outside the group. It gets no customer in SetUp, and it has to stay pending whatever
// happens to the group.
const std::string kOther = "665f000000000000000000b1";

Json customer()
{
    return Json{{"name", "Asha Rao"}, {"mobile", "9876543210"}};
}

Json listedInvoice(const std::string &id, const std::string &group)
{
    // The number is derived from the identifier, so "inv1" is expected back as "INV-inv1". The
    // customer is the same on each of these invoices; only the group tells them apart.
    return Json{{"_id", id}, {"parentOrderId", group}, {"invoiceNumber", "INV-" + id}, {"user", customer()}};
}

QByteArray invoicesPage(Json invoices)
{
    // Carries no pagination, and the lookup tests expect a single request after such an answer.
    return QByteArray::fromStdString(Json{{"message", "ok"}, {"data", std::move(invoices)}}.dump());
}

// Page `page` of `pages` of a search, ten invoices to a page.
ScriptedReply searchPage(Json invoices, int page, int pages)
{
    // The total is worked out from full pages, so two pages give 20, however many invoices the
    // array really holds.
    const Json pagination{{"page", page}, {"limit", 10}, {"totalPages", pages}, {"totalCount", pages * 10}};
    return jsonReply(
        200, QByteArray::fromStdString(
                 Json{{"message", "ok"}, {"data", std::move(invoices)}, {"pagination", pagination}}.dump()));
}

// Ten invoices of other groups.
Json othersInvoices()
{
    Json invoices = Json::array();
    // Ten fill one page at the limit of 10, and none of their groups is the printed one, so a
    // search that finds nothing here has to go on to the next page.
    for (int n = 0; n < 10; ++n)
        invoices.push_back(
            listedInvoice("other" + std::to_string(n), "665f0000000000000000c" + std::to_string(n)));
    return invoices;
}

class OrderInvoices : public BoardFixture
{
protected:
    void SetUp() override
    {
        BoardFixture::SetUp();
        // The argument false keeps the board from fetching here; the list is loaded below, once
        // the server has its orders.
        board->clearAllFilters(false);
        Json root = order(kPrintRoot);
        root["user"] = customer();
        root["tableId"] = {{"_id", "t3"}, {"tableNumber", "T3"}};
        root["items"] = Json::array({{{"name", "Masala Dosa"}, {"quantity", 2}, {"priceAtOrderTime", 120}}});
        // The one member that starts as ready and already names an invoice, so tests can see
        // whether its status and its invoice identifier survive a lookup.
        Json addOn1 = order(kPrintAddOn1, "ready", kPrintRoot);
        addOn1["user"] = customer();
        addOn1["invoiceId"] = "inv-old";
        // The root stands after both of its add-ons, as in a newest-first list, so finding it
        // cannot rely on it coming first.
        serveOrders(
            page(Json::array({order(kPrintAddOn2, "pending", kPrintRoot), addOn1, root, order(kOther)})));
        load();
        // The single order is served apart from the list, so a test can give the backend's copy
        // other items than the listed one has.
        server.reply(
            "GET", QString::fromStdString("/api/orders/" + kPrintRoot),
            jsonReply(200, QByteArray::fromStdString(Json{{"success", true}, {"data", root}}.dump())));
        for (const std::string &id : {kPrintRoot, kPrintAddOn1, kPrintAddOn2})
            server.reply("PUT", QString::fromStdString("/api/orders/status/" + id),
                         jsonReply(200, R"({"success":true,"message":"Order status updated"})"));
        // Drops the requests of the load above, so the tests count only what their own action
        // sends.
        server.clearRequests();
    }

    // Returns a copy of the order as the board lists it at this moment; call it again after an
    // action to see the new state. An unknown identifier fails the test and gives an empty order,
    // so the test carries on to its next check.
    AdminOrder listed(const std::string &id) const
    {
        for (const AdminOrder &o : board->orders())
            if (o.id == QString::fromStdString(id))
                return o;
        ADD_FAILURE() << "not listed: " << id;
        return {};
    }

    // Reads what the server received, not what it accepted: a PUT answered with an error counts
    // too. A completion sent twice is listed twice and so breaks the comparison with wholeGroup.
    QStringList completedOnBackend() const
    {
        QStringList ids;
        // The method is tested before the body is parsed, since a GET has no body and parsing
        // empty text would throw.
        for (const CapturedRequest &request : server.requests())
            if (request.method == "PUT" &&
                Json::parse(request.body.toStdString()) == Json{{"status", "completed"}})
                ids << request.path.section(u'/', -1);
        // The order in which the group's requests arrive is not part of the expectation.
        ids.sort();
        return ids;
    }

    // The outbox counterpart of completedOnBackend. Status changes other than completed are left
    // out, and the sorting makes the list comparable with wholeGroup.
    QStringList queuedCompletions()
    {
        QStringList ids;
        for (const Json &record : statusRecords())
            if (record["payload"]["status"] == "completed")
                ids << QString::fromStdString(record["payload"]["orderId"].get<std::string>());
        ids.sort();
        return ids;
    }

    static QStringList wholeGroup()
    {
        QStringList ids{QString::fromStdString(kPrintRoot), QString::fromStdString(kPrintAddOn1),
                        QString::fromStdString(kPrintAddOn2)};
        ids.sort();
        return ids;
    }
};

// ---- invoice lookup ------------------------------------------------------------------------------------

struct LookupCase {
    const char *name;
    int status;
    QByteArray body;
    bool found;
    // Three outcomes: the found identifier, none when the search shows that the group has no
    // invoice, and still "inv-old" when the search itself failed and so proved nothing.
    std::optional<QString> invoiceIdAfter; // of the listed add-on, which had "inv-old"
};

class InvoiceLookup : public OrderInvoices, public testing::WithParamInterface<LookupCase>
{
};

TEST_P(InvoiceLookup, FindsTheGroupsInvoiceAndSetsOnlyTheListedInvoiceId)
{
    const LookupCase &c = GetParam();
    server.reply("GET", "/api/invoices", jsonReply(c.status, c.body));
    // The add-on is also the selected order, so the test can check that the list and the selection
    // both take the new invoice identifier.
    board->setSelectedOrder(listed(kPrintAddOn1));
    // Differs from the listed order in its status alone, ready there and pending here. Storing
    // this whole copy after the lookup would undo the newer status.
    AdminOrder stale = listed(kPrintAddOn1);
    stale.status = OrderStatus::pending; // an older copy than the one the last load listed

    const std::optional<AdminOrderController::Invoice> answer = await(board->checkInvoiceExists(stale));

    EXPECT_EQ(answer.has_value(), c.found);
    const QList<CapturedRequest> lookups = server.requestsTo("/api/invoices");
    // One request even when the group's invoice is not on the page.
    ASSERT_EQ(lookups.size(), 1);
    // Fully decoded, so the space in the name compares as a space however the address encodes it.
    EXPECT_EQ(lookups[0].query.queryItemValue("userName", QUrl::FullyDecoded), "Asha Rao");
    EXPECT_EQ(lookups[0].query.queryItemValue("userMobile"), "9876543210");
    EXPECT_EQ(lookups[0].query.queryItemValue("page"), "1");
    EXPECT_EQ(lookups[0].query.queryItemValue("limit"), "10");

    const AdminOrder after = listed(kPrintAddOn1);
    // The lookup gives no answer both when there is no invoice and when it fails, so this
    // identifier is what tells the two apart.
    EXPECT_EQ(after.invoiceId, c.invoiceIdAfter);
    EXPECT_EQ(after.status, OrderStatus::ready) << "the stale copy was written back";
    EXPECT_EQ(board->selectedOrder()->invoiceId, c.invoiceIdAfter);
    EXPECT_EQ(board->selectedOrder()->status, OrderStatus::ready);
    if (c.found)
        EXPECT_EQ(board->selectedOrderInvoice().value().invoiceNumber, "INV-inv1");
    else
        EXPECT_FALSE(board->selectedOrderInvoice());
}

// The first case lists another group's invoice for the same customer first: taking the first hit
// would give "inv0", and only a match on the root's identifier gives "inv1", although the lookup
// was asked for an add-on.
INSTANTIATE_TEST_SUITE_P(
    Cases, InvoiceLookup,
    testing::Values(
        LookupCase{
            "FoundByTheGroupIdentifier", 200,
            invoicesPage(Json::array({listedInvoice("inv0", kOther), listedInvoice("inv1", kPrintRoot)})),
            true, QStringLiteral("inv1")},
        LookupCase{"NoneOfTheGroup", 200, invoicesPage(Json::array({listedInvoice("inv0", kOther)})), false,
                   std::nullopt},
        LookupCase{"NoInvoicesAtAll", 200, invoicesPage(Json::array()), false, std::nullopt},
        LookupCase{"LookupFails", 500, R"({"message":"boom"})", false, QStringLiteral("inv-old")}),
    [](const testing::TestParamInfo<LookupCase> &info) { return std::string(info.param.name); });

// The invoice search goes by the customer's name and mobile, so without a customer the answer is
// none and no request is sent.
TEST_F(OrderInvoices, AnOrderWithoutCustomerIsNotLookedUp)
{
    AdminOrder order = listed(kOther);
    EXPECT_FALSE(await(board->checkInvoiceExists(order)));
    EXPECT_TRUE(server.requestsTo("/api/invoices").isEmpty());
}

TEST_F(OrderInvoices, DetailsLoadTheBackendsCopyAndTheInvoice)
{
    server.reply("GET", "/api/invoices",
                 jsonReply(200, invoicesPage(Json::array({listedInvoice("inv1", kPrintRoot)}))));
    QList<bool> loading;
    // The notifier reports only while this object lives, so it is kept in a variable to the end of
    // the test. It does not report the value at the start, so the first entry is the first change.
    auto watch = board->bindableIsDetailsLoading().addNotifier(
        [&] { loading << board->bindableIsDetailsLoading().value(); });

    await(board->loadOrderDetails(listed(kPrintRoot)));

    // Loading is raised once and dropped once around the order and its invoice together, with no
    // flicker between the two requests.
    EXPECT_EQ(loading, (QList<bool>{true, false}));
    ASSERT_TRUE(board->selectedOrder());
    EXPECT_EQ(board->selectedOrder()->items.size(), 1);
    // The listed root named no invoice, so this identifier can only come from the lookup.
    EXPECT_EQ(board->selectedOrder()->invoiceId, "inv1");
    EXPECT_EQ(board->combinedItems().size(), 1);
}

// ---- merged item lines ---------------------------------------------------------------------------------

TEST(MergeDuplicateItems, SameNameVariantAndPriceBecomeOneLine)
{
    using Item = admin_order_response::Item;
    const auto item = [](const char *id, const char *name, std::optional<QString> variant,
                         std::optional<double> price, std::optional<int> quantity, bool reward = false) {
        Item i;
        i.id = QString::fromLatin1(id);
        i.name = QString::fromLatin1(name);
        i.variantLabel = variant;
        i.priceAtOrderTime = price;
        i.quantity = quantity;
        i.isLoyaltyReward = reward;
        return i;
    };
    // "a" and "c" share name, variant and price and become one line of 1 + 2 = 3, although only
    // "c" is a reward. "e" joins "b" without a quantity and adds nothing, so Tea stays at 2. "d"
    // differs from "a" in price alone.
    const QList<Item> items{
        item("a", "Dosa", "Half", 60, 1),
        item("b", "Tea", std::nullopt, 20, 2),
        item("c", "Dosa", "Half", 60, 2, true),
        item("d", "Dosa", "Half", 70, 1),
        item("e", "Tea", std::nullopt, 20, std::nullopt),
    };

    const QList<Item> merged = AdminOrderController::_mergeDuplicateItems(items);

    // The lines keep the order in which each first appeared: Dosa at 60, Tea, Dosa at 70.
    ASSERT_EQ(merged.size(), 3);
    EXPECT_EQ(merged[0].name, "Dosa");
    EXPECT_EQ(merged[0].quantity, 3);
    EXPECT_FALSE(merged[0].id); // a merged line is no single item any more
    EXPECT_FALSE(merged[0].isLoyaltyReward);
    EXPECT_EQ(merged[1].name, "Tea");
    EXPECT_EQ(merged[1].quantity, 2);
    EXPECT_EQ(merged[2], items[3]); // another price stays its own line, untouched
    EXPECT_TRUE(AdminOrderController::_mergeDuplicateItems({}).isEmpty());
}

// ---- the invoice request of a group ----------------------------------------------------------------------

TEST(GroupInvoiceRequestTest, LinesAndCustomerFallBackAsTheBackendExpects)
{
    // The source is an add-on with gaps on purpose: no customer, a table without identifier, and
    // three items that each lack more than the one before.
    AdminOrder source = AdminOrder::fromJson(
        Json{{"_id", kPrintAddOn1},
             {"tableId", {{"tableNumber", "T7"}}},
             {"charges", {{"discount", 15.5}}},
             {"items", Json::array({
                           {{"_id", "line1"},
                            {"name", "  Paneer  "},
                            {"menuItemId", {{"_id", "m1"}, {"name", "Paneer Tikka"}}},
                            {"variantLabel", "Full"},
                            {"quantity", 2},
                            {"priceAtOrderTime", 150.5},
                            {"isLoyaltyReward", true}},
                           {{"_id", "line2"}, {"name", " "}, {"menuItemId", {{"name", "Lassi"}}}},
                           {{"name", ""}},
                       })}});

    const Json body =
        GroupInvoiceRequest::build(source, QString::fromStdString(kPrintRoot), 1700000000123).toJson();

    EXPECT_EQ(body["parentOrderId"], kPrintRoot);
    // The table number stands in because this table has no identifier; with one, the identifier is
    // sent, as the "t3" of a later test shows.
    EXPECT_EQ(body["tableId"], "T7");
    EXPECT_EQ(body["user"], (Json{{"name", "Guest"}, {"mobile", ""}}));
    EXPECT_EQ(body["payment"], (Json{{"method", "cash"}, {"transactionId", "TXN1700000000123"}}));
    EXPECT_EQ(body["discount"], 15.5);
    ASSERT_EQ(body["items"].size(), 3u);
    // The item's own name, trimmed, wins over the menu item's "Paneer Tikka", and the total is 2 x
    // 150.5 = 301. The whole object is compared, so an extra or a lost key fails as well.
    EXPECT_EQ(body["items"][0], (Json{{"orderId", nullptr},
                                      {"menuItemId", "m1"},
                                      {"name", "Paneer"},
                                      {"variantLabel", "Full"},
                                      {"quantity", 2},
                                      {"priceAtOrderTime", 150.5},
                                      {"isLoyaltyReward", true},
                                      {"total", 301.0}}));
    // A blank name falls back to the menu item's, and a menu item without identifier to the line's
    // own. A missing quantity counts as one here, unlike in the merging of lines, where it adds
    // nothing. The reward key is absent and not false.
    EXPECT_EQ(body["items"][1], (Json{{"orderId", nullptr},
                                      {"menuItemId", "line2"},
                                      {"name", "Lassi"},
                                      {"variantLabel", "1 portion"},
                                      {"quantity", 1},
                                      {"priceAtOrderTime", 0},
                                      {"total", 0}}));
    // With no name on the line or on a menu item, a fixed word is used.
    EXPECT_EQ(body["items"][2]["name"], "Item");
    // With neither a menu item nor a line identifier the key may be missing or null, but no
    // made-up value may be sent.
    EXPECT_FALSE(body["items"][2].contains("menuItemId") && !body["items"][2]["menuItemId"].is_null());
}

// ---- print-to-complete ---------------------------------------------------------------------------------

struct PrintCase {
    const char *name;
    bool invoiceListed;       // the lookup finds the group's invoice
    const char *createAnswer; // POST /api/invoices/create, when the lookup finds none
    // What the fixture's printer reports. The invoice handed to it is recorded for each result, so
    // printedInvoices has an entry even when there is no printer.
    PrintResult printResult;
    bool offline;
    const char *printedInvoice; // none: nothing printed
    bool completed;
    const char *message;
};

class PrintToComplete : public OrderInvoices, public testing::WithParamInterface<PrintCase>
{
};

TEST_P(PrintToComplete, PrintsTheGroupsInvoiceAndCompletesTheGroupWhenPrinted)
{
    const PrintCase &c = GetParam();
    server.reply(
        "GET", "/api/invoices",
        jsonReply(200, invoicesPage(c.invoiceListed ? Json::array({listedInvoice("inv1", kPrintRoot)})
                                                    : Json::array())));
    server.reply("POST", "/api/invoices/create", jsonReply(201, c.createAnswer));
    printResult = c.printResult;
    // "inv1" exists only in the scripted answer, so the lookup still reaches the server in the
    // offline case; what changes is that the completions go to the outbox.
    if (c.offline)
        goOffline();

    // An add-on is clicked and not the root, so the invoice and the completion both have to be
    // worked out for its group.
    await(board->handleInvoiceButtonClick(listed(kPrintAddOn1)));

    const bool created = !server.requestsTo("/api/invoices/create").isEmpty();
    // A listed invoice must be reused: a create request beside it would give the group a second
    // one.
    EXPECT_EQ(created, !c.invoiceListed);
    if (c.printedInvoice) {
        ASSERT_EQ(printedInvoices.size(), 1);
        EXPECT_EQ(printedInvoices[0].id, QString::fromLatin1(c.printedInvoice));
        EXPECT_EQ(board->selectedOrderInvoice()->id, QString::fromLatin1(c.printedInvoice));
    } else {
        EXPECT_TRUE(printedInvoices.isEmpty());
    }
    // Only the root and the second add-on are compared with this, since both start as pending; the
    // clicked add-on starts as ready.
    const OrderStatus groupStatus = c.completed ? OrderStatus::completed : OrderStatus::pending;
    EXPECT_EQ(listed(kPrintRoot).status, groupStatus);
    EXPECT_EQ(listed(kPrintAddOn2).status, groupStatus);
    EXPECT_EQ(listed(kOther).status, OrderStatus::pending);
    EXPECT_EQ(messages, c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList{});
    // Checked for each outcome, since a flag left up after a failed print would make the board
    // ignore the next one.
    EXPECT_FALSE(board->isDirectPrinting());

    const QStringList expected = c.completed ? wholeGroup() : QStringList{};
    if (c.offline) {
        // Awaiting the click does not wait for the completions of the whole group, so their
        // arrival is polled.
        EXPECT_TRUE(waitUntil([&] { return queuedCompletions() == expected; }))
            << queuedCompletions().join(',').toStdString();
        // The two ways exclude each other: an order completed both directly and from the outbox
        // would be sent twice.
        EXPECT_TRUE(completedOnBackend().isEmpty());
    } else {
        EXPECT_TRUE(waitUntil([&] { return completedOnBackend() == expected; }))
            << completedOnBackend().join(',').toStdString();
        EXPECT_TRUE(queuedCompletions().isEmpty());
    }
}

// The create answer holds its invoice under "invoice", while the list answers hold theirs under
// "data".
const char *const kCreated =
    R"({"message":"created","invoice":{"_id":"inv-new","parentOrderId":"665f000000000000000000a1"}})";

// Only the result printed completes the group; without a printer or after a failed print the
// invoice exists and stays selected, but the orders keep their status. In "NoInvoiceMade" the
// server answers 201 without an invoice, so the status code alone is not taken as success, nothing
// is printed and the user gets a message.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrintToComplete,
    testing::Values(
        PrintCase{"ListedInvoicePrinted", true, kCreated, PrintResult::printed, false, "inv1", true, nullptr},
        PrintCase{"NewInvoicePrinted", false, kCreated, PrintResult::printed, false, "inv-new", true,
                  nullptr},
        PrintCase{"NoPrinter", true, kCreated, PrintResult::noPrinter, false, "inv1", false, nullptr},
        PrintCase{"PrintFailed", false, kCreated, PrintResult::failed, false, "inv-new", false, nullptr},
        PrintCase{"NoInvoiceMade", false, R"({"message":"no"})", PrintResult::printed, false, nullptr, false,
                  "Unable to generate invoice for printing"},
        PrintCase{"PrintedOffline", true, kCreated, PrintResult::printed, true, "inv1", true, nullptr}),
    [](const testing::TestParamInfo<PrintCase> &info) { return std::string(info.param.name); });

TEST_F(OrderInvoices, ANewInvoiceIsBuiltFromTheBackendsCopyOfTheRootOrder)
{
    // The backend's copy holds Idli, while the listed root still holds the Masala Dosa from SetUp,
    // so the item name in the request shows which copy was used.
    Json fresh = order(kPrintRoot);
    fresh["user"] = customer();
    fresh["tableId"] = {{"_id", "t3"}, {"tableNumber", "T3"}};
    fresh["items"] = Json::array({{{"name", "Idli"}, {"quantity", 3}, {"priceAtOrderTime", 40}}});
    // Replaces the answer SetUp gave for the same path.
    server.reply("GET", QString::fromStdString("/api/orders/" + kPrintRoot),
                 jsonReply(200, QByteArray::fromStdString(Json{{"success", true}, {"data", fresh}}.dump())));
    server.reply("GET", "/api/invoices", jsonReply(200, invoicesPage(Json::array())));
    server.reply("POST", "/api/invoices/create", jsonReply(201, kCreated));

    await(board->directPrintOrderInvoice(listed(kPrintRoot)));

    const QList<CapturedRequest> creations = server.requestsTo("/api/invoices/create");
    ASSERT_EQ(creations.size(), 1);
    const Json body = Json::parse(creations[0].body.toStdString());
    EXPECT_EQ(body["parentOrderId"], kPrintRoot);
    EXPECT_EQ(body["tableId"], "t3");
    EXPECT_EQ(body["user"], customer());
    ASSERT_EQ(body["items"].size(), 1u);
    EXPECT_EQ(body["items"][0]["name"], "Idli");
    // 3 x 40 from the backend's copy; the listed copy would give 2 x 120 = 240.
    EXPECT_EQ(body["items"][0]["total"], 120.0);
    // The new identifier is also written to the listed order, so the next print can read that
    // invoice by its identifier.
    EXPECT_EQ(listed(kPrintRoot).invoiceId, "inv-new");
}

// The board's Print makes an invoice only when the group has none: the invoice the order names is read by
// its identifier (its customer may have been edited since), an order naming none has its customer's
// invoices searched to the last page, and a lookup that fails makes nothing.
struct FindOrMakeCase {
    const char *name;
    std::optional<QString> invoiceId; // the one the printed order names
    QList<ScriptedReply> readById;    // GET /api/invoices/<invoiceId>
    QList<ScriptedReply> search;      // GET /api/invoices, page after page
    const char *printed;              // none: nothing printed
    // Empty when the invoice was read by its identifier, as no search may follow then.
    QStringList searchedPages;
    int creations;
};

class FindOrMakeInvoice : public OrderInvoices, public testing::WithParamInterface<FindOrMakeCase>
{
};

TEST_P(FindOrMakeInvoice, PrintMakesAnInvoiceOnlyWhenTheGroupHasNone)
{
    const FindOrMakeCase &c = GetParam();
    if (c.invoiceId)
        server.replySequence("GET", QStringLiteral("/api/invoices/") + *c.invoiceId, c.readById);
    server.replySequence("GET", "/api/invoices", c.search);
    server.reply("POST", "/api/invoices/create", jsonReply(201, kCreated));
    AdminOrder order = listed(kPrintRoot);
    // Set on the copy that is printed; the board's listed order still names no invoice, so the
    // check on it below shows what the print wrote.
    order.invoiceId = c.invoiceId;

    await(board->handleInvoiceButtonClick(order));

    QStringList pages;
    // Reading an invoice by its identifier and creating one go to other paths and add no entry
    // here. The pages stay in the order they were asked for, so a skipped or repeated page fails.
    for (const CapturedRequest &search : server.requestsTo("/api/invoices"))
        pages << search.query.queryItemValue("page");
    EXPECT_EQ(pages, c.searchedPages);
    EXPECT_EQ(server.requestsTo("/api/invoices/create").size(), c.creations);
    if (c.printed) {
        ASSERT_EQ(printedInvoices.size(), 1);
        EXPECT_EQ(printedInvoices[0].id, QString::fromLatin1(c.printed));
        EXPECT_EQ(listed(kPrintRoot).invoiceId, QString::fromLatin1(c.printed));
    } else {
        EXPECT_TRUE(printedInvoices.isEmpty());
        EXPECT_FALSE(feedback->messages.isEmpty()) << "the failed lookup is reported";
    }
}

// Names Ravi without a mobile, while the order's customer is still Asha Rao, so a search by that
// customer would not bring this invoice up.
const QByteArray kEditedInvoice = QByteArray::fromStdString(
    Json{{"message", "ok"},
         {"invoice",
          {{"_id", "inv-own"}, {"parentOrderId", kPrintRoot}, {"user", {{"name", "Ravi"}, {"mobile", ""}}}}}}
        .dump());

// In the first case the scripted search is empty, so searching in spite of the named invoice would
// end in a second one being made. A 404 for the named invoice is a clear no and leads on to the
// search, while a 500 from the search leaves the question open and makes nothing. "NoneExists"
// creates only after page 2 of 2, because page 1 full of other groups proves nothing yet.
INSTANTIATE_TEST_SUITE_P(
    Cases, FindOrMakeInvoice,
    testing::Values(FindOrMakeCase{"NamesItsInvoice",
                                   QStringLiteral("inv-own"),
                                   {jsonReply(200, kEditedInvoice)},
                                   {searchPage(Json::array(), 1, 1)},
                                   "inv-own",
                                   {},
                                   0},
                    FindOrMakeCase{"NamesAnInvoiceTheBackendDoesNotKnow",
                                   QStringLiteral("inv-gone"),
                                   {jsonReply(404, R"({"message":"Invoice not found"})")},
                                   {searchPage(Json::array({listedInvoice("inv1", kPrintRoot)}), 1, 1)},
                                   "inv1",
                                   {"1"},
                                   0},
                    FindOrMakeCase{"OnTheSecondPageOfTheSearch",
                                   std::nullopt,
                                   {},
                                   {searchPage(othersInvoices(), 1, 2),
                                    searchPage(Json::array({listedInvoice("inv1", kPrintRoot)}), 2, 2)},
                                   "inv1",
                                   {"1", "2"},
                                   0},
                    FindOrMakeCase{"NoneExists",
                                   std::nullopt,
                                   {},
                                   {searchPage(othersInvoices(), 1, 2), searchPage(Json::array(), 2, 2)},
                                   "inv-new",
                                   {"1", "2"},
                                   1},
                    FindOrMakeCase{"TheSearchFails",
                                   std::nullopt,
                                   {},
                                   {jsonReply(500, R"({"message":"boom"})")},
                                   nullptr,
                                   {"1"},
                                   0}),
    [](const testing::TestParamInfo<FindOrMakeCase> &info) { return std::string(info.param.name); });

struct BackgroundCase {
    const char *name;
    ScriptedReply answer; // to each PUT of the group's completion
    bool queued;
};

class BackgroundCompletion : public OrderInvoices, public testing::WithParamInterface<BackgroundCase>
{
};

// Like any other status change: no answer or a server error keeps the completion in the outbox; a refusal
// does not.
TEST_P(BackgroundCompletion, WaitsInTheOutboxWhenTheBackendCannotTakeIt)
{
    HttpClient::Options quick;
    // Kept short so the case without an answer gives up quickly; the test then only waits for the
    // timeout and not for the client's usual patience.
    quick.receiveTimeout = std::chrono::milliseconds(300);
    useClient(makeClient(server.baseUrl(), quick));
    board->clearAllFilters(false);
    load();
    server.reply("GET", "/api/invoices",
                 jsonReply(200, invoicesPage(Json::array({listedInvoice("inv1", kPrintRoot)}))));
    // Overrides the successful answers of SetUp for each order of the group.
    for (const std::string &id : {kPrintRoot, kPrintAddOn1, kPrintAddOn2})
        server.reply("PUT", QString::fromStdString("/api/orders/status/" + id), GetParam().answer);

    await(board->directPrintOrderInvoice(listed(kPrintRoot)));

    // Checked before any answer to the completions is waited for: the board shows the group as
    // completed once the bill is printed, even in the case where the backend goes on to refuse it.
    EXPECT_EQ(listed(kPrintAddOn1).status, OrderStatus::completed);
    // For a refusal the expected outbox is empty, which is also true before anything was sent, so
    // the test first makes sure that the request has reached the server.
    ASSERT_TRUE(waitUntil([&] {
        return server.requestsTo("/api/orders/status/" + QString::fromStdString(kPrintAddOn2)).size() == 1;
    }));
    // All or nothing: the three orders get the same answer, so they all wait in the outbox or none
    // does.
    const QStringList expected = GetParam().queued ? wholeGroup() : QStringList{};
    EXPECT_TRUE(waitUntil([&] { return queuedCompletions() == expected; }))
        << queuedCompletions().join(',').toStdString();
    QTest::qWait(50); // nothing more arrives in the outbox
    EXPECT_EQ(queuedCompletions(), expected);
}

// The 503 and the timeout may pass, so sending again later makes sense; a 404 would be the same on
// each try, so keeping the record would gain nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, BackgroundCompletion,
    testing::Values(BackgroundCase{"NoAnswer", ScriptedReply{.neverAnswer = true}, true},
                    BackgroundCase{"ServerError", jsonReply(503, R"({"message":"busy"})"), true},
                    BackgroundCase{"Refused", jsonReply(404, R"({"message":"no such order"})"), false}),
    [](const testing::TestParamInfo<BackgroundCase> &info) { return std::string(info.param.name); });

TEST_F(OrderInvoices, ASecondPrintWhileOneRunsIsIgnored)
{
    server.reply("GET", "/api/invoices",
                 jsonReply(200, invoicesPage(Json::array({listedInvoice("inv1", kPrintRoot)}))));

    // Started but not awaited: the call runs up to its first wait and returns with the flag
    // already up, which the second call then meets.
    auto first = board->directPrintOrderInvoice(listed(kPrintRoot));
    EXPECT_TRUE(board->isDirectPrinting());
    // Returns without joining the first print or queuing behind it.
    await(board->directPrintOrderInvoice(listed(kPrintRoot)));
    // The first print has to finish before the counts, and before the test tears down the board it
    // works on.
    await(std::move(first));

    EXPECT_EQ(printedInvoices.size(), 1);
    // The second call stops before its first request and not just before the printer, so the root
    // order is read once.
    EXPECT_EQ(server.requestsTo(QString::fromStdString("/api/orders/" + kPrintRoot)).size(), 1);
    EXPECT_FALSE(board->isDirectPrinting());
}

} // namespace
