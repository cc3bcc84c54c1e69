// The customer home driven as a guest does, on a wide and a narrow window: dishes added from the home's
// cards, the bottom bar's three buttons and where they lead, the assistance dialog and its request on the
// wire (only a 200 answer with `success` true tells the guest the staff were notified), the red notice of
// a closed restaurant, the food-type switch, and the drawer's guest details.

#include "guest_visit_fixture.h"

#include "features/tunzo_user/view/tunzo_home_screen.h"
#include "features/tunzo_user/widgets/cart_bottom_button.h"
#include "features/tunzo_user/widgets/food_card_list.h"
#include "features/tunzo_user/widgets/home_menu_list.h"
#include "features/tunzo_user/widgets/home_search_field.h"
#include "features/tunzo_user/widgets/slide_in_drawer.h"
#include "features/tunzo_user/widgets/user_app_bar_with_drawer.h"
#include "features/tunzo_user/widgets/user_header_widget.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "platform/page_routes.h"
#include "shell/guest_wiring.h"
#include "support/await_task.h"
#include "support/pointer_gestures.h"
#include "support/wait_until.h"
#include "support/widget_test_support.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace
{

const QString kAssistance = QStringLiteral("/api/user/request-assistance");

MenuItem homeDish(const char *id, double price, const char *foodType = "veg")
{
    MenuItem item;
    item.id = QString::fromLatin1(id);
    item.name = QStringLiteral("dish ") + QString::fromLatin1(id);
    item.foodType = QString::fromLatin1(foodType);
    item.variants.append(MenuVariants{QStringLiteral("regular"), QString(), price});
    return item;
}

// Asks the visit for assistance as the modal does. A coroutine function, not a lambda called at once: its
// arguments live in its own frame while the request runs.
QCoro::Task<bool> askForAssistance(UserOrderController *visit, QString reason)
{
    co_await visit->requestAssistance(reason);
    co_return true;
}

void press(QWidget *w)
{
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible()) << w->objectName().toStdString();
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

// The control once it is on screen (a control put in a shown layout shows on the next turn of the loop).
QWidget *shown(QWidget *root, const QString &name)
{
    QWidget *found = nullptr;
    waitUntil([&] { return (found = WidgetTest::visibleChild(root, name)) != nullptr; });
    return found;
}

QWidget *dialogNamed(const QString &name)
{
    DialogHandle *top = Navigator::instance().topDialog();
    return top && top->name() == name ? top->content() : nullptr;
}

class GuestHomeTest : public GuestVisitFixture, public testing::WithParamInterface<int>
{
protected:
    void SetUp() override
    {
        GuestVisitFixture::SetUp();
        qputenv("TUNZO_API_BASE_URL", server.baseUrl().toUtf8());
        // Stand-ins for the pages the bar opens, so the test sees where it leads.
        for (const QString &route : {PageRoutes::myCart, QStringLiteral("/PrepaarationDetails")})
            Navigator::instance().addRoute({route, [] { return new QWidget; }, {}});
    }

    void TearDown() override
    {
        qunsetenv("TUNZO_API_BASE_URL");
        GuestVisitFixture::TearDown();
    }

    TunzoHomeScreen *openHome()
    {
        visitAt("r1");
        visit->menuList = {homeDish("m1", 120), homeDish("m2", 220, "non_veg")};
        visit->isLoading = false;
        auto *home = new TunzoHomeScreen(*Get::find<UserOrderController>(), GuestWiring::guestReach());
        WidgetTest::showIn(home, GetParam(), 900);
        return home;
    }

    static CartBottomButton *bar(QWidget *screen) { return screen->findChild<CartBottomButton *>(); }

    void setOrders(QList<QByteArray> orders)
    {
        history->orders =
            OrderHistoryResponse::fromJson(Json::parse(ordersReply(orders).body.toStdString())).orders;
    }
};

} // namespace

// A card's "Add" on the home puts the dish in the cart; the bar turns into the cart button, whose count is
// not made singular ("1 Items Added"), and leads to the cart.
TEST_P(GuestHomeTest, AddingFromTheHomeFillsTheCartButton)
{
    TunzoHomeScreen *home = openHome();
    EXPECT_EQ(bar(home)->shown(), CartBottomButton::Shown::assistance);
    QWidget *card = WidgetTest::named(home, QStringLiteral("userFoodCard_m1"));
    press(shown(card, QStringLiteral("addItemAdd")));
    ASSERT_TRUE(waitUntil([&] { return bar(home)->shown() == CartBottomButton::Shown::cart; }));
    EXPECT_EQ(bar(home)->title(), QStringLiteral("1 Items Added"));
    press(shown(card, QStringLiteral("counterIncrement")));
    ASSERT_TRUE(waitUntil([&] { return bar(home)->title() == QStringLiteral("2 Items Added"); }));

    press(shown(home, QStringLiteral("bottomCartButton")));
    EXPECT_EQ(Navigator::instance().currentRoute(), PageRoutes::myCart);
}

