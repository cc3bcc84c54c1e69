// The guest's screens: drawers and sheets leave on Esc and on the veil beside them, the payment, bills and
// invoice pages carry the customer app bar, a delivered order's bar is green, tiles and fields carry the
// names a screen reader reads, and every text from the backend or the guest is shown as written, tags and
// all.

#include "guest_payment_fixture.h"

#include "features/tunzo_user/controller/notification_controller.h"
#include "features/tunzo_user/controller/user_invoice_controller.h"
#include "features/tunzo_user/controller/user_invoice_preview_controller.h"
#include "features/tunzo_user/view/guest_page_links.h"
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
#include "features/tunzo_user/widgets/user_header_widget.h"
#include "features/tunzo_user/widgets/user_invoice_card.h"
#include "gui/frame/sub_screen_app_bar.h"
#include "gui/kit/app_text_field.h"
#include "gui/kit/circular_progress.h"
#include "gui/kit/remote_picture.h"
#include "gui/theme/app_theme.h"
#include "platform/guarded_zone.h"
#include "platform/translator.h"
#include "services/network/image_download_cache.h"
#include "shell/guest_wiring.h"
#include "support/png_bytes.h"
#include "support/wait_until.h"
#include "support/widget_test_support.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPixmapCache>
#include <QTextDocument>
#include <functional>
#include <gtest/gtest.h>

using WidgetTest::named;
using WidgetTest::showIn;

namespace
{

// Builds a dish whose only varying parts are its portions and its id. The default id "m1" and the
// name are the ones lineOf() gives its cart line, so the two helpers describe the same dish.
MenuItem dishWith(QList<MenuVariants> portions, const QString &id = QStringLiteral("m1"))
{
    MenuItem dish;
    dish.id = id;
    dish.name = QStringLiteral("paneer tikka");
    dish.variants = std::move(portions);
    return dish;
}

// Builds a cart line for that dish. The price goes both into the chosen portion and into the line
// itself, so the two cannot disagree in a test.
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

// Brings the widgets to rest. Deferred deletions are sent explicitly, because processEvents()
// called outside a running event loop leaves objects marked with deleteLater() alive. The second
// pass delivers what those deletions posted in turn.
void settle()
{
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

// Lists the widgets below `root` that are not hidden relative to it. isVisibleTo() ignores whether
// `root` itself is on the screen, and findChildren() leaves `root` out of the result. The default
// name is a null string, which matches every object name.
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
        // The variable belongs to the whole process, so TearDown() unsets it again; otherwise a
        // later test in the same run would inherit this server's address.
        qputenv("TUNZO_API_BASE_URL", server.baseUrl().toUtf8());
        // Both picture caches outlive a single test. Emptying them here and in the tear-down keeps
        // a picture fetched by one test from being found by the next.
        ImageDownloadCache::shared().clear();
        QPixmapCache::clear();
    }

    void TearDown() override
    {
        // Dialogs go first, while what the base fixture set up still stands: an open sheet can
        // hold a pointer to the visit's cart.
        Navigator::instance().reset();
        qunsetenv("TUNZO_API_BASE_URL");
        ImageDownloadCache::shared().clear();
        GuestPaymentFixture::TearDown();
    }

    // The table information of `restaurant` with `edit` applied to its JSON.
    void setTable(const std::function<void(Json &)> &edit)
    {
        // The edit is made on the JSON and then read by QrInfoResponse::fromJson(), so a test's
        // text takes the way through the parser instead of being written into finished fields.
        Json json = Json::parse(tableInfo("r1").toStdString());
        edit(json);
        const QrInfoResponse response = QrInfoResponse::fromJson(json);
        visit->qrResponse = response;
        // The visit keeps the payment settings in a field of their own beside the response. An
        // edit such as a new "upiId" has to be copied here too, or the two would differ.
        visit->paymentSettings = response.paymentSettings;
    }

    // The details dialog as the cart opens it, over a desktop-sized window.
    static UserDetailsDialog *openDetailsDialog()
    {
        // The root window gets its size before it is shown and before the dialog opens, so the
        // dialog is laid out for 1280 by 900 from the start.
        Navigator::instance().root()->resize(1280, 900);
        Navigator::instance().root()->show();
        return showUserDetailsDialog(
            GuestWiring::guestReach(), QStringLiteral("to receive bill"),
            [](const QString &, const QString &) {}, std::nullopt, std::nullopt);
    }
};

} // namespace

