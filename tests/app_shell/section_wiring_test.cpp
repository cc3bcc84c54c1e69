// The composition root's answer to a section chosen in the staff navigation: POS empties the counter bill
// and takes the restaurant's default charges again, Orders clears the board's filters, also when the
// section is already the active one; other sections leave both alone. And its answer to a change of the
// selected section while the admin home is there: the sections left behind are reset.

#include "features/admin/dashboard/controller/dashboard_controller.h"
#include "features/admin/invoice/controller/admin_invoice_controller.h"
#include "features/admin/invoice/controller/invoice_form_state.h"
#include "features/admin/manual_bill/controller/manual_bill_controller.h"
#include "features/admin/orders/controller/admin_order_controller.h"
#include "gui/frame/admin_bottom_nav_bar.h"
#include "gui/frame/staff_sections.h"
#include "platform/get.h"
#include "platform/navigator.h"
#include "platform/page_routes.h"
#include "session/session_state.h"
#include "shell/feature_wiring.h"
#include "support/admin_session.h"
#include "support/recording_user_feedback.h"

#include <QTest>
#include <gtest/gtest.h>

namespace
{

class SectionWiring : public testing::Test
{
protected:
    void SetUp() override
    {
        wireFeatures(&_context);
        SessionState &session = signInAdminSession();
        payment_settings::PaymentSettings settings;
        payment_settings::Charge service;
        service.name = QStringLiteral("Service");
        settings.charges = {service};
        session.setCurrentPaymentSettings(settings);
        for (const QString &route : {PageRoutes::manualBilling, PageRoutes::orders, PageRoutes::settings})
            Navigator::instance().addRoute({route, [] { return new QWidget; }, {}});

        // A counter bill with lines is left once the question is answered yes.
        feedback = &RecordingUserFeedback::install();
        bill = Get::put(new ManualBillController);
        CartMenuItem line;
        line.quantity = 2;
        bill->setCartItems({line});
        board = Get::put(new AdminOrderController);
        board->setSearchQuery(QStringLiteral("T4"));
        board->setSelectedStatus(OrderStatus::ready);
        board->setDateRange(QDate(2026, 1, 1), QDate(2026, 1, 31));
    }

    bool boardFiltered() const
    {
        return !board->searchQuery().isEmpty() || board->selectedStatus().has_value();
    }

    QObject _context;
    RecordingUserFeedback *feedback = nullptr;
    ManualBillController *bill = nullptr;
    AdminOrderController *board = nullptr;
};

} // namespace

// A bill with lines is left only once the user agrees (asked in the counter's own tests); then POS starts
// afresh, also from POS itself.
TEST_F(SectionWiring, PosEmptiesTheCounterBillEvenWhenActive)
{
    AdminBottomNavBar bar;
    for (int tap = 0; tap < 2; ++tap) {
        CartMenuItem line;
        line.quantity = 1;
        bill->setCartItems({line});
        bar.tapPos();
        QCoreApplication::processEvents();
        EXPECT_EQ(feedback->questions.size(), tap + 1);
        EXPECT_TRUE(bill->cartItems().isEmpty()) << "tap " << tap;
        EXPECT_EQ(bill->charges().size(), 1);
        EXPECT_EQ(SessionState::instance().selectedScreen(), HomeScreenType::pos);
    }
    EXPECT_TRUE(boardFiltered());
}

TEST_F(SectionWiring, OrdersClearsTheBoardFiltersEvenWhenActive)
{
    AdminBottomNavBar bar;
    bar.tapOrders();
    EXPECT_FALSE(boardFiltered());
    EXPECT_EQ(board->filterLabel(), "All");
    EXPECT_FALSE(board->fromDate() || board->toDate());
    EXPECT_EQ(bill->cartItems().size(), 1);

    board->setSelectedStatus(OrderStatus::pending);
    EXPECT_EQ(board->filterLabel(), "Pending");
    bar.tapOrders(); // already on the board
    EXPECT_FALSE(boardFiltered());
}

TEST_F(SectionWiring, OtherSectionsLeaveTheFeaturesAlone)
{
    AdminBottomNavBar bar;
    bar.tapSettings();
    bar.tapHome();
    EXPECT_EQ(bill->cartItems().size(), 1);
    EXPECT_TRUE(boardFiltered());
}

TEST_F(SectionWiring, LeavingASectionResetsItsFeatureWhileTheAdminHomeIsThere)
{
    const struct {
        HomeScreenType from;
        HomeScreenType to;
        bool filtersCleared;
        bool cartEmptied;
    } cases[] = {
        {HomeScreenType::order, HomeScreenType::pos, true, false},
        {HomeScreenType::pos, HomeScreenType::order, false, true},
        {HomeScreenType::order, HomeScreenType::menu, true, true},
        {HomeScreenType::dashboard, HomeScreenType::analytics, true, true},
    };
    Get::put(new DashboardController, true);
    SessionState &session = SessionState::instance();
    for (const auto &c : cases) {
        SCOPED_TRACE(HomeScreenTypeX::name(c.from).toStdString() + " -> " +
                     HomeScreenTypeX::name(c.to).toStdString());
        session.setSelectedScreen(c.from);
        board->setSearchQuery(QStringLiteral("paneer"));
        board->setSelectedStatus(OrderStatus::ready);
        CartMenuItem line;
        line.quantity = 2;
        bill->setCartItems({line});

        session.setSelectedScreen(c.to);
        EXPECT_EQ(!boardFiltered(), c.filtersCleared);
        EXPECT_EQ(bill->cartItems().isEmpty(), c.cartEmptied);
    }

    // Without the board and the counter a change of section still goes through.
    Get::remove<AdminOrderController>(true);
    Get::remove<ManualBillController>(true);
    session.setSelectedScreen(HomeScreenType::menu);
    EXPECT_EQ(session.selectedScreen(), HomeScreenType::menu);
}

// An invoice form left by a change of section goes with its page: while its invoice is not made, the section
// changes only once the user agrees; a made invoice is left without a question.
TEST_F(SectionWiring, AnInvoiceFormWithLinesIsLeftOnlyOnceTheUserAgrees)
{
    const struct {
        const char *name;
        bool invoiceMade;
        bool ok;
        bool asks;
        bool leaves;
    } cases[] = {
        {"Cancel", false, false, true, false},
        {"OK", false, true, true, true},
        {"invoice made", true, false, false, true},
    };
    bill->setCartItems({});
    AdminOrder order;
    order.id = QStringLiteral("665f00000000000000000001");
    admin_order_response::Item item;
    item.name = QStringLiteral("Paneer Tikka");
    item.quantity = 2;
    item.priceAtOrderTime = 240;
    order.items = {item};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SessionState::instance().setSelectedScreen(HomeScreenType::dashboard);
        auto *invoice = Get::put(new AdminInvoiceController);
        invoice->form().setOrder(order);
        invoice->form().fillFromOrder();
        invoice->form().setInvoiceCreated(c.invoiceMade);
        feedback->questions.clear();
        feedback->confirmAnswer = c.ok;

        AdminBottomNavBar().tapSettings();
        QCoreApplication::processEvents();

        EXPECT_EQ(feedback->questions.size(), c.asks ? 1 : 0);
        EXPECT_EQ(SessionState::instance().selectedScreen(),
                  c.leaves ? HomeScreenType::settings : HomeScreenType::dashboard);
        Get::remove<AdminInvoiceController>(true);
    }
}
