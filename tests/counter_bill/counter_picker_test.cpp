// The counter table picker driven with QTest: the cards by status, picking a table, the skip-table switch
// opening the first table once, the bill kept under a page opened over the counter menu, and the layout by
// width.

#include "counter_screens_fixture.h"

#include "features/admin/dashboard/controller/dashboard_controller.h"
#include "features/admin/manual_bill/view/counter_layout.h"
#include "features/admin/manual_bill/view/manual_billing_menu_screen.h"
#include "features/admin/manual_bill/view/manual_billing_table_screen.h"
#include "features/admin/orders/widgets/new_order_dialog_widget.h"
#include "gui/frame/admin_bottom_nav_bar.h"
#include "gui/frame/app_scaffold.h"
#include "gui/frame/drawer_menu_item.h"
#include "gui/frame/staff_navigation.h"
#include "gui/helpers/widget_user_feedback.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/order_status_style.h"
#include "platform/guarded_zone.h"
#include "session/session_state.h"
#include "shell/feature_wiring.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

namespace
{

class CounterPicker : public CounterScreensFixture
{
protected:
    void TearDown() override
    {
        SessionState &session = SessionState::instance();
        session.setCurrentUser(std::nullopt);
        session.setHasAdminHome(false);
        session.setSelectedScreen(HomeScreenType::dashboard);
        CounterScreensFixture::TearDown();
    }

    // An admin on the admin home at the counter; with `wired`, the composition root answers section changes.
    void signInAdminAtTheCounter(bool wired)
    {
        SessionState &session = SessionState::instance();
        session.setHasAdminHome(true);
        SessionState::User admin;
        admin.role = QStringLiteral("admin");
        session.setCurrentUser(admin);
        session.setSelectedScreen(HomeScreenType::pos);
        if (!wired)
            return;
        wireFeatures(&_wiring);
        Get::put(new DashboardController(client.get()), true);
    }

    // The tables of the bills stored so far.
    QStringList storedBillTables()
    {
        QStringList tables;
        for (const Json &record : await(db.getPendingOutbox()))
            tables << QString::fromStdString(record.at("payload").value("tableId", std::string()));
        return tables;
    }

