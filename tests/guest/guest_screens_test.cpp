// The guest's pages act where the guest points and show what the backend last said: the cart's counters
// change their own line, the red notice and the payment page follow every change of the table information,
// the payment QR dialog keeps its picture while a new one loads, a field or button that cannot do what is
// asked says why, the guest's drawers and sheets leave on Esc and on the veil beside them, the payment,
// bills and invoice pages carry the customer app bar, and every text from the backend or the guest is shown
// as written, tags and all.

#include "guest_payment_fixture.h"

#include "features/tunzo_user/controller/notification_controller.h"
#include "features/tunzo_user/view/my_cart_screen.h"
#include "features/tunzo_user/view/need_assistance_modal.h"
#include "features/tunzo_user/view/restaurant_payment_qr_dialog.h"
#include "features/tunzo_user/view/search_menu_screen.h"
#include "features/tunzo_user/view/tunzo_home_screen.h"
#include "features/tunzo_user/view/user_invoice_preview_screen.h"
#include "features/tunzo_user/view/user_invoice_screen.h"
#include "features/tunzo_user/view/user_payment_screen.h"
#include "features/tunzo_user/widgets/add_item_button_widget.h"
#include "features/tunzo_user/widgets/cart_bottom_button.h"
#include "features/tunzo_user/widgets/cart_card_parts.h"
#include "features/tunzo_user/widgets/cart_item_tile.h"
#include "features/tunzo_user/widgets/food_detail_bottom_sheet.h"
#include "features/tunzo_user/widgets/invoice_preview_widget.h"
#include "features/tunzo_user/widgets/notification_card.h"
#include "features/tunzo_user/widgets/select_item_variant_bottom_sheet_widget.h"
#include "features/tunzo_user/widgets/slide_in_drawer.h"
#include "features/tunzo_user/widgets/user_app_bar_with_drawer.h"
#include "features/tunzo_user/widgets/user_details_dialog.h"
#include "features/tunzo_user/widgets/user_drawer.h"
#include "features/tunzo_user/widgets/user_food_card.h"
#include "features/tunzo_user/widgets/user_invoice_card.h"
#include "gui/frame/sub_screen_app_bar.h"
#include "gui/kit/app_text_field.h"
#include "gui/kit/circular_progress.h"
#include "gui/kit/remote_picture.h"
#include "gui/theme/app_theme.h"
#include "platform/guarded_zone.h"
#include "platform/translator.h"
#include "services/network/image_download_cache.h"
#include "support/png_bytes.h"
#include "support/wait_until.h"
#include "support/widget_test_support.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPixmapCache>
#include <functional>
#include <gtest/gtest.h>

using WidgetTest::named;
using WidgetTest::showIn;

