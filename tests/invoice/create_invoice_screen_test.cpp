// The create-invoice page driven as a cashier would: opened with an order, lines edited, the payment chosen
// and the invoice created; the layout by window width, the header texts, the charge rows, the items
// editor with its menu search and custom item dialogs, and the loyalty card.

#include "invoice_form_fixture.h"

#include "features/admin/invoice/view/create_invoice_header.h"
#include "features/admin/invoice/view/create_invoice_screen.h"
#include "features/admin/invoice/view/custom_item_dialog.h"
#include "features/admin/invoice/view/invoice_payment_selection.h"
#include "gui/frame/common_page_header.h"
#include "gui/kit/glyph_button.h"
#include "gui/kit/icon_button_names.h"
#include "gui/kit/icon_view.h"
#include "gui/theme/style_tokens.h"
#include "localization/app_translations.h"
#include "platform/navigator.h"
#include "platform/page_routes.h"
#include "platform/translator.h"
#include "shell/app_routes.h"
#include "support/icon_ink.h"
#include "support/widget_test_support.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <limits>

namespace
{

using WidgetTest::visibleChild;

// A missing label gives a text that no check expects, so the comparison fails with a readable
// value and no null pointer is followed.
QString labelText(QWidget *root, const QString &name)
{
    auto *label = visibleChild<QLabel>(root, name);
    return label ? label->text() : QStringLiteral("<none>");
}

// A real mouse click in the middle of the widget, so the button must have its final place and size
// and be able to receive it.
void click(QWidget *widget)
{
    // ASSERT leaves only this helper. The test goes on after the recorded failure, so a test that
    // depends on the click checks its result itself.
    ASSERT_NE(widget, nullptr);
    QCoreApplication::processEvents(); // lays out what was just built
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    // Lets the page handle what the click posted, so the caller can check the outcome at once.
    QCoreApplication::processEvents();
}

// A dish with the given variants and no portion text. An empty list gives a dish without variants,
// and a test that needs a portion or a missing price sets the variants itself.
MenuItem dish(const char *id, const char *name, QList<std::pair<const char *, double>> variants)
{
    MenuItem item;
    item.id = QString::fromUtf8(id);
    item.name = QString::fromUtf8(name);
    for (const auto &[label, price] : variants)
        item.variants.push_back({.label = QString::fromUtf8(label), .price = price});
    return item;
}

} // namespace

// Opens the page through the navigator with the controller registered, as the page and the helpers
// here look the controller up. The order list and the preview are empty widgets, because only the
// change of route matters to these tests.
class CreateInvoicePage : public InvoiceFormFixture
{
protected:
    void SetUp() override
    {
        InvoiceFormFixture::SetUp();
        auto &nav = Navigator::instance();
        // A fixed desktop size, and a shown window: visibility checks and mouse clicks need one.
        nav.root()->window()->resize(1280, 900);
        nav.root()->window()->show();
        // The builder finds the controller that the last function registers, so the navigator has
        // to run that function first.
        nav.addRoute({PageRoutes::createInvoice,
                      [] { return new CreateInvoiceScreen(*Get::find<AdminInvoiceController>()); },
                      [this] { Get::put(new AdminInvoiceController(client.get())); }});
        nav.addRoute({PageRoutes::invoicePreview, [] { return new QWidget; }, {}});
        nav.addRoute({PageRoutes::orders, [] { return new QWidget; }, {}});
        // Starts below the invoice page, so that back() has a page to return to.
        nav.offAll(PageRoutes::orders);
    }

    // Opens the page on an order given as JSON. The window is resized first, because the page
    // takes its layout from the width, and the order travels as the route's argument.
    QWidget *open(const char *orderJson, int width = 1280)
    {
        Navigator::instance().root()->window()->resize(width, 900);
        QWidget *page =
            Navigator::instance().to(PageRoutes::createInvoice, QVariant::fromValue(orderFrom(orderJson)));
        QCoreApplication::processEvents();
        // Tests replace the menu list after opening. A load still running could overwrite theirs,
        // so it is waited for here.
        waitUntil([this] { return !controller()->isMenuLoading(); });
        return page;
    }

    // Looked up on each call and not kept, since opening the route registers a new one. Something
    // must have registered a controller before this is used.
    static AdminInvoiceController *controller() { return Get::find<AdminInvoiceController>(); }