    int prints = 0;
    QObject _wiring;
};

TEST(ManualTableCardLook, StatusColourSeatsAndCompactSize)
{
    EnglishTexts english;
    const struct {
        std::optional<const char *> status;
        std::optional<int> capacity;
        int width;
        QColor colour;
        const char *seats;
        bool compact;
        const char *statusRead; // what a reader hears beside the name
    } cases[] = {
        {"available", 4, 180, OrderStatusStyle::tableStatusColor("available"), "4 Seats", false, "Available"},
        {"OCCUPIED", 1, 180, OrderStatusStyle::tableStatusColor("occupied"), "1 Seat", false, "Occupied"},
        {"Reserved", 2, 119, OrderStatusStyle::tableStatusColor("reserved"), "2 Seats", true, "Reserved"},
        {"cleaning", 0, 120, AppTheme::greyText, "0 Seat", false, "Cleaning"},
        {std::nullopt, std::nullopt, 100, AppTheme::greyText, "0 Seat", true, ""},
    };
    for (const auto &c : cases) {
        TableModel t = table("t", "patio 1");
        if (c.status)
            t.status = QString::fromUtf8(*c.status);
        t.capacity = c.capacity;
        ManualTableCard card(t, {}, c.width);
        const QString label = c.status ? QString::fromUtf8(*c.status) : QStringLiteral("none");
        EXPECT_EQ(card.statusColour(), c.colour) << label.toStdString();
        EXPECT_EQ(card.findChild<QLabel *>(QStringLiteral("tableCardSeats"))->text(),
                  QString::fromUtf8(c.seats));
        EXPECT_EQ(card.isCompact(), c.compact) << c.width;
        EXPECT_EQ(card.accessibleName(), "Patio 1");
        EXPECT_EQ(card.accessibleDescription(), c.statusRead) << label.toStdString();
        card.show();
        for (const char *caption : {"tableCardCapCaption", "tableCardLocCaption"}) {
            auto *label = card.findChild<QLabel *>(QString::fromLatin1(caption));
            ASSERT_NE(label, nullptr);
            EXPECT_GE(label->width(), label->sizeHint().width()) << caption << " is shown whole";
        }
    }
}

TEST_F(CounterPicker, AnyTableOpensItsMenuAndLeavingTheMenuEmptiesTheBill)
{
    openPicker(1280);
    QStringList names;
    for (ManualTableCard *card : shown<ManualTableCard>())
        names << card->accessibleName();
    EXPECT_EQ(names, (QStringList{"T1", "T2", "T3"}));

    tap(tableCard("T2")); // occupied tables open like any other
    EXPECT_EQ(Navigator::instance().currentRoute(), PageRoutes::manualBillingMenu);
    ASSERT_TRUE(bill->selectedTable());
    EXPECT_EQ(bill->selectedTable()->id, "t2");
    ASSERT_TRUE(waitUntil([&] { return shown<ManualMenuCard>().size() == 3; }));
    tap(menuCard("Chicken 65"));
    EXPECT_EQ(cartLines(), (QStringList{"chicken 65/regular=1"}));

    Navigator::instance().back();
    settle();
    EXPECT_EQ(Navigator::instance().currentRoute(), PageRoutes::manualBilling);
    EXPECT_TRUE(bill->cartItems().isEmpty());
    EXPECT_FALSE(bill->selectedTable());
}

TEST_F(CounterPicker, SkipTableOpensTheFirstTableOnceItIsKnown)
{
    registerBill();
    ASSERT_TRUE(waitUntil([&] { return bill->tableList().size() == 3 && !bill->isLoading(); }));
    bill->setTableList({});
    bill->setSkipTableSelection(true);
    WidgetTest::windowOfWidth(1280)->show();
    Navigator::instance().offAll(PageRoutes::manualBilling);
    settle();
    EXPECT_EQ(Navigator::instance().currentRoute(), PageRoutes::manualBilling) << "no table yet";

    bill->setTableList({table("t9", "9"), table("t1", "1")});
    settle();
    EXPECT_EQ(Navigator::instance().currentRoute(), PageRoutes::manualBillingMenu);
    EXPECT_EQ(bill->selectedTable()->id, "t9");

    Navigator::instance().back();
    settle();
    bill->setTableList({table("t1", "1")});
    settle();
    EXPECT_EQ(Navigator::instance().currentRoute(), PageRoutes::manualBilling) << "opened once per visit";
    EXPECT_FALSE(bill->selectedTable());
}

// The side menu's "POS Billing" on the counter menu replaces it with a new picker, which reopens the first
// table; the replaced menu screen's clean-up must not take that table away again.
TEST_F(CounterPicker, PosBillingFromTheSideMenuKeepsTheReopenedTableAndItsBillIsStored)
{
    signInAdminAtTheCounter(false);
    ManualBillController::setActions(countingPrints(prints));
    registerBill();
    ASSERT_TRUE(waitUntil([&] { return bill->tableList().size() == 3 && !bill->isLoading(); }));
    bill->setTableList({table("t9", "9")});
    bill->setSkipTableSelection(true);
    WidgetTest::windowOfWidth(1280)->show();
    Navigator::instance().offAll(PageRoutes::manualBilling);
    settle();
    ASSERT_EQ(Navigator::instance().currentRoute(), PageRoutes::manualBillingMenu);
    QPointer<QWidget> firstMenu = Navigator::instance().currentPage();

    tap(shownNamed<DrawerMenuItem>(QStringLiteral("drawerEntry_pos")));
    ASSERT_TRUE(waitUntil(
        [&] { return !firstMenu && Navigator::instance().currentRoute() == PageRoutes::manualBillingMenu; }));
    settle();
    EXPECT_EQ(Navigator::instance().root()->findChildren<ManualBillingMenuScreen *>().size(), 1);
    ASSERT_TRUE(bill->selectedTable());
    EXPECT_EQ(bill->selectedTable()->id, "t9");

    ASSERT_TRUE(waitUntil([&] { return shown<ManualMenuCard>().size() == 3; }));
    tap(menuCard("Chicken 65"));
    tap(shownNamed<QPushButton>(QStringLiteral("printBillButton")));
    ASSERT_TRUE(waitUntil([&] { return prints == 1; }));
    EXPECT_EQ(storedBillTables(), QStringList{"t9"});
    EXPECT_TRUE(feedback->messages.isEmpty());
}

// A new order's Accept while a bill is rung up: the board opens over the counter menu, and Back returns to
// the bill as it was, which then prints and is stored with its table.
TEST_F(CounterPicker, AcceptOfANewOrderOverTheCounterMenuKeepsTheBill)
{
    signInAdminAtTheCounter(true);
    ManualBillController::setActions(countingPrints(prints));
    Navigator::instance().addRoute({PageRoutes::orders, [] { return new QWidget; }, {}});
    openPicker(1280);
    bill->setTableList({table("t9", "T9")}); // of the restaurant: a bill there can be stored
    settle();
    tap(tableCard("T9"));
    ASSERT_TRUE(waitUntil([&] { return bill->filteredMenuList().size() == 3 && !bill->isLoading(); }));
    settle();
    tap(menuCard("Chicken 65"));
    tap(menuCard("Paneer tikka"));

    SocketOrderModel order;
    order.orderId = QStringLiteral("o-1");
    GuardedZone::spawn(NewOrderDialogWidget::open(order));
    settle();
    tap(shownNamed<QPushButton>(QStringLiteral("newOrderAccept")));
    ASSERT_EQ(Navigator::instance().currentRoute(), PageRoutes::orders);
    EXPECT_EQ(SessionState::instance().selectedScreen(), HomeScreenType::order);

    Navigator::instance().back();
    settle();
    ASSERT_EQ(Navigator::instance().currentRoute(), PageRoutes::manualBillingMenu);
    EXPECT_EQ(cartLines(), (QStringList{"chicken 65/regular=1", "paneer tikka/half=1"}));
    tap(shownNamed<QPushButton>(QStringLiteral("printBillButton")));
    ASSERT_TRUE(waitUntil([&] { return prints == 1; })) << feedback->messages.join(u'|').toStdString();
    EXPECT_EQ(storedBillTables(), QStringList{"t9"});
    EXPECT_TRUE(feedback->errors.empty());

    // Leaving the counter menu for good still empties the bill.
    tap(menuCard("Chicken 65"));
    SessionState::instance().setSelectedScreen(HomeScreenType::settings);
    Navigator::instance().back();
    settle();
    EXPECT_TRUE(bill->cartItems().isEmpty());
    EXPECT_FALSE(bill->selectedTable());
}

// POS tapped again in the bottom bar empties the bill; a counter menu left without a table goes back to the
// picker, at once when it is shown, else when it shows again.
TEST_F(CounterPicker, ACounterMenuWithoutATableGoesBackToThePicker)
{
    signInAdminAtTheCounter(true);
    Navigator::instance().addRoute({PageRoutes::orders, [] { return new QWidget; }, {}});
    openPicker(1280);
    for (const bool covered : {false, true}) {
        SCOPED_TRACE(covered ? "under another page" : "shown");
        tap(tableCard("T1"));
        ASSERT_TRUE(waitUntil([&] { return bill->filteredMenuList().size() == 3 && !bill->isLoading(); }));
        settle();
        tap(menuCard("Chicken 65"));
        if (covered)
            Navigator::instance().to(PageRoutes::orders);
        settle();
        AdminBottomNavBar().tapPos();
        settle();
        EXPECT_TRUE(bill->cartItems().isEmpty());
        if (covered) {
            EXPECT_EQ(Navigator::instance().currentRoute(), PageRoutes::orders);
            Navigator::instance().back();
            settle();
        }
        EXPECT_EQ(Navigator::instance().currentRoute(), PageRoutes::manualBilling);
        EXPECT_EQ(Navigator::instance().routeStack().size(), 1);
    }
}

// A change of section from the side menu or the bottom bar never discards a bill with lines unasked: Cancel
// keeps the bill on its page, OK empties it and goes; a bill without lines is left without a question.
TEST_F(CounterPicker, LeavingABillWithLinesAsksFirst)
{
    signInAdminAtTheCounter(true);
    UserFeedback::install(std::make_unique<WidgetUserFeedback>());
    Navigator::instance().addRoute({PageRoutes::orders, [] { return new QWidget; }, {}});
    openPicker(1280);
    AdminBottomNavBar bar;
    bar.show();
    const auto control = [&](const char *name) -> QWidget * {
        if (auto *tab = bar.findChild<QWidget *>(QString::fromLatin1(name)))
            return tab;
        return shownNamed<DrawerMenuItem>(QString::fromLatin1(name));
    };
    const struct {
        const char *control;
        bool ok;
        QString landsOn;
    } cases[] = {
        {"drawerEntry_pos", false, PageRoutes::manualBillingMenu},
        {"navPos", false, PageRoutes::manualBillingMenu},
        {"drawerEntry_order", false, PageRoutes::manualBillingMenu},
        {"navOrders", false, PageRoutes::manualBillingMenu},
        {"drawerEntry_pos", true, PageRoutes::manualBilling},
        {"navPos", true, PageRoutes::manualBilling},
        {"navOrders", true, PageRoutes::orders},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.control) + (c.ok ? " OK" : " Cancel"));
        if (Navigator::instance().currentRoute() != PageRoutes::manualBillingMenu) {
            StaffNavigation::switchSection(HomeScreenType::pos, PageRoutes::manualBilling);
            settle();
            tap(tableCard("T1"));
            ASSERT_TRUE(waitUntil([&] { return shown<ManualMenuCard>().size() == 3; }));
            tap(menuCard("Chicken 65"));
        }
        ASSERT_EQ(cartLines().size(), 1);
        tap(control(c.control));
        ASSERT_TRUE(Navigator::instance().isDialogOpen());
        EXPECT_EQ(shownNamed<QLabel>(QStringLiteral("confirmationTitle"))->text(), "Confirmation");
        EXPECT_EQ(shownNamed<QLabel>(QStringLiteral("confirmationMessage"))->text(), "Are you sure?");
        EXPECT_EQ(shownNamed<QPushButton>(QStringLiteral("confirmationConfirm"))->text(), "OK");
        tap(shownNamed<QPushButton>(c.ok ? QStringLiteral("confirmationConfirm")
                                         : QStringLiteral("confirmationCancel")));
        settle();
        EXPECT_FALSE(Navigator::instance().isDialogOpen());
        EXPECT_EQ(Navigator::instance().currentRoute(), c.landsOn);
        EXPECT_EQ(cartLines().size(), c.ok ? 0 : 1);
    }

    StaffNavigation::switchSection(HomeScreenType::pos, PageRoutes::manualBilling);
    settle();
    tap(tableCard("T1"));
    tap(control("navOrders"));
    EXPECT_FALSE(Navigator::instance().isDialogOpen()) << "a bill without lines";
    EXPECT_EQ(Navigator::instance().currentRoute(), PageRoutes::orders);
}

