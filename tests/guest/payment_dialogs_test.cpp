// The payment status dialog for each status and where its buttons lead, and the restaurant payment QR
// dialog with its fallbacks.

#include "guest_payment_fixture.h"

#include "app_services/qr_decoder_service.h"
#include "core/models/response_model/invoice/user_invoice_details_response.h"
#include "features/tunzo_user/controller/payment_outcome.h"
#include "features/tunzo_user/view/guest_page_links.h"
#include "features/tunzo_user/view/payment_status_dialog.h"
#include "features/tunzo_user/view/restaurant_payment_qr_dialog.h"
#include "gui/helpers/widget_png.h"
#include "gui/kit/remote_picture.h"
#include "platform/guarded_zone.h"
#include "support/await_task.h"
#include "support/png_bytes.h"
#include "support/wait_until.h"
#include "support/widget_test_support.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace
{

const QString kElsewhere = QStringLiteral("/elsewhere");

class PaymentDialogsTest : public GuestPaymentFixture
{
protected:
    void SetUp() override
    {
        GuestPaymentFixture::SetUp();
        for (const QString &route :
             {kElsewhere, PageRoutes::customerHome, PageRoutes::userPayment, PageRoutes::userInvoicePreview})
            Navigator::instance().addRoute({route, [] { return new QWidget; }, {}});
        WidgetTest::windowOfWidth(800, 900)->show();
        Navigator::instance().offAll(kElsewhere);
    }

    // Opens the dialog for the notice and returns it once it shows.
    QWidget *statusDialog(PaymentStatusNotice notice)
    {
        PaymentStatusDialog::Options options;
        options.api = api.get();
        options.invoicePause = std::chrono::milliseconds(0);
        options.resetPayment = &UserPaymentController::resetOpenPayment;
        GuardedZone::spawn(PaymentStatusDialog::show(std::move(notice), options));
        const DialogHandle *top = Navigator::instance().topDialog();
        if (!top || !top->content())
            return nullptr;
        QApplication::processEvents();
        return top->content();
    }

    static QString text(QWidget *dialog, const char *name)
    {
        auto *label = dialog->findChild<QLabel *>(QString::fromLatin1(name));
        return label ? label->text() : QStringLiteral("<none>");
    }

    static void click(QWidget *dialog, const char *name)
    {
        auto *button = WidgetTest::named<QPushButton>(dialog, QString::fromLatin1(name));
        ASSERT_TRUE(button);
        QTest::mouseClick(button, Qt::LeftButton);
        QApplication::processEvents();
    }

    static QString stored() { return PaymentStatusRecord::stored(); }
};

// Only "rejected" reads as a rejection; "pending" and other words are under review and keep the stored
// status; an outcome is forgotten once the guest presses its button.
TEST_F(PaymentDialogsTest, EachStatusHasItsDialogAndItsWayOn)
{
    struct Case {
        const char *status;
        std::optional<QString> reason;
        const char *title;
        const char *reasonShown; // "<none>" when there is no reason box
        QString routeAfterOk;
        const char *storedAfterOk;
    };
    const Case cases[] = {
        {"verified", QStringLiteral("ignored"), "Payment Verified!", "<none>", PageRoutes::customerHome, ""},
        {"VERIFIED", std::nullopt, "Payment Verified!", "<none>", PageRoutes::customerHome, ""},
        {"rejected", QStringLiteral("Amount does not match"), "Payment Rejected",
         "Reason: Amount does not match", PageRoutes::userPayment, ""},
        {"Rejected", QString(), "Payment Rejected", "<none>", PageRoutes::userPayment, ""},
        {"pending", QStringLiteral("not a rejection"), "Payment Under Review", "<none>", kElsewhere,
         "pending"},
        {"submitted", std::nullopt, "Payment Under Review", "<none>", kElsewhere, "submitted"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.status);
        Navigator::instance().offAll(kElsewhere);
        StorageService().write(QString::fromLatin1(UserSocketService::paymentStatusKey),
                               std::string(c.status));
        QWidget *dialog = statusDialog({QStringLiteral("Payment status updated"),
                                        QString::fromLatin1(c.status), c.reason, std::nullopt});
        ASSERT_TRUE(dialog);
        EXPECT_EQ(text(dialog, "userDialogTitle"), QString::fromUtf8(c.title));
        EXPECT_EQ(text(dialog, "userDialogMessage"), QStringLiteral("Payment status updated"));
        EXPECT_EQ(text(dialog, "rejectionReason"), QString::fromUtf8(c.reasonShown));
        EXPECT_FALSE(WidgetTest::child(dialog, QStringLiteral("userDialogSecondary")));
        EXPECT_EQ(stored(), QString::fromLatin1(c.status)) << "opening the dialog forgets nothing";
        click(dialog, "userDialogPrimary");
        EXPECT_FALSE(Navigator::instance().isDialogOpen());
        EXPECT_EQ(Navigator::instance().currentRoute(), c.routeAfterOk);
        EXPECT_EQ(stored(), QString::fromLatin1(c.storedAfterOk));
    }
}

// A rejection while the payment page is on top clears the page's status and leaves the guest there.
TEST_F(PaymentDialogsTest, RejectedOnThePaymentPageStaysOnIt)
{
    Navigator::instance().to(PageRoutes::userPayment);
    makePayment();
    payment->paymentStatus = QStringLiteral("rejected");
    payment->isSharing = true;
    StorageService().write(QString::fromLatin1(UserSocketService::paymentStatusKey), std::string("rejected"));
    QWidget *dialog =
        statusDialog({QStringLiteral("No"), QStringLiteral("rejected"), std::nullopt, std::nullopt});
    ASSERT_TRUE(dialog);
    click(dialog, "userDialogPrimary");
    EXPECT_EQ(Navigator::instance().routeStack(), (QStringList{kElsewhere, PageRoutes::userPayment}));
    EXPECT_EQ(payment->paymentStatus.value(), UserPaymentController::initialStatus);
    EXPECT_FALSE(payment->isSharing.value());
    EXPECT_EQ(stored(), QString());
}

// Verified with an invoice: "View Invoice" opens the preview with the fetched details, "Close" goes home;
// a failing fetch tells the guest and goes home.
TEST_F(PaymentDialogsTest, VerifiedWithAnInvoice)
{
    const PaymentStatusNotice notice{QStringLiteral("Paid"), QStringLiteral("verified"), std::nullopt,
                                     QStringLiteral("inv-7")};
    server.reply("GET", QStringLiteral("/api/user/invoice/inv-7"),
                 jsonReply(200, R"({"message":"ok","data":{"invoiceId":"inv-7","orderId":"o1"}})"));
    QWidget *dialog = statusDialog(notice);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(WidgetTest::named<QPushButton>(dialog, QStringLiteral("userDialogPrimary"))->text(),
              QStringLiteral("View Invoice"));
    click(dialog, "userDialogPrimary");
    ASSERT_TRUE(
        waitUntil([] { return Navigator::instance().currentRoute() == PageRoutes::userInvoicePreview; }));
    EXPECT_EQ(Navigator::instance().arguments().value<UserInvoiceDetailsResponse>().data->invoiceId,
              QStringLiteral("inv-7"));

    Navigator::instance().offAll(kElsewhere);
    dialog = statusDialog(notice);
    ASSERT_TRUE(dialog);
    click(dialog, "userDialogSecondary");
    EXPECT_EQ(Navigator::instance().currentRoute(), PageRoutes::customerHome);

    server.reply("GET", QStringLiteral("/api/user/invoice/inv-7"), jsonReply(500, R"({"message":"down"})"));
    Navigator::instance().offAll(kElsewhere);
    dialog = statusDialog(notice);
    ASSERT_TRUE(dialog);
    click(dialog, "userDialogPrimary");
    ASSERT_TRUE(waitUntil([] { return Navigator::instance().currentRoute() == PageRoutes::customerHome; }));
    EXPECT_TRUE(Navigator::instance().snackbarText().startsWith(QStringLiteral("Failed to load invoice:")));
    EXPECT_FALSE(Navigator::instance().isDialogOpen()) << "the loading overlay is closed";
}

// The restaurant's QR: the stored image with the UPI box; only a UPI identifier gives a QR of the link
// without amount or note; neither gives the empty block; "Refresh" runs one reload at a time.
TEST_F(PaymentDialogsTest, RestaurantPaymentQr)
{
    auto settings = *visit->paymentSettings.value();
    settings.upiQrCodeUrl = QString();
    auto response = *visit->qrResponse.value();
    response.table->restaurant->name = std::nullopt;
    response.paymentSettings = settings;
    visit->qrResponse = response;
    visit->paymentSettings = settings;

    GuestPageLinks::showPaymentQr(visit)();
    QWidget *dialog = Navigator::instance().topDialog()->content();
    QApplication::processEvents();
    EXPECT_EQ(text(dialog, "qrDialogRestaurant"), QStringLiteral("TUNZo"));
    EXPECT_EQ(text(dialog, "qrDialogTable"), QStringLiteral("42"));
    EXPECT_EQ(text(dialog, "qrDialogUpiId"), QStringLiteral("spice@upi"));
    // The header's close button is a cross icon that says what it does.
    auto *cross = WidgetTest::named<QPushButton>(dialog, QStringLiteral("qrDialogCloseCross"));
    ASSERT_TRUE(cross);
    EXPECT_FALSE(cross->icon().isNull());
    EXPECT_TRUE(cross->text().isEmpty());
    EXPECT_EQ(cross->accessibleName(), QStringLiteral("Close"));
    ASSERT_TRUE(WidgetTest::named<QLabel>(dialog, QStringLiteral("upiQrCode")));
    const auto decoded = QrDecoderServiceImpl::decode(QImage::fromData(
        WidgetPng::capture(WidgetTest::named(dialog, QStringLiteral("qrDialogFrame"))), "PNG"));
    EXPECT_EQ(decoded, QStringLiteral("upi://pay?pa=spice%40upi&pn=TUNZo&cu=INR"));

    // A refresh that is still running is not started again.
    server.reply("GET", QStringLiteral("/api/user/qr-info/") + kPayload, jsonReply(200, tableInfo("r1")));
    visit->isRefreshingQrInfo = true;
    QApplication::processEvents();
    click(Navigator::instance().topDialog()->content(), "qrDialogRefresh");
    EXPECT_EQ(requestsTo("/api/user/qr-info/tbl_42"), 0);
    visit->isRefreshingQrInfo = false;
    QApplication::processEvents();
    click(Navigator::instance().topDialog()->content(), "qrDialogRefresh");
    ASSERT_TRUE(waitUntil(
        [&] { return !visit->isRefreshingQrInfo.value() && requestsTo("/api/user/qr-info/tbl_42") == 1; }));

    // Neither an image nor a UPI identifier.
    settings.upiId = QString();
    response.paymentSettings = settings;
    visit->qrResponse = response;
    visit->paymentSettings = settings;
    QApplication::processEvents();
    dialog = Navigator::instance().topDialog()->content();
    EXPECT_TRUE(WidgetTest::visibleChild(dialog, QStringLiteral("qrDialogEmpty")));
    EXPECT_FALSE(WidgetTest::child(dialog, QStringLiteral("qrDialogUpiBox")));
    click(dialog, "qrDialogClose");
    EXPECT_FALSE(Navigator::instance().isDialogOpen());
}

// A refresh keeps the stored QR picture on screen: the same picture stays in the dialog, shown, while the
// new address loads, and only then turns to the new picture.
TEST_F(PaymentDialogsTest, RefreshKeepsTheStoredQrUntilTheNewOneIsThere)
{
    qputenv("TUNZO_API_BASE_URL", server.baseUrl().toUtf8());
    server.reply("GET", QStringLiteral("/uploads/payment-settings/qr.png"),
                 {200, pngBytes(Qt::red, {16, 16}), {{"Content-Type", "image/png"}}, 0, false});
    server.reply("GET", QStringLiteral("/uploads/payment-settings/qr2.png"),
                 {200, pngBytes(Qt::blue, {16, 16}), {{"Content-Type", "image/png"}}, 400, false});
    GuestPageLinks::showPaymentQr(visit)();
    const auto storedPicture = [] {
        return WidgetTest::visibleChild<RemotePicture>(Navigator::instance().topDialog()->content(),
                                                       QStringLiteral("qrDialogStoredImage"));
    };
    ASSERT_TRUE(waitUntil(
        [&] { return storedPicture() && storedPicture()->state() == RemotePicture::State::shown; }));
    QPointer<RemotePicture> first = storedPicture();

    // The same table information again: the picture is not fetched anew.
    server.reply("GET", QStringLiteral("/api/user/qr-info/") + kPayload, jsonReply(200, tableInfo("r1")));
    await(visit->refreshQrInfo());
    QApplication::processEvents();
    EXPECT_EQ(storedPicture(), first.data());
    EXPECT_EQ(first->state(), RemotePicture::State::shown);

    // A new stored QR: the old one shows until the new one has arrived.
    QByteArray changed = tableInfo("r1");
    changed.replace("qr.png", "qr2.png");
    server.reply("GET", QStringLiteral("/api/user/qr-info/") + kPayload, jsonReply(200, changed));
    await(visit->refreshQrInfo());
    QApplication::processEvents();
    ASSERT_EQ(storedPicture(), first.data());
    EXPECT_TRUE(first->address().endsWith(QStringLiteral("/qr2.png")));
    EXPECT_EQ(first->state(), RemotePicture::State::loading);
    const QImage meanwhile = first->grab().toImage();
    EXPECT_EQ(meanwhile.pixelColor(30, 30), QColor(Qt::red)) << "the old picture stays";
    ASSERT_TRUE(waitUntil([&] { return first->state() == RemotePicture::State::shown; }));
    const QImage after = first->grab().toImage();
    EXPECT_EQ(after.pixelColor(30, 30), QColor(Qt::blue));
    qunsetenv("TUNZO_API_BASE_URL");
}

} // namespace
