// The guest's "Order Delivered! 😋" and "Order Cancelled" dialogs, raised by order-status events from the fake
// backend's Socket.IO server, and where their buttons lead.

#include "guest_socket_fixture.h"

#include "features/tunzo_user/view/order_status_dialogs.h"
#include "gui/theme/app_theme.h"
#include "localization/app_translations.h"
#include "platform/guarded_zone.h"
#include "platform/navigator.h"
#include "platform/translator.h"
#include "services/storage_service/storage_service.h"
#include "support/widget_test_support.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace
{

// Drives the guest's order notices end to end: an event sent through the fake backend reaches the
// service, the dialogs listen to that service, and the cases read the resulting widgets and click
// their buttons. The fixture prepares texts, routes and the order list before it connects, because
// the navigator, translator and service must be ready when the first event comes. Most cases get
// their dialog by sending an event and waiting for the notice on top of the navigator. Navigator
// and translator are shared by the whole process, so each case starts again from the home page in
// English.
class OrderStatusDialogsTest : public GuestSocketFixture
{
protected:
    void SetUp() override
    {
        // The base part runs first, since it starts the backend and publishes its address, which
        // the connection made below needs.
        GuestSocketFixture::SetUp();
        Translator::instance().setTable(AppTranslations::keys());
        Translator::instance().setLocale(QStringLiteral("en"), QStringLiteral("US"));
        // Subscribed before the connection is made, so no status event can arrive unheard.
        OrderStatusDialogs::listenTo(service);
        // The notice buttons navigate by route name. Blank widgets stand in for the pages, so a
        // case can check where a button leads without building the real screens.
        for (const QString &route : {QStringLiteral("/home"), OrderStatusDialogs::paymentRoute,
                                     OrderStatusDialogs::preparationRoute})
            Navigator::instance().addRoute({route, [] { return new QWidget; }, {}});
        // A shown window of a fixed size gives the dialogs a real layout, which the pixel checks
        // and the simulated clicks depend on.
        Navigator::instance().root()->resize(800, 900);
        Navigator::instance().root()->show();
        Navigator::instance().offAll(QStringLiteral("/home"));
        // The backend lists the orders the events name as the guest's, none of them still being prepared.
        history = answered({{"o1", OrderStatus::delivered},
                            {"o2", OrderStatus::delivered},
                            {"o3", OrderStatus::cancelled},
                            {"o4", OrderStatus::cancelled},
                            {"o5", OrderStatus::delivered}});
        // Connected last, because the service may reload the history as soon as it is connected
        // and would otherwise get the default answer that lists nothing.
        connectGuest();
    }

    void TearDown() override
    {
        // The translator outlives the case, and one case switches it to Hindi, so language and
        // table are put back for whatever test runs next.
        Translator::instance().setLocale(QStringLiteral("en"), QStringLiteral("US"));
        Translator::instance().setTable({});
        GuestSocketFixture::TearDown();
    }

    // Sends the event and waits for the dialog it opens.
    QWidget *dialogFor(const Json &data)
    {
        send(QStringLiteral("orderStatus"), data);
        // The object name is checked as well as the presence of a dialog, because a case may
        // already have some other dialog open when it sends its event.
        const auto noticeOnTop = [] {
            const DialogHandle *top = Navigator::instance().topDialog();
            return top && top->content() &&
                   top->content()->objectName() == QStringLiteral("userCommonDialog");
        };
        // A timeout is reported as null, and the callers assert on it before they look into the
        // dialog.
        if (!waitUntil(noticeOnTop))
            return nullptr;
        QWidget *dialog = Navigator::instance().topDialog()->content();
        // Lets pending layout and paint events run, so that texts, sizes and pixels are final when
        // the case reads them.
        QApplication::processEvents();
        return dialog;
    }

    static QString text(QWidget *dialog, const char *name)
    {
        // The placeholder tells a label that does not exist from one whose text is empty.
        auto *label = dialog->findChild<QLabel *>(QString::fromLatin1(name));
        return label ? label->text() : QStringLiteral("<none>");
    }

    static QPushButton *button(QWidget *dialog, const char *name)
    {
        // The cancelled case relies on getting null for a button that the dialog does not have.
        return WidgetTest::child<QPushButton>(dialog, QString::fromLatin1(name));
    }

    // How many pixels of the header badge are drawn in `colour`.
    static int badgePixelsIn(QWidget *dialog, const QColor &colour)
    {
        // Renders the badge to an image, so the check sees what is drawn and not merely which
        // colour was set.
        const QImage image = dialog->findChild<QWidget *>("dialogIconBadge")->grab().toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                // The three channel differences are added and must stay below 12: differences of
                // 4, 3 and 4 make 11 and count, while 4, 4 and 4 make 12 and do not. This accepts
                // small rendering differences but leaves out blended edge pixels.
                count += std::abs(pixel.red() - colour.red()) + std::abs(pixel.green() - colour.green()) +
                             std::abs(pixel.blue() - colour.blue()) <
                         12;
            }
        return count;
    }
};

