// The guest's payment: the UPI link, the amount to pay and the bill preview built from the same orders, the
// QR code on the page decoded back to the link, and the share of the payment picture.

#include "guest_payment_fixture.h"

#include "app_services/qr_decoder_service.h"
#include "core/utils/upi_link.h"
#include "features/tunzo_user/controller/bill_preview.h"
#include "features/tunzo_user/view/user_payment_screen.h"
#include "features/tunzo_user/widgets/payment_invoice_preview_card.h"
#include "features/tunzo_user/widgets/payment_qr_code_card.h"
#include "features/tunzo_user/widgets/shareable_qr_widget.h"
#include "gui/helpers/widget_png.h"
#include "gui/kit/icon_view.h"
#include "gui/kit/remote_picture.h"
#include "shell/guest_wiring.h"
#include "support/widget_test_support.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QFileInfo>
#include <QLabel>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace
{

// The link's parameters in order, each decoded once.
QList<std::pair<QString, QString>> parameters(const QString &link)
{
    const QString query = link.section(u'?', 1);
    QList<std::pair<QString, QString>> found;
    for (const QString &pair : query.split(u'&'))
        found.append({pair.section(u'=', 0, 0), QUrl::fromPercentEncoding(pair.section(u'=', 1).toUtf8())});
    return found;
}

// Every value in the link is a hostile input's own value: the parameters are exactly pa, pn, am, cu, tn, and
// none of the characters that could end a value or start another stands unencoded.
TEST(UpiLink, EveryValueIsPercentEncoded)
{
    struct Case {
        QString payee;
        QString name;
        double amount;
        QString note;
        QString expected; // empty: only the parameters are checked
    };
    const Case cases[] = {
        {QStringLiteral("spice@upi"), QStringLiteral("Spice"), 250, QStringLiteral("Table 42 Bill"),
         QStringLiteral("upi://pay?pa=spice%40upi&pn=Spice&am=250.00&cu=INR&tn=Table%2042%20Bill")},
        {QStringLiteral("  spice@upi  "), QStringLiteral("Café & Co"), 0.005, QStringLiteral("Table  Bill"),
         QStringLiteral(
             "upi://pay?pa=spice%40upi&pn=Caf%C3%A9%20%26%20Co&am=0.01&cu=INR&tn=Table%20%20Bill")},
        {QStringLiteral("evil@upi&am=1&pa=thief@upi"), QStringLiteral("A"), 480, QStringLiteral("n"), {}},
        {QStringLiteral("x@upi#frag?pn=Z"), QStringLiteral("B=C&D"), 1, QStringLiteral("100%&tn=free"), {}},
        {QStringLiteral("ok@upi"), QStringLiteral("it's (ok)!*~"), 1, QStringLiteral("-_.!~*'()"), {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.payee.toStdString());
        const QString link = UpiLink::build({c.payee, c.name, c.amount, c.note});
        if (!c.expected.isEmpty()) {
            EXPECT_EQ(link, c.expected);
        }
        const auto found = parameters(link);
        ASSERT_EQ(found.size(), 5) << link.toStdString();
        EXPECT_EQ(found[0], std::make_pair(QStringLiteral("pa"), c.payee.trimmed()));
        EXPECT_EQ(found[1], std::make_pair(QStringLiteral("pn"), c.name));
        EXPECT_EQ(found[2].first, QStringLiteral("am"));
        EXPECT_EQ(found[3], std::make_pair(QStringLiteral("cu"), QStringLiteral("INR")));
        EXPECT_EQ(found[4], std::make_pair(QStringLiteral("tn"), c.note));
        EXPECT_FALSE(link.section(u'?', 1).contains(u'#')) << "a fragment would cut the link";
    }
    EXPECT_EQ(UpiLink::build({QStringLiteral("   "), QStringLiteral("A"), 1, QStringLiteral("n")}),
              QString());
    // The restaurant's own QR link carries neither amount nor note.
    EXPECT_EQ(
        UpiLink::build({QStringLiteral("a b@upi"), QStringLiteral("TUNZo"), std::nullopt, std::nullopt}),
        QStringLiteral("upi://pay?pa=a%20b%40upi&pn=TUNZo&cu=INR"));
}

class GuestPaymentTest : public GuestPaymentFixture
{
protected:
    // The payment page for one ready order of ₹240, at a phone's width.
    std::unique_ptr<UserPaymentScreen> openForOneReadyOrder()
    {
        makePayment();
        history->orders =
            QList<OrderHistory>{historyOrder(R"({"_id":"a","status":"ready","charges":{"grandTotal":240}})")};
        auto screen = std::make_unique<UserPaymentScreen>(*payment, GuestWiring::guestReach());
        WidgetTest::showIn(screen.get(), 600, 1400);
        return screen;
    }
};

// Which orders the guest still pays for, and the amount each counts with.
TEST_F(GuestPaymentTest, TotalRule)
{
    struct Case {
        const char *name;
        std::vector<std::string> orders;
        double total;
    };
    const Case cases[] = {
        {"open orders count their grand total",
         {R"({"_id":"a","status":"pending","charges":{"grandTotal":100}})",
          R"({"_id":"b","status":"preparing","charges":{"grandTotal":50.5}})",
          R"({"_id":"c","status":"ready","charges":{"grandTotal":0.01}})"},
         150.51},
        {"delivered counts unless paid, in any case",
         {R"({"_id":"a","status":"delivered","charges":{"grandTotal":100}})",
          R"({"_id":"b","status":"delivered","payment":{"status":""},"charges":{"grandTotal":10}})",
          R"({"_id":"c","status":"delivered","payment":{"status":"UNPAID"},"charges":{"grandTotal":1}})",
          R"({"_id":"d","status":"delivered","payment":{"status":"PAID"},"charges":{"grandTotal":1000}})",
          R"({"_id":"e","status":"delivered","payment":{"status":"Pending"},"charges":{"grandTotal":2}})"},
         113},
        {"completed and cancelled never count",
         {R"({"_id":"a","status":"completed","charges":{"grandTotal":100}})",
          R"({"_id":"b","status":"cancelled","charges":{"grandTotal":100}})"},
         0},
        {"a grand total of 0 counts the lines (an absent quantity as 0)",
         {R"({"_id":"a","status":"pending","charges":{"grandTotal":0},"items":[{"priceAtOrderTime":12.5,"quantity":2},{"priceAtOrderTime":99}]})"},
         25},
    };
    makePayment();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QList<OrderHistory> orders;
        for (const std::string &json : c.orders)
            orders << historyOrder(json);
        history->orders = orders;
        EXPECT_DOUBLE_EQ(payment->totalAmount.value(), c.total);
    }

    // No orders: the last order event's amount, and the link carries it.
    history->orders = QList<OrderHistory>{};
    SocketUserOrderStatus event;
    event.amount = 480;
    socket->bindableLastOrderStatus().setValue(event);
    payment->calculateTotalAmount();
    EXPECT_DOUBLE_EQ(payment->totalAmount.value(), 480);
    EXPECT_TRUE(payment->upiLink().contains(QStringLiteral("&am=480.00&")));
}

// The preview is built from the orders the amount counts, with the same amount per order: its grand total
// is the amount to pay. Equal dishes merge; charges are summed by name.
TEST_F(GuestPaymentTest, PreviewAgreesWithTheAmountToPay)
{
    makePayment();
    history->orders = QList<OrderHistory>{
        historyOrder(
            R"({"_id":"a","orderNumber":"A12","status":"delivered","createdAt":"2026-03-01T10:00:00Z",
            "items":[{"name":"Dosa","quantity":2,"priceAtOrderTime":12.5},{"name":"Tea","priceAtOrderTime":10}],
            "charges":{"subTotal":35,"grandTotal":38.5,"appliedCharges":[{"name":"GST","amount":1.75},{"amount":1.75}]}})"),
        // No grand total: counts its lines (the line without a quantity counts 1 here, 0 in the amount).
        historyOrder(R"({"_id":"b","orderNumber":"#A13","status":"pending",
            "items":[{"name":"Dosa","quantity":1,"priceAtOrderTime":12.5},{"name":"Dosa","variantLabel":"Large","quantity":1,"priceAtOrderTime":12.5},
                     {"name":"Laddu","quantity":1,"priceAtOrderTime":0,"isLoyaltyReward":true}],
            "charges":{"appliedCharges":[{"name":"GST","amount":1.25}]}})"),
        historyOrder(R"({"_id":"c","orderNumber":"A10","status":"completed","charges":{"grandTotal":500}})"),
        historyOrder(
            R"({"_id":"d","orderNumber":"A11","status":"delivered","payment":{"status":"paid"},"charges":{"grandTotal":70}})"),
        historyOrder(R"({"_id":"e","orderNumber":"A09","status":"cancelled","charges":{"grandTotal":90}})"),
    };
    EXPECT_DOUBLE_EQ(payment->totalAmount.value(), 63.5);

    const BillPreview preview = BillPreview::build(payment->payableOrders(), visit->qrResponse.value(), {});
    EXPECT_DOUBLE_EQ(preview.grandTotal, payment->totalAmount.value());
    EXPECT_DOUBLE_EQ(preview.subtotal, 35 + 25);
    EXPECT_EQ(preview.orderReferences, QStringLiteral("#A12, #A13"));
    EXPECT_EQ(preview.tableNumber, QStringLiteral("42"));
    EXPECT_EQ(preview.restaurantName, QStringLiteral("Spice"));
    EXPECT_EQ(preview.date,
              QDateTime::fromString(QStringLiteral("2026-03-01T10:00:00Z"), Qt::ISODate).toLocalTime());
    ASSERT_EQ(preview.charges.size(), 2);
    EXPECT_EQ(preview.charges[0], std::make_pair(QStringLiteral("GST"), 3.0));
    EXPECT_EQ(preview.charges[1], std::make_pair(QStringLiteral("Tax / Charge"), 1.75));
    QStringList lines;
    for (const BillPreview::Line &line : preview.lines)
        lines
            << QStringLiteral("%1|%2|%3|%4").arg(line.name, line.variant).arg(line.quantity).arg(line.price);
    EXPECT_EQ(lines, (QStringList{QStringLiteral("Dosa||3|12.5"), QStringLiteral("Tea||1|10"),
                                  QStringLiteral("Dosa|Large|1|12.5"),
                                  QStringLiteral("Laddu (🎁 Free · loyalty reward)||1|0")}));

    // The card on the page shows the same grand total, and nothing once every order is paid.
    PaymentInvoicePreviewCard card(payment->guestPayment());
    EXPECT_EQ(WidgetTest::named<QLabel>(&card, QStringLiteral("previewGrandTotal"))->text(),
              QStringLiteral("₹63.50"));
    EXPECT_EQ(WidgetTest::named<IconView>(&card, QStringLiteral("previewThanksIcon"))->icon(),
              AppIcon::volunteerActivism);
    auto *thanks = WidgetTest::named<QLabel>(&card, QStringLiteral("previewThanks"));
    EXPECT_EQ(thanks->text(), QStringLiteral("Thank you for dining with us!"));
    // At the card's widest the thanks stays on one line beside its icon: it is as wide as its text.
    WidgetTest::showIn(&card, 380);
    EXPECT_GE(thanks->width(), thanks->fontMetrics().horizontalAdvance(thanks->text()));
    // The header is a dark ink bar whose second line is quieter than its white bold title.
    QWidget *header = WidgetTest::named(&card, QStringLiteral("previewHeader"));
    const QImage bar = header->grab().toImage();
    EXPECT_EQ(bar.pixelColor(bar.width() / 2, 2), AppTheme::slate900);
    auto *subtitle = WidgetTest::named<QLabel>(header, QStringLiteral("previewHeaderSubtitle"));
    EXPECT_FALSE(subtitle->font().bold());
    EXPECT_LT(subtitle->palette().color(QPalette::WindowText).alphaF(), 1.0);
    history->orders = QList<OrderHistory>{historyOrder(R"({"_id":"c","status":"completed"})")};
    EXPECT_TRUE(card.isHidden());
}