    // "Add Item to Invoice", then the dish's button whose text starts with `chip` ("+ Add" on a dish with
    // fewer than two variants, a variant's chip otherwise), as the user clicks them.
    static void addFromMenu(QWidget *page, const char *dishId, const QString &chip)
    {
        click(visibleChild<QPushButton>(page, "addItemToInvoice"));
        // The row belongs to the dialog the click has just opened, not to the page, so it is
        // searched for there.
        QWidget *row = visibleChild<QWidget>(Navigator::instance().topDialog()->content(),
                                             QStringLiteral("menuRow_") + dishId);
        ASSERT_NE(row, nullptr) << dishId;
        // Hidden buttons are passed over, and only the start of the text is compared because the
        // price follows it, as in "+ Add (₹0.00)".
        for (QPushButton *button : row->findChildren<QPushButton *>())
            if (button->isVisibleTo(row) && button->text().startsWith(chip)) {
                click(button);
                // Returns at once: the click can take the dialog away, and with it the other
                // buttons of this list.
                return;
            }
        ADD_FAILURE() << "no " << chip.toStdString() << " on " << dishId;
    }
};

// Follows one invoice from the open order to the request sent, checking the total after the edits
// and that the request carries what the page showed.
TEST_F(CreateInvoicePage, FromAnOrderToACreatedInvoice)
{
    replyCreated(server, R"({"_id":"inv1","parentOrderId":"p1"})");
    QWidget *page = open(kTwoLineOrder);
    EXPECT_EQ(labelText(page, "orderNoValue"), QStringLiteral("#ORD-7"));
    EXPECT_EQ(labelText(page, "customerNameValue"), QStringLiteral("Asha"));
    EXPECT_EQ(labelText(page, "invoiceIdValue"),
              trKey(QStringLiteral("invoicePrefix")) + QStringLiteral("O1"));
    // 240 + 40 with a table charge of 50, less the order's discount of 10.
    EXPECT_EQ(labelText(page, "grandTotalAmount"), QStringLiteral("320.00"));

    // Rows count from zero, so this is the second line, whose price is 40.
    click(visibleChild<QToolButton>(visibleChild<QWidget>(page, "invoiceItemRow1"), "incrementQty"));
    EXPECT_EQ(labelText(visibleChild<QWidget>(page, "invoiceItemRow1"), "itemQty"), QStringLiteral("2"));
    click(visibleChild<QPushButton>(page, "paymentCash"));
    auto *discount = visibleChild<QLineEdit>(page, "discountField");
    ASSERT_NE(discount, nullptr);
    // The field already holds the order's discount, and typed digits would be added to it.
    discount->clear();
    QTest::keyClicks(discount, "20");
    // 240 and two at 40 make 320; with the table charge of 50 and the new discount of 20 the total
    // is 350.
    EXPECT_EQ(labelText(page, "grandTotalAmount"), QStringLiteral("350.00"));

    click(visibleChild<QToolButton>(page, "createInvoiceButton"));
    // Creation waits for the server's answer; the move to the preview is the sign that it has
    // ended.
    ASSERT_TRUE(
        waitUntil([&] { return Navigator::instance().currentRoute() == PageRoutes::invoicePreview; }));
    ASSERT_EQ(createRequests().size(), 1);
    const Json sent = Json::parse(createRequests()[0].body);
    EXPECT_EQ(sent["payment"]["method"], "cash");
    // The quantity sent is the edited one, so the steppers change the order itself and not just
    // its label.
    EXPECT_EQ(sent["items"][1]["quantity"], 2);
    EXPECT_EQ(sent["discount"], 20.0);
    EXPECT_TRUE(controller()->isInvoiceCreated());
    // The form stays below the preview, and its button now opens the invoice that exists.
    EXPECT_NE(visibleChild<QToolButton>(page, "viewInvoiceButton"), nullptr);
}