TEST_F(OrderStatusDialogsTest, DeliveredDialogOffersTheBillOrTheOrderProgress)
{
    // One order each: an order's delivered notice shows once.
    struct Case {
        const char *button;
        QString route;
        const char *order;
    };
    // Each pass pairs one button with the route it must open. The second pass needs an order of
    // its own, since a second notice for o1 would not appear.
    for (const Case &c : {Case{"userDialogPrimary", OrderStatusDialogs::paymentRoute, "o1"},
                          Case{"userDialogSecondary", OrderStatusDialogs::preparationRoute, "o2"}}) {
        SCOPED_TRACE(c.button);
        // Returns to the home page, so the second pass does not start on the payment page left by
        // the first.
        Navigator::instance().offAll(QStringLiteral("/home"));
        // Written anew in each pass, as the first pass clears it and the second must find it still
        // there.
        StorageService().write(UserSocketService::paymentStatusKey, "rejected");
        QWidget *dialog = dialogFor({{"orderId", c.order}, {"status", "delivered"}});
        ASSERT_TRUE(dialog);
        EXPECT_EQ(text(dialog, "userDialogTitle"), QStringLiteral("Order Delivered! 😋"));
        EXPECT_EQ(text(dialog, "userDialogMessage"),
                  QStringLiteral("Your food has been served at your table! Enjoy your meal.\n"
                                 "Would you like to pay your bill now?"));
        EXPECT_EQ(button(dialog, "userDialogPrimary")->text(), QStringLiteral("Pay Bill 📄"));
        EXPECT_EQ(button(dialog, "userDialogSecondary")->text(), QStringLiteral("Skip"));
        const QImage card = dialog->findChild<QWidget *>("userCommonCard")->grab().toImage();
        // The middle of the top pixel row lies on the outline and away from the card's corners.
        EXPECT_EQ(card.pixelColor(card.width() / 2, 0), AppTheme::liveGreen) << "outlined in green";
        EXPECT_GT(badgePixelsIn(dialog, AppTheme::servedGreen), 100) << "green check mark";

        QTest::mouseClick(button(dialog, c.button), Qt::LeftButton);
        EXPECT_FALSE(Navigator::instance().isDialogOpen());
        EXPECT_EQ(Navigator::instance().currentRoute(), c.route);
        // Only paying clears the stored outcome.
        EXPECT_EQ(StorageService().read(UserSocketService::paymentStatusKey).is_null(),
                  c.route == OrderStatusDialogs::paymentRoute);
    }
}

