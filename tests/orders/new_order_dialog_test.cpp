// The new-order dialog on the live-event queue: what it shows of the order, Accept / Reject / Close with
// their status changes and the orders page, one dialog at a time, and its two sizes.

#include "support/board_fixture.h"

#include "features/admin/orders/widgets/new_order_dialog_widget.h"
#include "features/admin/orders/widgets/new_order_product_row.h"
#include "features/admin/orders/widgets/new_orders_summary_dialog.h"
#include "localization/app_translations.h"
#include "platform/navigator.h"
#include "platform/page_routes.h"
#include "platform/translator.h"
#include "services/socket/admin_socket_service.h"
#include "support/admin_session.h"
#include "support/widget_test_support.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

namespace
{

// Four distinct ids, so a test can tell which order a dialog is showing. SetUp scripts status
// replies and board rows for A and B; C and D serve as further arrivals in the summary test.
const std::string kOrderA = "665f0000000000000000c001";
const std::string kOrderB = "665f0000000000000000c002";
const std::string kOrderC = "665f0000000000000000c003";
const std::string kOrderD = "665f0000000000000000c004";

// Builds the payload of a newOrder event. Its two items cover both kinds of product row: a priced
// one with a variant, and a loyalty reward with neither price nor variant. It is returned by
// value, so a test may change or erase fields freely.
Json newOrder(const std::string &id)
{
    return Json{{"orderId", id},
                {"orderNumber", "ORD-7"},
                {"tableNumber", "T4"},
                {"message", "New order"},
                {"totalAmount", 250},
                {"items",
                 Json::array({{{"menuName", "masala dosa"},
                               {"quantity", 2},
                               {"variantLabel", "half"},
                               {"priceAtOrderTime", 120}},
                              {{"menuName", "filter coffee"}, {"quantity", 1}, {"isLoyaltyReward", true}}})}};
}

// Gives null both when no dialog is open and when the top dialog holds other content. A wait for
// null therefore proves just that no new-order dialog is on top, and the summary test needs a
// lookup of its own.
NewOrderDialogWidget *openDialog()
{
    DialogHandle *top = Navigator::instance().topDialog();
    return top ? qobject_cast<NewOrderDialogWidget *>(top->content()) : nullptr;
}

using WidgetTest::child;

QString textOf(QWidget *root, const char *name)
{
    auto *label = child<QLabel>(root, name);
    return label ? label->text() : QStringLiteral("<none>");
}

// ---- what the dialog shows -------------------------------------------------------------------------------

struct ContentCase {
    const char *name;
    Json changes; // laid over the sample order
    const char *table;
    const char *message;
    const char *total;
    const char *productsTitle;
};

class NewOrderDialogContent : public testing::TestWithParam<ContentCase>
{
};

TEST_P(NewOrderDialogContent, ShowsTableMessageTotalAndProducts)
{
    const ContentCase &c = GetParam();
    Json data = newOrder(kOrderA);
    // update() overwrites whole top-level keys: an "items" value replaces the full list instead of
    // merging with it, and a null stays in the payload as null instead of removing the key.
    data.update(c.changes);
    NewOrderDialogWidget dialog(SocketOrderModel::fromJson(data));

    // Looking the expected title up by its key keeps this line independent of the translation
    // table that is loaded.
    EXPECT_EQ(textOf(&dialog, "newOrderTitle"), trKey(QStringLiteral("newOrderDefault")));
    EXPECT_EQ(textOf(&dialog, "newOrderTableText"), QString::fromUtf8(c.table));
    EXPECT_EQ(textOf(&dialog, "newOrderMessage"), QString::fromUtf8(c.message));
    // The rupee sign takes three bytes in UTF-8, so reading these literals as Latin-1 would give
    // three wrong characters.
    EXPECT_EQ(textOf(&dialog, "newOrderTotal"), QString::fromUtf8(c.total));
    auto *toggle = child<QToolButton>(&dialog, "newOrderProductsToggle");
    ASSERT_TRUE(toggle);
    EXPECT_EQ(toggle->text(), QString::fromUtf8(c.productsTitle));
    auto *products = child<QWidget>(&dialog, "newOrderProducts");
    ASSERT_TRUE(products);
    // The dialog is not shown in this test, so isVisible() would be false before and after the
    // click. isHidden() reports the list's own hidden state and does change.
    EXPECT_TRUE(products->isHidden()); // starts collapsed
    toggle->click();
    EXPECT_FALSE(products->isHidden());
}

// Besides the plain order, the cases pin the fallbacks. A null table leaves out its label, the
// message "New Order Default" counts as no message, a null total reads ₹0.00, and 99.5 gains its
// second decimal.
INSTANTIATE_TEST_SUITE_P(
    Cases, NewOrderDialogContent,
    testing::Values(
        ContentCase{"Full", Json::object(), "Table :T4", "New order", "₹250.00", "View Products (2)"},
        ContentCase{"NoTableNoItems",
                    Json{{"tableNumber", nullptr}, {"items", Json::array()}, {"totalAmount", 99.5}}, "<none>",
                    "New order", "₹99.50", "View Products (0)"},
        ContentCase{"DefaultMessageNoTotal", Json{{"message", "New Order Default"}, {"totalAmount", nullptr}},
                    "Table :T4", "<none>", "₹0.00", "View Products (2)"}),
    [](const testing::TestParamInfo<ContentCase> &info) { return std::string(info.param.name); });

TEST(NewOrderDialogProducts, RowsShowQuantityVariantPriceAndTheFreeReward)
{
    // The rows are compared with English texts, so the table is loaded before the dialog builds
    // its labels.
    Translator::instance().setTable(AppTranslations::keys());
    NewOrderDialogWidget dialog(SocketOrderModel::fromJson(newOrder(kOrderA)));

    QStringList rows;
    for (QWidget *row : dialog.findChildren<QWidget *>(QStringLiteral("newOrderProductRow")))
        rows << textOf(row, "newOrderProductTitle") + u'|' + textOf(row, "newOrderProductSubtitle") + u'|' +
                    textOf(row, "newOrderProductPrice");

    // Comparing the whole list checks the number and order of the rows too. The first row shows
    // the unit price, ₹120.00, not 240 for its quantity of 2, and capitalises "masala dosa" and
    // "half". The reward shows FREE in place of a price.
    EXPECT_EQ(rows, (QStringList{QStringLiteral("Masala dosa|Quantity: 2 / Half|₹120.00"),
                                 QStringLiteral("Filter coffee|Quantity: 1\n🎁 Free · loyalty reward|FREE")}));
    // An item parsed from an empty object pins the fallback of each text. The three functions are
    // static, so no row widget is needed.
    const NewOrderItem unnamed = NewOrderItem::fromJson(Json::object());
    EXPECT_EQ(NewOrderProductRow::titleOf(unnamed), "Unknown");
    EXPECT_EQ(NewOrderProductRow::subtitleOf(unnamed), "Quantity: 0");
    EXPECT_EQ(NewOrderProductRow::priceOf(unnamed), "₹0.00");
}

// ---- the dialog on the live-event queue ----------------------------------------------------------------

class NewOrderDialogQueue : public BoardFixture
{
protected:
    // Leaves each test on the dashboard with an empty request log. The routes are added before
    // offAll() goes to one of them, and starting on the dashboard means that a later orders route
    // was reached through the dialog.
    void SetUp() override
    {
        BoardFixture::SetUp();
        signInAdminSession(HomeScreenType::dashboard);
        makeBoard(/*registered=*/true);
        Navigator::instance().addRoute({PageRoutes::orders, [] { return new QWidget; }, {}});
        Navigator::instance().addRoute({PageRoutes::adminDashboard, [] { return new QWidget; }, {}});
        Navigator::instance().offAll(PageRoutes::adminDashboard);
        for (const std::string &id : {kOrderA, kOrderB})
            server.reply("PUT", QString::fromStdString("/api/orders/status/" + id),
                         jsonReply(200, R"({"success":true,"message":"Order status updated"})"));
        serveOrders(page(Json::array({order(kOrderA), order(kOrderB)})));
        // The service opens dialogs through this callback. Passing the real widget lets its
        // buttons drive the queue, since closing one dialog is what brings up the next order.
        service.setNewOrderDialog(
            [](const SocketOrderModel &order) { return NewOrderDialogWidget::open(order); });
        // Drops whatever the setup sent, so later checks see just the test's own requests.
        server.clearRequests();
    }