// 1024 is the first width of the desktop layout, so the two cases sit on either side of the limit.
TEST_F(CreateInvoicePage, LayoutFollowsTheWindowWidth)
{
    struct Case {
        int width;
        bool desktop;
    };
    for (const Case c : {Case{1023, false}, Case{1024, true}}) {
        SCOPED_TRACE(c.width);
        QWidget *page = open(kTwoLineOrder, c.width);
        auto *screen = qobject_cast<CreateInvoiceScreen *>(page);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->isDesktopLayout(), c.desktop);
        // Each layout is told by a part that the other lacks: the WhatsApp button in the narrow
        // app bar, and the common page header on the desktop.
        EXPECT_EQ(visibleChild<QToolButton>(page, "appBarWhatsApp") != nullptr, !c.desktop);
        EXPECT_EQ(page->findChild<CommonPageHeader *>() != nullptr, c.desktop);
        Navigator::instance().back();
        // A page closed with deleteLater waits for this event, which processEvents need not
        // deliver. Sending it now removes the old page before the next one is opened.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Resizing the open page across 1024 pixels switches its layout; the form keeps what was edited.
TEST_F(CreateInvoicePage, ResizingAcrossTheBreakpointSwitchesTheLayout)
{
    auto *screen = qobject_cast<CreateInvoiceScreen *>(open(kTwoLineOrder, 1280));
    ASSERT_NE(screen, nullptr);
    // Cash differs from the order's own method, so a layout that fell back to the order after the
    // switch would be noticed.
    click(visibleChild<QPushButton>(screen, "paymentCash"));
    // One page goes through all the widths, so the switch is tried in both directions: 1280 to
    // 1023, up to 1024, and down to 800.
    for (const auto &[width, desktop] :
         {std::pair{1023, false}, std::pair{1024, true}, std::pair{800, false}}) {
        SCOPED_TRACE(width);
        Navigator::instance().root()->window()->resize(width, 900);
        // The switch may come some events after the resize, so it is waited for.
        EXPECT_TRUE(waitUntil([&] { return screen->isDesktopLayout() == desktop; }));
        EXPECT_EQ(visibleChild<QToolButton>(screen, "appBarWhatsApp") != nullptr, !desktop);
        EXPECT_EQ(screen->findChild<CommonPageHeader *>() != nullptr, desktop);
        // Looked up again for each width, because a switch of layout may build new buttons.
        auto *cash = visibleChild<QPushButton>(screen, "paymentCash");
        ASSERT_NE(cash, nullptr);
        EXPECT_TRUE(cash->property("selected").toBool()) << "the chosen payment stays";
    }
}

// The fixture declares its own route for the page, so the other tests would pass even if the
// application's table lacked it.
TEST_F(CreateInvoicePage, RouteTableDeclaresThePage)
{
    bool declared = false;
    for (const RouteDefinition &route : appRoutes())
        declared = declared || route.name == PageRoutes::createInvoice;
    EXPECT_TRUE(declared);
}

// The application's route hands the page the form that is open: what the page shows and edits is its.
TEST_F(CreateInvoicePage, TheRouteHandsThePageTheOpenForm)
{
    // The form is prepared by hand, order first and then its fields, because the page is opened
    // below without an order as argument.
    auto *form = Get::put(new AdminInvoiceController(client.get()));
    form->setOrder(orderFrom(kTwoLineOrder));
    form->initControllers();
    // The application's own definition takes the place of the one that SetUp added under the same
    // name.
    for (const RouteDefinition &route : appRoutes())
        if (route.name == PageRoutes::createInvoice)
            Navigator::instance().addRoute(route);

    QWidget *page = Navigator::instance().to(PageRoutes::createInvoice);
    QCoreApplication::processEvents();
    // Opening the route must not register a second controller, or the page would show an empty
    // form.
    EXPECT_EQ(controller(), form);
    EXPECT_EQ(labelText(page, "orderNoValue"), QStringLiteral("#ORD-7"));
    click(visibleChild<QToolButton>(visibleChild<QWidget>(page, "invoiceItemRow1"), "incrementQty"));
    // Checked on the form prepared above, to show that the page edits that object and not a copy.
    EXPECT_EQ(form->order->items[1].quantity, 2);
    // The total of 320 and one more of the second line at 40.
    EXPECT_EQ(labelText(page, "grandTotalAmount"), QStringLiteral("360.00"));
}

// The number falls back from the order number to the id and then to "N/A", and gets one "#" even
// if it already had it. The invoice id is the first six characters of the order id in capitals, so
// "abcdef123" gives "ABCDEF" and the shorter "abc" gives "ABC".
TEST(CreateInvoiceHeaderTexts, OrderNumberAndInvoiceId)
{
    struct Case {
        const char *order;
        const char *number;
        const char *invoiceId; // after the translated "INV-"
    };
    const Case cases[] = {
        {R"({"_id":"abcdef123","orderNumber":"ORD-1"})", "#ORD-1", "ABCDEF"},
        {R"({"_id":"abcdef123","orderNumber":"#ORD-1"})", "#ORD-1", "ABCDEF"},
        {R"({"_id":"abc"})", "#abc", "ABC"},
        {R"({})", "N/A", "N/A"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.order);
        const AdminOrder order = AdminOrder::fromJson(Json::parse(c.order));
        EXPECT_EQ(CreateInvoiceHeader::orderNumberText(&order), QString::fromUtf8(c.number));
        const QString id = QString::fromUtf8(c.invoiceId);
        // "N/A" stands alone; the prefix belongs only before a real id.
        EXPECT_EQ(CreateInvoiceHeader::invoiceIdText(&order),
                  id == u"N/A" ? id : trKey(QStringLiteral("invoicePrefix")) + id); // "INV-" and the id
    }
}

// The table charge has a row only if the order carries one, and an amount of 0.5 must survive in
// the total as 1000.50.
TEST_F(CreateInvoicePage, ChargeRowsAndPercentageDiscount)
{
    struct Case {
        const char *order;
        bool tableRow;
        const char *grandTotal;
    };
    const Case cases[] = {
        {R"({"items":[{"name":"Thali","quantity":1,"priceAtOrderTime":1000}]})", false, "1000.00"},
        {R"({"items":[{"name":"Thali","quantity":1,"priceAtOrderTime":1000}],
             "charges":{"appliedCharges":[{"name":"Table","amount":0.5}]}})",
         true, "1000.50"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.order);
        QWidget *page = open(c.order);
        EXPECT_EQ(visibleChild<QWidget>(page, "tableChargeRow") != nullptr, c.tableRow);
        EXPECT_EQ(labelText(page, "grandTotalAmount"), QString::fromUtf8(c.grandTotal));
        Navigator::instance().back();
        // Removes the closed page, so the next case starts with no page left from this one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QWidget *page = open(
        R"({"items":[{"name":"Thali","quantity":1,"priceAtOrderTime":1000}],"charges":{"discount":10}})");
    // Switches the discount from an amount to a percentage. The 10 then takes 100 off 1000, which
    // leaves 900; as an amount it would leave 990.
    visibleChild<QComboBox>(page, "discountType")->setCurrentIndex(1);
    EXPECT_EQ(labelText(page, "grandTotalAmount"), QStringLiteral("900.00"));
}

