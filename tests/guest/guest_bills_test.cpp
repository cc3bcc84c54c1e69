// The guest's bills: the list and the details read cache first, then from the backend; failures reported;
// a tapped invoice opens the preview with its details (or its list entry alone); the invoice id travels as
// one percent-encoded path segment. The bills page and the preview page driven through their widgets, and
// the receipt card's outline.

#include "guest_visit_fixture.h"
#include "support/await_task.h"
#include "support/wait_until.h"
#include "support/widget_test_support.h"

#include "features/tunzo_user/controller/user_invoice_controller.h"
#include "features/tunzo_user/controller/user_invoice_preview_controller.h"
#include "features/tunzo_user/view/user_invoice_preview_screen.h"
#include "features/tunzo_user/view/user_invoice_screen.h"
#include "gui/kit/receipt_card_container.h"
#include "platform/page_routes.h"
#include "services/local_db_service/local_database_service.h"
#include "shell/app_routes.h"
#include "shell/guest_wiring.h"

#include <QLabel>
#include <QPointer>

namespace
{

// The two entries differ on purpose: the first has an address, a date, items and charges, the
// second nothing but id, name and amount, so it stands for missing values. The ids are lower case
// here, while the tests expect them in upper case in request paths, widget names and opened data.
const QByteArray kList = R"({"message":"ok","data":[
  {"invoiceId":"inv-db-2041","restaurantName":"Spice","restaurantAddress":"MG Road","totalAmount":450,
   "invoiceDate":"2024-05-01T04:30:00.000Z","customerName":"Asha","customerMobile":"9876543210",
   "items":[{"name":"Dosa","quantity":1,"total":450}],"charges":{"subTotal":450,"grandTotal":450}},
  {"invoiceId":"inv-cc-7","restaurantName":"Chai Corner","totalAmount":99.5}],
  "pagination":{"page":1,"limit":20,"totalPages":1,"totalCount":2}})";

// The grand total of 472.5 differs from the 450 in the list, so a test can tell which source an
// amount came from. The phone is there for the same kind of reason: it is dropped when the invoice
// is opened from the list and shown when this JSON is parsed directly.
const QByteArray kDetails = R"({"message":"ok","data":{"invoiceId":"INV-DB-2041","orderId":"o1",
  "invoiceDate":"2024-05-01T04:30:00.000Z","customer":{"name":"Asha","mobile":"9876543210"},
  "restaurant":{"_id":"r1","name":"Spice","address":"MG Road","phone":"90000","logoUrl":"/uploads/spice.png"},
  "table":{"tableId":"t42","tableNumber":"42"},"items":[{"name":"Dosa","quantity":1,"total":450}],
  "charges":{"subTotal":450,"grandTotal":472.5},"payment":{"method":"upi"}}})";

class GuestBillsTest : public GuestVisitFixture
{
protected:
    // Leaves each test with a registered controller that has made its first request and finished
    // loading. The ASSERT matters: a fatal failure in SetUp makes GoogleTest skip the test body,
    // so no test runs on a half-loaded list.
    void SetUp() override
    {
        GuestVisitFixture::SetUp();
        // The reply has to be scripted before the controller is put, because the controller loads
        // the list as soon as it is registered.
        server.reply("GET", QStringLiteral("/api/user/invoices"), jsonReply(200, kList));
        // The openPreview callback records the response instead of navigating, so a test can
        // inspect what the preview would get. Without this option the controller goes to the
        // preview route, as the routes test uses it.
        bills = Get::put(new UserInvoiceController(
            {.api = api.get(), .openPreview = [this](const UserInvoiceDetailsResponse &r) { opened << r; }}));
        ASSERT_TRUE(waitUntil([&] { return !bills->isLoading.value(); }));
    }

    void TearDown() override
    {
        // The controller goes before the base class is torn down, because it holds a plain pointer
        // to the fixture's api and a callback into this object.
        Get::remove<UserInvoiceController>(true);
        GuestVisitFixture::TearDown();
    }

    // Returns a copy, so a test can alter an entry, such as its id, without changing the list the
    // controller holds.
    InvoiceData listed(int index) const { return bills->invoices.value().at(index); }