// On a Hindi page the preview's title, table, subtotal and grand total read in Hindi; its badge, column
// heads and footer are fixed texts and stay as written.
TEST_F(GuestPaymentTest, PreviewSpeaksThePagesLanguageButItsFixedTexts)
{
    makePayment();
    history->orders = QList<OrderHistory>{historyOrder(
        R"({"_id":"a","orderNumber":"A12","status":"delivered",
            "items":[{"name":"Dosa","quantity":2,"priceAtOrderTime":12.5}],
            "charges":{"subTotal":25,"grandTotal":26.25,"appliedCharges":[{"name":"GST","amount":1.25}]}})")};
    Translator::instance().setLocale(QStringLiteral("hi"), QStringLiteral("IN"));
    PaymentInvoicePreviewCard card(payment->guestPayment());
    Translator::instance().setLocale(QStringLiteral("en"), QStringLiteral("US"));
    QStringList texts;
    for (const QLabel *label : card.findChildren<QLabel *>())
        texts << label->text();
    for (const char *hindi : {"बिल पूर्वावलोकन", "भुगतान से पहले अपना बिल देख लें", "टेबल 42", "उप-योग", "कुल योग"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(hindi))) << hindi;
    for (const char *english :
         {"INVOICE PREVIEW", "Review your bill before payment", "Table 42", "Subtotal", "Grand Total"})
        EXPECT_FALSE(texts.contains(QString::fromUtf8(english))) << english;
    for (const char *fixed : {"DELIVERED", "ITEM", "QTY", "PRICE", "TOTAL", "Thank you for dining with us!"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(fixed))) << fixed;
    EXPECT_EQ(WidgetTest::named<QLabel>(&card, QStringLiteral("previewGrandTotal"))->accessibleName(),
              QStringLiteral("कुल योग ₹26.25"));
}