// The widget is sized on its own, since its row breaks by its own width and not by the window's.
// The page is opened only to have a form to give it.
TEST_F(CreateInvoicePage, PaymentOptionsWrapBelow280Pixels)
{
    open(kTwoLineOrder);
    InvoicePaymentSelection selection(controller()->form());
    selection.resize(250, 120);
    selection.show();
    QCoreApplication::processEvents();
    auto *upi = selection.findChild<QPushButton *>("paymentUpi");
    auto *cash = selection.findChild<QPushButton *>("paymentCash");
    auto *card = selection.findChild<QPushButton *>("paymentCard");
    EXPECT_EQ(upi->y(), cash->y());
    // At 250 pixels the first two options share a row and the third goes below them.
    EXPECT_GT(card->y(), cash->y());
    // Widening the same widget must bring the third option back up, so the layout is worked out
    // again on each resize.
    selection.resize(320, 120);
    QCoreApplication::processEvents();
    EXPECT_EQ(card->y(), cash->y());
    EXPECT_TRUE(upi->property("selected").toBool()); // "UPI" picks "Upi"
}

// The chosen payment option is filled and framed in blue with a white icon and label; the others are white
// with a grey icon and label.
TEST_F(CreateInvoicePage, PaymentOptionsShowTheChosenOneInBlueAndTheOthersInGrey)
{
    open(kTwoLineOrder);
    InvoicePaymentSelection selection(controller()->form());
    selection.resize(360, 120);
    selection.show();
    QCoreApplication::processEvents();
    const StyleTokens tokens = StyleTokens::standard();
    const QColor blue = QColor::fromRgba(0xFF2563EB);
    // One chosen and one unchosen option are enough to compare the two looks; the order was to be
    // paid by UPI, so that one is chosen.
    for (const char *name : {"paymentUpi", "paymentCash"}) {
        SCOPED_TRACE(name);
        auto *option = selection.findChild<QPushButton *>(QString::fromLatin1(name));
        ASSERT_NE(option, nullptr);
        const bool chosen = option->property("selected").toBool();
        EXPECT_EQ(chosen, option->objectName() == QStringLiteral("paymentUpi"));
        const QImage face = option->grab().toImage();
        // The grabbed image is in device pixels, so distances given in logical pixels are
        // multiplied by this ratio.
        const qreal ratio = face.devicePixelRatio();
        EXPECT_EQ(face.pixelColor(face.width() / 2, 0), chosen ? blue : tokens.border) << "the frame";
        // Four pixels below the top edge is past the frame but still above the icon and the label,
        // so the sample shows the plain fill.
        EXPECT_EQ(face.pixelColor(face.width() / 2, qRound(4 * ratio)), chosen ? blue : tokens.surface);
        const QColor content = chosen ? tokens.onPrimary : tokens.secondaryText;
        EXPECT_EQ(option->palette().color(QPalette::ButtonText), content) << "the label";
        EXPECT_EQ(iconInk(option->icon()), content) << "the icon";
    }
}

