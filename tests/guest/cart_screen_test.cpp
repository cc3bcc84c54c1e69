// The guest's cart page: the bill summary's rows and amount to pay, the cart lines with their counters and
// portion chips, the note for the restaurant, and "Place Order" asking for the guest's details first.

#include "guest_visit_fixture.h"

#include "features/tunzo_user/view/my_cart_screen.h"
#include "features/tunzo_user/widgets/cart_bottom_summary.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "platform/translator.h"
#include "shell/guest_wiring.h"
#include "support/wait_until.h"
#include "support/widget_test_support.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <gtest/gtest.h>

using WidgetTest::named;
using WidgetTest::showIn;

namespace
{

// A cart line for the dish "dish <id>". The price goes both into the line and into its variant, so
// the two agree, as they must for a line that was picked from the menu. An empty quantityDesc
// means a portion without a size text.
CartMenuItem cartLine(const char *id, double price, int quantity, const char *label = "regular",
                      const char *quantityDesc = "")
{
    CartMenuItem line;
    line.id = QString::fromLatin1(id);
    line.name = QStringLiteral("dish ") + QString::fromLatin1(id);
    line.variant = MenuVariants{QString::fromLatin1(label), QString::fromLatin1(quantityDesc), price};
    line.price = price;
    line.quantity = quantity;
    return line;
}

// The menu's side of cartLine: the same id gives the same id and name here, so a cart line and its
// dish can be matched. Variants keep the order given, and tests index them by it; their
// quantityDesc stays empty until a test fills it in.
MenuItem dishOf(const char *id, QList<std::pair<const char *, double>> variants)
{
    MenuItem dish;
    dish.id = QString::fromLatin1(id);
    dish.name = QStringLiteral("dish ") + QString::fromLatin1(id);
    for (const auto &[label, price] : variants)
        dish.variants.append(MenuVariants{QString::fromLatin1(label), QString(), price});
    return dish;
}

// "label | amount" for every row of the summary, then "To Pay | figure".
QStringList summaryLines(const QWidget *summary)
{
    // Reads the texts as shown, rounding and currency sign included. Every cartBillRow must hold
    // both a cartBillLabel and a cartBillAmount, as the found labels are used without a null
    // check. The amount to pay is no such row, so it is added last under a fixed English label.
    QStringList lines;
    for (const QWidget *row : summary->findChildren<QWidget *>(QStringLiteral("cartBillRow")))
        lines << row->findChild<QLabel *>(QStringLiteral("cartBillLabel"))->text() + QStringLiteral(" | ") +
                     row->findChild<QLabel *>(QStringLiteral("cartBillAmount"))->text();
    lines << QStringLiteral("To Pay | ") + summary->findChild<QLabel *>(QStringLiteral("cartToPay"))->text();
    return lines;
}

// Tests open a visit first, then set the cart, charges or reward on it, and open the screen before
// or after that, depending on whether they check the first build or a live update.
class CartScreenTest : public GuestVisitFixture
{
protected:
    void SetUp() override
    {
        GuestVisitFixture::SetUp();
        WidgetTest::putSyncController();
    }

    void TearDown() override
    {
        // The screen was built on the visit, so it goes before the base fixture takes its own
        // state down. Where a test has already deleted it, or never opened one, the QPointer is
        // null and the delete does nothing.
        delete screen;
        GuestVisitFixture::TearDown();
    }

    UserOrderController *openVisit() { return visitAt("r1"); }

    // Needs an open visit whose QR response holds a value with a table. chargesJson is the bare
    // JSON array: "[]" becomes {"charges":[]} before it is parsed. A tablePrice of 0 leaves the
    // bill without a table charge row.
    void setCharges(const char *chargesJson, double tablePrice = 0)
    {
        visit->paymentSettings = qr_info_response::PaymentSettings::fromJson(
            Json::parse(std::string(R"({"charges":)") + chargesJson + "}"));
        // The response is changed on a copy and assigned back as a whole, so the new table price
        // arrives through the same assignment as any new response.
        QrInfoResponse info = *visit->qrResponse.value();
        info.table->pricePerHour = tablePrice;
        visit->qrResponse = info;
    }