// A double click on a dish's "Add" adds the dish; the guest's next click, well after it, reaches its target:
// another dish's "Add" opens the variant sheet, the Veg switch switches.
TEST_P(GuestHomeTest, TheClickAfterADoubleClickOnAddReachesItsTarget)
{
    MenuItem portions = homeDish("m3", 140);
    portions.variants.append(MenuVariants{QStringLiteral("full"), QString(), 240});
    visitAt("r1");
    visit->menuList = {homeDish("m1", 120), portions, homeDish("m2", 220, "non_veg")};
    visit->isLoading = false;
    auto *home = new TunzoHomeScreen(*Get::find<UserOrderController>(), GuestWiring::guestReach());
    WidgetTest::showIn(home, GetParam(), 900);
    struct Case {
        const char *card; // where the next click's control is; none: on the home
        const char *control;
        std::function<bool()> reached;
    };
    const QList<Case> cases = {
        {"userFoodCard_m3", "addItemAdd", [] { return Navigator::instance().isDialogOpen(); }},
        {nullptr, "foodTypeSwitch",
         [this] { return visit->foodTypeFilter.value() == QStringLiteral("non_veg"); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.control);
        visit->onQuantityChanged(0, QStringLiteral("m1"));
        QWidget *card = WidgetTest::named(home, QStringLiteral("userFoodCard_m1"));
        QWidget *add = shown(card, QStringLiteral("addItemAdd"));
        ASSERT_NE(add, nullptr);
        doubleClick(add);
        ASSERT_TRUE(waitUntil([&] { return bar(home)->shown() == CartBottomButton::Shown::cart; }));
        QTest::qWait(50);
        ASSERT_FALSE(Navigator::instance().isDialogOpen())
            << "the double click opened " << Navigator::instance().topDialog()->name().toStdString();
        QWidget *target = shown(c.card ? WidgetTest::named(home, QString::fromLatin1(c.card)) : home,
                                QString::fromLatin1(c.control));
        ASSERT_NE(target, nullptr);
        // A separate click: QTest stamps it a double-click interval after the last one.
        QTest::mouseClick(target->window()->windowHandle(), Qt::LeftButton, {},
                          target->mapTo(target->window(), target->rect().center()));
        EXPECT_TRUE(waitUntil(c.reached));
        if (Navigator::instance().isDialogOpen())
            Navigator::instance().closeDialog();
    }
}

// A dish with a long name, description and portion caption keeps the home inside its window: every Add button
// and the Veg switch stay on screen.
TEST_P(GuestHomeTest, LongDishTextsKeepTheHomeInsideItsWindow)
{
    MenuItem family = homeDish("m3", 899);
    family.name =
        QStringLiteral("Hyderabadi Chicken Dum Biryani with Mirchi Ka Salan, Burani Raita and Double "
                       "Ka Meetha (Chef's Weekend Special)");
    family.description =
        QStringLiteral("Slow-cooked basmati rice layered with marinated chicken, saffron, fried "
                       "onions and mint, sealed with dough and cooked on dum for two hours");
    family.variants = {MenuVariants{QStringLiteral("family feast platter"),
                                    QStringLiteral("serves four to five people with extra salan and raita"),
                                    899}};
    visitAt("r1");
    visit->menuList = {homeDish("m1", 120), family, homeDish("m2", 220, "non_veg")};
    visit->isLoading = false;
    auto *home = new TunzoHomeScreen(*Get::find<UserOrderController>(), GuestWiring::guestReach());
    WidgetTest::showIn(home, GetParam(), 900);
    QTest::qWait(20);

    const auto insideWindow = [home](QWidget *control) {
        const QRect onHome(control->mapTo(home, QPoint(0, 0)), control->size());
        return onHome.left() >= 0 && onHome.right() < home->width();
    };
    for (const char *dish : {"m1", "m3", "m2"}) {
        SCOPED_TRACE(dish);
        QWidget *card = WidgetTest::named(home, QStringLiteral("userFoodCard_") + QString::fromLatin1(dish));
        ASSERT_NE(card, nullptr);
        QWidget *add = shown(card, QStringLiteral("addItemAdd"));
        ASSERT_NE(add, nullptr);
        EXPECT_TRUE(insideWindow(add));
    }
    QWidget *vegSwitch = shown(home, QStringLiteral("foodTypeSwitch"));
    ASSERT_NE(vegSwitch, nullptr);
    EXPECT_TRUE(insideWindow(vegSwitch));
    EXPECT_LE(home->findChild<QWidget *>(QStringLiteral("homeContent"))->width(), home->width());
}

// A dish's portion caption takes the room beside its Add button in either language: a short one reads
// whole, only one too long for the card is cut.
TEST_P(GuestHomeTest, APortionCaptionIsCutOnlyWhenTheCardHasNoRoom)
{
    MenuItem half = homeDish("m1", 120);
    half.variants = {MenuVariants{QStringLiteral("half"), QStringLiteral("serves 1"), 120}};
    MenuItem family = homeDish("m3", 899);
    family.variants = {MenuVariants{QStringLiteral("family feast platter"),
                                    QStringLiteral("serves four to five people with extra salan, raita, "
                                                   "papad, pickle, onions and two desserts of your choice, "
                                                   "served on a platter with a basket of rotis, naans and "
                                                   "parathas, a jug of chaas and a bowl of gulab jamun "
                                                   "for the table, with plates and cutlery for six"),
                                    899}};
    visitAt("r1");
    visit->menuList = {half, family};
    visit->isLoading = false;
    for (const char *language : {"en", "hi"}) {
        SCOPED_TRACE(language);
        Translator::instance().setLocale(QString::fromLatin1(language), QStringLiteral("IN"));
        auto *home = new TunzoHomeScreen(*Get::find<UserOrderController>(), GuestWiring::guestReach());
        WidgetTest::showIn(home, GetParam(), 900);
        QTest::qWait(20);
        const auto portion = [home](const char *dish) {
            QWidget *card =
                WidgetTest::named(home, QStringLiteral("userFoodCard_") + QString::fromLatin1(dish));
            return card ? WidgetTest::named<QLabel>(card, QStringLiteral("foodCardPortion")) : nullptr;
        };
        ASSERT_NE(portion("m1"), nullptr);
        EXPECT_EQ(portion("m1")->text(), QStringLiteral("(Half / Serves 1)"));
        ASSERT_NE(portion("m3"), nullptr);
        EXPECT_TRUE(portion("m3")->text().endsWith(QChar(0x2026))) << portion("m3")->text().toStdString();
        EXPECT_GT(portion("m3")->width(),
                  2 * WidgetTest::named(home, QStringLiteral("foodCardPreparation"))->width())
            << "the caption is as wide as the card allows";
        delete home;
    }
    Translator::instance().setLocale(QStringLiteral("en"), QStringLiteral("US"));
}

// A category chosen on the search page filters the home too: the home names it with its count, and its
// clear button brings the whole menu back.
TEST_P(GuestHomeTest, ACategoryChosenOnTheSearchPageShowsOnTheHomeAndClears)
{
    TunzoHomeScreen *home = openHome();
    QTest::qWait(20);
    EXPECT_EQ(WidgetTest::visibleChild(home, QStringLiteral("activeCategoryBar")), nullptr);

    FoodCategory starters;
    starters.id = QStringLiteral("c1");
    starters.name = QStringLiteral("starters");
    visit->categoryList = {starters};
    visit->menu().filteredMenuList = {homeDish("m1", 120)};
    visit->selectedCategoryId = QStringLiteral("c1"); // as the search page's choice leaves it
    QWidget *bar = shown(home, QStringLiteral("activeCategoryBar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(WidgetTest::named<QLabel>(bar, QStringLiteral("activeCategoryText"))->text(),
              QStringLiteral("Starters (1 item)"));

    press(shown(bar, QStringLiteral("activeCategoryClear")));
    EXPECT_TRUE(visit->selectedCategoryId.value().isEmpty());
    EXPECT_EQ(visit->displayedMenuList.value().size(), 2);
    ASSERT_TRUE(waitUntil([&] { return !bar->isVisible(); }));
}

// A long menu is built a batch of cards at a time: changes to the cart neither move the menu nor build more
// cards, and scrolling to the end builds the next batch, once.
TEST_P(GuestHomeTest, CartChangesBuildNoCardsAndScrollingToTheEndBuildsOneBatch)
{
    visitAt("r1");
    QList<MenuItem> dishes;
    for (int i = 0; i < 200; ++i)
        dishes.append(homeDish(qPrintable(QStringLiteral("m%1").arg(i)), 100 + i));
    visit->menuList = dishes;
    visit->isLoading = false;
    auto *home = new TunzoHomeScreen(*Get::find<UserOrderController>(), GuestWiring::guestReach());
    WidgetTest::showIn(home, GetParam(), 900);
    auto *list = home->findChild<FoodCardList *>();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(waitUntil([&] { return list->builtCount() == FoodCardList::batch; }));

    QWidget *card = WidgetTest::named(home, QStringLiteral("userFoodCard_m1"));
    press(shown(card, QStringLiteral("addItemAdd")));
    ASSERT_TRUE(waitUntil([&] { return bar(home)->shown() == CartBottomButton::Shown::cart; }));
    for (int more = 0; more < 3; ++more)
        press(shown(card, QStringLiteral("counterIncrement")));
    ASSERT_TRUE(waitUntil([&] { return bar(home)->title() == QStringLiteral("4 Items Added"); }));
    QTest::qWait(50);
    EXPECT_EQ(list->builtCount(), FoodCardList::batch);
    QScrollBar *scroll = home->findChild<QScrollArea *>()->verticalScrollBar();
    EXPECT_EQ(scroll->value(), 0) << "the menu stays where the guest tapped";

    scroll->setValue(scroll->maximum());
    ASSERT_TRUE(waitUntil([&] { return list->builtCount() >= 2 * FoodCardList::batch; }));
    QTest::qWait(50);
    EXPECT_EQ(list->builtCount(), 2 * FoodCardList::batch) << "one batch, not more";
}

// A search made while another page covers the home builds no cards under it; the home shows the searched
// dishes once it shows again, and the whole menu after the search is cleared.
TEST_P(GuestHomeTest, ACoveredHomeBuildsItsCardsWhenItShowsAgain)
{
    TunzoHomeScreen *home = openHome();
    auto *list = home->findChild<FoodCardList *>();
    ASSERT_TRUE(waitUntil([&] { return list->builtCount() == 2; }));

    home->hide(); // another page of the running window covers it
    visit->menu().filteredMenuList = {homeDish("m9", 150)};
    visit->menu().searchQuery = QStringLiteral("m9");
    QTest::qWait(20);
    EXPECT_EQ(home->findChild<QWidget *>(QStringLiteral("userFoodCard_m9")), nullptr);

    home->show();
    ASSERT_TRUE(waitUntil([&] { return shown(home, QStringLiteral("userFoodCard_m9")) != nullptr; }));
    EXPECT_EQ(list->itemCount(), 1);

    home->hide();
    visit->menu().searchQuery = QString();
    home->show();
    ASSERT_TRUE(waitUntil([&] { return list->builtCount() == 2; }));
    EXPECT_EQ(list->itemCount(), int(visit->displayedMenuList.value().size()));
}

// The cart wins over an open order; without lines the first active order decides (a delivered one before
// a later pending one); only finished orders leave the assistance button.
TEST_P(GuestHomeTest, BottomBarShowsOneOfThreeButtons)
{
    TunzoHomeScreen *home = openHome();
    struct Case {
        const char *what;
        QList<QByteArray> orders;
        QList<std::pair<const char *, int>> cart; // dish and quantity
        CartBottomButton::Shown shown;
        QString title;
    };
    const QList<Case> cases = {
        {"finished orders only",
         {order("1", "completed"), order("2", "cancelled")},
         {},
         CartBottomButton::Shown::assistance,
         QStringLiteral("Need Assistance? 🔔")},
        {"first active order delivered",
         {order("3", "delivered"), order("4", "pending")},
         {},
         CartBottomButton::Shown::orderStatus,
         QStringLiteral("1 Order Delivered")},
        {"an order preparing",
         {order("5", "completed"), order("6", "preparing")},
         {},
         CartBottomButton::Shown::orderStatus,
         QStringLiteral("Order Preparing")},
        {"lines while preparing",
         {order("6", "preparing")},
         {{"m1", 2}, {"m2", 3}},
         CartBottomButton::Shown::cart,
         QStringLiteral("5 Items Added")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        visit->onQuantityChanged(0, QStringLiteral("m1"));
        visit->onQuantityChanged(0, QStringLiteral("m2"));
        setOrders(c.orders);
        for (const auto &[id, quantity] : c.cart) {
            visit->onAddPressed(homeDish(id, 100));
            visit->onQuantityChanged(quantity, QString::fromLatin1(id));
        }
        ASSERT_TRUE(waitUntil([&] { return bar(home)->shown() == c.shown; }));
        EXPECT_EQ(bar(home)->title(), c.title);
    }
}

// The delivered bar counts the delivered orders, in the page's language, and follows a second order's
// delivery while the first stays delivered.
TEST_P(GuestHomeTest, TheDeliveredBarCountsTheDeliveredOrders)
{
    TunzoHomeScreen *home = openHome();
    struct Case {
        const char *language;
        QList<QByteArray> orders;
        QString title;
    };
    const QList<Case> cases = {
        {"en", {order("1", "delivered"), order("2", "completed")}, QStringLiteral("1 Order Delivered")},
        {"en", {order("1", "delivered"), order("3", "delivered")}, QStringLiteral("2 Orders Delivered")},
        {"en",
         {order("1", "delivered"), order("3", "delivered"), order("4", "delivered")},
         QStringLiteral("3 Orders Delivered")},
        {"hi", {order("1", "delivered")}, QStringLiteral("1 ऑर्डर डिलीवर हुआ")},
        {"hi", {order("1", "delivered"), order("3", "delivered")}, QStringLiteral("2 ऑर्डर डिलीवर हुए")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        Translator::instance().setLocale(QString::fromLatin1(c.language), QStringLiteral("IN"));
        setOrders(c.orders);
        EXPECT_TRUE(waitUntil([&] { return bar(home)->title() == c.title; }))
            << bar(home)->title().toStdString();
    }
    Translator::instance().setLocale(QStringLiteral("en"), QStringLiteral("US"));
}

// Where each button leads: the status of an order in the kitchen to its progress, a delivered order to the
// question whether to pay now, the assistance button to its dialog.
TEST_P(GuestHomeTest, BottomBarButtonsLeadOn)
{
    TunzoHomeScreen *home = openHome();
    setOrders({order("7", "ready")});
    ASSERT_TRUE(waitUntil([&] { return bar(home)->title() == QStringLiteral("Order Ready"); }));
    press(shown(home, QStringLiteral("bottomOrderStatusButton")));
    EXPECT_EQ(Navigator::instance().currentRoute(), QStringLiteral("/PrepaarationDetails"));
    Navigator::instance().back();

    setOrders({order("8", "delivered")});
    ASSERT_TRUE(waitUntil([&] { return bar(home)->title() == QStringLiteral("1 Order Delivered"); }));
    press(shown(home, QStringLiteral("bottomOrderStatusButton")));
    ASSERT_TRUE(waitUntil([] { return Navigator::instance().isDialogOpen(); }));
    Navigator::instance().closeDialog();

    setOrders({});
    ASSERT_TRUE(waitUntil([&] { return bar(home)->shown() == CartBottomButton::Shown::assistance; }));
    press(shown(home, QStringLiteral("bottomAssistButton")));
    ASSERT_TRUE(waitUntil([] { return dialogNamed(QStringLiteral("needAssistance")) != nullptr; }));
    EXPECT_EQ(WidgetTest::named<QLabel>(dialogNamed(QStringLiteral("needAssistance")),
                                        QStringLiteral("needAssistanceLine"))
                  ->text(),
              QStringLiteral("Request staff assistance for Table 42?"));
}

// A choice in the dialog posts the table and the reason; only 200 with `success` true is the confirmed
// case, any other answer shows its message, a failed request the retry hint.
TEST_P(GuestHomeTest, AssistanceRequestOnTheWire)
{
    TunzoHomeScreen *home = openHome();
    struct Case {
        const char *chip; // the dialog's control, by object name and index
        int index;
        ScriptedReply answer;
        const char *reason;
        QString told;
    };
    const QList<Case> cases = {
        {"assistChoice", 1, jsonReply(200, R"({"success":true,"message":"ok"})"), "Water Request",
         QStringLiteral("🔔 Staff notified for Table 42! Someone will assist you shortly.")},
        {"assistChoice", 2, jsonReply(201, R"({"success":true,"message":"Queued for the waiter"})"),
         "Clean Table", QStringLiteral("Queued for the waiter")},
        {"needAssistanceSend", 0, jsonReply(200, R"({"success":false})"), "General Assistance",
         QStringLiteral("Could not send assistance request.")},
        {"assistChoice", 0, jsonReply(500, R"({"message":"down"})"), "General Assistance",
         QStringLiteral("Failed to reach staff. Please try again.")},
    };
    int sent = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.reason);
        server.reply("POST", kAssistance, c.answer);
        press(shown(home, QStringLiteral("bottomAssistButton")));
        QWidget *dialog = nullptr;
        ASSERT_TRUE(
            waitUntil([&] { return (dialog = dialogNamed(QStringLiteral("needAssistance"))) != nullptr; }));
        press(dialog->findChildren<QAbstractButton *>(QString::fromLatin1(c.chip)).value(c.index));
        ASSERT_TRUE(waitUntil([&] { return server.requestsTo(kAssistance).size() == sent + 1; }));
        ++sent;
        const Json body = Json::parse(server.requestsTo(kAssistance).last().body.toStdString());
        EXPECT_EQ(
            body,
            Json::parse(std::string(R"({"restaurantId":"r1","tableId":"t42","tableNumber":"42","reason":")") +
                        c.reason + "\"}"));
        EXPECT_FALSE(server.requestsTo(kAssistance).last().hasHeader("Authorization"))
            << "the request carries no bearer token";
        // The home's own loads may report beside it (the loopback backend answers them with its fallback).
        EXPECT_TRUE(waitUntil([&] {
            return !visit->isRequestingAssistance.value() && feedback->messages.contains(c.told);
        })) << feedback->messages.join(u'|').toStdString();
        feedback->messages.clear();
    }
}

// Without a table id the number alone is sent; without table information nothing is sent.
TEST_P(GuestHomeTest, AssistanceNeedsTheTable)
{
    makeVisit();
    server.reply("POST", kAssistance, jsonReply(200, R"({"success":true})"));
    WidgetTest::windowOfWidth(GetParam())->show();
    auto told = WidgetTest::start(askForAssistance(visit, QStringLiteral("Water Request")));
    ASSERT_TRUE(waitUntil([&] { return told->has_value(); }));
    EXPECT_EQ(feedback->messages, QStringList{"Table information not available."});
    EXPECT_TRUE(server.requestsTo(kAssistance).isEmpty());

    visit->qrResponse =
        QrInfoResponse::fromJson(Json::parse(R"({"table":{"tableNumber":"7","restaurant":{"_id":"r1"}}})"));
    auto sent = WidgetTest::start(askForAssistance(visit, QStringLiteral("Clean Table")));
    ASSERT_TRUE(waitUntil([&] { return sent->has_value(); }));
    ASSERT_EQ(server.requestsTo(kAssistance).size(), 1);
    EXPECT_EQ(
        Json::parse(server.requestsTo(kAssistance).first().body.toStdString()),
        Json::parse(R"({"restaurantId":"r1","tableId":null,"tableNumber":"7","reason":"Clean Table"})"));
    EXPECT_EQ(feedback->messages.last(),
              QStringLiteral("🔔 Staff notified for Table 7! Someone will assist you shortly."));
}

// A backend that does not answer within the transfer time-out: each request ends with the guest told, and
// the program goes on (the client the request went through outlives the time-out that ends it).
TEST_P(GuestHomeTest, AnUnansweredAssistanceRequestEndsAtItsTimeOut)
{
    UserOrderController::Options options;
    options.assistanceTimeout = std::chrono::milliseconds(200);
    visitAt("r1", options);
    ScriptedReply silent;
    silent.neverAnswer = true;
    server.reply("POST", kAssistance, silent);
    for (int round = 1; round <= 10; ++round) {
        SCOPED_TRACE(round);
        feedback->messages.clear();
        auto ended = WidgetTest::start(askForAssistance(visit, QStringLiteral("Water Request")));
        ASSERT_TRUE(waitUntil([&] { return ended->has_value(); }, 5000));
        EXPECT_EQ(feedback->messages, QStringList{"Failed to reach staff. Please try again."});
        EXPECT_FALSE(visit->isRequestingAssistance.value());
        EXPECT_EQ(server.requestsTo(kAssistance).size(), round);
    }
}

// The red notice follows the table information; the switch shows non-veg dishes, then veg ones; the menu
// list shows its loading view, then its empty state.
TEST_P(GuestHomeTest, NoticeSwitchAndListStates)
{
    TunzoHomeScreen *home = openHome();
    QWidget *notice = WidgetTest::named(home, QStringLiteral("homeUnavailableBanner"));
    EXPECT_FALSE(notice->isVisible());
    visit->qrResponse = QrInfoResponse::fromJson(
        Json::parse(tableInfo("r1", R"(,"availability":{"isAvailable":false})").toStdString()));
    Q_EMIT visit->qrResponseApplied();
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(WidgetTest::named<QLabel>(home, QStringLiteral("homeUnavailableText"))->text(),
              QStringLiteral("This restaurant is currently not accepting online orders."));

    auto *toggle = WidgetTest::named<FoodTypeSwitch>(home, QStringLiteral("foodTypeSwitch"));
    EXPECT_EQ(toggle->text(), QStringLiteral("Veg"));
    press(toggle);
    EXPECT_EQ(toggle->text(), QStringLiteral("Non-Veg"));
    EXPECT_EQ(idsOf(visit->displayedMenuList.value()), QStringList{"m2"});
    EXPECT_NE(shown(home, QStringLiteral("userFoodCard_m2")), nullptr);
    press(toggle);
    EXPECT_EQ(idsOf(visit->displayedMenuList.value()), QStringList{"m1"});

    auto *list = home->findChild<HomeMenuList *>();
    visit->isLoading = true;
    visit->menuList = QList<MenuItem>();
    EXPECT_EQ(list->state(), HomeMenuList::State::loading);
    visit->isLoading = false;
    EXPECT_EQ(list->state(), HomeMenuList::State::empty);
}

// A screen reader hears which of the switch's three states is on: every dish at the start, then non-veg only,
// then veg only.
TEST_P(GuestHomeTest, TheFoodTypeSwitchSaysWhichDishesShow)
{
    TunzoHomeScreen *home = openHome();
    auto *toggle = WidgetTest::named<FoodTypeSwitch>(home, QStringLiteral("foodTypeSwitch"));
    QAccessibleInterface *node = QAccessible::queryAccessibleInterface(toggle);
    struct Reading {
        const char *name;
        bool checked;
        const char *description;
    };
    const Reading readings[] = {{"Veg", false, "Showing all dishes"},
                                {"Non-Veg", true, "Showing non-veg dishes only"},
                                {"Veg", true, "Showing veg dishes only"}};
    for (const Reading &reading : readings) {
        SCOPED_TRACE(reading.description);
        EXPECT_EQ(node->text(QAccessible::Name), QString::fromLatin1(reading.name));
        EXPECT_TRUE(node->state().checkable);
        EXPECT_EQ(bool(node->state().checked), reading.checked);
        EXPECT_EQ(node->text(QAccessible::Description), QString::fromLatin1(reading.description));
        press(toggle);
    }
}

// A screen reader reaches the header's cart button, named with the count its badge shows, and the home's
// dish counter reads its quantity, each in the guest's language.
TEST_P(GuestHomeTest, TheCartButtonAndTheDishCounterAreNamedInTheGuestsLanguage)
{
    TunzoHomeScreen *home = openHome();
    auto *header = new UserHeaderWidget(&visit->cart(), GuestWiring::guestReach(), home);
    header->setGeometry(0, 0, home->width(), UserAppBarWithDrawer::preferredHeight);
    header->show();
    header->raise();
    QWidget *card = WidgetTest::named(home, QStringLiteral("userFoodCard_m1"));
    press(shown(card, QStringLiteral("addItemAdd")));
    const std::pair<const char *, int> rounds[] = {{"en", 2}, {"hi", 3}};
    for (const auto &[language, count] : rounds) {
        SCOPED_TRACE(language);
        Translator::instance().setLocale(QString::fromLatin1(language), QStringLiteral("IN"));
        visit->onQuantityChanged(count, QStringLiteral("m1"));
        QAccessibleInterface *cart =
            QAccessible::queryAccessibleInterface(WidgetTest::named(header, QStringLiteral("cartButton")));
        EXPECT_EQ(cart->role(), QAccessible::Button);
        EXPECT_EQ(cart->text(QAccessible::Name),
                  trKey(QStringLiteral("myCart")) + QStringLiteral(" (%1)").arg(count));
        const QString quantity =
            trParams(QStringLiteral("quantityOf"), {{QStringLiteral("item"), QStringLiteral("Dish m1")}});
        EXPECT_TRUE(waitUntil([&] {
            QWidget *label = WidgetTest::visibleChild(card, QStringLiteral("counterQuantity"));
            return label && label->accessibleName() == quantity;
        })) << quantity.toStdString();
        EXPECT_TRUE(
            cart->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        press(WidgetTest::named(header, QStringLiteral("cartButton")));
        EXPECT_TRUE(waitUntil([] { return Navigator::instance().currentRoute() == PageRoutes::myCart; }));
        Navigator::instance().back();
    }
    Translator::instance().setLocale(QStringLiteral("en"), QStringLiteral("US"));
}

// The menu's answer alone says the restaurant stopped (or resumed) taking orders: the red notice follows.
TEST_P(GuestHomeTest, TheMenusAnswerShowsOrHidesTheNotice)
{
    TunzoHomeScreen *home = openHome();
    QWidget *notice = WidgetTest::named(home, QStringLiteral("homeUnavailableBanner"));
    const auto answerMenu = [&](const char *availability) {
        server.reply("POST", QStringLiteral("/api/user/get-menu"),
                     jsonReply(200, QByteArrayLiteral(
                                        R"({"data":[{"_id":"m1","name":"Dal","variants":[{"price":90}]}])") +
                                        R"(,"availability":)" + availability + "}"));
        await(visit->getMenuList());
    };
    answerMenu(R"({"isAvailable":false,"message":"Kitchen closed"})");
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(WidgetTest::named<QLabel>(home, QStringLiteral("homeUnavailableText"))->text(),
              QStringLiteral("Kitchen closed"));
    answerMenu(R"({"isAvailable":true})");
    EXPECT_FALSE(notice->isVisible());
}

// With no details stored the drawer greets a guest user, and its notifications entry asks for the details;
// the entries close the drawer.
TEST_P(GuestHomeTest, DrawerShowsTheStoredGuest)
{
    StorageService storage;
    storage.remove(QStringLiteral("_userFullName"));
    storage.remove(QStringLiteral("_userMobile"));
    storage.remove(QStringLiteral("user_name"));
    storage.remove(QStringLiteral("user_mobile"));
    TunzoHomeScreen *home = openHome();
    press(WidgetTest::named(home, QStringLiteral("userAppBarMenu")));
    ASSERT_TRUE(home->drawer()->isOpen());
    EXPECT_EQ(WidgetTest::named<QLabel>(home, QStringLiteral("drawerGuestName"))->text(),
              QStringLiteral("Guest User"));
    EXPECT_EQ(WidgetTest::named<QLabel>(home, QStringLiteral("drawerGuestMobile"))->text(),
              QStringLiteral("Not Available"));
    // The number follows a phone icon; "About" shows the info icon.
    EXPECT_EQ(WidgetTest::named<QLabel>(home, QStringLiteral("drawerGuestPhoneIcon"))->pixmap().toImage(),
              AppIcons::pixmap(AppIcon::phone, AppTheme::white, 14, 2.0).toImage());
    const auto aboutLabels = WidgetTest::named(home, QStringLiteral("drawerAbout"))->findChildren<QLabel *>();
    ASSERT_FALSE(aboutLabels.isEmpty());
    EXPECT_EQ(aboutLabels.first()->pixmap().toImage(),
              AppIcons::pixmap(AppIcon::info, AppTheme::primary, 20, 2.0).toImage());
    WidgetTest::finishAnimations(home);
    press(WidgetTest::named(home, QStringLiteral("drawerFullMenu")));
    EXPECT_FALSE(home->drawer()->isOpen());

    // Without the guest's details the notifications ask for them first.
    home->openDrawer();
    WidgetTest::finishAnimations(home);
    press(shown(home, QStringLiteral("drawerNotifications")));
    EXPECT_FALSE(home->drawer()->isOpen());
    EXPECT_TRUE(Navigator::instance().isDialogOpen());
    EXPECT_NE(Navigator::instance().currentRoute(), PageRoutes::userNotifications);
}

// A guest's long name is cut with an ellipsis at the drawer's edge; it is read whole.
TEST_P(GuestHomeTest, ALongGuestNameIsCutInTheDrawer)
{
    const QString name =
        QStringLiteral("Venkatanarasimharajuvaripeta Srinivasa Raghavendra Subrahmanyam Iyer");
    StorageService().setUserInfo({name, QStringLiteral("9876543210")});
    TunzoHomeScreen *home = openHome();
    press(WidgetTest::named(home, QStringLiteral("userAppBarMenu")));
    ASSERT_TRUE(home->drawer()->isOpen());
    WidgetTest::finishAnimations(home);
    auto *label = WidgetTest::named<QLabel>(home, QStringLiteral("drawerGuestName"));
    EXPECT_TRUE(label->text().endsWith(QChar(0x2026))) << label->text().toStdString();
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width());
    EXPECT_EQ(label->accessibleName(), name);
}

// The home's app bar names the restaurant and the table once the table information is there, "TUNZo"
// without a chip before.
TEST_P(GuestHomeTest, AppBarFollowsTheTableInformation)
{
    makeVisit();
    auto *appBar =
        new UserAppBarWithDrawer(GuestWiring::guestReach(), {.showBack = false, .visit = &visit->visit()});
    WidgetTest::showIn(appBar, GetParam(), UserAppBarWithDrawer::preferredHeight);
    EXPECT_EQ(WidgetTest::named(appBar, QStringLiteral("userAppBarRestaurant"))->accessibleName(),
              QStringLiteral("TUNZo"));
    EXPECT_FALSE(WidgetTest::named(appBar, QStringLiteral("userAppBarTable"))->isVisible());
    EXPECT_FALSE(WidgetTest::named(appBar, QStringLiteral("userAppBarAddress"))->isVisible());

    visit->qrResponse = QrInfoResponse::fromJson(Json::parse(tableInfo("r1").toStdString()));
    Q_EMIT visit->qrResponseApplied();
    EXPECT_EQ(WidgetTest::named(appBar, QStringLiteral("userAppBarRestaurant"))->accessibleName(),
              QStringLiteral("Spice"));
    auto *table = WidgetTest::named<QLabel>(appBar, QStringLiteral("userAppBarTable"));
    EXPECT_TRUE(table->isVisible());
    EXPECT_EQ(table->text(), QStringLiteral("42"));
}

INSTANTIATE_TEST_SUITE_P(Widths, GuestHomeTest, testing::Values(1280, 600));
