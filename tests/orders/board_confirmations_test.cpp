// Every question the order board asks before it cancels an order, through the real confirmation dialog in
// English and in Hindi: the status editors of the desktop table, of a mobile card and of an add-on card, and
// Reject of the new-order dialog. The buttons read "Yes, Cancel" and "No" in the language shown; "No"
// leaves the order as it was (and the new-order dialog open).

#include "support/board_fixture.h"

#include "features/admin/orders/view/desktop/order_table_desktop.h"
#include "features/admin/orders/view/desktop/order_table_model.h"
#include "features/admin/orders/view/mobile/orders_screen_mobile.h"
#include "features/admin/orders/widgets/new_order_dialog_widget.h"
#include "gui/helpers/widget_user_feedback.h"
#include "gui/kit/confirmation_dialog.h"
#include "platform/navigator.h"
#include "support/widget_test_support.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

namespace board_confirmations_test
{

// Runs one parameterized test over four places that can cancel an order, each in two languages.
// SetUp installs the real widget feedback, sets the language and lists a root order with its
// add-on, both pending. The test then asks for the cancel, reads the dialog on top of the
// Navigator, clicks "No" and checks that neither the server nor the board saw a change. Navigator
// and Translator are shared between tests, so TearDown closes what is still open and goes back to
// English.
const std::string kRoot = "665f0000000000000000d001";
const std::string kAddOn = "665f0000000000000000d002";

// A locale and the texts expected in it. The texts are UTF-8 and must be read with fromUtf8; only
// the two codes are plain Latin-1.
struct Language {
    const char *code;
    const char *country;
    const char *title;
    const char *yes;
    const char *no;
};

const Language kEnglish{"en", "US", "Cancel Order", "Yes, Cancel", "No"};
const Language kHindi{"hi", "IN", "ऑर्डर रद्द करें", "हाँ, रद्द करें", "नहीं"};

// Selects the branch of the test's switch that brings up the question.
enum class Where { desktopRow, mobileCard, addOnCard, newOrderReject };

// The name becomes the suffix of the test's name, so it must be unique and hold only letters,
// digits or underscores, as GoogleTest requires.
struct ConfirmCase {
    const char *name;
    Where where;
    Language language;
};

class BoardConfirmations : public BoardFixture, public testing::WithParamInterface<ConfirmCase>
{
protected:
    void SetUp() override
    {
        BoardFixture::SetUp();
        // Installed after the base SetUp, so that this one is in force: the test needs a question
        // that opens a real dialog for question() to find.
        UserFeedback::install(std::make_unique<WidgetUserFeedback>());
        openBoardPages();
        Translator::instance().setLocale(QString::fromLatin1(GetParam().language.code),
                                         QString::fromLatin1(GetParam().language.country));
        board->clearAllFilters(false);
        Json root = order(kRoot, "pending");
        root["tableId"] = {{"_id", "t3"}, {"tableNumber", "T3"}};
        // The third argument of order() ties the add-on to kRoot, which is what gives the mobile
        // page an add-on card to cancel on.
        serveOrders(page(Json::array({order(kAddOn, "pending", kRoot), root}), 1, 1, 2));
        load();
        // Forgets the requests made by loading, so that what is recorded from here on comes from
        // the test's own actions.
        server.clearRequests();
        QWidget *window = Navigator::instance().root();
        window->resize(1280, 800);
        window->show();
    }

    void TearDown() override
    {
        // Dialogs can be stacked: in the Reject cases the new-order dialog is still open after
        // "No", and a failed check may leave the question above it.
        while (Navigator::instance().isDialogOpen())
            Navigator::instance().closeDialog();
        // Without this a Hindi case would leave its language to the tests that run after it.
        Translator::instance().setLocale(QStringLiteral("en"), QStringLiteral("US"));
        BoardFixture::TearDown();
    }

    // The confirmation on top, or null. Null covers both no dialog at all and another kind on top,
    // such as the new-order dialog before Reject has brought up its question.
    static ConfirmationDialog *question()
    {
        DialogHandle *top = Navigator::instance().topDialog();
        return top ? qobject_cast<ConfirmationDialog *>(top->content()) : nullptr;
    }

