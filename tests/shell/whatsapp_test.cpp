/*
 * Follows a bill from an order to the WhatsApp link that carries it. The fixture replaces the URL
 * launcher with one that records what it is asked to open, fixes the clock and time zone, and
 * gives the navigator a root widget for dialogs. The tests check the link forms and the order in
 * which they are tried, the exact message text, which orders of a group are billed and completed,
 * and the dialog that asks for a number when the order has no usable one. The launcher, clock,
 * order board, navigator and translations are shared by the process, so the fixture sets them up
 * anew or clears them around each test.
 */
#include "build_config.h"
#include "core/utils/clock.h"
#include "gui/helpers/whatsapp_helper.h"
#include "gui/kit/icon_view.h"
#include "platform/dev_log.h"
#include "platform/get.h"
#include "platform/navigator.h"
#include "platform/translator.h"
#include "support/recording_url_launcher.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimeZone>
#include <QUrlQuery>
#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>

namespace
{

QString textOf(const QUrl &url)
{
    // Fully decoded, so percent codes such as %26 come back as the characters of the message and
    // can be compared with it.
    return QUrlQuery(url).queryItemValue(QStringLiteral("text"), QUrl::FullyDecoded);
}

QString phoneOf(const QUrl &url)
{
    return QUrlQuery(url).queryItemValue(QStringLiteral("phone"), QUrl::FullyDecoded);
}

// The price is for one piece; the bill multiplies it by the quantity.
WhatsAppBillItem item(const char *name, int quantity, double price, bool reward = false)
{
    return {QString::fromUtf8(name), quantity, price, reward};
}

WhatsAppBillOrder billOrder(const char *id, const char *parentId, QList<WhatsAppBillItem> items, double total,
                            const char *mobile = "")
{
    WhatsAppBillOrder order;
    order.id = QString::fromLatin1(id);
    order.parentOrderId = QString::fromLatin1(parentId);
    order.items = std::move(items);
    order.total = total;
    // An empty mobile leaves the order's own default in place, so it stays an order without a
    // number.
    if (*mobile)
        order.userMobile = QString::fromLatin1(mobile);
    return order;
}

class WhatsAppTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The message shows local times, so the zone is fixed before any time is built; tzset
        // makes the C library read the new value.
        setenv("TZ", "Asia/Kolkata", 1);
        tzset();
        // An order without a creation time is dated by this clock, which gives 10 May 2024, 08:05
        // PM in the message.
        AppClock::setNow([] { return QDateTime(QDate(2024, 5, 10), QTime(20, 5), Qt::LocalTime); });
        // A new launcher for each test, so its lists of asked and opened links start empty.
        launcher = new RecordingUrlLauncher;
        Get::put<UrlLauncher>(launcher);
        root = new QWidget;
        root->resize(1280, 720);
        Navigator::instance().setRoot(root);
        root->show();
    }
    void TearDown() override
    {
        // The boards set by the tests hold references to their local variables, so none may stay
        // behind for a later test to call.
        WhatsAppHelper::setOrderBoard({});
        AppClock::setNow({});
        // The navigator was given root, so it is reset before root is deleted.
        Navigator::instance().reset();
        delete root;
        Translator::instance().setTable({});
    }
    RecordingUrlLauncher *launcher = nullptr;
    QWidget *root = nullptr;
};

TEST_F(WhatsAppTest, LinksPercentEncodeEveryValue)
{
    const QString message = QStringLiteral("Bill #12 & more: दाल मखनी x2 — ₹250.00\n100% paid?");
    // The space in the number is dropped, and the ten digits that remain get the country code 91.
    ASSERT_TRUE(QCoro::waitFor(WhatsAppHelper::launchWhatsApp(QStringLiteral("98765 43210"), message)));
    ASSERT_EQ(launcher->opened.size(), 1);
    const QUrl url = launcher->opened.first();
    EXPECT_EQ(url.scheme(), "whatsapp");
    const QByteArray encoded = url.toEncoded();
    EXPECT_TRUE(encoded.startsWith("whatsapp://send?phone=919876543210&text=")) << encoded.toStdString();
    // Nothing of the message is left raw in the link.
    const QByteArray rawText = encoded.mid(encoded.indexOf("&text=") + 6);
    // A raw & or # would end the text value early and cut the message short.
    for (const char c : {'&', '#', ' ', '?', '\n'})
        EXPECT_FALSE(rawText.contains(c)) << c;
    EXPECT_TRUE(rawText.contains("%26"));
    EXPECT_TRUE(rawText.contains("%23"));
    EXPECT_TRUE(rawText.contains("%E0%A4%A6")); // द
    EXPECT_EQ(textOf(url), message);
    EXPECT_EQ(phoneOf(url), "919876543210");
}