// The details dialog's two fields are named by their captions for a screen reader.
TEST_F(GuestScreensTest, TheDetailsDialogFieldsAreNamed)
{
    UserDetailsDialog *dialog = openDetailsDialog();
    EXPECT_EQ(named<AppTextField>(dialog, QStringLiteral("userDetailsName"))->lineEdit()->accessibleName(),
              trKey(QStringLiteral("name")));
    EXPECT_EQ(named<AppTextField>(dialog, QStringLiteral("userDetailsMobile"))->lineEdit()->accessibleName(),
              trKey(QStringLiteral("whatsAppNumber")));
}

// The dialog opens with the chat icon on a round disc tinted with the brand colour.
TEST_F(GuestScreensTest, TheDetailsDialogShowsTheChatIconOnATintedDisc)
{
    UserDetailsDialog *dialog = openDetailsDialog();
    QWidget *badge = named(dialog, QStringLiteral("userDetailsBadge"));
    ASSERT_TRUE(badge);
    const QImage image = badge->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    const QColor outside = image.pixelColor(1, 1);
    // Widget sizes are in logical pixels and the image is in device pixels, hence the ratio. For a
    // badge 64 by 64 at ratio 2 the sample lies at x = 64 and y = 19: on the middle axis, near the
    // top of the disc. The corner pixel taken above lies outside the circle and gives the ground
    // colour.
    const QColor disc =
        image.pixelColor(qRound(badge->width() / 2 * ratio), qRound(badge->height() * 0.15 * ratio));
    // Mixes 12 % of the brand colour into the ground, one channel at a time: a ground of 255 and a
    // brand value of 55 give 255 - 200 * 0.12 = 231. The checks below allow a difference of 4 per
    // channel for rounding in the drawing.
    const auto tinted = [&](int ground, int brand) { return qRound(ground + (brand - ground) * 0.12); };
    EXPECT_NEAR(disc.red(), tinted(outside.red(), AppTheme::primary.red()), 4) << disc.name().toStdString();
    EXPECT_NEAR(disc.green(), tinted(outside.green(), AppTheme::primary.green()), 4);
    EXPECT_NEAR(disc.blue(), tinted(outside.blue(), AppTheme::primary.blue()), 4);
    // Counts device pixels that match the brand colour exactly. Smoothed edge pixels are mixed
    // colours and do not count, so the limit of 100 asks for a solid area and not just an
    // outline's traces.
    int brandPixels = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            brandPixels += image.pixelColor(x, y) == AppTheme::primary;
    EXPECT_GT(brandPixels, 100) << "the chat bubble in the brand colour";
}

// The status bar of a delivered order is green.
TEST_F(GuestScreensTest, TheDeliveredStatusBarIsGreen)
{
    history->orders = QList<OrderHistory>{historyOrder(R"({"_id":"a","status":"delivered"})")};
    auto *holder = new QWidget;
    auto *bar = new CartBottomButton({.cart = &visit->cart(), .orders = &history->guestOrders()}, holder);
    showIn(holder, 600, 300);
    // The bar has more than one form, and the colour below means something only for the order
    // status, so any other form ends the test here.
    ASSERT_EQ(bar->shown(), CartBottomButton::Shown::orderStatus);
    QWidget *face = named(bar, QStringLiteral("bottomOrderStatusButton"));
    const QImage image = face->grab().toImage();
    // The sample is taken 30 device pixels in from the left at half height, clear of the outer
    // edge.
    EXPECT_EQ(image.pixelColor(30, image.height() / 2), AppTheme::green);
    delete holder;
}