// The signs are icons and not characters in a text, so a screen reader has only the accessible
// name to read. That name has to say which item the button changes.
TEST_F(CreateInvoicePage, StepperAndAddButtonDrawTheirSignsAsIconsAndSayWhatTheyDo)
{
    QWidget *page = open(R"({"_id":"o1","items":[{"name":"tea","quantity":1,"priceAtOrderTime":20}]})");
    const struct {
        const char *name;
        AppIcon sign;
        const char *words;
    } steps[] = {{"decrementQty", AppIcon::remove, "oneLessOf"}, {"incrementQty", AppIcon::add, "oneMoreOf"}};
    for (const auto &step : steps) {
        SCOPED_TRACE(step.name);
        auto *button = qobject_cast<GlyphButton *>(visibleChild<QToolButton>(page, step.name));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->glyph(), step.sign);
        // A text left on the button would be drawn next to the icon.
        EXPECT_TRUE(button->text().isEmpty());
        // The order says "tea" and the name says "Tea": the item is read in the capitalised form.
        EXPECT_EQ(button->accessibleName(), trParams(QString::fromLatin1(step.words),
                                                     {{QStringLiteral("item"), QStringLiteral("Tea")}}));
    }
    auto *add = visibleChild<QPushButton>(page, "addItemToInvoice");
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(add->text(), QStringLiteral("Add Item to Invoice"));
    // The plus is an icon here, so the name read out is the label alone, without a sign.
    EXPECT_EQ(add->accessibleName(), QStringLiteral("Add Item to Invoice"));
    EXPECT_FALSE(add->icon().isNull());
}

TEST_F(CreateInvoicePage, MenuSearchAddsOneMoreToTheLineOfTheSameDishAndOffersACustomItem)
{
    QWidget *page = open(R"({"_id":"o1","items":[{"name":"Tea","quantity":1,"priceAtOrderTime":20}]})");
    // Puts the menu straight into the controller: one dish with two variants, one with none, and
    // one whose single variant has no label.
    controller()->bindableMenuList().setValue({dish("m1", "paneer tikka", {{"Half", 150}, {"Full", 280}}),
                                               dish("m2", "Plain Naan", {}),
                                               dish("m6", "Butter Naan", {{"", 45}})});

    // One less than one removes the line. The order is then empty, and the lines added below count
    // from zero.
    click(visibleChild<QToolButton>(page, "decrementQty")); // quantity 1: the line goes
    EXPECT_NE(visibleChild<QLabel>(page, "noInvoiceItems"), nullptr);

    addFromMenu(page, "m6", QStringLiteral("+ Add"));
    addFromMenu(page, "m6", QStringLiteral("+ Add"));
    ASSERT_EQ(controller()->order->items.size(), 1); // one line, two of the dish
    EXPECT_EQ(controller()->order->items[0].quantity, 2);
    EXPECT_EQ(labelText(visibleChild<QWidget>(page, "invoiceItemRow0"), "itemQty"), QStringLiteral("2"));
    // The variant has neither a label nor a portion text, so the line gets the general "1 portion"
    // along with the variant's price of 45.
    EXPECT_EQ(controller()->order->items[0].variantLabel, QStringLiteral("1 portion"));
    EXPECT_EQ(controller()->order->items[0].priceAtOrderTime, 45.0);

    // Another variant of a dish is a line of its own.
    addFromMenu(page, "m1", QStringLiteral("+ Half"));
    // Adding "Full" between the two "Half" shows that a match is looked for among all the lines
    // and not only in the last one.
    addFromMenu(page, "m1", QStringLiteral("+ Full"));
    addFromMenu(page, "m1", QStringLiteral("+ Half"));
    // Naan, Half and Full: four kinds of click, three lines, as the second Half joined the first.
    ASSERT_EQ(controller()->order->items.size(), 3);
    EXPECT_EQ(controller()->order->items[1].variantLabel, QStringLiteral("Half"));
    EXPECT_EQ(controller()->order->items[1].quantity, 2);
    EXPECT_EQ(controller()->order->items[2].variantLabel, QStringLiteral("Full"));
    EXPECT_EQ(controller()->order->items[2].quantity, 1);
    EXPECT_EQ(labelText(visibleChild<QWidget>(page, "invoiceItemRow1"), "itemQty"), QStringLiteral("2"));

    click(visibleChild<QPushButton>(page, "addItemToInvoice"));
    QWidget *dialog = Navigator::instance().topDialog()->content();
    // A dish without variants is listed with a price of zero; only the attempt to add it is
    // refused.
    EXPECT_EQ(visibleChild<QPushButton>(visibleChild<QWidget>(dialog, "menuRow_m2"), "addMenuItem")->text(),
              QStringLiteral("+ Add (₹0.00)"));
    QTest::keyClicks(visibleChild<QLineEdit>(dialog, "menuSearchField"), "masala chai");
    EXPECT_EQ(labelText(dialog, "menuNoMatchText"), QStringLiteral("No menu items matching \"masala chai\""));
    // With no match the search offers the typed text as a custom item.
    click(visibleChild<QPushButton>(dialog, "addAsCustomItem"));
    QWidget *custom = Navigator::instance().topDialog()->content();
    EXPECT_EQ(custom->objectName(), QStringLiteral("customItemDialog"));
    // The name is carried over, so the cashier does not type it again.
    EXPECT_EQ(visibleChild<QLineEdit>(custom, "customItemName")->text(), QStringLiteral("masala chai"));
}

