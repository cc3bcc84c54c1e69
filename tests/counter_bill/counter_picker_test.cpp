// The counter table picker driven with QTest: the cards by status, picking a table, the skip-table switch
// opening the first table once, and the layout by width.

#include "counter_screens_fixture.h"

#include "features/admin/manual_bill/view/counter_bill_layout_metrics.h"
#include "features/admin/manual_bill/view/manual_billing_menu_screen.h"
#include "features/admin/manual_bill/view/manual_billing_table_screen.h"
#include "gui/frame/drawer_menu_item.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/order_status_style.h"
#include "session/session_state.h"

#include <QLabel>
#include <QPushButton>
#include <memory>

namespace
{

class CounterPicker : public CounterScreensFixture
{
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
    } cases[] = {
        {"available", 4, 180, OrderStatusStyle::tableStatusColor("available"), "4 Seats", false},
        {"OCCUPIED", 1, 180, OrderStatusStyle::tableStatusColor("occupied"), "1 Seat", false},
        {"Reserved", 2, 119, OrderStatusStyle::tableStatusColor("reserved"), "2 Seats", true},
        {"cleaning", 0, 120, AppTheme::greyText, "0 Seat", false},
        {std::nullopt, std::nullopt, 100, AppTheme::greyText, "0 Seat", true},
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
    tap(menuCard("Masala dosa"));
    EXPECT_EQ(cartLines(), (QStringList{"masala dosa/=1"}));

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
    SessionState &session = SessionState::instance();
    session.setHasAdminHome(true);
    SessionState::User admin;
    admin.role = QStringLiteral("admin");
    session.setCurrentUser(admin);
    int prints = 0;
    CounterBillActions actions;
    actions.isWideWindow = [] { return true; };
    actions.printInvoice = [&prints](create_invoice_response::Invoice,
                                     bool) -> QCoro::Task<CounterBillPrint> {
        ++prints;
        co_return CounterBillPrint::printed;
    };
    ManualBillController::setActions(actions);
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
    tap(menuCard("Masala dosa"));
    tap(shownNamed<QPushButton>(QStringLiteral("printBillButton")));
    ASSERT_TRUE(waitUntil([&] { return prints == 1; }));
    const QList<Json> stored = await(db.getPendingOutbox());
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored.at(0).at("payload").at("tableId"), "t9");
    EXPECT_TRUE(feedback->messages.isEmpty());
    session.setCurrentUser(std::nullopt);
    session.setHasAdminHome(false);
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