// The order history's "Order Pending" pop-up, still open when the order is served, goes with the delivered
// notice: left under it, it showed again over the page "Skip" opens.
TEST_F(OrderStatusDialogsTest, TheDeliveredNoticeClosesAStatusPopUpTheOrderHasLeft)
{
    OrderStatusPopup pending;
    pending.title = QStringLiteral("Order Pending");
    pending.message = QStringLiteral("Your order #ORD-1 is being pending.");
    pending.buttonText = QStringLiteral("OK");
    // The pop-up is a coroutine that stays open, so it is spawned and not awaited. The count below
    // is checked without waiting, which requires the pop-up to open during this call.
    GuardedZone::spawn(OrderStatusDialogs::showStatusPopup(pending));
    ASSERT_EQ(Navigator::instance().dialogCount(), 1);

    send(QStringLiteral("orderStatus"), Json{{"orderId", "o1"}, {"status", "delivered"}});
    QWidget *dialog = nullptr;
    // Waits for the title, because a dialog is already open here and finding one on top would
    // prove nothing.
    ASSERT_TRUE(waitUntil([&] {
        const DialogHandle *top = Navigator::instance().topDialog();
        dialog = top ? top->content() : nullptr;
        return dialog && text(dialog, "userDialogTitle") == QStringLiteral("Order Delivered! 😋");
    }));
    // Still one dialog: the pending pop-up was closed and not merely covered by the notice.
    EXPECT_EQ(Navigator::instance().dialogCount(), 1);
    QTest::mouseClick(button(dialog, "userDialogSecondary"), Qt::LeftButton);
    EXPECT_FALSE(Navigator::instance().isDialogOpen());
    EXPECT_EQ(Navigator::instance().currentRoute(), OrderStatusDialogs::preparationRoute);
}

TEST_F(OrderStatusDialogsTest, DeliveredWhileAnotherOrderIsPreparingShowsNoDialog)
{
    // The reload callback reads this member when it is called, so replacing it after connecting
    // changes what the next reload answers. Order o2 is now still being prepared.
    history = answered({{"o1", OrderStatus::delivered}, {"o2", OrderStatus::preparing}});
    send(QStringLiteral("orderStatus"), {{"orderId", "o1"}, {"status", "delivered"}});
    // Proves that the event was received. Without this wait, the missing dialog could just mean
    // that the event had not come yet.
    ASSERT_TRUE(waitUntil([&] { return service.lastOrderStatus().has_value(); }));
    // Leaves a late dialog time to open before its absence is checked.
    QTest::qWait(100);
    EXPECT_FALSE(Navigator::instance().isDialogOpen());
}

TEST_F(OrderStatusDialogsTest, CancelledDialogShowsTheAmountAndTableWhenSent)
{
    Navigator::instance().openDialog(new QWidget); // an older dialog gives way to the notice
    QWidget *dialog = dialogFor({{"orderId", "o2"},
                                 {"status", "cancelled"},
                                 {"amount", 240.5},
                                 {"tableNumber", "T4"},
                                 {"message", "Sold out"}});
    ASSERT_TRUE(dialog);
    EXPECT_EQ(Navigator::instance().dialogCount(), 1);
    EXPECT_EQ(text(dialog, "userDialogTitle"), trKey("orderCancelled"));
    EXPECT_EQ(text(dialog, "userDialogMessage"), QStringLiteral("Sold out"));
    // The amount sent as 240.5 is shown with the currency sign and two decimals.
    EXPECT_EQ(text(dialog, "cancelledAmount"), QStringLiteral("₹240.50"));
    EXPECT_EQ(text(dialog, "cancelledTable"), QStringLiteral("T4"));
    EXPECT_EQ(button(dialog, "userDialogPrimary")->text(), trKey("ok"));
    EXPECT_EQ(button(dialog, "userDialogSecondary"), nullptr);
    EXPECT_GT(badgePixelsIn(dialog, AppTheme::errorRed), 100) << "red cancel mark";
    QTest::mouseClick(button(dialog, "userDialogPrimary"), Qt::LeftButton);
    EXPECT_FALSE(Navigator::instance().isDialogOpen());

    // Neither amount nor table: no panel, and the default message.
    dialog = dialogFor({{"orderId", "o3"}, {"status", "cancelled"}});
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->findChild<QWidget *>("cancelledOrderPanel"), nullptr);
    EXPECT_EQ(text(dialog, "userDialogMessage"), QStringLiteral("Your order has been cancelled"));
}