TEST_F(WhatsAppTest, FallsBackToWebThenClickToChat)
{
    // The app link is named by its scheme and the web links by their host; one is refused and the
    // next throws, so two kinds of failure lead on to the third link.
    launcher->unavailable = {QStringLiteral("whatsapp")};
    launcher->throwing = {QStringLiteral("web.whatsapp.com")};
    QStringList log;
    // The sink writes to a local list, so it is taken away again before the checks, which may
    // leave the test early.
    DevLog::setSink([&](const QString &line) { log << line; });
    EXPECT_TRUE(
        QCoro::waitFor(WhatsAppHelper::launchWhatsApp(QStringLiteral("919876543210"), QStringLiteral("hi"))));
    DevLog::setSink({});
    // asked also counts the links that were refused or threw, while opened has just the one that
    // worked.
    ASSERT_EQ(launcher->asked.size(), 3);
    EXPECT_EQ(launcher->asked[1].host(), "web.whatsapp.com");
    ASSERT_EQ(launcher->opened.size(), 1);
    EXPECT_EQ(launcher->opened[0].host(), "api.whatsapp.com");
    EXPECT_EQ(phoneOf(launcher->opened[0]), "919876543210"); // 12 digits are not prefixed again
    // The link that threw is logged; the one that was merely unavailable is not.
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].contains(QStringLiteral("WhatsApp Web URL error on desktop: no handler service")));

    // With this host refused as well, none of the three links is left and the launch reports
    // false.
    launcher->unavailable << QStringLiteral("api.whatsapp.com");
    launcher->throwing.clear();
    launcher->unavailable << QStringLiteral("web.whatsapp.com");
    EXPECT_FALSE(QCoro::waitFor(WhatsAppHelper::launchWhatsApp(QStringLiteral("9876543210"))));
}

TEST_F(WhatsAppTest, LinkFormsWithAndWithoutNumberOrText)
{
    // Two of the three links are refused, so each launch tries the app, the web page and then
    // click to chat: two launches make six links.
    launcher->unavailable = {QStringLiteral("whatsapp"), QStringLiteral("web.whatsapp.com")};
    QCoro::waitFor(WhatsAppHelper::launchWhatsApp(QStringLiteral("9876543210")));
    // Without a number the phone parameter is left out altogether, and a space in the text is
    // written as %20, not as a plus sign.
    QCoro::waitFor(WhatsAppHelper::launchWhatsApp({}, QStringLiteral("a b")));
    ASSERT_EQ(launcher->asked.size(), 6);
    const QStringList expected{
        "whatsapp://send?phone=919876543210",
        "https://web.whatsapp.com/send?phone=919876543210",
        "https://api.whatsapp.com/send?phone=919876543210",
        "whatsapp://send?text=a%20b",
        "https://web.whatsapp.com/send?text=a%20b",
        "https://api.whatsapp.com/send?text=a%20b",
    };
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(QString::fromLatin1(launcher->asked[i].toEncoded()), expected[i]);
    EXPECT_EQ(launcher->windowNames.last(), QString());
}