    // Puts one available reward of type "amount" on the visit and selects it. Three things have to
    // fit together: loyalty is enabled, the reward is in availableRewards, and the selected id
    // equals its rewardId. With amount 30 the bill is 30 rupees lower.
    void chooseAmountReward(double amount)
    {
        LoyaltyReward reward;
        reward.rewardId = QStringLiteral("rw1");
        reward.rewardType = QStringLiteral("amount");
        reward.value = amount;
        LoyaltyProgress progress;
        progress.availableRewards = {reward};
        LoyaltyStatusResponse status;
        status.isEnabled = true;
        status.progress = progress;
        // The status goes in before the selection, so the selected id already names an available
        // reward when it is set.
        visit->loyaltyStatus = status;
        visit->selectedLoyaltyRewardId = QStringLiteral("rw1");
    }

    MyCartScreen *openScreen()
    {
        screen = new MyCartScreen(*visit, GuestWiring::guestReach());
        showIn(screen, 600, 900);
        return screen;
    }

    // A QPointer, because some tests delete the screen themselves: it turns null then, and
    // TearDown has nothing left to delete.
    QPointer<MyCartScreen> screen;
};

// Item total, active charges (percentages of the item total, other types as amounts), the table charge
// once, the reward as a deduction, and the amount to pay with one decimal.
TEST_F(CartScreenTest, BillSummaryRows)
{
    struct Case {
        const char *name;
        QList<CartMenuItem> lines;
        const char *charges;
        double tablePrice;
        double reward;
        QStringList expected;
    };
    // The figures, worked out. First: 2 x 100 + 50 = 250, 5% is 12.50, together 262.50. Empty
    // cart: 0 + 20 + 50 = 70. Third: a charge counts only with isActive true, so "Off" and
    // "Unflagged" give no row; the nameless one shows as "Charge" with a missing value taken as 0;
    // 2.5% of 99.50 is 2.4875, shown as 2.49, and the sum 101.9875 shows as 102.0. Last: 250 + 40
    // - 30 = 260.
    const QList<Case> cases = {
        {"percentage charge",
         {cartLine("a", 100, 2), cartLine("b", 50, 1)},
         R"([{"name":"GST","type":"percentage","value":5,"isActive":true}])",
         0,
         0,
         {"Item Total | ₹250.00", "GST (5%) | ₹12.50", "To Pay | ₹262.5"}},
        {"empty cart keeps amounts and the table charge",
         {},
         R"([{"name":"GST","type":"percentage","value":5,"isActive":true},
             {"name":"Packing","type":"fixed","value":20,"isActive":true}])",
         50,
         0,
         {"Item Total | ₹0.00", "GST (5%) | ₹0.00", "Packing | ₹20.00", "Table Charge | ₹50.00",
          "To Pay | ₹70.0"}},
        {"inactive, unflagged and nameless charges",
         {cartLine("a", 99.5, 1)},
         R"([{"name":"Off","type":"percentage","value":5,"isActive":false},
             {"name":"Unflagged","type":"fixed","value":7},
             {"type":"percentage","isActive":true},
             {"name":"Service","type":"percentage","value":2.5,"isActive":true}])",
         0,
         0,
         {"Item Total | ₹99.50", "Charge | ₹0.00", "Service (2.5%) | ₹2.49", "To Pay | ₹102.0"}},
        {"reward lowers the amount to pay",
         {cartLine("a", 125, 2)},
         "[]",
         40,
         30,
         {"Item Total | ₹250.00", "Table Charge | ₹40.00", "Loyalty reward | -₹30.00", "To Pay | ₹260.0"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        openVisit();
        visit->setCartItems(c.lines);
        setCharges(c.charges, c.tablePrice);
        // A reward of 0 in the table means none is chosen, and the visit's loyalty status is left
        // alone.
        if (c.reward > 0)
            chooseAmountReward(c.reward);
        CartBottomSummary summary(&visit->cart(), GuestWiring::guestReach());
        // The whole list is compared, so a row too many, a missing row or a wrong order fails as
        // well as a wrong figure.
        EXPECT_EQ(summaryLines(&summary), c.expected);
        // Each case opens its own visit; the controller is removed here so that the cart, charges
        // and reward of one case do not reach the next.
        Get::remove<UserOrderController>(true);
    }
}