TEST_F(OrderStatusDialogsTest, DialogTextsFollowTheLanguageButThePanelLabelsDoNot)
{
    // Switched before the event is sent, so the notice is built with the Hindi texts.
    Translator::instance().setLocale(QStringLiteral("hi"), QStringLiteral("IN"));
    QWidget *dialog = dialogFor({{"orderId", "o4"}, {"status", "cancelled"}, {"tableNumber", "T9"}});
    ASSERT_TRUE(dialog);
    const QString title = text(dialog, "userDialogTitle");
    EXPECT_EQ(title, AppTranslations::keys()["hi_IN"]["orderCancelled"]);
    // Guards against a table whose Hindi entry is just the English text, which the comparison
    // above would accept.
    EXPECT_NE(title, QStringLiteral("Order Cancelled"));
    EXPECT_EQ(button(dialog, "userDialogPrimary")->text(), AppTranslations::keys()["hi_IN"]["ok"]);
    const auto labels = dialog->findChild<QWidget *>("cancelledOrderPanel")->findChildren<QLabel *>();
    // The panel's label stays the English word although the title and button around it are in
    // Hindi.
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [](QLabel *l) { return l->text() == "Table"; }));
    QTest::mouseClick(button(dialog, "userDialogPrimary"), Qt::LeftButton);

    dialog = dialogFor({{"orderId", "o5"}, {"status", "delivered"}});
    ASSERT_TRUE(dialog);
    EXPECT_EQ(text(dialog, "userDialogTitle"), AppTranslations::keys()["hi_IN"]["Order Delivered! 😋"]);
    EXPECT_EQ(button(dialog, "userDialogPrimary")->text(), AppTranslations::keys()["hi_IN"]["Pay Bill 📄"]);
}

// The same "delivered" event twice shows one dialog; after "Pay Bill" it shows nothing over the payment
// page, and a delivered dialog for another order leaves the guest on the one payment page.
TEST_F(OrderStatusDialogsTest, OneDeliveredDialogAndOnePaymentPage)
{
    history = answered({{"o1", OrderStatus::delivered}, {"o2", OrderStatus::delivered}});
    // Sent without waiting for its dialog. The helper below sends the same event again, so both
    // copies are on their way before the first dialog is examined.
    send(QStringLiteral("orderStatus"), {{"orderId", "o1"}, {"status", "delivered"}});
    QWidget *dialog = dialogFor({{"orderId", "o1"}, {"status", "delivered"}});
    ASSERT_TRUE(dialog);
    QTest::qWait(100);
    EXPECT_EQ(Navigator::instance().dialogCount(), 1);

    QTest::mouseClick(button(dialog, "userDialogPrimary"), Qt::LeftButton);
    EXPECT_EQ(Navigator::instance().currentRoute(), OrderStatusDialogs::paymentRoute);
    // Taken while the payment page is on top, to be compared after the second order's notice has
    // been answered.
    const QStringList pages = Navigator::instance().routeStack();
    send(QStringLiteral("orderStatus"), {{"orderId", "o1"}, {"status", "delivered"}});
    QTest::qWait(100);
    EXPECT_FALSE(Navigator::instance().isDialogOpen()) << "nothing covers the payment QR";

    dialog = dialogFor({{"orderId", "o2"}, {"status", "delivered"}});
    ASSERT_TRUE(dialog);
    QTest::mouseClick(button(dialog, "userDialogPrimary"), Qt::LeftButton);
    EXPECT_FALSE(Navigator::instance().isDialogOpen());
    EXPECT_EQ(Navigator::instance().currentRoute(), OrderStatusDialogs::paymentRoute);
    // The whole stack is compared, since the current route alone would look the same with a second
    // payment page on top of the first.
    EXPECT_EQ(Navigator::instance().routeStack(), pages) << "no second payment page";
}

} // namespace