TEST_F(WhatsAppTest, MessageLayout)
{
    Translator::instance().setTable(
        {{"en_US", {{QStringLiteral("lyFreeReward"), QStringLiteral("Free Reward")}}}});
    WhatsAppBillOrder order;
    // No order number is set, so the message shows the first six characters of the id, "dev-a1",
    // while the link has the whole id.
    order.id = QStringLiteral("dev-a1b2c3d4");
    order.restaurantId = QStringLiteral("r42");
    // The blanks around the name must be gone from the greeting.
    order.userName = QStringLiteral("  Asha ");
    order.tableNumber = QStringLiteral("7");
    order.status = OrderStatus::completed;
    order.createdAt = QDateTime(QDate(2024, 5, 1), QTime(4, 30), QTimeZone::utc()); // 10:00 AM in India
    // The line is multiplied before it is rounded: 2 x 125.125 is 250.25, whereas rounding the
    // price to 125.13 first would give 250.26. The reward is marked by the translated label.
    const QList<WhatsAppBillItem> items{item("Paneer Tikka", 2, 125.125), item("Gulab Jamun", 1, 0, true)};

    const QString text = WhatsAppHelper::buildFormattedWhatsAppInvoiceMessage(
        items, order, QStringLiteral("Spice Hub"), QStringLiteral("9000011111"), 250.25);
    // The same line of 40 dashes separates the sections of the message.
    const QString rule(40, u'-');
    const QString base = QString::fromUtf8(BuildConfig::apiBaseUrl);
    const QString expected =
        rule + "\n" + QStringLiteral("   🏨 *Spice Hub*\n") +
        QStringLiteral("   📞 Contact: +91 9000011111\n") + rule + "\n" + QStringLiteral("Hello Asha! 👋\n") +
        QStringLiteral("Thank you for dining with us! 🍽️\n\n") +
        QStringLiteral("🧾 *Order #dev-a1* (Table 7)\n") + QStringLiteral("📅 01 May 2024, 10:00 AM\n\n") +
        QStringLiteral("📋 *Order Items:*\n") + QStringLiteral(" • Paneer Tikka x2 — ₹250.25\n") +
        QStringLiteral(" • Gulab Jamun (Free Reward) x1 — ₹0.00\n") + rule + "\n" +
        QStringLiteral("💰 *TOTAL AMOUNT: ₹250.25*\n") + QStringLiteral("💳 *Status:* COMPLETED\n") + rule +
        "\n" + QStringLiteral("📄 *Digital Bill & Download PDF:*\n") + base +
        "/api/invoices/public/dev-a1b2c3d4?r=r42\n\n" +
        QStringLiteral("We wish you a great dining experience! 🙏");
    EXPECT_EQ(text.toStdString(), expected.toStdString());
}