// The summary follows the cart and a chosen reward without being built again; the reward is green.
TEST_F(CartScreenTest, SummaryFollowsTheCart)
{
    openVisit();
    setCharges(R"([{"name":"GST","type":"percentage","value":10,"isActive":true}])");
    openScreen();
    // Looked up once and read after each change below: the same widget has to show the new
    // figures.
    auto *summary = named<CartBottomSummary>(screen, QStringLiteral("cartBottomSummary"));
    EXPECT_EQ(summaryLines(summary),
              (QStringList{"Item Total | ₹0.00", "GST (10%) | ₹0.00", "To Pay | ₹0.0"}));
    visit->setCartItems({cartLine("a", 200, 1)});
    EXPECT_EQ(summaryLines(summary),
              (QStringList{"Item Total | ₹200.00", "GST (10%) | ₹20.00", "To Pay | ₹220.0"}));
    chooseAmountReward(15);
    // Without a table charge the rows are item total (0), GST (1) and reward (2).
    EXPECT_EQ(summaryLines(summary).at(2), QStringLiteral("Loyalty reward | -₹15.00"));
    // The amounts come in the order of the rows, so index 2 is the reward's. The amount to pay has
    // another object name and does not shift the index.
    const QLabel *deduction = summary->findChildren<QLabel *>(QStringLiteral("cartBillAmount")).at(2);
    EXPECT_EQ(deduction->palette().color(QPalette::WindowText), AppTheme::green);
}

// The chip of a dish with several portions (once the menu shows it) opens the variant sheet with the line's
// portion marked; the portion chosen there shows with its price, the quantity stays. A dish of one portion
// shows its portion as plain text.
TEST_F(CartScreenTest, VariantChangeInTheCart)
{
    visitAt("r1");
    MenuItem paneer = dishOf("p", {{"half", 140}, {"full", 240}, {"family", 480}});
    // dishOf leaves the size text empty; with it the dish's second variant equals the cart line's
    // portion in label, size text and price.
    paneer.variants[1].quantityDesc = QStringLiteral("4 pcs");
    visit->setCartItems({cartLine("p", 240, 3, "full", "4 pcs"), cartLine("t", 20, 1, "cup")});
    openScreen();
    EXPECT_EQ(WidgetTest::child(screen, QStringLiteral("cartItemVariantChip")), nullptr)
        << "the dish is not on the menu (yet)";
    // The menu arrives while the cart is already on screen, so the tiles must pick it up without
    // the page being opened again.
    visit->menuList = {paneer, dishOf("t", {{"cup", 20}})};

    // Taken only now, after the menu came in, since the tiles may have been built anew for it.
    QWidget *paneerTile = named(screen, QStringLiteral("cartItem_p"));
    auto *chip = named<QToolButton>(paneerTile, QStringLiteral("cartItemVariantChip"));
    // The label is shown with a capital first letter, and the size text is joined to it: "full"
    // and "4 pcs" become "Full / 4 pcs".
    EXPECT_EQ(chip->text(), QStringLiteral("Full / 4 pcs"));
    // Icons are compared by the picture they draw at one size.
    EXPECT_EQ(chip->icon().pixmap(16).toImage(),
              AppIcons::icon(AppIcon::edit, AppTheme::primary).pixmap(16).toImage())
        << "the edit icon";
    QWidget *teaTile = named(screen, QStringLiteral("cartItem_t"));
    EXPECT_EQ(teaTile->findChild<QToolButton *>(QStringLiteral("cartItemVariantChip")), nullptr)
        << "one portion: nothing to change";
    EXPECT_EQ(named<QLabel>(teaTile, QStringLiteral("cartItemVariant"))->text(), QStringLiteral("Cup"));

    QTest::mouseClick(chip, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([] { return Navigator::instance().isDialogOpen(); }));
    QWidget *sheet = Navigator::instance().topDialog()->content();
    // The options are in the order of the dish's variants: half, full, family. Index 1 is
    // therefore the line's own portion and index 2 the one costing 480.
    const QList<QRadioButton *> options =
        sheet->findChildren<QRadioButton *>(QStringLiteral("variantOption"));
    ASSERT_EQ(options.size(), 3);
    EXPECT_TRUE(options[1]->isChecked()) << "the line's portion is marked";
    QTest::mouseClick(options[2], Qt::LeftButton);
    // A click on an option is enough: the cart line takes the new price and the sheet closes with
    // no further button.
    ASSERT_TRUE(waitUntil([&] { return visit->cartItems().first().price == 480; }));
    EXPECT_FALSE(Navigator::instance().isDialogOpen());
    // The tile is looked up again rather than read through paneerTile, which need not outlive the
    // change of its line.
    QWidget *changed = named(screen, QStringLiteral("cartItem_p"));
    EXPECT_EQ(named<QLabel>(changed, QStringLiteral("cartItemPrice"))->text(), QStringLiteral("₹480.00"));
    // Three pieces at the new price: 3 x 480 = 1440.
    EXPECT_EQ(named<QLabel>(changed, QStringLiteral("cartItemTotal"))->text(),
              QStringLiteral("Total: ₹1440.00"));
    EXPECT_EQ(named<QLabel>(changed, QStringLiteral("counterQuantity"))->text(), QStringLiteral("3"));
}