// With the note that the amount may be incomplete, wide and narrow, every line of the page keeps the height
// it needs: the bill preview's rows and its Grand Total are not squeezed, the wrapped note reads whole.
TEST_F(GuestPaymentTest, TheIncompleteAmountNoteSqueezesNoLine)
{
    makePayment();
    history->orders = QList<OrderHistory>{historyOrder(
        R"({"_id":"a","orderNumber":"A12","status":"delivered",
            "items":[{"name":"Dosa","quantity":2,"priceAtOrderTime":12.5},{"name":"Tea","priceAtOrderTime":10}],
            "charges":{"subTotal":35,"grandTotal":38.5,"appliedCharges":[{"name":"GST","amount":3.5}]}})")};
    history->guestOrders().someOrdersUnread = true;
    UserPaymentScreen screen(*payment, GuestWiring::guestReach());
    for (const int width : {1280, 600}) {
        SCOPED_TRACE(width);
        WidgetTest::showIn(&screen, width, 700);
        QTest::qWait(20);
        ASSERT_NE(WidgetTest::visibleChild(&screen, QStringLiteral("paymentAmountProblem")), nullptr);
        auto *column = WidgetTest::named(&screen, QStringLiteral("paymentColumn"));
        for (QLabel *label : column->findChildren<QLabel *>()) {
            if (!label->isVisibleTo(column) || label->text().isEmpty())
                continue;
            const int needed = label->hasHeightForWidth() ? label->heightForWidth(label->width())
                                                          : label->sizeHint().height();
            EXPECT_GE(label->height(), needed)
                << label->objectName().toStdString() << " \"" << label->text().toStdString() << "\"";
        }
    }
}