namespace
{

MenuItem dishWith(QList<MenuVariants> portions, const QString &id = QStringLiteral("m1"))
{
    MenuItem dish;
    dish.id = id;
    dish.name = QStringLiteral("paneer tikka");
    dish.variants = std::move(portions);
    return dish;
}

CartMenuItem lineOf(const char *label, double price, int quantity)
{
    CartMenuItem line;
    line.id = QStringLiteral("m1");
    line.name = QStringLiteral("paneer tikka");
    line.variant = MenuVariants{QString::fromLatin1(label), QString(), price};
    line.price = price;
    line.quantity = quantity;
    return line;
}

// "label × quantity" of every cart line, in order.
QStringList cartOf(const UserOrderController *visit)
{
    QStringList lines;
    for (const CartMenuItem &line : visit->cartItems())
        lines << line.variant->label.value_or(QString()) + QStringLiteral(" × ") + QString::number(line.quantity);
    return lines;
}

void settle()
{
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

template <class T> QList<T *> visibleOf(const QWidget *root, const QString &name = {})
{
    QList<T *> shown;
    for (T *w : root->findChildren<T *>(name))
        if (w->isVisibleTo(root))
            shown << w;
    return shown;
}

class GuestScreensTest : public GuestPaymentFixture
{
protected:
    void SetUp() override
    {
        GuestPaymentFixture::SetUp();
        qputenv("TUNZO_API_BASE_URL", server.baseUrl().toUtf8());
        ImageDownloadCache::shared().clear();
        QPixmapCache::clear();
    }

    void TearDown() override
    {
        Navigator::instance().reset();
        qunsetenv("TUNZO_API_BASE_URL");
        ImageDownloadCache::shared().clear();
        GuestPaymentFixture::TearDown();
    }

    // The table information of `restaurant` with `edit` applied to its JSON.
    void setTable(const std::function<void(Json &)> &edit)
    {
        Json json = Json::parse(tableInfo("r1").toStdString());
        edit(json);
        const QrInfoResponse response = QrInfoResponse::fromJson(json);
        visit->qrResponse = response;
        visit->paymentSettings = response.paymentSettings;
    }
};

} // namespace

// Two lines of one dish (two portions): each counter changes its own line, and minus to 0 removes only it.
// A portion changed on the second line changes that line.
TEST_F(GuestScreensTest, CartCountersAndPortionsActOnTheirOwnLine)
{
    WidgetTest::putSyncController();
    visit->menuList = {dishWith({{QStringLiteral("half"), {}, 100.0}, {QStringLiteral("full"), {}, 180.0}})};
    visit->setCartItems({lineOf("half", 100, 1), lineOf("full", 180, 2)});
    auto *cart = new MyCartScreen(visit);
    showIn(cart, 600, 900);
    const auto pressOnLine = [&](int index, const char *control) {
        settle();
        const QList<CartItemTile *> tiles = visibleOf<CartItemTile>(cart);
        ASSERT_EQ(tiles.size(), visit->cartItems().size());
        QTest::mouseClick(named<QAbstractButton>(tiles.at(index), QString::fromLatin1(control)), Qt::LeftButton);
    };

    pressOnLine(1, "counterIncrement");
    EXPECT_EQ(cartOf(visit), (QStringList{"half × 1", "full × 3"}));
    for (int i = 0; i < 3; ++i)
        pressOnLine(1, "counterDecrement");
    EXPECT_EQ(cartOf(visit), (QStringList{"half × 1"})) << "only the second line went";

    visit->setCartItems({lineOf("half", 100, 1), lineOf("full", 180, 2)});
    visit->updateCartItemVariant(visit->cartItems().at(1), MenuVariants{QStringLiteral("half"), {}, 100.0});
    EXPECT_EQ(cartOf(visit), (QStringList{"half × 1", "half × 2"}));
    EXPECT_EQ(visit->cartItems().at(1).price, 100.0);
    delete cart;
}

// A menu answer that says the restaurant takes no orders shows the red notice on the open home page, with
// the backend's message, although no new table information was applied.
TEST_F(GuestScreensTest, TheClosedNoticeFollowsTheMenuAnswer)
{
    goOnline();
    server.reply("POST", QStringLiteral("/api/user/get-menu"),
                 jsonReply(200, R"({"data":[],"availability":{"isAvailable":false,"message":"Closed for a wedding"}})"));
    auto *home = new TunzoHomeScreen;
    showIn(home, 1280, 900);
    QWidget *notice = named(home, QStringLiteral("homeUnavailableBanner"));
    EXPECT_FALSE(notice->isVisible());

    await(visit->getMenuList());

    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(named<QLabel>(home, QStringLiteral("homeUnavailableText"))->text(),
              QStringLiteral("Closed for a wedding"));
    delete home;
}

// The payment page's header and the shared picture follow the table information: a new name, logo and
// stored QR image show without opening the page again.
TEST_F(GuestScreensTest, ThePaymentPageAndItsSharedPictureFollowTheTableInformation)
{
    makePayment();
    payment->onInit();
    UserPaymentScreen screen(*payment);
    showIn(&screen, 1280, 1400);
    EXPECT_EQ(named<QLabel>(&screen, QStringLiteral("paymentRestaurantName"))->text(), QStringLiteral("Spice"));
    EXPECT_EQ(named<QLabel>(&screen, QStringLiteral("sharedRestaurantName"))->text(), QStringLiteral("Spice"));

    setTable([](Json &json) {
        json["table"]["restaurant"]["name"] = "Spice Garden";
        json["table"]["restaurant"]["logoUrl"] = "/uploads/garden.png";
        json["paymentSettings"]["upiQrCodeUrl"] = "uploads/payment-settings/garden-qr.png";
        json["paymentSettings"]["upiId"] = "garden@upi";
    });
    settle();

    const QString base = server.baseUrl();
    EXPECT_EQ(named<QLabel>(&screen, QStringLiteral("paymentRestaurantName"))->text(),
              QStringLiteral("Spice Garden"));
    EXPECT_EQ(named<RemotePicture>(&screen, QStringLiteral("paymentRestaurantLogo"))->address(),
              base + QStringLiteral("/uploads/garden.png"));
    EXPECT_EQ(named<QLabel>(&screen, QStringLiteral("sharedRestaurantName"))->text(),
              QStringLiteral("Spice Garden"));
    EXPECT_EQ(named<RemotePicture>(&screen, QStringLiteral("sharedLogo"))->address(),
              base + QStringLiteral("/uploads/garden.png"));
    EXPECT_EQ(named<RemotePicture>(&screen, QStringLiteral("sharedStoredQr"))->address(),
              base + QStringLiteral("/uploads/payment-settings/garden-qr.png"));
    EXPECT_EQ(named<QLabel>(&screen, QStringLiteral("sharedUpiId"))->text(), QStringLiteral("💳 garden@upi"));
}

// A refresh that brings a new stored QR image: the dialog keeps showing the picture it has until the new one
// is there, through the refresh and while the new picture loads.
TEST_F(GuestScreensTest, ThePaymentQrDialogKeepsItsPictureUntilTheNewOneIsThere)
{
    const QString oldQr = QStringLiteral("/uploads/payment-settings/qr.png");
    const QString newQr = QStringLiteral("/uploads/payment-settings/new-qr.png");
    server.reply("GET", oldQr, {200, pngBytes(Qt::darkGreen, {12, 12}), {{"Content-Type", "image/png"}}, 0, false});
    server.reply("GET", newQr, {200, {}, {}, 0, true});
    Json fresh = Json::parse(tableInfo("r1").toStdString());
    fresh["paymentSettings"]["upiQrCodeUrl"] = newQr.toStdString();
    server.reply("GET", QStringLiteral("/api/user/qr-info/") + kPayload,
                 jsonReply(200, QByteArray::fromStdString(fresh.dump())));

    QWidget *root = WidgetTest::windowOfWidth(1280, 900);
    root->show();
    showRestaurantPaymentQrDialog();
    QWidget *dialog = Navigator::instance().topDialog()->content();
    const auto storedImage = [&] {
        const QList<RemotePicture *> shown = visibleOf<RemotePicture>(dialog, QStringLiteral("qrDialogStoredImage"));
        return shown.isEmpty() ? nullptr : shown.first();
    };
    ASSERT_TRUE(waitUntil([&] { return storedImage() && storedImage()->state() == RemotePicture::State::shown; }));

    await(visit->refreshQrInfo());
    ASSERT_TRUE(waitUntil([&] { return storedImage() && storedImage()->address().endsWith(newQr); }));
    settle();
    RemotePicture *picture = storedImage();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->state(), RemotePicture::State::loading) << "the new picture is on its way";
    EXPECT_FALSE(picture->findChild<CircularProgress *>()->isVisible())
        << "the old picture stays drawn while the new one loads";
}