    // Borrowed from the Get registry, which owns the controller. A test that replaces or drops the
    // registered controller must reassign or clear this pointer too.
    UserInvoiceController *bills = nullptr;
    QList<UserInvoiceDetailsResponse> opened;
};

TEST_F(GuestBillsTest, TheListComesFromTheBackendThenFromTheCacheWhileOffline)
{
    // onInit loaded the stored mobile's bills once.
    ASSERT_EQ(requestsTo("/api/user/invoices"), 1);
    EXPECT_EQ(server.requestsTo(QStringLiteral("/api/user/invoices")).first().query.queryItemValue("mobile"),
              kMobile);
    ASSERT_EQ(bills->invoices.value().size(), 2);
    EXPECT_EQ(sync->status(), SyncStatus::synced);
    EXPECT_TRUE(await(LocalDatabaseService::instance().getUserInvoices(kMobile)).has_value());

    // The list is emptied first, so the two entries found afterwards can have come from nothing
    // but the cache. The request count staying at 1 shows the backend was not asked again.
    bills->invoices = QList<InvoiceData>();
    goOffline();
    await(bills->fetchInvoices(kMobile));
    EXPECT_EQ(requestsTo("/api/user/invoices"), 1);
    EXPECT_EQ(bills->invoices.value().size(), 2);
    EXPECT_EQ(sync->status(), SyncStatus::partiallySynced);
    EXPECT_TRUE(feedback->messages.isEmpty());

    // Offline without a cached list: nothing is loaded and nothing reported.
    await(bills->fetchInvoices(QStringLiteral("9000000000")));
    EXPECT_TRUE(feedback->messages.isEmpty());
    EXPECT_FALSE(bills->isLoading.value());
}

TEST_F(GuestBillsTest, AFailedLoadIsReportedAndKeepsWhatIsShown)
{
    // This replaces the reply scripted in SetUp for the same path. The cache is already filled by
    // then, so the fetch has entries to show even though the backend answers 500. Unlike the
    // offline case, this one does produce a message.
    server.reply("GET", QStringLiteral("/api/user/invoices"), jsonReply(500, R"({"message":"boom"})"));
    await(bills->fetchInvoices(kMobile));
    EXPECT_EQ(sync->status(), SyncStatus::offline);
    EXPECT_EQ(feedback->messages.size(), 1);
    EXPECT_EQ(bills->invoices.value().size(), 2); // the cached list stays
    EXPECT_FALSE(bills->isLoading.value());
}

TEST_F(GuestBillsTest, ATappedInvoiceOpensWithItsDetailsUnderAnEncodedId)
{
    // The path is in upper case although the list holds inv-db-2041: the controller upper-cases
    // the id before it builds the request, so a reply scripted under the listed spelling would not
    // match.
    server.reply("GET", QStringLiteral("/api/user/invoice/INV-DB-2041"), jsonReply(200, kDetails));
    await(bills->onInvoiceCardTap(listed(0)));

    ASSERT_EQ(opened.size(), 1);
    const auto &data = *opened.first().data;
    EXPECT_EQ(data.invoiceId, QStringLiteral("INV-DB-2041"));
    EXPECT_EQ(data.restaurant->id,
              QStringLiteral("r1")); // the restaurant whole: its GST number can be matched
    EXPECT_EQ(data.restaurant->logoUrl, QStringLiteral("/uploads/spice.png"));
    EXPECT_EQ(data.restaurant->phone, std::nullopt) << "the receipt opened from the list shows no phone line";
    // The tap updates the selected invoice from the details: 472.5 is their grand total, where the
    // list entry said 450.
    EXPECT_EQ(bills->selectedInvoice.value()->totalAmount->toDouble(), 472.5);
    // The details are cached under the upper-case id, so a lookup has to use that spelling.
    EXPECT_TRUE(await(LocalDatabaseService::instance().getInvoiceDetails(QStringLiteral("INV-DB-2041"))));

    // An id with separators and query characters stays one segment of the path.
    InvoiceData hostile = listed(1);
    // Traced through: the id becomes ../X?Y Z#W in upper case, then the slash turns into %2F, the
    // question mark into %3F, the space into %20 and the hash into %23. Left raw, the slash would
    // start another segment, the question mark a query and the hash a fragment.
    hostile.invoiceId = QStringLiteral("../x?y z#w");
    await(bills->onInvoiceCardTap(hostile));
    const auto requests = server.requests();
    ASSERT_FALSE(requests.isEmpty());
    EXPECT_EQ(requests.last().path, QStringLiteral("/api/user/invoice/..%2FX%3FY%20Z%23W"));
    // It failed (no such invoice): the preview opens from the list entry, with the restaurant's name.
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened.last().data->restaurant->name, QStringLiteral("Chai Corner"));
    // The encoding is for the request path alone; the opened data carries the upper-case id in
    // plain form.
    EXPECT_EQ(opened.last().data->invoiceId, QStringLiteral("../X?Y Z#W"));
}