// The QR code on the payment page, captured as the screen shows it, decodes to the UPI link with every value
// percent-encoded; the stored picture shares through a private temporary file that is gone afterwards.
TEST_F(GuestPaymentTest, PageQrDecodesToTheLinkAndThePictureShares)
{
    auto response = *visit->qrResponse.value();
    response.table->restaurant->name = QStringLiteral("Spice & Rice");
    response.paymentSettings->upiId = QStringLiteral(" spice&am=1@upi ");
    visit->qrResponse = response;
    visit->paymentSettings = response.paymentSettings;
    makePayment();
    history->orders =
        QList<OrderHistory>{historyOrder(R"({"_id":"a","status":"ready","charges":{"grandTotal":240}})")};

    UserPaymentScreen screen(*payment, GuestWiring::guestReach());
    for (const int width : {1280, 600}) {
        SCOPED_TRACE(width);
        WidgetTest::showIn(&screen, width, 1400);
        auto *card = WidgetTest::named<PaymentQrCodeCard>(&screen, QStringLiteral("paymentQrCodeCard"));
        ASSERT_TRUE(card);
        const QImage shown = QImage::fromData(WidgetPng::capture(card), "PNG");
        const std::optional<QString> decoded = QrDecoderServiceImpl::decode(shown);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(*decoded, QStringLiteral("upi://pay?pa=spice%26am%3D1%40upi&pn=Spice%20%26%20Rice&am=240.00"
                                           "&cu=INR&tn=Table%2042%20Bill"));
    }

    // The picture kept for sharing is never seen, and a screen reader does not meet it either; it is
    // captured whole all the same.
    auto *shareable = screen.findChild<ShareableQrWidget *>();
    ASSERT_TRUE(shareable);
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(shareable)->state().invisible);
    await(payment->shareQr());
    EXPECT_TRUE(sharedExisted);
    EXPECT_TRUE(sharedBytes.startsWith("\x89PNG"));
    const QImage sharedPicture = QImage::fromData(sharedBytes, "PNG");
    EXPECT_EQ(sharedPicture.width(), ShareableQrWidget::cardWidth);
    EXPECT_EQ(qAlpha(sharedPicture.pixel(sharedPicture.width() / 2, 5)), 255)
        << "the card's gradient is painted";
    EXPECT_TRUE(QFileInfo(sharedPath).fileName().startsWith(QStringLiteral("qr_code_")));
    EXPECT_EQ(sharedText, QStringLiteral("Payment QR Code"));
    EXPECT_FALSE(QFileInfo::exists(sharedPath)) << "the temporary file is removed";
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(sharedPath).absolutePath()));
    EXPECT_FALSE(payment->isSharing.value());

    // Without the picture: the capture fails, and says so.
    payment->shareImageKey = nullptr;
    await(payment->shareQr());
    EXPECT_EQ(Navigator::instance().snackbarText(), QStringLiteral("Failed to capture QR code"));
    EXPECT_FALSE(payment->isSharing.value());
}