// Plus and minus set the quantity; minus on the last piece of the last line leaves the empty basket.
TEST_F(CartScreenTest, CounterAndEmptyBasket)
{
    openVisit();
    visit->setCartItems({cartLine("a", 60, 1)});
    openScreen();
    QTest::mouseClick(
        named<QToolButton>(named(screen, QStringLiteral("cartItem_a")), QStringLiteral("counterIncrement")),
        Qt::LeftButton);
    EXPECT_EQ(visit->cartItems().first().quantity, 2);
    // Lets the page finish what the click left pending before the tile and its counter are looked
    // up again. Each click below also finds its button afresh, so none relies on a tile from
    // before the last change.
    QApplication::processEvents();
    QTest::mouseClick(
        named<QToolButton>(named(screen, QStringLiteral("cartItem_a")), QStringLiteral("counterDecrement")),
        Qt::LeftButton);
    // The quantity went 1, 2, 1 and now reaches 0, which takes the line out of the cart instead of
    // keeping it with quantity 0.
    QTest::mouseClick(
        named<QToolButton>(named(screen, QStringLiteral("cartItem_a")), QStringLiteral("counterDecrement")),
        Qt::LeftButton);
    EXPECT_TRUE(visit->cartItems().isEmpty());
    EXPECT_TRUE(named(screen, QStringLiteral("cartEmpty"))->isVisible());
    EXPECT_FALSE(named(screen, QStringLiteral("myCartCard"))->isVisible());

    // The button still answers a click with the basket empty: it gives a message and sends no
    // order.
    QTest::mouseClick(named<QAbstractButton>(screen, QStringLiteral("cartPlaceOrder")), Qt::LeftButton);
    EXPECT_EQ(Navigator::instance().snackbarText(), QStringLiteral("Your Basket Empty"));
    EXPECT_EQ(requestsTo("/api/user/place-order"), 0);
}