// A dish without a billable price is refused as the counter refuses it: the message, no line, the search
// still open for another dish.
TEST_F(CreateInvoicePage, MenuSearchRefusesADishWithoutABillablePrice)
{
    QWidget *page = open(R"({"_id":"o1"})");
    // Each case gives the dish, the start of the button's text and the reason its price cannot be
    // billed.
    const struct {
        const char *dish;
        const char *chip;
        MenuItem item;
    } cases[] = {
        {"no variant", "+ Add", dish("m1", "Plain Naan", {})},
        {"no price", "+ Add",
         [] {
             // The helper sets a price on each variant, so a variant without one has to be written
             // out here.
             MenuItem item = dish("m2", "Jeera Rice", {});
             item.variants = {{.label = QStringLiteral("Bowl")}};
             return item;
         }()},
        {"zero", "+ Half", dish("m3", "Dal", {{"Half", 0}, {"Full", 120}})},
        {"negative", "+ Add", dish("m4", "Lassi", {{"Glass", -40}})},
        {"infinite", "+ Add", dish("m5", "Kheer", {{"Bowl", std::numeric_limits<double>::infinity()}})},
        {"not a number", "+ Add", dish("m6", "Halwa", {{"Bowl", std::numeric_limits<double>::quiet_NaN()}})},
    };
    QList<MenuItem> menu;
    for (const auto &c : cases)
        menu << c.item;
    controller()->bindableMenuList().setValue(menu);
    const QString refusal = trKey(QStringLiteral("counterDishNotPriced"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.dish);
        // Cleared for each case, so that the message found belongs to this dish alone.
        feedback->messages.clear();
        // The refusal depends on the variant and not on the dish: "Dal" is refused for its Half at
        // 0 although its Full costs 120. Infinity and NaN need a check of their own, as infinity
        // is greater than zero and NaN compares false with any number.
        addFromMenu(page, c.item.id->toUtf8().constData(), QString::fromUtf8(c.chip));
        EXPECT_EQ(feedback->messages, QStringList{refusal});
        EXPECT_TRUE(controller()->order->items.isEmpty());
        ASSERT_NE(Navigator::instance().topDialog(), nullptr) << "the search stays open";
        // The refusal leaves the search open, so it is closed here before the next case opens it
        // again.
        Navigator::instance().closeDialog(Navigator::instance().topDialog());
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(createRequests().isEmpty());
}

// A dish of one variant is added under the label a guest's order gives its line, so a dish already on the
// invoice gets one more on its line; a dish switched off is not offered.
TEST_F(CreateInvoicePage, MenuSearchAddsAOneVariantDishUnderItsLabelAndLeavesSwitchedOffDishesOut)
{
    // The line carries the dish's id and the label "Regular", which the menu variant below has to
    // match for the two to become one line.
    QWidget *page =
        open(R"({"_id":"o1","items":[{"menuItemId":{"_id":"m3","name":"Cold Coffee"},)"
             R"("name":"Cold Coffee","variantLabel":"Regular","quantity":1,"priceAtOrderTime":90}]})");
    // Sets the portion text, which dish() leaves empty. The line's label is the variant's label,
    // else the portion, else "1 portion", and the three dishes take one step each.
    const auto oneVariant = [](const char *id, const char *name, const char *label, const char *portion) {
        MenuItem item = dish(id, name, {});
        item.variants = {
            {.label = QString::fromUtf8(label), .quantityDesc = QString::fromUtf8(portion), .price = 90}};
        return item;
    };
    // Has a good price, so being switched off is the only reason to leave it out.
    MenuItem kulfi = dish("m9", "Kulfi", {{"Stick", 50}});
    kulfi.isAvailable = false;
    controller()->bindableMenuList().setValue({oneVariant("m3", "Cold Coffee", "Regular", ""),
                                               oneVariant("m4", "Lassi", "", "1 glass"),
                                               oneVariant("m5", "Soup", "", ""), kulfi});

    const struct {
        const char *dish;
        const char *label;
        // The number of lines after this dish is added: the coffee joins its line, and the other
        // two each add one.
        int lines;
    } cases[] = {{"m3", "Regular", 1}, {"m4", "1 glass", 2}, {"m5", "1 portion", 3}};
    for (const auto &c : cases) {
        addFromMenu(page, c.dish, QStringLiteral("+ Add"));
        ASSERT_EQ(controller()->order->items.size(), c.lines) << c.dish;
        // The last line is the one just added; for the coffee it is the only line.
        EXPECT_EQ(controller()->order->items.last().variantLabel, QString::fromUtf8(c.label)) << c.dish;
    }
    EXPECT_EQ(controller()->order->items[0].quantity, 2) << "the coffee on the invoice got one more";

    click(visibleChild<QPushButton>(page, "addItemToInvoice"));
    QWidget *dialog = Navigator::instance().topDialog()->content();
    // Searches hidden widgets too, so a row that was built and then hidden would also fail.
    EXPECT_EQ(dialog->findChild<QWidget *>(QStringLiteral("menuRow_m9")), nullptr);
    // The search must not find the dish either, even by its exact name.
    QTest::keyClicks(visibleChild<QLineEdit>(dialog, "menuSearchField"), "kulfi");
    EXPECT_EQ(labelText(dialog, "menuNoMatchText"), QStringLiteral("No menu items matching \"kulfi\""));
}

// A screen reader reads each add button by the dish (and the variant) it adds, and the search field's clear
// button as clearing, as the buttons show only a price and a cross.
TEST_F(CreateInvoicePage, MenuSearchButtonsAreReadByWhatTheyDo)
{
    // The names read out are translated texts, so the real table is loaded to compare whole
    // phrases.
    Translator::instance().setTable(AppTranslations::keys());
    IconButtonNames::install();
    QWidget *page = open(R"({"_id":"o1"})");
    controller()->bindableMenuList().setValue(
        {dish("m1", "paneer tikka", {{"Half", 150}, {"Full", 280}}), dish("m6", "Butter Naan", {{"", 45}})});
    click(visibleChild<QPushButton>(page, "addItemToInvoice"));
    QWidget *dialog = Navigator::instance().topDialog()->content();
    // Asks the accessibility interface, which is what a screen reader gets, and not the widget's
    // property, which may be empty while the interface falls back to the text.
    const auto readAs = [](QWidget *widget) {
        return widget ? QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name)
                      : QStringLiteral("<none>");
    };

    // A single variant without a label adds nothing to tell apart, so only the dish is named.
    EXPECT_EQ(readAs(visibleChild<QPushButton>(visibleChild<QWidget>(dialog, "menuRow_m6"), "addMenuItem")),
              QStringLiteral("Add Butter Naan"));
    // Both chips are read out, and each must name its variant, as the dish alone would not tell
    // them apart.
    QStringList chips;
    for (QPushButton *chip : visibleChild<QWidget>(dialog, "menuRow_m1")->findChildren<QPushButton *>())
        chips << readAs(chip);
    EXPECT_EQ(chips, QStringList({QStringLiteral("Add Paneer tikka, Half"),
                                  QStringLiteral("Add Paneer tikka, Full")}));

    // QLineEdit makes the button for its action itself, so the button is recognised by the object
    // name of that action.
    QToolButton *clear = nullptr;
    for (QToolButton *button :
         visibleChild<QLineEdit>(dialog, "menuSearchField")->findChildren<QToolButton *>())
        if (button->defaultAction() &&
            button->defaultAction()->objectName() == QLatin1String("clearMenuSearch"))
            clear = button;
    EXPECT_EQ(readAs(clear), QStringLiteral("Clear"));
}