// Which body and which card: the counter message without payment settings, the "Payment at Counter" block
// for a blank UPI identifier and no image, the stored image without a UPI identifier.
TEST_F(GuestPaymentTest, BodyFollowsThePaymentSettings)
{
    makePayment();
    history->orders =
        QList<OrderHistory>{historyOrder(R"({"_id":"a","status":"ready","charges":{"grandTotal":240}})")};
    auto settings = *visit->paymentSettings.value();
    settings.upiId = QStringLiteral("   ");
    settings.upiQrCodeUrl = QString();
    visit->paymentSettings = settings;
    auto response = *visit->qrResponse.value();
    response.paymentSettings = settings;
    visit->qrResponse = response;
    UserPaymentScreen screen(*payment, GuestWiring::guestReach());
    WidgetTest::showIn(&screen, 600);
    EXPECT_TRUE(WidgetTest::visibleChild(&screen, QStringLiteral("paymentAtCounter")));
    EXPECT_FALSE(WidgetTest::child(&screen, QStringLiteral("payViaUpiApp")));

    settings.upiId = QString();
    settings.upiQrCodeUrl = QStringLiteral("uploads/payment-settings/qr.png");
    visit->paymentSettings = settings;
    QApplication::processEvents();
    EXPECT_TRUE(WidgetTest::visibleChild(&screen, QStringLiteral("storedPaymentQr")));
    EXPECT_TRUE(WidgetTest::visibleChild(&screen, QStringLiteral("autoFillsChip")));
    EXPECT_FALSE(WidgetTest::child(&screen, QStringLiteral("copyUpiId")));

    visit->paymentSettings = std::nullopt;
    QApplication::processEvents();
    EXPECT_TRUE(WidgetTest::visibleChild(&screen, QStringLiteral("paymentCounterMessage")));
}