// Two lines of one dish: each counter acts on its own line, and minus to zero removes that line alone.
TEST_F(CartScreenTest, EachCounterActsOnItsOwnLine)
{
    openVisit();
    // Both lines carry the id "a" and differ only in portion and price, so a counter that found
    // its line by dish id alone would change the wrong one. Their tiles share one object name too.
    visit->setCartItems({cartLine("a", 60, 1, "half"), cartLine("a", 100, 2, "full")});
    openScreen();
    // Picks a tile by its place in the cart and looks it up on every call, as a click may rebuild
    // the tiles. It expects both lines to be there, so it is of use only until one is removed;
    // value() gives a null tile for an index out of range.
    const auto counterOf = [&](int line, const char *which) {
        const QList<QWidget *> tiles = screen->findChildren<QWidget *>(QStringLiteral("cartItem_a"));
        EXPECT_EQ(tiles.size(), 2);
        return named<QToolButton>(tiles.value(line), QString::fromLatin1(which));
    };
    QTest::mouseClick(counterOf(1, "counterIncrement"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(visit->cartItems().at(0).quantity, 1);
    EXPECT_EQ(visit->cartItems().at(1).quantity, 3);

    // The first line goes from 1 to 0 and leaves; the "full" line must keep the 3 it got from the
    // plus above.
    QTest::mouseClick(counterOf(0, "counterDecrement"), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(visit->cartItems().size(), 1);
    EXPECT_EQ(visit->cartItems().first().variant->label, QStringLiteral("full"));
    EXPECT_EQ(visit->cartItems().first().quantity, 3);
    // findChildren also returns hidden widgets, so the removed line's tile must be gone from the
    // page, not just hidden.
    EXPECT_EQ(screen->findChildren<QWidget *>(QStringLiteral("cartItem_a")).size(), 1);
}

// "Add Note" opens the sheet; what is typed is the note, "Save" shows it in the card and "Clear" removes it.
TEST_F(CartScreenTest, NoteForTheRestaurant)
{
    openVisit();
    visit->setCartItems({cartLine("a", 60, 1)});
    openScreen();
    QTest::mouseClick(named<QPushButton>(screen, QStringLiteral("cartAddNote")), Qt::LeftButton);
    auto *sheet = Navigator::instance().topDialog()->content();
    auto *edit = named<QPlainTextEdit>(sheet, QStringLiteral("cartInstructionsEdit"));
    QTest::keyClicks(edit, QStringLiteral("less spicy"));
    QTest::mouseClick(named<QPushButton>(sheet, QStringLiteral("cartInstructionsSave")), Qt::LeftButton);
    EXPECT_FALSE(Navigator::instance().isDialogOpen());
    EXPECT_EQ(visit->instructionsController.text(), QStringLiteral("less spicy"));
    EXPECT_EQ(named<QLabel>(screen, QStringLiteral("cartNoteText"))->text(), QStringLiteral("less spicy"));

    // Once there is a note, its box takes the place of "Add Note" as the way into the sheet, which
    // opens with the stored text.
    QTest::mouseClick(named<QPushButton>(screen, QStringLiteral("cartNoteBox")), Qt::LeftButton);
    // This is a new sheet: the pointer from the first opening must not be used after Save closed
    // it.
    sheet = Navigator::instance().topDialog()->content();
    EXPECT_EQ(named<QPlainTextEdit>(sheet, QStringLiteral("cartInstructionsEdit"))->toPlainText(),
              QStringLiteral("less spicy"));
    QTest::mouseClick(named<QPushButton>(sheet, QStringLiteral("cartInstructionsClear")), Qt::LeftButton);
    EXPECT_TRUE(visit->instructionsController.text().isEmpty());
    EXPECT_NE(WidgetTest::child<QPushButton>(screen, QStringLiteral("cartAddNote")), nullptr);
}

// A long note shows in three whole lines, the last one ending in an ellipsis; the box reads the whole note.
TEST_F(CartScreenTest, ALongNoteShowsThreeWholeLinesEndingInAnEllipsis)
{
    openVisit();
    visit->setCartItems({cartLine("a", 60, 1)});
    openScreen();
    QTest::mouseClick(named<QPushButton>(screen, QStringLiteral("cartAddNote")), Qt::LeftButton);
    auto *sheet = Navigator::instance().topDialog()->content();
    const QString note =
        QStringLiteral("Please make the gravy less spicy, keep the onions and the green chillies "
                       "on the side, pack the rotis separately, bring extra napkins, a jug of "
                       "water and two small plates for the children at the table, serve the soup before "
                       "the main course, keep the dessert in the fridge until we ask for it, and please "
                       "do not add any peanuts or cashews anywhere: one of us is allergic, thank you");
    named<QPlainTextEdit>(sheet, QStringLiteral("cartInstructionsEdit"))->setPlainText(note);
    QTest::mouseClick(named<QPushButton>(sheet, QStringLiteral("cartInstructionsSave")), Qt::LeftButton);
    QLabel *text = nullptr;
    // Waits for a visible label, and keeps it in text for the checks below.
    ASSERT_TRUE(waitUntil(
        [&] { return (text = WidgetTest::visibleChild<QLabel>(screen, QStringLiteral("cartNoteText"))); }));
    // Gives the layout a moment to settle, since how the note is cut depends on the width the
    // label gets.
    QTest::qWait(20);
    // The label's text holds its line breaks itself, so the lines shown can be counted by
    // splitting it.
    const QStringList lines = text->text().split(u'\n');
    EXPECT_EQ(lines.size(), 3) << text->text().toStdString();
    // U+2026 is the single ellipsis character; three full stops would not pass.
    EXPECT_TRUE(lines.last().endsWith(QChar(0x2026))) << text->text().toStdString();
    EXPECT_GE(text->height(), 3 * text->fontMetrics().lineSpacing()) << "no line is cut through";
    EXPECT_EQ(named(screen, QStringLiteral("cartNoteBox"))->accessibleDescription(), note);
}

// The cart's counter: its minus and plus are targets as tall as the counter, not just their icons, and it,
// they and the line's variant chip are named in the guest's language.
TEST_F(CartScreenTest, CounterStepsAreRealTargetsNamedInTheGuestsLanguage)
{
    struct Case {
        const char *language;
        const char *country;
    };
    for (const Case &c : {Case{"en", "US"}, Case{"hi", "IN"}}) {
        SCOPED_TRACE(c.language);
        // Set before the screen is built, so that its accessible names are made in this language.
        Translator::instance().setLocale(QString::fromLatin1(c.language), QString::fromLatin1(c.country));
        openVisit();
        // Two portions, because a dish with a single one has no variant chip whose name could be
        // checked.
        visit->menuList = {dishOf("a", {{"regular", 60}, {"large", 90}})};
        visit->setCartItems({cartLine("a", 60, 2)});
        openScreen();
        // The dish's name is put into the translated sentence as it is, so the same parameter
        // serves both languages.
        const Translator::Params item{{QStringLiteral("item"), QStringLiteral("dish a")}};
        EXPECT_EQ(named<QToolButton>(screen, QStringLiteral("cartItemVariantChip"))->accessibleName(),
                  trParams(QStringLiteral("changeVariantOf"), item));
        auto *counter = named<QWidget>(screen, QStringLiteral("itemCounterButton"));
        EXPECT_EQ(counter->accessibleName(), trParams(QStringLiteral("quantityOf"), item));
        const std::pair<const char *, const char *> steps[] = {{"counterDecrement", "oneLessOf"},
                                                               {"counterIncrement", "oneMoreOf"}};
        for (const auto &[name, key] : steps) {
            auto *step = named<QToolButton>(counter, QString::fromLatin1(name));
            EXPECT_GE(step->width(), 24) << name;
            // The full height of the counter, so a press just above or below the icon still
            // counts.
            EXPECT_EQ(step->height(), counter->height()) << name;
            EXPECT_EQ(step->accessibleName(), trParams(QString::fromLatin1(key), item));
        }
        // The screen goes first, as it was built on the visit that is removed next. The QPointer
        // turns null, so neither the next round nor TearDown meets the old screen.
        delete screen;
        Get::remove<UserOrderController>(true);
    }
    // The translator is one instance for the whole program, so a language left on Hindi would
    // reach the tests that run after this one.
    Translator::instance().setLocale(QStringLiteral("en"), QStringLiteral("US"));
}

// A note typed and the sheet left with Esc is the note the order carries, so the box shows it too.
TEST_F(CartScreenTest, ANoteLeftWithEscShowsInTheBox)
{
    openVisit();
    visit->setCartItems({cartLine("a", 60, 1)});
    openScreen();
    QTest::mouseClick(named<QPushButton>(screen, QStringLiteral("cartAddNote")), Qt::LeftButton);
    auto *edit = named<QPlainTextEdit>(Navigator::instance().topDialog()->content(),
                                       QStringLiteral("cartInstructionsEdit"));
    QTest::keyClicks(edit, QStringLiteral("no onions"));
    // No Save is pressed: the note has to be in the visit's controller through the typing or the
    // closing alone.
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_FALSE(Navigator::instance().isDialogOpen());
    EXPECT_EQ(visit->instructionsController.text(), QStringLiteral("no onions"));
    ASSERT_TRUE(waitUntil([&] {
        auto *text = WidgetTest::visibleChild<QLabel>(screen, QStringLiteral("cartNoteText"));
        return text && text->text() == QStringLiteral("no onions");
    }));
    // Asks for a visible button, since "Add Note" may still exist hidden behind the box.
    EXPECT_EQ(WidgetTest::visibleChild(screen, QStringLiteral("cartAddNote")), nullptr);
}

// Without a stored mobile number the details dialog comes first, prefilled with the stored name; its
// details are stored and the order goes out with them. With both stored, the order goes out at once.
TEST_F(CartScreenTest, DetailsDialogBeforeTheFirstOrder)
{
    // The answer is set up before anything is clicked, so the order finds it whenever it goes out.
    server.reply("POST", QStringLiteral("/api/user/place-order"),
                 jsonReply(201, R"({"success":true,"order":{"_id":"o9"}})"));
    StorageService storage;
    storage.setUserInfo({QStringLiteral("Asha"), QString()});
    // The mobile number is cleared under both keys, so that none left in the store lets the order
    // skip the dialog.
    storage.remove(QString::fromLatin1(StorageService::userMobileKey));
    storage.remove(QStringLiteral("user_mobile"));
    openVisit();
    visit->setCartItems({cartLine("a", 60, 2)});
    openScreen();

    QTest::mouseClick(named<QAbstractButton>(screen, QStringLiteral("cartPlaceOrder")), Qt::LeftButton);
    ASSERT_TRUE(Navigator::instance().isDialogOpen());
    QWidget *dialog = Navigator::instance().topDialog()->content();
    ASSERT_EQ(dialog->objectName(), QStringLiteral("userDetailsDialog"));
    // The named widget is the whole field; the text sits in the line edit inside it.
    EXPECT_EQ(named(dialog, QStringLiteral("userDetailsName"))->findChild<QLineEdit *>()->text(),
              QStringLiteral("Asha"));
    // Opening the dialog alone must not send anything: the order waits for the confirmation.
    EXPECT_EQ(requestsTo("/api/user/place-order"), 0);

    auto *mobile = named(dialog, QStringLiteral("userDetailsMobile"))->findChild<QLineEdit *>();
    ASSERT_NE(mobile, nullptr);
    QTest::keyClicks(mobile, kMobile);
    QTest::mouseClick(named<QAbstractButton>(dialog, QStringLiteral("userDetailsConfirm")), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return requestsTo("/api/user/place-order") == 1; }));
    const Json body =
        Json::parse(server.requestsTo(QStringLiteral("/api/user/place-order")).first().body.toStdString());
    // The whole user object is compared, so an extra member would fail as well as a wrong name or
    // number.
    EXPECT_EQ(body["user"], (Json{{"name", "Asha"}, {"mobile", kMobile.toStdString()}}));
    EXPECT_EQ(storage.userMobile(), kMobile);
    // The cart is emptied once the order has been accepted. Waiting for that matters: a late
    // emptying would otherwise take away the line added next for the second order.
    ASSERT_TRUE(waitUntil([&] { return visit->cartItems().isEmpty(); }));

    visit->setCartItems({cartLine("a", 60, 1)});
    QTest::mouseClick(named<QAbstractButton>(screen, QStringLiteral("cartPlaceOrder")), Qt::LeftButton);
    EXPECT_FALSE(Navigator::instance().isDialogOpen()) << "both details stored: no dialog";
    // The count runs over the whole test, so 2 means exactly one more order since the first.
    ASSERT_TRUE(waitUntil([&] { return requestsTo("/api/user/place-order") == 2; }));
}

// With both details stored, "Place Order" sends the order under them, whatever the visit's own fields hold.
TEST_F(CartScreenTest, StoredDetailsPlaceTheOrder)
{
    server.reply("POST", QStringLiteral("/api/user/place-order"),
                 jsonReply(201, R"({"success":true,"order":{"_id":"o9"}})"));
    StorageService().setUserInfo({QStringLiteral("Asha"), kMobile});
    openVisit();
    // Values unlike the stored ones, so the request body shows which of the two sources was used.
    visit->nameController.setText(QStringLiteral("Someone Else"));
    visit->mobileController.setText(QStringLiteral("9000000000"));
    visit->setCartItems({cartLine("a", 60, 1)});
    openScreen();

    QTest::mouseClick(named<QAbstractButton>(screen, QStringLiteral("cartPlaceOrder")), Qt::LeftButton);
    EXPECT_FALSE(Navigator::instance().isDialogOpen());
    ASSERT_TRUE(waitUntil([&] { return requestsTo("/api/user/place-order") == 1; }));
    const Json body =
        Json::parse(server.requestsTo(QStringLiteral("/api/user/place-order")).first().body.toStdString());
    EXPECT_EQ(body["user"], (Json{{"name", "Asha"}, {"mobile", kMobile.toStdString()}}));
}

// The WhatsApp number takes digits only: typed letters never reach the field ("97000abcde" is five digits,
// refused with "Please Valid Mobile"), and the number sent is the digits typed.
TEST_F(CartScreenTest, WhatsAppNumberTakesDigitsOnly)
{
    StorageService storage;
    storage.remove(QString::fromLatin1(StorageService::userMobileKey));
    storage.remove(QStringLiteral("user_mobile"));
    openVisit();
    visit->setCartItems({cartLine("a", 60, 1)});
    openScreen();
    QTest::mouseClick(named<QAbstractButton>(screen, QStringLiteral("cartPlaceOrder")), Qt::LeftButton);
    ASSERT_TRUE(Navigator::instance().isDialogOpen());
    QWidget *dialog = Navigator::instance().topDialog()->content();
    auto *mobile = named(dialog, QStringLiteral("userDetailsMobile"))->findChild<QLineEdit *>();
    ASSERT_NE(mobile, nullptr);
    // The keys are sent one by one, as a user types them, so the field's own filter decides about
    // each: five digits stay and five letters are dropped.
    QTest::keyClicks(mobile, QStringLiteral("97000abcde"));
    EXPECT_EQ(mobile->text(), QStringLiteral("97000"));
    QTest::mouseClick(named<QAbstractButton>(dialog, QStringLiteral("userDetailsConfirm")), Qt::LeftButton);
    // The refusal leaves the dialog open with its text, and the typing below goes on in the same
    // field.
    EXPECT_EQ(Navigator::instance().snackbarText(), trKey(QStringLiteral("pleaseValidMobile")));
    EXPECT_EQ(requestsTo("/api/user/place-order"), 0);

    // The x and y are dropped between the digits too: 12345 is added to 97000, giving ten digits,
    // which the confirmation accepts.
    QTest::keyClicks(mobile, QStringLiteral("1x2y345"));
    EXPECT_EQ(mobile->text(), QStringLiteral("9700012345"));
    QTest::mouseClick(named<QAbstractButton>(dialog, QStringLiteral("userDetailsConfirm")), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return requestsTo("/api/user/place-order") == 1; }));
    const Json body =
        Json::parse(server.requestsTo(QStringLiteral("/api/user/place-order")).first().body.toStdString());
    EXPECT_EQ(body["user"]["mobile"], "9700012345");
}

} // namespace