TEST_F(GuestBillsTest, OfflineWithoutCachedDetailsTheListEntryOpens)
{
    goOffline();
    await(bills->onInvoiceCardTap(listed(1)));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first().data->invoiceId, QStringLiteral("INV-CC-7"));
    // The second list entry has no charges, and the fallback passes that absence on instead of
    // making up a zero total. Being offline is not treated as a failure here: no message appears
    // and no request leaves.
    EXPECT_EQ(opened.first().data->charges, std::nullopt);
    EXPECT_TRUE(feedback->messages.isEmpty());
    EXPECT_TRUE(server.requestsTo(QStringLiteral("/api/user/invoice/INV-CC-7")).isEmpty());
}

TEST(GuestBillTexts, AmountsDatesAndInitials)
{
    // A missing amount prints without decimals, while a whole number keeps one, so 450 becomes
    // ₹450.0. A missing date gives an empty text, and an empty restaurant name falls back to the
    // letter R.
    EXPECT_EQ(UserInvoiceController::formatAmount(std::nullopt), QStringLiteral("₹0"));
    EXPECT_EQ(UserInvoiceController::formatAmount(JsonNumber(450)), QStringLiteral("₹450.0"));
    EXPECT_EQ(UserInvoiceController::formatAmount(JsonNumber(99.5)), QStringLiteral("₹99.5"));
    EXPECT_EQ(UserInvoiceController::formatInvoiceDate(std::nullopt), QString());
    EXPECT_EQ(UserInvoiceController::getRestaurantInitial(QString()), QStringLiteral("R"));
    EXPECT_EQ(UserInvoiceController::getRestaurantInitial(QStringLiteral("default")), QStringLiteral("D"));
}

TEST_F(GuestBillsTest, TheBillsPageListsCardsAndATapOpensThePreview)
{
    // With the details refused, the tap has to fall back to the list entry, so the opened invoice
    // below is built from the list alone.
    server.reply("GET", QStringLiteral("/api/user/invoice/INV-CC-7"), jsonReply(404, R"({"message":"no"})"));
    auto *page = new UserInvoiceScreen(*bills, GuestWiring::guestReach());
    WidgetTest::showIn(page, 600);
    auto *card = WidgetTest::named(page, "userInvoiceCard_INV-CC-7");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(WidgetTest::named<QLabel>(card, "invoiceAmount")->text(), QStringLiteral("₹99.5"));
    // This entry has no invoice date, so both places the label fills from it stay empty and just
    // the fixed text and the comma remain.
    EXPECT_EQ(WidgetTest::named<QLabel>(card, "invoicePlacedOn")->text(),
              QStringLiteral("Order Placed On , "));
    EXPECT_EQ(WidgetTest::named<QLabel>(page, "invoicePaid")->text(), QStringLiteral("Paid"));

    QTest::mouseClick(card, Qt::LeftButton, {}, QPoint(40, 40));
    // The tap starts an asynchronous load, so the preview is not open yet when the click returns.
    ASSERT_TRUE(waitUntil([&] { return opened.size() == 1; }));
    EXPECT_EQ(opened.first().data->invoiceId, QStringLiteral("INV-CC-7"));

    bills->invoices = QList<InvoiceData>();
    ASSERT_TRUE(waitUntil([&] { return WidgetTest::child(page, "invoicesEmpty") != nullptr; }));
    // The page holds a reference to the controller, which TearDown removes, so the page must go
    // first.
    delete page;
}