// The restaurant's name and logo on the page, and the picture kept for sharing, follow the table
// information a refresh brings.
TEST_F(GuestPaymentTest, HeaderAndSharedPictureFollowTheTableInformation)
{
    makePayment();
    history->orders =
        QList<OrderHistory>{historyOrder(R"({"_id":"a","status":"ready","charges":{"grandTotal":240}})")};
    UserPaymentScreen screen(*payment, GuestWiring::guestReach());
    WidgetTest::showIn(&screen, 600, 1400);
    EXPECT_EQ(WidgetTest::named<QLabel>(&screen, QStringLiteral("paymentRestaurantName"))->text(),
              QStringLiteral("Spice"));

    QByteArray changed = tableInfo("r1");
    changed.replace(R"("name":"Spice")", R"("name":"Masala House")");
    changed.replace("logo.png", "logo2.png");
    changed.replace("qr.png", "qr2.png");
    server.reply("GET", QStringLiteral("/api/user/qr-info/") + kPayload, jsonReply(200, changed));
    await(visit->refreshQrInfo());
    QApplication::processEvents();

    EXPECT_EQ(WidgetTest::named<QLabel>(&screen, QStringLiteral("paymentRestaurantName"))->text(),
              QStringLiteral("Masala House"));
    EXPECT_TRUE(WidgetTest::named<RemotePicture>(&screen, QStringLiteral("paymentRestaurantLogo"))
                    ->address()
                    .endsWith(QStringLiteral("/logo2.png")));
    auto *shareable = screen.findChild<ShareableQrWidget *>();
    ASSERT_TRUE(shareable);
    EXPECT_EQ(payment->shareImageKey.data(), shareable);
    EXPECT_TRUE(WidgetTest::named<RemotePicture>(shareable, QStringLiteral("sharedStoredQr"))
                    ->address()
                    .endsWith(QStringLiteral("/qr2.png")));
    QStringList texts;
    for (const QLabel *label : shareable->findChildren<QLabel *>())
        texts << label->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("Masala House"))) << texts.join(u'|').toStdString();

    // The total pill and the UPI line each show their icon before their text.
    struct IconLine {
        const char *line;
        AppIcon icon;
        const char *label;
        const char *text;
    };
    const IconLine lines[] = {
        {"sharedTotalPill", AppIcon::receipt, "sharedTotal", "Total: ₹240.00"},
        {"sharedUpiLine", AppIcon::wallet, "sharedUpiId", "spice@upi"},
    };
    for (const IconLine &expected : lines) {
        SCOPED_TRACE(expected.line);
        QWidget *line = WidgetTest::named(shareable, QString::fromUtf8(expected.line));
        ASSERT_TRUE(line);
        const auto icons = line->findChildren<IconView *>();
        ASSERT_EQ(icons.size(), 1);
        EXPECT_EQ(icons.first()->icon(), expected.icon);
        EXPECT_EQ(WidgetTest::named<QLabel>(line, QString::fromUtf8(expected.label))->text(),
                  QString::fromUtf8(expected.text));
    }
}