// Every way back from the counter menu asks before it discards a bill with lines, at both widths: the narrow
// page's back arrow and the system's back (Alt+Left). Cancel keeps the bill on its page, OK empties it and
// goes back to the picker; Esc leaves nothing; a bill without lines is left unasked. A second press while
// the question is open neither asks again nor leaves twice.
TEST_F(CounterPicker, EveryWayBackFromTheCounterMenuAsksBeforeItDiscardsTheBill)
{
    signInAdminAtTheCounter(true);
    openPicker(1280);
    const auto openBill = [&](int width, bool withLines) {
        WidgetTest::windowOfWidth(width);
        Navigator::instance().offAll(PageRoutes::manualBilling);
        settle();
        tap(tableCard("T1"));
        ASSERT_TRUE(waitUntil([&] { return shown<ManualMenuCard>().size() == 3; }));
        if (withLines)
            tap(menuCard("Chicken 65"));
    };
    // The key pressed on the page's frame, where the keyboard focus is while nothing on it has the focus.
    const auto key = [&](Qt::Key pressed, Qt::KeyboardModifiers modifiers) {
        return [this, pressed, modifiers] {
            QWidget *window = Navigator::instance().root()->window();
            window->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(window));
            const QList<AppScaffold *> frames = shown<AppScaffold>();
            ASSERT_EQ(frames.size(), 1);
            frames.first()->setFocus();
            QTest::keyClick(frames.first(), pressed, modifiers);
        };
    };
    // Clicked without a pause after it: a second press reaches the page while the question is open.
    const std::function<void()> backArrow = [&] {
        QWidget *arrow = shownNamed<QWidget>(QStringLiteral("subScreenBack"));
        ASSERT_NE(arrow, nullptr);
        QTest::mouseClick(arrow, Qt::LeftButton, {}, arrow->rect().center());
    };
    const std::function<void()> altLeft = key(Qt::Key_Left, Qt::AltModifier);
    const std::function<void()> escape = key(Qt::Key_Escape, Qt::NoModifier);
    const struct {
        int width;
        const char *way;
        const std::function<void()> &press;
        bool withLines;
        bool ok;
        bool asks;
        bool leaves;
        int presses = 1; // 2: pressed again before the question is answered
    } cases[] = {
        {600, "back arrow", backArrow, true, false, true, false},
        {600, "back arrow", backArrow, true, true, true, true},
        {600, "Alt+Left", altLeft, true, false, true, false},
        {600, "Alt+Left", altLeft, true, true, true, true},
        {1280, "Alt+Left", altLeft, true, false, true, false},
        {1280, "Alt+Left", altLeft, true, true, true, true},
        {1280, "Esc", escape, true, true, false, false},
        {600, "back arrow", backArrow, false, false, false, true},
        {1280, "Alt+Left", altLeft, false, false, false, true},
        {600, "back arrow", backArrow, true, true, true, true, 2},
        {600, "back arrow", backArrow, true, false, true, false, 2},
        {600, "Alt+Left", altLeft, true, true, true, true, 2},
        {1280, "Alt+Left", altLeft, true, true, true, true, 2},
    };
    feedback->answerLater = true;
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " " + c.way + (c.withLines ? "" : " without lines") +
                     (c.ok ? " OK" : " Cancel") + (c.presses > 1 ? " pressed twice" : ""));
        openBill(c.width, c.withLines);
        feedback->questions.clear();
        feedback->buttonTexts.clear();
        feedback->confirmAnswer = c.ok;
        for (int press = 0; press < c.presses; ++press)
            c.press();
        settle();
        EXPECT_EQ(feedback->questions, c.asks ? QStringList{"Confirmation: Are you sure?"} : QStringList{});
        EXPECT_EQ(feedback->buttonTexts, c.asks ? QStringList{"OK / Cancel"} : QStringList{});
        EXPECT_EQ(Navigator::instance().currentRoute(),
                  c.leaves ? PageRoutes::manualBilling : PageRoutes::manualBillingMenu);
        EXPECT_EQ(cartLines().size(), c.withLines && !c.leaves ? 1 : 0);
        EXPECT_EQ(bill->selectedTable().has_value(), !c.leaves);
    }
}