TEST_F(WhatsAppTest, MessageDefaultsAndReferences)
{
    WhatsAppBillOrder order;
    // "Admin" is not taken for a guest's name, so the greeting is the general one.
    order.userName = QStringLiteral("Admin");
    // With no items, restaurant name or phone, the message falls back to one general item line and
    // to the name and number of the build configuration.
    const QString text = WhatsAppHelper::buildFormattedWhatsAppInvoiceMessage({}, order, {}, {}, 0);
    EXPECT_TRUE(text.contains(QStringLiteral("   🏨 *") +
                              QString::fromUtf8(BuildConfig::defaultRestaurantName) + "*"));
    EXPECT_TRUE(
        text.contains(QStringLiteral("📞 Contact: +91 ") + QString::fromUtf8(BuildConfig::supportWhatsapp)));
    EXPECT_TRUE(text.contains(QStringLiteral("Hello Valued Customer! 👋")));
    EXPECT_TRUE(text.contains(QStringLiteral("\n • Dining Order Items\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("💳 *Status:* PAID")));
    EXPECT_TRUE(text.contains(QStringLiteral("📅 10 May 2024, 08:05 PM"))); // now, without createdAt
    EXPECT_TRUE(text.contains(QStringLiteral("🧾 *Order #*\n")));

    // A number that already begins with # must not get a second one.
    const std::pair<std::optional<QString>, const char *> refs[] = {
        {QStringLiteral("#A-17"), "🧾 *Order #A-17*"},
        {QStringLiteral("A-17"), "🧾 *Order #A-17*"},
    };
    for (const auto &[number, line] : refs) {
        order.orderNumber = number;
        EXPECT_TRUE(WhatsAppHelper::buildFormattedWhatsAppInvoiceMessage({}, order, {}, {}, 0)
                        .contains(QString::fromUtf8(line)));
    }
}

TEST_F(WhatsAppTest, PublicLinkHasTheRestaurantOnlyForLocalOrders)
{
    const QString base = QString::fromUtf8(BuildConfig::apiBaseUrl) + "/api/invoices/public/";
    WhatsAppBillOrder order;
    order.restaurantId = QStringLiteral("r42");
    // The id does not start with "dev-", so the restaurant is left out of the link although the
    // order has one.
    order.id = QStringLiteral("665f1c2e9b");
    EXPECT_EQ(WhatsAppHelper::publicInvoiceLink(order), base + "665f1c2e9b");
    order.id = QStringLiteral("dev-1");
    EXPECT_EQ(WhatsAppHelper::publicInvoiceLink(order), base + "dev-1?r=r42");
    order.restaurantId.clear();
    EXPECT_EQ(WhatsAppHelper::publicInvoiceLink(order), base + "dev-1");
    // Encoded, the id stays one path segment; raw, the slash would split it and ? and # would
    // begin a query and a fragment.
    order.id = QStringLiteral("a/b?c#d");
    EXPECT_EQ(WhatsAppHelper::publicInvoiceLink(order), base + "a%2Fb%3Fc%23d");
}

TEST_F(WhatsAppTest, BillOfAnAddOnCompletesAndBillsTheWholeGroup)
{
    // The add-ons name p1 as their parent, so the three form one group worth 200 + 80 + 120 = 400.
    // The fourth order belongs to none and must be left out.
    const auto parent = billOrder("p1", "", {item("Dal", 1, 200)}, 200);
    const auto addOn1 = billOrder("a1", "p1", {item("Roti", 4, 20)}, 80);
    const auto addOn2 = billOrder("a2", "p1", {item("Lassi", 2, 60)}, 120);
    const auto other = billOrder("x9", "", {item("Tea", 1, 30)}, 30);
    QList<std::pair<QString, OrderStatus>> updates;
    WhatsAppHelper::setOrderBoard([&] {
        // The unrelated order stands between the two add-ons, so the group has to be picked by its
        // ids and not by its place in the list.
        return WhatsAppOrderBoard{{parent, addOn1, other, addOn2}, [&](const QString &id, OrderStatus s) {
                                      updates.append({id, s});
                                  }};
    });

    // The number is set on this copy alone, as the orders on the board have none. The plus sign,
    // space and hyphen are dropped, and the 91 already there is not added twice.
    WhatsAppBillOrder sent = addOn1;
    sent.userMobile = QStringLiteral("+91 98765-43210");
    QCoro::waitFor(WhatsAppHelper::sendOrderInvoiceViaWhatsApp(sent));

    // The parent is completed first and the add-ons follow in board order, although the bill was
    // sent from an add-on.
    EXPECT_EQ(updates, (QList<std::pair<QString, OrderStatus>>{{"p1", OrderStatus::completed},
                                                               {"a1", OrderStatus::completed},
                                                               {"a2", OrderStatus::completed}}));
    ASSERT_EQ(launcher->opened.size(), 1);
    EXPECT_EQ(phoneOf(launcher->opened[0]), "919876543210");
    const QString text = textOf(launcher->opened[0]);
    // The positions show that the items come in the same order, parent first, and each line has
    // its own total, such as 4 x 20 = 80.
    const qsizetype dal = text.indexOf(QStringLiteral(" • Dal x1 — ₹200.00"));
    const qsizetype roti = text.indexOf(QStringLiteral(" • Roti x4 — ₹80.00"));
    const qsizetype lassi = text.indexOf(QStringLiteral(" • Lassi x2 — ₹120.00"));
    EXPECT_TRUE(dal >= 0 && dal < roti && roti < lassi) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Tea")));
    EXPECT_TRUE(text.contains(QStringLiteral("*TOTAL AMOUNT: ₹400.00*")));
    EXPECT_TRUE(text.contains(QStringLiteral("*Status:* COMPLETED")));
}

TEST_F(WhatsAppTest, WithoutTheBoardOnlyTheGivenOrderIsBilled)
{
    // The order names a parent, but without a board there is nothing to look it up in, so its own
    // total of 80 is billed.
    const auto order = billOrder("a1", "p1", {item("Roti", 4, 20)}, 80, "9876543210");
    QCoro::waitFor(WhatsAppHelper::sendOrderInvoiceViaWhatsApp(order, QStringLiteral("Spice Hub")));
    ASSERT_EQ(launcher->opened.size(), 1);
    const QString text = textOf(launcher->opened[0]);
    EXPECT_TRUE(text.contains(QStringLiteral("*TOTAL AMOUNT: ₹80.00*")));
    EXPECT_TRUE(text.contains(QStringLiteral("🏨 *Spice Hub*")));
}

TEST_F(WhatsAppTest, AnOrderWithoutIdsIsNotBilledWithTheBoard)
{
    // Its parent id is empty, just like both ids of the order billed below; comparing empty ids as
    // equal would draw it into that bill.
    const auto stray = billOrder("x9", "", {item("Tea", 1, 30)}, 30);
    int updates = 0;
    WhatsAppHelper::setOrderBoard([&] {
        return WhatsAppOrderBoard{{stray}, [&](const QString &, OrderStatus) { ++updates; }};
    });
    const auto order = billOrder("", "", {item("Soup", 1, 90)}, 90, "9876543210");
    QCoro::waitFor(WhatsAppHelper::sendOrderInvoiceViaWhatsApp(order));
    EXPECT_EQ(updates, 0);
    // value(0) gives an empty URL when nothing was opened, so the test fails on its checks and not
    // on an access out of range.
    const QString text = textOf(launcher->opened.value(0));
    EXPECT_TRUE(text.contains(QStringLiteral("*TOTAL AMOUNT: ₹90.00*")));
    EXPECT_FALSE(text.contains(QStringLiteral("Tea")));
}

TEST_F(WhatsAppTest, ShortGuestNumberAsksForOne)
{
    // Five digits are too few for a number, so a dialog opens and no link does.
    const auto order = billOrder("o1", "", {item("Dal", 1, 200)}, 200, "98765");
    QCoro::waitFor(WhatsAppHelper::sendOrderInvoiceViaWhatsApp(order));
    EXPECT_TRUE(launcher->opened.isEmpty());
    ASSERT_EQ(Navigator::instance().dialogCount(), 1);
    QWidget *dialog = Navigator::instance().topDialog()->content();
    auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("whatsappPhoneField"));
    auto *open = dialog->findChild<QPushButton *>(QStringLiteral("whatsappOpenButton"));
    ASSERT_TRUE(field && open);
    auto *phoneIcon = dialog->findChild<IconView *>(QStringLiteral("whatsappPhoneIcon"));
    ASSERT_NE(phoneIcon, nullptr);
    EXPECT_EQ(phoneIcon->icon(), AppIcon::phone);
    EXPECT_EQ(open->text(), QStringLiteral("Open WhatsApp 💬"));

    // Nine digits once the space is dropped: the entry is refused with a message, and the dialog
    // stays open for another try.
    field->setText(QStringLiteral("98765 4321"));
    QTest::mouseClick(open, Qt::LeftButton);
    EXPECT_EQ(Navigator::instance().snackbarText(), "Please enter a valid 10-digit phone number");
    EXPECT_EQ(Navigator::instance().dialogCount(), 1);

    // Without the blanks and the hyphen this has ten digits, so it is accepted and the dialog
    // closes.
    field->setText(QStringLiteral(" 98765-43210 "));
    QTest::mouseClick(open, Qt::LeftButton);
    EXPECT_EQ(Navigator::instance().dialogCount(), 0);
    // The link may open only after the click has returned, so the event loop is run for up to two
    // seconds until it is there.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !launcher->opened.isEmpty(); }, 2000));
    EXPECT_EQ(phoneOf(launcher->opened[0]), "919876543210");
    EXPECT_TRUE(textOf(launcher->opened[0]).contains(QStringLiteral(" • Dal x1 — ₹200.00")));
}

TEST_F(WhatsAppTest, CancelClosesTheNumberDialog)
{
    // The callback would receive the number entered; cancelling must close the dialog without
    // calling it.
    bool submitted = false;
    WhatsAppHelper::showMobileNumberInputDialog([&](const QString &) { submitted = true; });
    QWidget *dialog = Navigator::instance().topDialog()->content();
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("whatsappCancelButton")),
                      Qt::LeftButton);
    EXPECT_EQ(Navigator::instance().dialogCount(), 0);
    EXPECT_FALSE(submitted);
}

} // namespace