// The payment page, the bills list and the invoice preview carry the customer app bar with the payment QR
// button and the bell, not the staff's sub-page bar.
TEST_F(GuestScreensTest, PaymentBillsInvoiceAndAboutPagesCarryTheCustomerAppBar)
{
    // This has to come before the loop runs the builders, since the first of them dereferences
    // `payment`.
    makePayment();
    // Each row holds a builder and not a finished page, so the loop can build, check and delete
    // one page before the next one exists.
    struct Case {
        const char *name;
        std::function<QWidget *()> build;
        QString title;
    } cases[] = {
        {"payment", [this] { return new UserPaymentScreen(*payment, GuestWiring::guestReach()); },
         trKey(QStringLiteral("payment"))},
        {"bills",
         [this] {
             auto *bills = new UserInvoiceController({.api = api.get()});
             auto *page = new UserInvoiceScreen(*bills, GuestWiring::guestReach());
             // The page holds the controller by reference, and as its child the controller is
             // deleted with it. Qt deletes children in the base destructor, so the controller is
             // still there while the page's own destructor body runs. The preview below is tied in
             // the same way.
             bills->setParent(page);
             return page;
         },
         QStringLiteral("View Invoice")},
        {"about", [] { return GuestWiring::aboutPage(); }, trKey(QStringLiteral("about"))},
        {"invoice preview",
         [] {
             auto *preview = new UserInvoicePreviewController(UserInvoiceDetailsResponse{});
             auto *page = new UserInvoicePreviewScreen(*preview, GuestWiring::guestReach());
             preview->setParent(page);
             return page;
         },
         QStringLiteral("View Invoice")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QWidget *page = c.build();
        showIn(page, 1280, 900);
        ASSERT_NE(page->findChild<UserAppBarWithDrawer *>(), nullptr);
        EXPECT_EQ(page->findChild<SubScreenAppBar *>(), nullptr);
        // The title is compared through the accessible name, so this checks what a screen reader
        // is told for the page.
        EXPECT_EQ(named<QLabel>(page, QStringLiteral("userAppBarTitle"))->accessibleName(), c.title);
        EXPECT_NE(WidgetTest::visibleChild<QAbstractButton>(page, QStringLiteral("userAppBarPaymentQr")),
                  nullptr);
        EXPECT_NE(WidgetTest::visibleChild<QAbstractButton>(page, QStringLiteral("userAppBarBack")), nullptr);
        delete page;
    }
}

// The payment page's texts stand as written: the back button's arrow is an icon, not part of its words, and
// the bill's thanks line is the sentence alone beside its small heart.
TEST_F(GuestScreensTest, PaymentPageTextsStandAsWritten)
{
    // The order is put into the history before the page is built, so the page has a bill to show
    // from its first layout.
    history->orders = QList<OrderHistory>{historyOrder(
        R"({"_id":"a","status":"ready","items":[{"name":"tea","quantity":1,"priceAtOrderTime":90}],
            "charges":{"subTotal":90,"grandTotal":90}})")};
    auto *page = new UserPaymentScreen(*makePayment(), GuestWiring::guestReach());
    showIn(page, 1280, 900);
    settle();
    auto *back = named<QAbstractButton>(page, QStringLiteral("backToOrderDetails"));
    EXPECT_EQ(back->text(), QStringLiteral("Back to Order Details"));
    EXPECT_EQ(back->accessibleName(), QStringLiteral("Back to Order Details"));
    EXPECT_FALSE(back->icon().isNull());
    EXPECT_EQ(named<QLabel>(page, QStringLiteral("previewThanks"))->text(),
              QStringLiteral("Thank you for dining with us!"));
    delete page;
}

// The guest's drawers and the cart's note sheet leave on Esc; the dish and variant sheets leave on a tap on
// the veil beside their panel, on a window wider than the panel.
TEST_F(GuestScreensTest, DrawersAndSheetsLeaveOnEscAndOnTheVeilBesideThem)
{
    WidgetTest::putSyncController();
    auto *home = new TunzoHomeScreen(*Get::find<UserOrderController>(), GuestWiring::guestReach());
    showIn(home, 1600, 900);
    home->openDrawer();
    // The drawer slides in, so the animation is run to its end first; the key then meets a drawer
    // at rest.
    WidgetTest::finishAnimations(home);
    ASSERT_TRUE(home->drawer()->isOpen());
    // The key is sent to the page and not to the drawer: Esc has to work without the test aiming
    // at the drawer itself.
    QTest::keyClick(home, Qt::Key_Escape);
    EXPECT_FALSE(home->drawer()->isOpen()) << "the customer drawer";
    delete home;

    auto *search = new SearchMenuScreen(*Get::find<UserOrderController>(), GuestWiring::guestReach());
    showIn(search, 1600, 900);
    search->toggleCategoryDrawer();
    WidgetTest::finishAnimations(search);
    auto *drawer = search->findChild<SlideInDrawer *>();
    ASSERT_TRUE(drawer && drawer->isOpen());
    QTest::keyClick(search, Qt::Key_Escape);
    EXPECT_FALSE(drawer->isOpen()) << "the category drawer";
    delete search;

    auto *note = new CartInstructionsButton(&visit->cart());
    showIn(note, 1600, 900);
    // Takes the first visible button below the widget. first() needs a list that is not empty, so
    // the widget must have such a button at once after being shown.
    QTest::mouseClick(visibleOf<QAbstractButton>(note).first(), Qt::LeftButton);
    ASSERT_TRUE(Navigator::instance().isDialogOpen());
    // focusWidget() is null when no widget of the application holds the keyboard focus. The key
    // then goes to the button widget instead, as keyClick() needs a real target.
    QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : note;
    QTest::keyClick(focus, Qt::Key_Escape);
    EXPECT_FALSE(Navigator::instance().isDialogOpen()) << "the note sheet";
    delete note;

    const auto openDishSheet = [this] {
        FoodDetailBottomSheet::open(dishWith({{QStringLiteral("full"), {}, 120.0}}), &visit->cart());
    };
    const auto openVariantSheet = [] {
        // Built outside the coroutine: a braced list inside a co_await expression trips the compiler.
        MenuItem dish = dishWith({{QStringLiteral("half"), {}, 90.0}, {QStringLiteral("full"), {}, 150.0}});
        // The dish is handed over as a parameter and not captured. A coroutine's parameters are
        // moved into its own frame, while captures stay in the lambda object, which is a temporary
        // here and is gone once this statement ends. The sheet stays open longer than that, so a
        // captured dish would dangle when the coroutine resumes.
        GuardedZone::spawn([](MenuItem chosen) -> QCoro::Task<void> {
            co_await SelectItemVariantBottomSheetWidget::choose(chosen, std::nullopt);
        }(std::move(dish)));
    };
    const std::vector<std::function<void()>> sheets{openDishSheet, openVariantSheet};
    for (const auto &open : sheets) {
        open();
        settle();
        ASSERT_TRUE(Navigator::instance().isDialogOpen());
        // This pointer is good only while the dialog is open; after the tap and settle() below it
        // must not be used again.
        QWidget *sheet = Navigator::instance().topDialog()->content();
        // Guards the tap that follows: if the sheet were only as wide as its panel, a point near
        // its left edge would hit the panel and not the veil.
        ASSERT_GT(sheet->width(), 1000) << "the sheet spans the window, its panel is narrower";
        // The tap lands 20 pixels from the left and the bottom edge, so on (20, 880) for a sheet
        // 900 high: to the side of the panel, not above it.
        QTest::mouseClick(sheet, Qt::LeftButton, {}, QPoint(20, sheet->height() - 20));
        settle();
        EXPECT_FALSE(Navigator::instance().isDialogOpen()) << "a tap beside the panel";
    }
}

// The header's cart badge is drawn again on every change of the cart, the count it shows with it.
TEST_F(GuestScreensTest, TheHeadersCartBadgeFollowsTheCart)
{
    // Counts the paint events of the badge.
    struct PaintCounter : QObject {
        // Grows by one for each paint event, as the comparison below yields 0 or 1. The filter
        // returns false, so the badge still receives the event and draws itself. The counter is
        // declared before the header and therefore outlives the badge it watches.
        int paints = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            paints += event->type() == QEvent::Paint;
            return false;
        }
    } counter;
    UserHeaderWidget header(&visit->cart(), GuestWiring::guestReach());
    showIn(&header, 600, 80);
    auto *badge = named<CartIconWithBadge>(&header, QStringLiteral("cartButton"));
    // The first paints are let through before the filter is installed, so only those caused by the
    // cart are counted.
    settle();
    badge->installEventFilter(&counter);
    // Both rounds put a single line into the cart and change only its quantity. A badge that
    // counted lines would show 1 each time, so the values 2 and 5 prove that it adds up
    // quantities. The second round also covers a change from one filled cart to another.
    for (int quantity : {2, 5}) {
        SCOPED_TRACE(quantity);
        const int before = counter.paints;
        visit->setCartItems({lineOf("x", 100, quantity)});
        // Painting happens in a later turn of the event loop, so the test waits for the counter to
        // pass its earlier value and does not read it at once.
        ASSERT_TRUE(waitUntil([&] { return counter.paints > before; })) << "the badge was not drawn again";
        EXPECT_EQ(badge->itemCount(), quantity);
    }
}