// A staff shell builds its POS tab's picker into a shown page: with "Skip tables" on, the first table opens
// once the picker is shown, without waiting for the table list to change.
TEST_F(CounterPicker, SkipTableOpensTheFirstTableWhenAShownShellPlacesThePicker)
{
    registerBill();
    ASSERT_TRUE(waitUntil([&] { return bill->tableList().size() == 3 && !bill->isLoading(); }));
    bill->setSkipTableSelection(true);
    QVBoxLayout *body = nullptr;
    Navigator::instance().addRoute({QStringLiteral("/staffShell"), [&body] {
                                        auto *shell = new QWidget;
                                        body = new QVBoxLayout(shell);
                                        return shell;
                                    }});
    WidgetTest::windowOfWidth(1280)->show();
    Navigator::instance().offAll(QStringLiteral("/staffShell"));
    settle();
    ASSERT_NE(body, nullptr);
    body->addWidget(counterTablePicker());
    settle();
    EXPECT_EQ(Navigator::instance().currentRoute(), PageRoutes::manualBillingMenu);
    ASSERT_TRUE(bill->selectedTable());
    EXPECT_EQ(bill->selectedTable()->id, "t1");
}

TEST_F(CounterPicker, AMenuScreensCleanUpLeavesTheBillOfTheScreenThatReplacedIt)
{
    registerBill();
    auto first = std::make_unique<ManualBillingMenuScreen>(*bill);
    bill->setSelectedTable(table("t9", "9"));
    auto second = std::make_unique<ManualBillingMenuScreen>(*bill);
    bill->addCustomItem(QStringLiteral("Cake"), 1, QStringLiteral("slice"), 150);
    first.reset();
    ASSERT_TRUE(bill->selectedTable()) << "the replaced screen leaves the newer one's bill";
    EXPECT_EQ(bill->cartItems().size(), 1);
    second.reset();
    EXPECT_FALSE(bill->selectedTable()) << "the last screen's end empties the bill";
    EXPECT_TRUE(bill->cartItems().isEmpty());
}