TEST_F(GuestBillsTest, ThePreviewPicksItsLayoutAndOffersNoActionWithoutData)
{
    // Parsing the JSON directly bypasses the bills controller, which is why the phone survives and
    // the receipt can show its Tel line.
    UserInvoiceDetailsResponse response =
        UserInvoiceDetailsResponse::fromJson(Json::parse(kDetails.toStdString()));
    struct Step {
        int width;
        bool desktop;
        const char *second; // the second action of the compact row
    } steps[] = {{1280, true, ""}, {1023, false, "invoiceActionShare"}, {600, false, "invoiceActionShare"}};
    for (const Step &s : steps) {
        SCOPED_TRACE(s.width);
        WidgetTest::windowOfWidth(s.width);
        UserInvoicePreviewController controller(response);
        auto *screen = new UserInvoicePreviewScreen(controller, GuestWiring::guestReach());
        WidgetTest::showIn(screen, s.width);
        EXPECT_EQ(WidgetTest::child(screen, "invoiceActionPanel") != nullptr, s.desktop);
        EXPECT_EQ(WidgetTest::child(screen, "invoiceCompactActions") != nullptr, !s.desktop);
        if (!s.desktop) {
            EXPECT_NE(WidgetTest::child(screen, s.second), nullptr);
        }
        EXPECT_EQ(screen->controller(), &controller);
        EXPECT_EQ(WidgetTest::named<QLabel>(screen, "receiptRestaurantName")->text(),
                  QStringLiteral("Spice"));
        EXPECT_EQ(WidgetTest::named<QLabel>(screen, "receiptPhone")->text(), QStringLiteral("Tel: 90000"));
        // The controller lives on the stack of this loop pass and the screen refers to it, so the
        // screen is deleted before the pass ends.
        delete screen;
    }

    UserInvoicePreviewController none(UserInvoiceDetailsResponse{});
    auto *empty = new UserInvoicePreviewScreen(none, GuestWiring::guestReach());
    WidgetTest::showIn(empty, 1280);
    EXPECT_EQ(WidgetTest::named<QLabel>(empty, "invoiceEmptyTitle")->text(),
              QStringLiteral("No Invoice Found"));
    EXPECT_EQ(WidgetTest::child(empty, "invoiceActionPrint"), nullptr);
    // A screen built by hand with its controller registers nothing; registration is the work of
    // the route, which the next test checks.
    EXPECT_FALSE(Get::isRegistered<UserInvoicePreviewController>());
    delete empty;
}

TEST_F(GuestBillsTest, TheRoutesOpenTheBillsPageAndThePreview)
{
    for (const RouteDefinition &route : appRoutes())
        Navigator::instance().addRoute(route);
    // A plain page underneath gives back() somewhere to return to once the invoice pages are on
    // top.
    Navigator::instance().addRoute({QStringLiteral("/below"), [] { return new QWidget; }, {}});
    WidgetTest::windowOfWidth(1280)->show();
    Navigator::instance().to(QStringLiteral("/below"));
    // The fixture's controller records previews instead of navigating, so it is swapped for one
    // without the callback.
    Get::remove<UserInvoiceController>(true);
    bills = Get::put(new UserInvoiceController({.api = api.get()})); // opens the preview by its route
    ASSERT_TRUE(waitUntil([&] { return !bills->isLoading.value(); }));
    server.reply("GET", QStringLiteral("/api/user/invoice/INV-DB-2041"), jsonReply(200, kDetails));

    auto *page = qobject_cast<UserInvoiceScreen *>(Navigator::instance().to(PageRoutes::userInvoices));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Get::find<UserInvoiceController>(), bills);
    QApplication::processEvents();
    QTest::mouseClick(WidgetTest::named(page, "userInvoiceCard_INV-DB-2041"), Qt::LeftButton, {},
                      QPoint(40, 40));
    ASSERT_TRUE(
        waitUntil([] { return Navigator::instance().currentRoute() == PageRoutes::userInvoicePreview; }));

    auto *preview = qobject_cast<UserInvoicePreviewScreen *>(Navigator::instance().currentPage());
    ASSERT_NE(preview, nullptr);
    // The receipt shows the first eight characters of the id: INV-DB-2041 becomes INV-DB-2.
    EXPECT_EQ(WidgetTest::named<QLabel>(preview, "receiptInvoice")->text(),
              QStringLiteral("Invoice: INV-DB-2"));
    EXPECT_EQ(Get::maybeFind<UserInvoicePreviewController>(), preview->controller());
    Navigator::instance().back();
    // Leaving the preview must also unregister its controller; the test waits because this need
    // not be done when back() returns.
    ASSERT_TRUE(waitUntil([] { return !Get::isRegistered<UserInvoicePreviewController>(); }));
    EXPECT_EQ(Get::maybeFind<UserInvoiceController>(), bills); // the bills page is still open
}