// The search drawer's category tiles are buttons named by their category for a screen reader.
TEST_F(GuestScreensTest, CategoryTilesAndDrawerEntriesAreNamedButtons)
{
    FoodCategory mains;
    mains.id = QStringLiteral("c1");
    mains.name = QStringLiteral("mains");
    // The category is set before the screen is built, so its tile is there when the drawer opens.
    visit->categoryList = {mains};
    auto *search = new SearchMenuScreen(*Get::find<UserOrderController>(), GuestWiring::guestReach());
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
    // The comparison fixes the order as well as the names: the tile for all dishes comes first,
    // then the category, whose stored name "mains" is shown as "Mains".
    EXPECT_EQ(names, (QStringList{trKey(QStringLiteral("all")), QStringLiteral("Mains")}));
    delete search;

    // The guest drawer's entries, named before they are marked pressable, read as buttons too.
    auto *drawer = new UserDrawer(
        GuestWiring::guestReach(), [] {}, [] {});
    showIn(drawer, 400, 900);
    // The loop skips widgets without the property, so it would pass unnoticed if no entry carried
    // it. The count makes that fail, as more than three entries are required.
    int entries = 0;
    for (QWidget *entry : drawer->findChildren<QWidget *>()) {
        if (!entry->property("accessiblePressable").toBool())
            continue;
        ++entries;
        EXPECT_EQ(QAccessible::queryAccessibleInterface(entry)->role(), QAccessible::Button)
            << entry->accessibleName().toStdString();
    }
    EXPECT_GT(entries, 3);
    delete drawer;
}