// Each bad entry is refused with the message of its own field, and the order must stay as it was
// until the one good entry at the end.
TEST_F(CreateInvoicePage, CustomItemNeedsANameAndAPositivePrice)
{
    open(R"({"_id":"o1"})");
    struct Case {
        const char *name;
        const char *price;
        const char *quantity;
        const char *message;
    };
    // "inf" and "-inf" are read as numbers by Qt, so a check for a failed conversion would let
    // them through. The quantity has limits at both ends, with 0 and 100000 outside them, and an
    // empty quantity counts as 1.
    const Case cases[] = {
        {"Special Tea", "abc", "1", "Please enter a valid price"},
        {"Special Tea", "", "1", "Please enter a valid price"},
        {"Special Tea", "0", "1", "Please enter a valid price"},
        {"Special Tea", "inf", "1", "Please enter a valid price"},
        {"Special Tea", "-inf", "1", "Please enter a valid price"},
        {"Special Tea", "10", "0", "Please enter a valid quantity"},
        {"Special Tea", "10", "100000", "Please enter a valid quantity"},
        {"  ", "10", "1", "Please enter item name"},
        {"Special Tea", "12.5", "", "Special Tea added to invoice"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.price);
        // Opened directly with the name filled in, as the menu search does with a text it could
        // not match.
        CustomItemDialog::open(controller()->form(), QString::fromUtf8(c.name));
        QWidget *dialog = Navigator::instance().topDialog()->content();
        visibleChild<QLineEdit>(dialog, "customItemPrice")->setText(QString::fromUtf8(c.price));
        visibleChild<QLineEdit>(dialog, "customItemQty")->setText(QString::fromUtf8(c.quantity));
        click(visibleChild<QPushButton>(dialog, "customItemAdd"));
        EXPECT_EQ(Navigator::instance().snackbarText(), QString::fromUtf8(c.message));
        Navigator::instance().closeDialog();
    }
    // One line after all the cases, so none of the refused entries reached the order.
    ASSERT_EQ(controller()->order->items.size(), 1);
    EXPECT_EQ(controller()->order->items[0].quantity, 1);
    EXPECT_EQ(controller()->order->items[0].priceAtOrderTime, 12.5);
}