// The details form hands its bills controller over by the route: it takes the registered one's place while
// the page is shown and leaves with the page; a page opened alone makes its own.
TEST_F(GuestBillsTest, TheBillsRouteRegistersTheHandedControllerWhileThePageIsShown)
{
    for (const RouteDefinition &route : appRoutes())
        Navigator::instance().addRoute(route);
    Navigator::instance().addRoute({QStringLiteral("/below"), [] { return new QWidget; }, {}});
    WidgetTest::windowOfWidth(1280)->show();
    Navigator::instance().to(QStringLiteral("/below"));
    // The fixture's pointer is cleared because the route is about to replace this controller. The
    // QPointer turns null when the object is destroyed, which lets the test see the deletion
    // without touching a dead object.
    const QPointer<UserInvoiceController> earlier = std::exchange(bills, nullptr);

    // Created without being registered; handing it to the route passes on its ownership, and it is
    // destroyed after the page closes.
    QPointer<UserInvoiceController> handed = new UserInvoiceController({.api = api.get()});
    auto *page = Navigator::instance().to(PageRoutes::userInvoices, QVariant::fromValue(handed.data()));
    ASSERT_NE(qobject_cast<UserInvoiceScreen *>(page), nullptr);
    EXPECT_EQ(Get::maybeFind<UserInvoiceController>(), handed);
    ASSERT_TRUE(waitUntil([&] { return earlier.isNull(); }));
    Navigator::instance().back();
    ASSERT_TRUE(waitUntil([&] { return handed.isNull(); }));
    EXPECT_FALSE(Get::isRegistered<UserInvoiceController>());

    // No controller is handed over and none is registered now, so the route makes one, and its
    // registration must be gone as soon as back() returns.
    Navigator::instance().to(PageRoutes::userInvoices);
    EXPECT_TRUE(Get::isRegistered<UserInvoiceController>());
    Navigator::instance().back();
    EXPECT_FALSE(Get::isRegistered<UserInvoiceController>());
}

TEST(ReceiptCardOutline, TeethFollowTheWidth)
{
    // The tips of the teeth are the outline's points on the bottom edge.
    const auto tips = [](QSizeF size) {
        const QPainterPath path = getReceiptPath(size);
        QList<qreal> xs;
        for (int i = 0; i < path.elementCount(); ++i)
            if (path.elementAt(i).y == size.height())
                xs << path.elementAt(i).x;
        return xs;
    };
    // At width 95 there are nine teeth, each 95/9 or about 10.56 wide, with the tip in the middle
    // of its tooth. The path runs from right to left, so the first tip is at about 89.72 and the
    // last at about 5.28. A width of 5 still gets one tooth, centred at 2.5.
    const QList<qreal> ninety = tips({95, 40});
    ASSERT_EQ(ninety.size(), 9);
    EXPECT_DOUBLE_EQ(ninety.first(), 9 * 95.0 / 9 - 95.0 / 18);
    EXPECT_DOUBLE_EQ(ninety.last(), 95.0 / 18);
    EXPECT_EQ(tips({5, 40}), QList<qreal>{2.5});
    // With either side at zero there is nothing to draw, and the path is empty instead of having
    // teeth of no size.
    EXPECT_TRUE(getReceiptPath({0, 40}).isEmpty());
    EXPECT_TRUE(getReceiptPath({40, 0}).isEmpty());
}

} // namespace