namespace
{

// Texts that look like markup: a label that reads them as rich text draws a local file or bold type.
const QStringList kTagLike{QStringLiteral("<img src=\"file:///etc/hostname\">"),
                           QStringLiteral("<b>Bold</b> Bistro")};

// The builders in the table reach the fixture through a plain GuestPlainTextTest pointer, and C++
// does not let the derived test body use protected members that way. This class therefore makes
// public the few members they need. thePayment() calls makePayment() each time it is used, so it
// belongs after setTable() in a builder.
class GuestPlainTextTest : public GuestScreensTest, public testing::WithParamInterface<QString>
{
public:
    using GuestScreensTest::setTable;
    UserOrderController *theVisit() { return visit; }
    UserPaymentController *thePayment() { return makePayment(); }
    OrderHistoryController *theHistory() { return history; }
};

// One row of the table: how to build a widget that shows the text, and the labels that must carry
// it. An empty label list leaves only the general checks over every label and tooltip.
struct PlainCase {
    const char *name;
    // Builds what shows the text; `text` is put into every field the row names.
    std::function<QWidget *(GuestPlainTextTest *, const QString &text)> build;
    // These are object names. Several labels may share one, and then it is enough that one of them
    // shows the text.
    QStringList labels; // labels that must show the text
};

} // namespace