    // Picks "Cancelled" in the dropdown of the order `id` among the cards of `page`.
    static void cancelOnCard(QWidget &page, const std::string &id, const char *cardName)
    {
        for (QWidget *card : page.findChildren<QWidget *>(QString::fromLatin1(cardName))) {
            auto *number = card->findChild<QLabel *>(QStringLiteral("orderNumber"));
            // The label may hold more than the id, hence contains(). The two ids differ in their
            // last digit, so one cannot match the other.
            if (!number || !number->text().contains(QString::fromStdString(id)))
                continue;
            auto *dropdown = card->findChild<QComboBox *>(QStringLiteral("statusDropdown"));
            // A failed ASSERT leaves only this helper, not the test; the test goes on and then
            // also fails at its wait for the question.
            ASSERT_TRUE(dropdown);
            // QComboBox sends activated only for a user's choice, not when code sets the index, so
            // it is emitted by hand. The entry is found by its status value, which works in both
            // languages.
            Q_EMIT dropdown->activated(dropdown->findData(static_cast<int>(OrderStatus::cancelled)));
            return;
        }
        FAIL() << "no card of " << id;
    }
};

TEST_P(BoardConfirmations, AskWithTheButtonTextsOfTheLanguageAndNoChangesNothing)
{
    const ConfirmCase &c = GetParam();
    // Owns the table or the cards until the test ends, so they outlive the question asked from
    // them. The new-order dialog is handed to the Navigator instead.
    std::unique_ptr<QWidget> shown;
    NewOrderDialogWidget *newOrder = nullptr;
    switch (c.where) {
    case Where::desktopRow: {
        auto *table = new OrderTableDesktop(board);
        shown.reset(table);
        table->resize(1400, 600);
        table->show();
        QTableView *view = table->view();
        // The click opens the status cell's editor, so the dropdown can be looked up only
        // afterwards. Row 0 may be either order; the checks at the end cover both.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->visualRect(view->model()->index(0, OrderTableModel::status)).center());
        auto *dropdown = view->findChild<QComboBox *>(QStringLiteral("statusDropdown"));
        ASSERT_TRUE(dropdown);
        Q_EMIT dropdown->activated(dropdown->findData(static_cast<int>(OrderStatus::cancelled)));
        break;
    }
    case Where::mobileCard:
    case Where::addOnCard: {
        auto *cards = new OrdersScreenMobile(board);
        shown.reset(cards);
        cards->resize(800, 900);
        cards->show();
        // Lets the freshly shown page handle its pending events before its cards are searched.
        QApplication::processEvents();
        if (c.where == Where::mobileCard)
            cancelOnCard(*cards, kRoot, "orderCard");
        else
            cancelOnCard(*cards, kAddOn, "addOnCard");
        break;
    }
    case Where::newOrderReject:
        // An order without items is enough here, since only Reject and its question matter.
        newOrder = new NewOrderDialogWidget(SocketOrderModel::fromJson(
            Json{{"orderId", kRoot}, {"tableNumber", "T3"}, {"items", Json::array()}}));
        Navigator::instance().openDialog(newOrder);
        WidgetTest::child<QPushButton>(newOrder, "newOrderReject")->click();
        break;
    }

    // The question may come up a little after the click or the signal, so it is waited for.
    // Stopping here on failure keeps the lines below from using a null dialog.
    ASSERT_TRUE(waitUntil([] { return question() != nullptr; })) << "no question before the cancel";
    ConfirmationDialog *asked = question();
    EXPECT_EQ(WidgetTest::child<QLabel>(asked, "confirmationTitle")->text(),
              QString::fromUtf8(c.language.title));
    EXPECT_EQ(WidgetTest::child<QPushButton>(asked, "confirmationConfirm")->text(),
              QString::fromUtf8(c.language.yes));
    auto *no = WidgetTest::child<QPushButton>(asked, "confirmationCancel");
    ASSERT_TRUE(no);
    EXPECT_EQ(no->text(), QString::fromUtf8(c.language.no));

    QTest::mouseClick(no, Qt::LeftButton);
    // From here on the question is gone, and neither asked nor no may be used again.
    ASSERT_TRUE(waitUntil([] { return question() == nullptr; }));
    // Gives a status request sent by mistake time to reach the server; without the pause the
    // emptiness checks could pass too early.
    QTest::qWait(100);
    EXPECT_TRUE(server.requestsTo("/api/orders/status/" + QString::fromStdString(kRoot)).isEmpty());
    EXPECT_TRUE(server.requestsTo("/api/orders/status/" + QString::fromStdString(kAddOn)).isEmpty());
    // The board must agree with the server: a status changed only on screen, with no request sent,
    // would be caught here.
    EXPECT_EQ(shownStatus(QString::fromStdString(kRoot)), OrderStatus::pending);
    EXPECT_EQ(shownStatus(QString::fromStdString(kAddOn)), OrderStatus::pending);
    if (c.where == Where::newOrderReject) {
        DialogHandle *top = Navigator::instance().topDialog();
        // Only the pointers are compared. If "No" had closed the dialog, newOrder might already be
        // deleted, so it must not be dereferenced.
        EXPECT_TRUE(top && top->content() == newOrder) << "No closed the new-order dialog";
    }
}

// Four places in two languages give eight cases. The last argument names each one by its own text
// in place of an index, for example Board/BoardConfirmations with the suffix DesktopRowHindi.
INSTANTIATE_TEST_SUITE_P(Board, BoardConfirmations,
                         testing::Values(ConfirmCase{"DesktopRowEnglish", Where::desktopRow, kEnglish},
                                         ConfirmCase{"DesktopRowHindi", Where::desktopRow, kHindi},
                                         ConfirmCase{"MobileCardEnglish", Where::mobileCard, kEnglish},
                                         ConfirmCase{"MobileCardHindi", Where::mobileCard, kHindi},
                                         ConfirmCase{"AddOnCardEnglish", Where::addOnCard, kEnglish},
                                         ConfirmCase{"AddOnCardHindi", Where::addOnCard, kHindi},
                                         ConfirmCase{"NewOrderRejectEnglish", Where::newOrderReject,
                                                     kEnglish},
                                         ConfirmCase{"NewOrderRejectHindi", Where::newOrderReject, kHindi}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace board_confirmations_test