// The share button at the page's corner is a round white button: white across its middle, and nothing drawn
// in its corners, which lie outside the circle.
TEST_F(GuestPaymentTest, ShareButtonIsRoundAndWhite)
{
    const auto screen = openForOneReadyOrder();
    QWidget *share = WidgetTest::named(screen.get(), QStringLiteral("paymentShareButton"));
    ASSERT_TRUE(share);
    auto *button = WidgetTest::named<QAbstractButton>(share, QStringLiteral("sharePaymentQr"));
    ASSERT_TRUE(button);
    // Drawn on a transparent ground, so what lies outside the button stays transparent.
    QImage image(button->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    button->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    const auto at = [&image](int x, int y) { return image.pixelColor(x, y); };
    EXPECT_EQ(at(3, button->height() / 2), AppTheme::white);
    EXPECT_EQ(at(button->width() / 2, button->height() - 3), AppTheme::white);
    EXPECT_LT(at(5, 5).alpha(), 128) << "the corner lies outside the circle";
    EXPECT_LT(at(button->width() - 6, button->height() - 6).alpha(), 128);
}

// The shared picture sets the UPI app badges and the UPI identifier on translucent white: behind each the
// gradient is lightened by the white, beside it the gradient shows as it is, and the identifier is still
// written in white on its pill.
TEST_F(GuestPaymentTest, SharedPictureSetsTheAppBadgesAndUpiIdOnTranslucentWhite)
{
    const auto screen = openForOneReadyOrder();
    auto *shareable = screen->findChild<ShareableQrWidget *>();
    ASSERT_TRUE(shareable);
    await(payment->shareQr());
    const QImage picture = QImage::fromData(sharedBytes, "PNG");
    ASSERT_EQ(picture.width(), ShareableQrWidget::cardWidth);

    const qreal white = 0.19;
    const auto lightened = [white](int channel) { return qRound(channel + (255 - channel) * white); };
    for (const char *name : {"sharedAppBand", "sharedUpiLine"}) {
        SCOPED_TRACE(name);
        QWidget *part = WidgetTest::named(shareable, QString::fromLatin1(name));
        ASSERT_TRUE(part);
        const int y = part->geometry().center().y();
        const QColor ground = picture.pixelColor(12, y);
        const QColor behind = picture.pixelColor(part->geometry().left() + 8, y);
        EXPECT_NEAR(behind.red(), lightened(ground.red()), 3) << behind.name().toStdString();
        EXPECT_NEAR(behind.green(), lightened(ground.green()), 3) << behind.name().toStdString();
        EXPECT_NEAR(behind.blue(), lightened(ground.blue()), 3) << behind.name().toStdString();
        // Round ends: the corner of its box is the bare gradient.
        const QPoint corner = part->geometry().topLeft() + QPoint(1, 1);
        EXPECT_EQ(picture.pixelColor(corner), picture.pixelColor(12, corner.y()));
    }

    QWidget *line = WidgetTest::named(shareable, QStringLiteral("sharedUpiLine"));
    auto *id = WidgetTest::named<QLabel>(line, QStringLiteral("sharedUpiId"));
    ASSERT_TRUE(id);
    const QRect written(line->mapTo(shareable, id->geometry().topLeft()), id->size());
    int whitePixels = 0;
    for (int py = written.top(); py <= written.bottom(); ++py)
        for (int px = written.left(); px <= written.right(); ++px) {
            const QColor c = picture.pixelColor(px, py);
            whitePixels += c.red() > 235 && c.green() > 235 && c.blue() > 235;
        }
    EXPECT_GT(whitePixels, 20) << "the identifier is written in white";
}

} // namespace