// Every label that shows a text of the backend or of the guest shows it as written: the text reaches the
// label, and no label under the page reads a tag as markup.
TEST_P(GuestPlainTextTest, EveryLabelShowsServerAndGuestTextAsWritten)
{
    const QString text = GetParam();
    // The same text in the form the JSON values take. The builders capture it by reference, which
    // holds because the table does not outlive this function.
    const std::string raw = text.toStdString();
    const std::vector<PlainCase> cases{
        {"closed notice",
         [&](GuestPlainTextTest *t, const QString &) -> QWidget * {
             t->setTable([&](Json &json) {
                 json["availability"] = {{"isAvailable", false}, {"message", raw}};
             });
             return new TunzoHomeScreen(*Get::find<UserOrderController>(), GuestWiring::guestReach());
         },
         {"homeUnavailableText"}},
        {"app bar",
         [&](GuestPlainTextTest *t, const QString &) -> QWidget * {
             t->setTable([&](Json &json) {
                 json["table"]["tableNumber"] = raw;
                 json["table"]["restaurant"]["name"] = raw;
                 json["table"]["restaurant"]["address"] = raw;
             });
             return new UserAppBarWithDrawer(GuestWiring::guestReach(),
                                             {.showBack = false, .visit = &t->theVisit()->visit()});
         },
         {"userAppBarTable", "userAppBarRestaurant", "userAppBarAddress"}},
        {"assistance line",
         [&](GuestPlainTextTest *t, const QString &) -> QWidget * {
             t->setTable([&](Json &json) { json["table"]["tableNumber"] = raw; });
             // The modal opens inside the navigator, so the builder returns the content of a
             // dialog that already has a parent. The loop below sees that parent, does not show
             // the widget again, and later closes it through the navigator.
             showNeedAssistanceModal(Navigator::instance().root(),
                                     GuestPageLinks::assistance(*t->theVisit()));
             return Navigator::instance().topDialog()->content();
         },
         {"needAssistanceLine"}},
        {"drawer",
         [&](GuestPlainTextTest *, const QString &shown) -> QWidget * {
             // The drawer's constructor takes no guest name, so the text is stored as the user's
             // details before the drawer is built.
             StorageService().setUserInfo({shown, QStringLiteral("9876543210")});
             return new UserDrawer(
                 GuestWiring::guestReach(), [] {}, [] {});
         },
         {"drawerGuestName"}},
        {"dish card",
         [&](GuestPlainTextTest *t, const QString &shown) -> QWidget * {
             MenuItem dish = dishWith({{shown, shown, 120.0}});
             dish.name = shown;
             dish.description = shown;
             return new UserFoodCard(dish, &t->theVisit()->menu(), &t->theVisit()->cart());
         },
         {"foodCardPortion"}},
        {"cart line",
         [&](GuestPlainTextTest *t, const QString &shown) -> QWidget * {
             CartMenuItem line = lineOf("x", 100, 1);
             line.name = shown;
             line.variant = MenuVariants{shown, shown, 100.0};
             t->theVisit()->setCartItems({line});
             return new MyCartScreen(*t->theVisit(), GuestWiring::guestReach());
         },
         {"cartItemVariant"}},
        {"bills card",
         [&](GuestPlainTextTest *, const QString &) -> QWidget * {
             return new UserInvoiceCard(InvoiceData::fromJson(Json{{"invoiceId", raw},
                                                                   {"restaurantName", raw},
                                                                   {"restaurantAddress", raw},
                                                                   {"totalAmount", 9}}),
                                        [] {});
         },
         {"invoiceRestaurantName", "invoiceRestaurantAddress", "invoiceNumber"}},
        {"on-screen receipt",
         [&](GuestPlainTextTest *, const QString &) -> QWidget * {
             // A list of name and value pairs becomes an object, and one more pair of braces
             // around it makes an array with that object as its single element; "items",
             // "appliedCharges" and "taxes" rely on this. The sums agree: 100 + 5 + 5 = 110.
             const Json data{
                 {"invoiceId", "ab12"},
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
             // The restaurant name comes from the table and the item and charge names from the
             // order below, so the text reaches the page by both ways. The order's sum is 90 + 4 =
             // 94.
             t->setTable([&](Json &json) {
                 json["table"]["restaurant"]["name"] = raw;
                 json["paymentSettings"]["upiId"] = raw;
             });
             UserPaymentController *payment = t->thePayment();
             t->theHistory()->orders = QList<OrderHistory>{OrderHistory::fromJson(
                 Json{{"_id", "o1"},
                      {"orderNumber", raw},
                      {"status", "ready"},
                      {"items",
                       {{{"name", raw}, {"variantLabel", raw}, {"quantity", 1}, {"priceAtOrderTime", 90}}}},
                      {"charges",
                       {{"subTotal", 90},
                        {"appliedCharges", {{{"name", raw}, {"amount", 4}}}},
                        {"grandTotal", 94}}}})};
             return new UserPaymentScreen(*payment, GuestWiring::guestReach());
         },
         {"paymentRestaurantName", "sharedRestaurantName"}},
        {"payment QR dialog",
         [&](GuestPlainTextTest *t, const QString &) -> QWidget * {
             t->setTable([&](Json &json) {
                 json["table"]["tableNumber"] = raw;
                 json["table"]["restaurant"]["name"] = raw;
             });
             return new RestaurantPaymentQrDialog(&t->theVisit()->visit(), {});
         },
         {"qrDialogRestaurant", "qrDialogTable"}},
        {"notification",
         [&](GuestPlainTextTest *, const QString &) -> QWidget * {
             // No label names are listed for this row; that the text arrives at all is proved by
             // the count of labels containing "<" further down.
             return new NotificationCard(
                 NotificationItem::fromJson(Json{{"_id", "n1"}, {"title", raw}, {"body", raw}}), [] {},
                 [] {});
         },
         {}},
    };
    for (const PlainCase &c : cases) {
        SCOPED_TRACE(c.name);
        QWidget *shown = c.build(this, text);
        // A widget without a parent has not been shown yet. One that has a parent sits in an open
        // dialog, and showing it on its own would take it out of there.
        if (!shown->parentWidget())
            showIn(shown, 1280, 900);
        settle();
        for (const QString &name : c.labels) {
            const QList<QLabel *> labels = shown->findChildren<QLabel *>(name);
            ASSERT_FALSE(labels.isEmpty()) << name.toStdString();
            // The search ignores case, because a screen may capitalise a name, and looks for a
            // part, because the text may stand inside a longer line. The accessible name counts
            // too, so a label may carry the full text there.
            EXPECT_TRUE(std::any_of(labels.begin(), labels.end(),
                                    [&](QLabel *l) {
                                        return l->text().contains(text, Qt::CaseInsensitive) ||
                                               l->accessibleName().contains(text, Qt::CaseInsensitive);
                                    }))
                << name.toStdString() << " does not show the text";
        }
        int showing = 0;
        // Goes through every label below the widget, not just the listed ones, so a label added
        // later is checked without a change to the table.
        for (QLabel *label : shown->findChildren<QLabel *>()) {
            if (!label->text().contains(u'<'))
                continue;
            ++showing;
            // Qt::PlainText is demanded outright. With Qt's default, Qt::AutoText, the label
            // decides by its content, and "<b>Bold</b> Bistro" would be drawn as bold type without
            // its tags.
            EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString() << " reads \""
                                                          << label->text().toStdString() << "\" as markup";
        }
        // Without this the loop above would pass when no label contained the text at all.
        EXPECT_GT(showing, 0) << "the text reached no label";
        // A tooltip that Qt would read as markup must draw the text as written.
        QList<QWidget *> tipped = shown->findChildren<QWidget *>();
        // findChildren() does not return the widget it is called on, whose own tooltip needs the
        // same check.
        tipped << shown;
        for (QWidget *w : tipped) {
            const QString tip = w->toolTip();
            // Qt draws a tooltip as rich text when it looks like markup. Any other tip is shown
            // literally and needs no check.
            if (!Qt::mightBeRichText(tip))
                continue;
            // Renders the tip as Qt would and reads back the visible words. An escaped
            // "&lt;b&gt;Bold&lt;/b&gt; Bistro" comes back with its tags and passes; the bare
            // "<b>Bold</b> Bistro" comes back as "Bold Bistro" and fails.
            QTextDocument drawn;
            drawn.setHtml(tip);
            EXPECT_TRUE(drawn.toPlainText().contains(text, Qt::CaseInsensitive))
                << w->objectName().toStdString() << "'s tooltip \"" << tip.toStdString()
                << "\" is read as markup";
        }
        // Content shown in a dialog belongs to that dialog, so it goes with the navigator's reset;
        // deleting it here would pull it out from under its owner. A widget shown on its own has
        // no other owner and is deleted directly.
        if (Navigator::instance().isDialogOpen())
            Navigator::instance().reset();
        else
            delete shown;
        // Comes after the page is gone, since the payment page refers to this controller. Removing
        // it keeps one row's controller from being found by the next.
        Get::remove<UserPaymentController>(true);
        settle();
    }
}

// Runs the whole table once for each text, so every row is tried with the image tag and with the
// bold tag.
INSTANTIATE_TEST_SUITE_P(TagLikeTexts, GuestPlainTextTest, testing::ValuesIn(kTagLike));
