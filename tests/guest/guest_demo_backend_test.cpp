// The demo backend's guest road holds together: the invoice that "invoiceGenerated" announces opens from
// "View Invoice" (not the home), and the loyalty status of the table's restaurant and "My Rewards" show the
// same progress for the same mobile number.

#include "guest_fixture.h"

#include "features/tunzo_user/view/payment_status_dialog.h"
#include "platform/navigator.h"
#include "platform/page_routes.h"
#include "support/fake_backend.h"
#include "support/wait_until.h"
#include "support/widget_test_support.h"

#include <QPushButton>
#include <gtest/gtest.h>

namespace guest_demo_backend_test
{

const QString kDemoRestaurant = QStringLiteral("665f00000000000000000001");

class GuestDemoBackendTest : public GuestFixture
{
protected:
    void SetUp() override
    {
        GuestFixture::SetUp();
        ASSERT_TRUE(backend.start());
        qputenv("TUNZO_API_BASE_URL", backend.baseUrl().toUtf8());
        demoClient = makeClient(backend.baseUrl());
        demoApi = std::make_unique<ApiService>(*demoClient);
    }

    void TearDown() override
    {
        Navigator::instance().reset();
        demoApi.reset();
        demoClient.reset();
        qunsetenv("TUNZO_API_BASE_URL");
        GuestFixture::TearDown();
    }

    FakeBackend backend;
    std::unique_ptr<HttpClient> demoClient;
    std::unique_ptr<ApiService> demoApi;
};

// The staff serve the guest's order and issue its invoice; the guest hears of it and opens it.
TEST_F(GuestDemoBackendTest, TheAnnouncedInvoiceOpens)
{
    for (const QString &route :
         {QStringLiteral("/elsewhere"), PageRoutes::customerHome, PageRoutes::userInvoicePreview})
        Navigator::instance().addRoute({route, [] { return new QWidget; }, {}});
    WidgetTest::windowOfWidth(800, 900)->show();
    Navigator::instance().offAll(QStringLiteral("/elsewhere"));

    const auto order = backend.post(
        QStringLiteral("/__control/orders"),
        {{"user", {{"name", "Asha"}, {"mobile", kMobile.toStdString()}}}, {"status", "delivered"}});
    ASSERT_TRUE(order);
    auto *service = Get::put(new UserSocketService, true);
    PaymentStatusDialog::listenTo(*service,
                                  {.api = demoApi.get(), .invoicePause = std::chrono::milliseconds(0)});
    service->ensureConnection(kMobile, QStringLiteral("Asha"));
    ASSERT_TRUE(waitUntil([&] { return service->isSocketConnected(); }));

    const auto issued =
        backend.post(QStringLiteral("/__control/guest_invoice"), {{"mobile", kMobile.toStdString()}});
    ASSERT_TRUE(issued);
    const QString invoiceId = QString::fromStdString((*issued)["invoiceId"].get<std::string>());
    QPushButton *view = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        const DialogHandle *top = Navigator::instance().topDialog();
        view =
            top && top->content()
                ? WidgetTest::visibleChild<QPushButton>(top->content(), QStringLiteral("userDialogPrimary"))
                : nullptr;
        return view != nullptr;
    }));
    EXPECT_EQ(view->text(), QStringLiteral("View Invoice"));
    QTest::mouseClick(view, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([] {
        return Navigator::instance().currentRoute() == PageRoutes::userInvoicePreview;
    })) << Navigator::instance().currentRoute().toStdString();
    const auto details = Navigator::instance().arguments().value<UserInvoiceDetailsResponse>();
    ASSERT_TRUE(details.data);
    EXPECT_EQ(details.data->invoiceId, invoiceId);
    EXPECT_EQ(details.data->customer->mobile, kMobile);
    ASSERT_TRUE(details.data->charges && details.data->charges->grandTotal);
    EXPECT_DOUBLE_EQ(details.data->charges->grandTotal->toDouble(),
                     (*order)["charges"]["grandTotal"].get<double>())
        << "the invoice bills the guest's order";
}

// A new guest, a loyalty customer of the restaurant and the counter's loyalty customer: the status the
// home and cart read and the restaurant's card of "My Rewards" agree.
TEST_F(GuestDemoBackendTest, LoyaltyStatusAndMyRewardsAgree)
{
    for (const char *mobile : {"9876501234", "9800000103", "9800000001"}) {
        SCOPED_TRACE(mobile);
        const QString number = QString::fromLatin1(mobile);
        const LoyaltyStatusResponse status = await(demoApi->getLoyaltyStatus(kDemoRestaurant, number));
        const MyRewardsResponse mine = await(demoApi->getMyLoyaltyRewards(number));
        ASSERT_TRUE(status.progress);
        const auto here = std::find_if(mine.restaurants.begin(), mine.restaurants.end(), [](const auto &p) {
            return p.restaurant && p.restaurant->restaurantId == kDemoRestaurant;
        });
        ASSERT_NE(here, mine.restaurants.end());
        LoyaltyProgress card = *here;
        card.restaurant = std::nullopt; // only My Rewards names the restaurant
        EXPECT_EQ(*status.progress, card);
        EXPECT_EQ(status.milestones, card.milestones);
    }
}

} // namespace guest_demo_backend_test
