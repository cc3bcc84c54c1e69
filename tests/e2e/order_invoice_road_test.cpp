// An order's invoice made from its details page: back on the page, the order offers its invoice and never
// makes a second one.

#include "road_fixture.h"

namespace
{

TEST_F(Road, AnInvoiceMadeFromTheDetailsPageIsOpenedFromThereAfterwards)
{
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_NO_FATAL_FAILURE(signInAsAdmin());
    ASSERT_NO_FATAL_FAILURE(openFromSideMenu(QStringLiteral("Orders"), PageRoutes::orders));
    ASSERT_TRUE(
        screen.clickCell(QStringLiteral("Orders"), QStringLiteral("Kabir"), QStringLiteral("CUSTOMER")))
        << ScreenUser::describeScreen().toStdString();
    ASSERT_TRUE(RunningProgram::waitForRoute(PageRoutes::orderDetails))
        << RunningProgram::route().toStdString();

    ASSERT_TRUE(screen.click(QStringLiteral("Create Invoice"))) << ScreenUser::describeScreen().toStdString();
    ASSERT_TRUE(RunningProgram::waitForRoute(PageRoutes::createInvoice))
        << RunningProgram::route().toStdString();
    ASSERT_TRUE(screen.click(QStringLiteral("Cash"))) << ScreenUser::describeScreen().toStdString();
    ASSERT_TRUE(screen.click(QStringLiteral("Create Invoice"))) << ScreenUser::describeScreen().toStdString();
    ASSERT_TRUE(RunningProgram::waitForRoute(PageRoutes::invoicePreview, 15000))
        << ScreenUser::describeScreen().toStdString();
    const Json made = requestsTo(QStringLiteral("POST"), QStringLiteral("/api/invoices/create"));
    ASSERT_EQ(made.size(), 1u) << made.dump();

    // The preview and the invoice form closed, the details page is shown again.
    ASSERT_NO_FATAL_FAILURE(pressBack());
    ASSERT_TRUE(RunningProgram::waitForRoute(PageRoutes::createInvoice))
        << RunningProgram::route().toStdString();
    ASSERT_NO_FATAL_FAILURE(pressBack());
    ASSERT_TRUE(RunningProgram::waitForRoute(PageRoutes::orderDetails))
        << RunningProgram::route().toStdString();
    ASSERT_TRUE(screen.waitFor(QStringLiteral("View Invoice"), true))
        << ScreenUser::describeScreen().toStdString();
    EXPECT_EQ(ScreenUser::find(QStringLiteral("Create Invoice")), nullptr)
        << ScreenUser::describeScreen().toStdString();

    ASSERT_TRUE(screen.click(QStringLiteral("View Invoice")));
    ASSERT_TRUE(RunningProgram::waitForRoute(PageRoutes::invoicePreview))
        << ScreenUser::describeScreen().toStdString();
    EXPECT_EQ(requestsTo(QStringLiteral("POST"), QStringLiteral("/api/invoices/create")).size(), 1u);
    // The invoice the order names is read by its identifier.
    EXPECT_FALSE(requestsTo(QStringLiteral("GET"), QStringLiteral("/api/invoices/")).empty());
}

} // namespace
