// The order details page and the invoice form opened from it on a wide window fit the window once it
// narrows: neither they nor the pages below them hold the window's page frame at a desktop width.

#include "details_fixture.h"

#include "shell/app_routes.h"
#include "support/wait_until.h"
#include "support/widget_test_support.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace
{

struct NarrowingCase {
    const char *name;
    bool invoice; // the invoice form opened from the details, on top of them
};

class NarrowingPages : public DetailsFixture, public testing::WithParamInterface<NarrowingCase>
{
protected:
    void SetUp() override
    {
        DetailsFixture::SetUp();
        const QStringList routes{PageRoutes::orders, PageRoutes::orderDetails, PageRoutes::createInvoice};
        for (RouteDefinition &route : appRoutes())
            if (routes.contains(route.name))
                Navigator::instance().addRoute(std::move(route));
    }
    void TearDown() override
    {
        Navigator::instance().reset();
        QApplication::processEvents();
        DetailsFixture::TearDown();
    }

    static void settle()
    {
        QTest::qWait(30);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
};

TEST_P(NarrowingPages, APageOpenedWideFitsTheWindowOnceItNarrows)
{
    auto &nav = Navigator::instance();
    QWidget *root = WidgetTest::windowOfWidth(1280);
    root->show();
    nav.offAll(PageRoutes::orders);
    openOrder(dineIn());
    nav.to(PageRoutes::orderDetails);
    settle();
    if (GetParam().invoice) {
        auto *create =
            WidgetTest::visibleChild<QWidget>(nav.currentPage(), QStringLiteral("createInvoiceButton"));
        ASSERT_NE(create, nullptr);
        QTest::mouseClick(create, Qt::LeftButton);
        settle();
    }
    ASSERT_EQ(nav.currentRoute(), GetParam().invoice ? PageRoutes::createInvoice : PageRoutes::orderDetails);

    auto *frame = root->findChild<QScrollArea *>(QStringLiteral("pageScroll"));
    ASSERT_NE(frame, nullptr);
    for (const int width : {600, 1280, 600}) {
        SCOPED_TRACE(width);
        root->resize(width, 800);
        settle();
        EXPECT_LE(nav.currentPage()->width(), root->width());
        EXPECT_EQ(frame->horizontalScrollBar()->maximum(), 0) << "the page frame scrolls sideways";
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, NarrowingPages,
                         testing::Values(NarrowingCase{"OrderDetails", false},
                                         NarrowingCase{"TaxInvoice", true}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