// The WhatsApp number takes digits only, typed or pasted; a stored number with letters is refused at
// submit. The two fields are named by their captions for a screen reader.
TEST_F(GuestScreensTest, TheWhatsAppNumberRefusesLettersAndTheFieldsAreNamed)
{
    Navigator::instance().root()->resize(1280, 900);
    Navigator::instance().root()->show();
    QStringList submitted;
    UserDetailsDialog *dialog = showUserDetailsDialog(
        QStringLiteral("to receive bill"),
        [&](const QString &name, const QString &mobile) { submitted << name + u'|' + mobile; },
        QStringLiteral("97000abcde"), QStringLiteral("Asha"));
    auto *mobile = named<AppTextField>(dialog, QStringLiteral("userDetailsMobile"))->lineEdit();
    auto *name = named<AppTextField>(dialog, QStringLiteral("userDetailsName"))->lineEdit();
    EXPECT_EQ(name->accessibleName(), trKey(QStringLiteral("name")));
    EXPECT_EQ(mobile->accessibleName(), trKey(QStringLiteral("whatsAppNumber")));

    QTest::mouseClick(named<QAbstractButton>(dialog, QStringLiteral("userDetailsConfirm")), Qt::LeftButton);
    EXPECT_TRUE(submitted.isEmpty()) << "a stored number with letters is no number";
    EXPECT_EQ(Navigator::instance().snackbarText(), trKey(QStringLiteral("pleaseValidMobile")));

    mobile->clear();
    QTest::keyClicks(mobile, QStringLiteral("97000abcde"));
    EXPECT_EQ(mobile->text(), QStringLiteral("97000"));
    QTest::keyClicks(mobile, QStringLiteral("+1-2 345"));
    EXPECT_EQ(mobile->text(), QStringLiteral("9700012345"));
    QTest::mouseClick(named<QAbstractButton>(dialog, QStringLiteral("userDetailsConfirm")), Qt::LeftButton);
    EXPECT_EQ(submitted, QStringList{QStringLiteral("Asha|9700012345")});
}