    void TearDown() override
    {
        // The queue's last dialog closes while the service is still there.
        while (Navigator::instance().isDialogOpen())
            Navigator::instance().closeDialog();
        // Closing a dialog can start further event-loop work, such as opening the next queued
        // order. The wait lets that run before the base fixture is taken down.
        QTest::qWait(150);
        BoardFixture::TearDown();
    }

    // Reduces the PUT requests to "id=status", taking the id from the last path segment and the
    // status from the body. Accepting order A gives "665f0000000000000000c001=preparing". Entries
    // keep the order of the request log, and a repeated request shows up as an extra entry.
    QStringList statusSent() const
    {
        QStringList sent;
        for (const CapturedRequest &request : server.requests())
            if (request.method == "PUT")
                sent << request.path.section(u'/', -1) + u'=' +
                            QString::fromStdString(
                                Json::parse(request.body.toStdString())["status"].get<std::string>());
        return sent;
    }

    // As a member of the derived fixture it is destroyed before the BoardFixture part, and each
    // test starts with a fresh queue.
    AdminSocketService service;
};

struct ButtonCase {
    const char *name;
    const char *button;
    const char *statusSent; // none: nothing sent
    bool opensOrders;
};

// The parameter comes from WithParamInterface because the fixture already brings in testing::Test;
// TestWithParam would add a second copy of that base.
class NewOrderDialogButtons : public NewOrderDialogQueue, public testing::WithParamInterface<ButtonCase>
{
};

// Two orders arrive back to back, so A's dialog is up while B waits. Whatever else a button does,
// it has to let the queue move on to B.
TEST_P(NewOrderDialogButtons, CloseTheDialogThenTheNextQueuedOrderShows)
{
    const ButtonCase &c = GetParam();
    service.handleEvent(QStringLiteral("newOrder"), newOrder(kOrderA));
    service.handleEvent(QStringLiteral("newOrder"), newOrder(kOrderB));
    ASSERT_TRUE(waitUntil([] { return openDialog() != nullptr; }));
    EXPECT_EQ(Navigator::instance().dialogCount(), 1);
    EXPECT_EQ(openDialog()->order().orderId, QString::fromStdString(kOrderA));

    // A tap outside the card leaves it open.
    QTest::mouseClick(openDialog()->parentWidget(), Qt::LeftButton, {}, QPoint(2, 2));
    // Fatal on failure, because the next lines use the dialog through this pointer.
    ASSERT_TRUE(openDialog());

    auto *button = child<QAbstractButton>(openDialog(), c.button);
    ASSERT_TRUE(button);
    button->click();

    const QString id = QString::fromStdString(kOrderA);
    // Waits for a dialog with another id instead of for no dialog, since the next one may open
    // before a poll sees the gap between them. The id was copied beforehand, so nothing here
    // relies on A's closed dialog.
    ASSERT_TRUE(waitUntil([&] { return openDialog() && openDialog()->order().orderId != id; }))
        << "the next order's dialog did not open";
    EXPECT_EQ(Navigator::instance().dialogCount(), 1);
    EXPECT_EQ(Navigator::instance().currentRoute(),
              c.opensOrders ? PageRoutes::orders : PageRoutes::adminDashboard);
    if (c.statusSent) {
        const QStringList expected{id + u'=' + QString::fromLatin1(c.statusSent)};
        // The whole list is compared, so a PUT for B, or a second one for A, would not match.
        EXPECT_TRUE(waitUntil([&] { return statusSent() == expected; }))
            << statusSent().join(',').toStdString();
    } else {
        // Nothing signals that a request was not sent, so 100 ms gives an unwanted PUT time to
        // arrive before the list is checked.
        QTest::qWait(100);
        EXPECT_TRUE(statusSent().isEmpty()) << statusSent().join(',').toStdString();
    }
    if (c.opensOrders) {
        EXPECT_EQ(SessionState::instance().selectedScreen(), HomeScreenType::order);
    }
}

// The Reject case leaves confirmAnswer as the fixture set it and relies on that answer being yes.
// Accept is the one button that also changes page.
INSTANTIATE_TEST_SUITE_P(Cases, NewOrderDialogButtons,
                         testing::Values(ButtonCase{"Accept", "newOrderAccept", "preparing", true},
                                         ButtonCase{"Reject", "newOrderReject", "cancelled", false},
                                         ButtonCase{"Close", "newOrderClose", nullptr, false}),
                         [](const testing::TestParamInfo<ButtonCase> &info) {
                             return std::string(info.param.name);
                         });

TEST_F(NewOrderDialogQueue, AcceptOfflineQueuesTheChangeAndOpensTheOrdersPage)
{
    goOffline();
    service.handleEvent(QStringLiteral("newOrder"), newOrder(kOrderA));
    ASSERT_TRUE(waitUntil([] { return openDialog() != nullptr; }));

    child<QPushButton>(openDialog(), "newOrderAccept")->click();

    // One order was sent, so no queued dialog can follow and null is a lasting state here.
    EXPECT_TRUE(waitUntil([] { return openDialog() == nullptr; }));
    EXPECT_EQ(Navigator::instance().currentRoute(), PageRoutes::orders);
    ASSERT_TRUE(waitUntil([&] { return statusRecords().size() == 1; }));
    // The stored record has to carry the order id beside the status, whereas the online PUT has
    // the id in its path.
    EXPECT_EQ(statusRecords().first()["payload"], (Json{{"orderId", kOrderA}, {"status", "preparing"}}));
    EXPECT_TRUE(waitUntil([&] { return !messages.isEmpty(); }));
    EXPECT_EQ(messages.first(), "Status saved offline — will sync when you're back online");
}

TEST_F(NewOrderDialogQueue, RejectAsksFirstAndNoLeavesTheDialogOpen)
{
    Translator::instance().setTable(AppTranslations::keys());
    // confirmAnswer decides the reply to the confirmation question: first No, later Yes on the
    // same dialog.
    feedback->confirmAnswer = false;
    service.handleEvent(QStringLiteral("newOrder"), newOrder(kOrderA));
    ASSERT_TRUE(waitUntil([] { return openDialog() != nullptr; }));

    child<QPushButton>(openDialog(), "newOrderReject")->click();

    // Waiting for the question proves that the click was handled. Without it, the open dialog and
    // the missing PUT below would also pass for a button that does nothing.
    ASSERT_TRUE(waitUntil([&] { return feedback->questions.size() == 1; }));
    EXPECT_EQ(feedback->questions.first(), "Cancel Order: Are you sure you want to cancel this order?");
    EXPECT_EQ(feedback->buttonTexts.first(), "Yes, Cancel / No");
    QTest::qWait(100);
    ASSERT_TRUE(openDialog()) << "No closed the dialog";
    EXPECT_TRUE(statusSent().isEmpty());

    // The second attempt uses the same dialog, so a No must leave the Reject button working.
    feedback->confirmAnswer = true;
    child<QPushButton>(openDialog(), "newOrderReject")->click();
    EXPECT_TRUE(waitUntil([] { return openDialog() == nullptr; }));
    const QStringList expected{QString::fromStdString(kOrderA) + QStringLiteral("=cancelled")};
    EXPECT_TRUE(waitUntil([&] { return statusSent() == expected; })) << statusSent().join(',').toStdString();
}

// Order A gets its own dialog. B and C, which arrive behind it, are gathered into one summary when
// it closes, so the count starts at 2 and not 3. D arrives while the summary is open and raises it
// to 3.
TEST_F(NewOrderDialogQueue, OrdersWaitingTogetherShowOneSummaryThatOpensTheOrdersPage)
{
    Translator::instance().setTable(AppTranslations::keys());
    // SetUp leaves this callback unset, which is why the button tests get a separate dialog for
    // the second order.
    service.setNewOrdersSummary([](QBindable<int> count) { return NewOrdersSummaryDialog::open(count); });
    for (const std::string &id : {kOrderA, kOrderB, kOrderC})
        service.handleEvent(QStringLiteral("newOrder"), newOrder(id));
    ASSERT_TRUE(waitUntil([] { return openDialog() != nullptr; }));
    child<QToolButton>(openDialog(), "newOrderClose")->click();

    // Looks the summary up afresh at each call, so no pointer is kept past the moment it closes.
    const auto summary = [] {
        DialogHandle *top = Navigator::instance().topDialog();
        return top ? qobject_cast<NewOrdersSummaryDialog *>(top->content()) : nullptr;
    };
    ASSERT_TRUE(waitUntil([&] { return summary() != nullptr; }));
    EXPECT_EQ(Navigator::instance().dialogCount(), 1);
    EXPECT_EQ(textOf(summary(), "newOrdersSummaryText"), "2 new orders arrived");
    service.handleEvent(QStringLiteral("newOrder"), newOrder(kOrderD));
    // Read straight after the event with no wait: the label follows the bound count within the
    // same call.
    EXPECT_EQ(textOf(summary(), "newOrdersSummaryText"), "3 new orders arrived");

    child<QPushButton>(summary(), "newOrdersView")->click();
    EXPECT_TRUE(waitUntil([&] { return summary() == nullptr; }));
    EXPECT_EQ(Navigator::instance().currentRoute(), PageRoutes::orders);
    EXPECT_EQ(SessionState::instance().selectedScreen(), HomeScreenType::order);
    // View has to use up the waiting orders as well. The wait gives a leftover dialog time to
    // appear.
    QTest::qWait(200);
    EXPECT_FALSE(Navigator::instance().isDialogOpen()) << "a dialog per order followed the summary";
}

TEST(NewOrdersSummary, SaysHowManyArrivedInHindi)
{
    Translator::instance().setTable(AppTranslations::keys());
    Translator::instance().setLocale(QStringLiteral("hi"), QStringLiteral("IN"));
    // Declared before the dialog and so destroyed after it, which keeps the bound count alive for
    // the dialog's whole life. No service is involved; setting the property to 13 is enough to
    // rewrite the label.
    QProperty<int> count(12);
    NewOrdersSummaryDialog dialog{QBindable<int>(&count)};
    EXPECT_EQ(textOf(&dialog, "newOrdersSummaryText"), "12 नए ऑर्डर आए");
    EXPECT_EQ(child<QPushButton>(&dialog, "newOrdersView")->text(), "ऑर्डर देखें");
    count = 13;
    EXPECT_EQ(textOf(&dialog, "newOrdersSummaryText"), "13 नए ऑर्डर आए");
    // The translator is shared by the whole process, so later tests would otherwise run in Hindi.
    // The checks above are EXPECTs, which let this line run even when one fails.
    Translator::instance().setLocale(QStringLiteral("en"), QStringLiteral("US"));
}

// Without an id there is no order to address a PUT to. Accept then sends nothing and stays on the
// dashboard, but the dialog must still close or it would block the queue.
TEST_F(NewOrderDialogQueue, AnOrderWithoutIdentifierOnlyCloses)
{
    Json data = newOrder(kOrderA);
    data.erase("orderId");
    service.handleEvent(QStringLiteral("newOrder"), data);
    ASSERT_TRUE(waitUntil([] { return openDialog() != nullptr; }));

    child<QPushButton>(openDialog(), "newOrderAccept")->click();

    EXPECT_TRUE(waitUntil([] { return openDialog() == nullptr; }));
    EXPECT_EQ(Navigator::instance().currentRoute(), PageRoutes::adminDashboard);
    QTest::qWait(100);
    EXPECT_TRUE(statusSent().isEmpty());
}

TEST(NewOrderDialogProducts, OpeningTheListGrowsTheDialogBeforeItScrolls)
{
    QWidget *root = Navigator::instance().root();
    root->resize(1280, 900);
    // The window is really shown here, because the test depends on laid-out heights and a real
    // scroll range.
    root->show();
    Json data = newOrder(kOrderA);
    data["items"].push_back({{"menuName", "idli"}, {"quantity", 3}, {"priceAtOrderTime", 40}});
    auto *dialog = new NewOrderDialogWidget(SocketOrderModel::fromJson(data));
    Navigator::instance().openDialog(dialog);
    // Lets pending layout work finish, so that the folded height is a settled value to compare
    // with.
    QApplication::processEvents();
    auto *toggle = child<QToolButton>(dialog, "newOrderProductsToggle");
    ASSERT_TRUE(toggle);
    // Style sheets reach a widget's palette when it is polished, so this comes before the colour
    // is read.
    toggle->ensurePolished();
    EXPECT_NE(toggle->palette().color(QPalette::ButtonText), QColor(Qt::white)) << "white on the white card";
    const int folded = dialog->height();

    QTest::mouseClick(toggle, Qt::LeftButton);
    auto *body = child<QScrollArea>(dialog, "newOrderBody");
    ASSERT_TRUE(body);
    EXPECT_TRUE(waitUntil([&] { return dialog->height() > folded; }));
    QApplication::processEvents();
    // A scroll range of 0 means that the content is no taller than its viewport: the dialog grew
    // instead of scrolling. The growth stays within three quarters of the window, 675 of 900
    // pixels.
    EXPECT_EQ(body->verticalScrollBar()->maximum(), 0) << "three products fit without scrolling";
    EXPECT_LE(dialog->height(), int(900 * 0.75));
    // The navigator outlives the test, so the dialog opened here is cleared from it before the
    // next one.
    Navigator::instance().reset();
}

// ---- size ------------------------------------------------------------------------------------------------

struct SizeCase {
    int windowWidth;
    int windowHeight;
    bool compact;
    int width;
};

class NewOrderDialogSize : public testing::TestWithParam<SizeCase>
{
};

// The window is sized before the dialog opens, and the dialog's form, width and height are read
// straight after opening.
TEST_P(NewOrderDialogSize, NarrowWindowsGetTheCompactForm)
{
    const SizeCase &c = GetParam();
    QWidget *root = Navigator::instance().root();
    root->resize(c.windowWidth, c.windowHeight);
    auto *dialog = new NewOrderDialogWidget(SocketOrderModel::fromJson(newOrder(kOrderA)));
    Navigator::instance().openDialog(dialog);

    EXPECT_EQ(dialog->isCompact(), c.compact);
    EXPECT_EQ(dialog->width(), c.width);
    const double maxShare = c.compact ? 0.54 : 0.75;
    EXPECT_GE(dialog->height(), c.compact ? 300 : 350);
    // The upper limit is a share of the window height but not less than the minimum. At 900 high
    // it is 486 in the compact form and 675 in the full one. At 400 high the share is 300, below
    // the minimum of 350, so the height must be exactly 350.
    EXPECT_LE(dialog->height(), std::max(c.compact ? 300 : 350, int(c.windowHeight * maxShare)));
}

// 599 and 600 are the two sides of the switch, and the compact form is the wider one there, 539
// against 430. The 400-high window shows that a low height alone does not make the dialog compact.
INSTANTIATE_TEST_SUITE_P(Cases, NewOrderDialogSize,
                         testing::Values(SizeCase{599, 900, true, 539}, SizeCase{600, 900, false, 430},
                                         SizeCase{1280, 400, false, 430}));

} // namespace