TEST_F(CounterPicker, WithoutSkipTableAListChangeOnlyRedrawsTheCards)
{
    openPicker(1280);
    bill->setTableList({table("t8", "8")});
    settle();
    EXPECT_EQ(Navigator::instance().currentRoute(), PageRoutes::manualBilling);
    EXPECT_EQ(shown<ManualTableCard>().size(), 1);
    bill->setTableList({});
    settle();
    EXPECT_EQ(shownNamed<QLabel>(QStringLiteral("counterNoTables"))->text(), "No Tables Found");
}

TEST_F(CounterPicker, LayoutAndCardWidthFollowTheWindow)
{
    openPicker(1280);
    const struct {
        int width;
        const char *layout;
        int cardWidth;
    } cases[] = {{1023, "manualBillingTableMobile", CounterLayout::mobileTableGrid(1023, 1023).cardWidth},
                 {400, "manualBillingTableMobile", CounterLayout::mobileTableGrid(400, 400).cardWidth},
                 {1024, "manualBillingTableDesktop", 180}};
    for (const auto &c : cases) {
        WidgetTest::windowOfWidth(c.width);
        settle();
        EXPECT_FALSE(shown<QWidget>(QString::fromLatin1(c.layout)).isEmpty()) << c.width;
        ManualTableCard *card = tableCard("T1");
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->width(), c.cardWidth) << c.width;
    }
}

// Once the tables outgrow a narrow window its scroll bar takes some of the width: the row keeps its four
// cards, each a little narrower.
TEST_F(CounterPicker, ANarrowWindowKeepsFourTablesARowWhenItScrolls)
{
    openPicker(600);
    QList<TableModel> many;
    for (int i = 1; i <= 16; ++i)
        many.append(table(QByteArray("t" + QByteArray::number(i)).constData(),
                          QByteArray("T" + QByteArray::number(i)).constData()));
    bill->setTableList(many);
    WidgetTest::windowOfWidth(600, 400);
    settle();
    const int firstRow = tableCard("T1")->y();
    for (const char *name : {"T2", "T3", "T4"})
        EXPECT_EQ(tableCard(QString::fromLatin1(name))->y(), firstRow) << name;
    EXPECT_GT(tableCard("T5")->y(), firstRow);
}

} // namespace