// "Add" on a dish the guest cannot order yet says why and adds nothing.
TEST_F(GuestScreensTest, AddOnADishWithoutAPricedPortionSaysWhy)
{
    struct Case {
        const char *name;
        MenuItem dish;
        const char *message;
    } cases[] = {
        {"no portion", dishWith({}), "dishWithoutPortions"},
        {"a portion without a price", dishWith({{QStringLiteral("full"), {}, std::nullopt}}), "portionWithoutPrice"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        feedback->messages.clear();
        AddItemButtonWidget add(c.dish);
        showIn(&add, 400, 200);
        QTest::mouseClick(named<QAbstractButton>(&add, QStringLiteral("addItemAdd")), Qt::LeftButton);
        EXPECT_EQ(feedback->messages, QStringList{trKey(QString::fromLatin1(c.message))});
        EXPECT_NE(feedback->messages.value(0), QString::fromLatin1(c.message)) << "a text of the table";
        EXPECT_TRUE(visit->cartItems().isEmpty());
    }
}

// A notification without an identifier cannot be deleted: the guest is told so, and nothing is sent.
TEST_F(GuestScreensTest, DeletingANotificationWithoutAnIdSaysSoAndSendsNothing)
{
    NotificationController::Options options;
    options.api = api.get();
    options.loadWhenReady = false;
    NotificationController notices(options);
    await(notices.deleteNotification(QString()));
    EXPECT_EQ(feedback->messages, QStringList{trKey(QStringLiteral("notificationWithoutId"))});
    EXPECT_TRUE(server.requestsTo(QStringLiteral("/api/public/notifications/")).isEmpty());
}

// The status bar of a delivered order is green.
TEST_F(GuestScreensTest, TheDeliveredStatusBarIsGreen)
{
    history->orders = QList<OrderHistory>{historyOrder(R"({"_id":"a","status":"delivered"})")};
    auto *holder = new QWidget;
    auto *bar = new CartBottomButton(holder);
    showIn(holder, 600, 300);
    ASSERT_EQ(bar->shown(), CartBottomButton::Shown::orderStatus);
    QWidget *face = named(bar, QStringLiteral("bottomOrderStatusButton"));
    const QImage image = face->grab().toImage();
    EXPECT_EQ(image.pixelColor(30, image.height() / 2), AppTheme::green);
    delete holder;
}

// The payment page, the bills list and the invoice preview carry the customer app bar with the payment QR
// button and the bell, not the staff's sub-page bar.
TEST_F(GuestScreensTest, PaymentBillsAndInvoicePagesCarryTheCustomerAppBar)
{
    makePayment();
    struct Case {
        const char *name;
        std::function<QWidget *()> build;
        QString title;
    } cases[] = {
        {"payment", [this] { return new UserPaymentScreen(*payment); }, trKey(QStringLiteral("payment"))},
        {"bills", [] { return new UserInvoiceScreen; }, QStringLiteral("View Invoice")},
        {"invoice preview", [] { return new UserInvoicePreviewScreen(UserInvoiceDetailsResponse{}); },
         QStringLiteral("View Invoice")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QWidget *page = c.build();
        showIn(page, 1280, 900);
        ASSERT_NE(page->findChild<UserAppBarWithDrawer *>(), nullptr);
        EXPECT_EQ(page->findChild<SubScreenAppBar *>(), nullptr);
        EXPECT_EQ(named<QLabel>(page, QStringLiteral("userAppBarTitle"))->accessibleName(), c.title);
        EXPECT_NE(WidgetTest::visibleChild<QAbstractButton>(page, QStringLiteral("userAppBarPaymentQr")), nullptr);
        EXPECT_NE(WidgetTest::visibleChild<QAbstractButton>(page, QStringLiteral("userAppBarBack")), nullptr);
        delete page;
    }
}

// The guest's drawers and the cart's note sheet leave on Esc; the dish and variant sheets leave on a tap on
// the veil beside their panel, on a window wider than the panel.
TEST_F(GuestScreensTest, DrawersAndSheetsLeaveOnEscAndOnTheVeilBesideThem)
{
    WidgetTest::putSyncController();
    auto *home = new TunzoHomeScreen;
    showIn(home, 1600, 900);
    home->openDrawer();
    WidgetTest::finishAnimations(home);
    ASSERT_TRUE(home->drawer()->isOpen());
    QTest::keyClick(home, Qt::Key_Escape);
    EXPECT_FALSE(home->drawer()->isOpen()) << "the customer drawer";
    delete home;

    auto *search = new SearchMenuScreen;
    showIn(search, 1600, 900);
    search->toggleCategoryDrawer();
    WidgetTest::finishAnimations(search);
    auto *drawer = search->findChild<SlideInDrawer *>();
    ASSERT_TRUE(drawer && drawer->isOpen());
    QTest::keyClick(search, Qt::Key_Escape);
    EXPECT_FALSE(drawer->isOpen()) << "the category drawer";
    delete search;

    auto *note = new CartInstructionsButton(visit);
    showIn(note, 1600, 900);
    QTest::mouseClick(visibleOf<QAbstractButton>(note).first(), Qt::LeftButton);
    ASSERT_TRUE(Navigator::instance().isDialogOpen());
    QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : note;
    QTest::keyClick(focus, Qt::Key_Escape);
    EXPECT_FALSE(Navigator::instance().isDialogOpen()) << "the note sheet";
    delete note;

    const std::function<void()> sheets[] = {
        [] { FoodDetailBottomSheet::open(dishWith({{QStringLiteral("full"), {}, 120.0}})); },
        [] {
            GuardedZone::spawn([]() -> QCoro::Task<void> {
                co_await SelectItemVariantBottomSheetWidget::choose(
                    dishWith({{QStringLiteral("half"), {}, 90.0}, {QStringLiteral("full"), {}, 150.0}}),
                    std::nullopt);
            }());
        }};
    for (const auto &open : sheets) {
        open();
        settle();
        ASSERT_TRUE(Navigator::instance().isDialogOpen());
        QWidget *sheet = Navigator::instance().topDialog()->content();
        ASSERT_GT(sheet->width(), 1000) << "the sheet spans the window, its panel is narrower";
        QTest::mouseClick(sheet, Qt::LeftButton, {}, QPoint(20, sheet->height() - 20));
        settle();
        EXPECT_FALSE(Navigator::instance().isDialogOpen()) << "a tap beside the panel";
    }
}

// The search drawer's category tiles are buttons named by their category for a screen reader.
TEST_F(GuestScreensTest, CategoryTilesAreNamedButtons)
{
    FoodCategory mains;
    mains.id = QStringLiteral("c1");
    mains.name = QStringLiteral("mains");
    visit->categoryList = {mains};
    auto *search = new SearchMenuScreen;
    showIn(search, 1280, 900);
    search->toggleCategoryDrawer();
    WidgetTest::finishAnimations(search);
    QStringList names;
    for (QWidget *tile : visibleOf<QWidget>(search, QStringLiteral("categoryTile"))) {
        QAccessibleInterface *node = QAccessible::queryAccessibleInterface(tile);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->role(), QAccessible::Button);
        names << node->text(QAccessible::Name);
    }
    EXPECT_EQ(names, (QStringList{trKey(QStringLiteral("all")), QStringLiteral("Mains")}));
    delete search;
}

namespace
{

// Texts that look like markup: a label that reads them as rich text draws a local file or bold type.
const QStringList kTagLike{QStringLiteral("<img src=\"file:///etc/hostname\">"),
                           QStringLiteral("<b>Bold</b> Bistro")};

class GuestPlainTextTest : public GuestScreensTest, public testing::WithParamInterface<QString>
{
public:
    using GuestScreensTest::setTable;
    UserOrderController *theVisit() { return visit; }
    UserPaymentController *thePayment() { return makePayment(); }
    OrderHistoryController *theHistory() { return history; }
};

struct PlainCase {
    const char *name;
    // Builds what shows the text; `text` is put into every field the row names.
    std::function<QWidget *(GuestPlainTextTest *, const QString &text)> build;
    QStringList labels; // labels that must show the text
};

} // namespace

// Every label that shows a text of the backend or of the guest shows it as written: the text reaches the
// label, and no label under the page reads a tag as markup.
TEST_P(GuestPlainTextTest, EveryLabelShowsServerAndGuestTextAsWritten)
{
    const QString text = GetParam();
    const std::string raw = text.toStdString();
    const std::vector<PlainCase> cases{
        {"closed notice",
         [&](GuestPlainTextTest *t, const QString &) -> QWidget * {
             t->setTable([&](Json &json) { json["availability"] = {{"isAvailable", false}, {"message", raw}}; });
             return new TunzoHomeScreen;
         },
         {"homeUnavailableText"}},
        {"app bar",
         [&](GuestPlainTextTest *t, const QString &) -> QWidget * {
             t->setTable([&](Json &json) {
                 json["table"]["tableNumber"] = raw;
                 json["table"]["restaurant"]["name"] = raw;
                 json["table"]["restaurant"]["address"] = raw;
             });
             return new UserAppBarWithDrawer({.showBack = false});
         },
         {"userAppBarTable", "userAppBarRestaurant", "userAppBarAddress"}},
        {"assistance line",
         [&](GuestPlainTextTest *t, const QString &) -> QWidget * {
             t->setTable([&](Json &json) { json["table"]["tableNumber"] = raw; });
             showNeedAssistanceModal(Navigator::instance().root());
             return Navigator::instance().topDialog()->content();
         },
         {"needAssistanceLine"}},
        {"drawer",
         [&](GuestPlainTextTest *, const QString &shown) -> QWidget * {
             StorageService().setUserInfo({shown, QStringLiteral("9876543210")});
             return new UserDrawer([] {});
         },
         {"drawerGuestName"}},
        {"dish card",
         [&](GuestPlainTextTest *, const QString &shown) -> QWidget * {
             MenuItem dish = dishWith({{shown, shown, 120.0}});
             dish.name = shown;
             dish.description = shown;
             return new UserFoodCard(dish);
         },
         {"foodCardPortion"}},
        {"cart line",
         [&](GuestPlainTextTest *t, const QString &shown) -> QWidget * {
             CartMenuItem line = lineOf("x", 100, 1);
             line.name = shown;
             line.variant = MenuVariants{shown, shown, 100.0};
             t->theVisit()->setCartItems({line});
             return new MyCartScreen(t->theVisit());
         },
         {"cartItemVariant"}},
        {"bills card",
         [&](GuestPlainTextTest *, const QString &) -> QWidget * {
             return new UserInvoiceCard(
                 InvoiceData::fromJson(Json{
                     {"invoiceId", raw}, {"restaurantName", raw}, {"restaurantAddress", raw}, {"totalAmount", 9}}),
                 [] {});
         },
         {"invoiceRestaurantName", "invoiceRestaurantAddress", "invoiceNumber"}},
        {"on-screen receipt",
         [&](GuestPlainTextTest *, const QString &) -> QWidget * {
             const Json data{{"invoiceId", "ab12"},
                             {"customer", {{"name", raw}, {"mobile", "9876543210"}}},
                             {"restaurant", {{"name", raw}, {"address", raw}, {"phone", raw}}},
                             {"items", {{{"name", raw}, {"variantLabel", raw}, {"quantity", 1}, {"total", 100}}}},
                             {"charges",
                              {{"subTotal", 100},
                               {"appliedCharges", {{{"name", raw}, {"amount", 5}}}},
                               {"taxes", {{{"name", raw}, {"percentage", 5}, {"amount", 5}}}},
                               {"grandTotal", 110}}},
                             {"payment", {{"method", raw}}}};
             return new InvoicePreviewWidget(user_invoice_details_response::Data::fromJson(data));
         },
         {"receiptRestaurantName", "receiptPhone"}},
        {"payment page",
         [&](GuestPlainTextTest *t, const QString &) -> QWidget * {
             t->setTable([&](Json &json) {
                 json["table"]["restaurant"]["name"] = raw;
                 json["paymentSettings"]["upiId"] = raw;
             });
             UserPaymentController *payment = t->thePayment();
             t->theHistory()->orders = QList<OrderHistory>{OrderHistory::fromJson(Json{
                 {"_id", "o1"},
                  {"orderNumber", raw},
                  {"status", "ready"},
                  {"items", {{{"name", raw}, {"variantLabel", raw}, {"quantity", 1}, {"priceAtOrderTime", 90}}}},
                  {"charges", {{"subTotal", 90}, {"appliedCharges", {{{"name", raw}, {"amount", 4}}}}, {"grandTotal", 94}}}})};
             return new UserPaymentScreen(*payment);
         },
         {"paymentRestaurantName", "sharedRestaurantName"}},
        {"payment QR dialog",
         [&](GuestPlainTextTest *t, const QString &) -> QWidget * {
             t->setTable([&](Json &json) {
                 json["table"]["tableNumber"] = raw;
                 json["table"]["restaurant"]["name"] = raw;
             });
             return new RestaurantPaymentQrDialog;
         },
         {"qrDialogRestaurant", "qrDialogTable"}},
        {"notification",
         [&](GuestPlainTextTest *, const QString &) -> QWidget * {
             return new NotificationCard(NotificationItem::fromJson(Json{{"_id", "n1"}, {"title", raw}, {"body", raw}}),
                                         [] {}, [] {});
         },
         {}},
    };
    for (const PlainCase &c : cases) {
        SCOPED_TRACE(c.name);
        QWidget *shown = c.build(this, text);
        if (!shown->parentWidget())
            showIn(shown, 1280, 900);
        settle();
        for (const char *name : c.labels) {
            const QList<QLabel *> labels = shown->findChildren<QLabel *>(QString::fromLatin1(name));
            ASSERT_FALSE(labels.isEmpty()) << name;
            EXPECT_TRUE(std::any_of(labels.begin(), labels.end(),
                                    [&](QLabel *l) {
                                        return l->text().contains(text, Qt::CaseInsensitive) ||
                                               l->accessibleName().contains(text, Qt::CaseInsensitive);
                                    }))
                << name << " does not show the text";
        }
        int showing = 0;
        for (QLabel *label : shown->findChildren<QLabel *>()) {
            if (!label->text().contains(u'<'))
                continue;
            ++showing;
            EXPECT_EQ(label->textFormat(), Qt::PlainText)
                << label->objectName().toStdString() << " reads \"" << label->text().toStdString()
                << "\" as markup";
        }
        EXPECT_GT(showing, 0) << "the text reached no label";
        if (Navigator::instance().isDialogOpen())
            Navigator::instance().reset();
        else
            delete shown;
        Get::remove<UserPaymentController>(true);
        settle();
    }
}

INSTANTIATE_TEST_SUITE_P(TagLikeTexts, GuestPlainTextTest, testing::ValuesIn(kTagLike));