// The server decides on the reward: the page first shows what it offers, then what it says was
// applied, and after invoicing the reward can no longer be taken back.
TEST_F(CreateInvoicePage, AppliedRewardReplacesTheChipsAndLocksOnceInvoiced)
{
    const QByteArray offered = R"({"data":{"orderId":"p1","customer":{"mobile":"9876543210","isEnabled":true,
        "availableRewards":[{"rewardId":"r1","title":"50 off","rewardType":"amount","value":50}]}}})";
    // The answer to applying lists no further rewards and gives the discount of 50 that the total
    // has to use.
    const QByteArray applied = R"({"data":{"orderId":"p1","applied":{"rewardId":"r1","title":"50 off",
        "rewardType":"amount","discount":50},"customer":{"mobile":"9876543210","isEnabled":true}}})";
    server.reply("GET", "/api/loyalty/order/p1", jsonReply(200, offered));
    server.reply("POST", "/api/loyalty/order/p1/reward", jsonReply(200, applied));
    replyCreated(server, R"({"_id":"inv1"})");
    QWidget *page = open(kTwoLineOrder);
    // The offer is fetched after the page opens, so its button appears only once the answer is in.
    ASSERT_TRUE(waitUntil([&] { return visibleChild<QPushButton>(page, "applyReward_r1") != nullptr; }));
    auto *gift = visibleChild<IconView>(page, "loyaltyGiftIcon");
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->icon(), AppIcon::loyalty);
    EXPECT_EQ(labelText(page, "loyaltyTitle"), trKey(QStringLiteral("lyBillSection")));
    EXPECT_EQ(visibleChild<QPushButton>(page, "applyReward_r1")->text(),
              QStringLiteral("50 off · ") + trKey(QStringLiteral("lyApply")));
    EXPECT_FALSE(visibleChild<QPushButton>(page, "applyReward_r1")->icon().isNull());

    click(visibleChild<QPushButton>(page, "applyReward_r1"));
    ASSERT_TRUE(waitUntil([&] { return visibleChild<QLabel>(page, "appliedReward") != nullptr; }));
    EXPECT_EQ(labelText(page, "appliedReward"), QStringLiteral("50 off · -₹50"));
    // With a reward applied the offers go away, and removing it is the one action left.
    EXPECT_EQ(visibleChild<QPushButton>(page, "applyReward_r1"), nullptr);
    EXPECT_NE(visibleChild<QPushButton>(page, "removeReward"), nullptr);
    // The order's 320 less the reward's 50.
    EXPECT_EQ(labelText(page, "grandTotalAmount"), QStringLiteral("270.00"));

    // Creates the invoice through the controller and waits for it to end, without going through
    // the button.
    await(controller()->handleCreateInvoice(false));
    QCoreApplication::processEvents();
    // The invoice already contains the discount, so the reward must not be removable any more.
    EXPECT_EQ(visibleChild<QPushButton>(page, "removeReward"), nullptr);
}
