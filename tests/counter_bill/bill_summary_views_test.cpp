// The bill summary and actions on desktop and mobile: the amount lines, the discount type, the extra
// charge, the WhatsApp rules of each layout, and the buttons starting a submission.

#include "bill_views_fixture.h"

#include "features/admin/manual_bill/controller/counter_bill.h"
#include "features/admin/manual_bill/controller/counter_bill_dialog_names.h"
#include "features/admin/manual_bill/view/desktop/desktop_bill_summary_widget.h"
#include "features/admin/manual_bill/view/desktop/desktop_bottom_actions_widget.h"
#include "features/admin/manual_bill/view/mobile/mobile_bill_summary_widget.h"
#include "features/admin/manual_bill/view/mobile/mobile_view_cart_bar.h"
#include "features/admin/manual_bill/widgets/bill_summary_text.h"
#include "features/admin/manual_bill/widgets/cart_bar_action_button.h"
#include "gui/kit/compact_text_field.h"
#include "support/wait_until.h"

#include <QClipboard>
#include <QComboBox>
#include <QPushButton>
#include <QToolButton>

namespace
{

// The colon is a field of its own because the desktop lines put ":" after a label and the mobile
// lines put nothing there. One expected string, built by label(), can then serve both runs of a
// test.
struct Layout {
    const char *name;
    bool desktop;
    const char *colon; // after each label
};

// The tests reach widgets by object name, such as discountField, billTotal and removeChargeLine,
// so both layouts must keep the same names. A name changed in one layout breaks that layout's runs
// while the other's still pass.
class BillSummaryViews : public BillViewsFixture, public testing::WithParamInterface<Layout>
{
protected:
    // On desktop the amount lines and the discount field with the total sit in two widgets, so
    // both are hosted on the same bill. The single mobile widget holds all of them.
    void hostLayout(ManualBillController &b)
    {
        if (GetParam().desktop)
            host({new DesktopBillSummaryWidget(b.bill(), b.commands()),
                  new DesktopBottomActionsWidget(b.bill(), b.commands())});
        else
            host({new MobileBillSummaryWidget(b.bill(), b.commands())}, 400);
    }
    // label("Discount") gives "Discount:" on desktop and "Discount" on mobile.
    QString label(const char *text) const
    {
        return QString::fromUtf8(text) + QString::fromUtf8(GetParam().colon);
    }
    // Returns the label's whole text, so the tests look for the amount with contains(). The rupee
    // sign in the searched text matters: "₹0.00" is not found in "₹250.00", whereas a bare "0.00"
    // would be.
    QString total() const { return find<QLabel>("billTotal")->text(); }
};

TEST_P(BillSummaryViews, DiscountTypeSwitchesTheDeduction)
{
    ManualBillController &b = billOf(250);
    hostLayout(b);
    // Keys are sent to the inner line edit, so the amount takes the user's path from the field
    // into the bill: 250 - 10 = 240.
    QTest::keyClicks(find<CompactTextField>("discountField")->lineEdit(), "10");
    EXPECT_EQ(lines("discountLine"), QStringList{label("Discount") + " = - ₹10.00"});
    EXPECT_TRUE(total().contains("₹240.00")) << total().toStdString();

    auto *selector = find<QComboBox>("discountTypeSelector");
    selector->setCurrentIndex(selector->findData("percentage"));
    // QComboBox emits activated only for a user's choice, not for setCurrentIndex(), so the test
    // emits it by hand. The text "10" stays in the field and now means a percentage: 10% of 250 is
    // 25, which leaves 225.
    Q_EMIT selector->activated(selector->currentIndex());
    EXPECT_EQ(b.discountType(), "percentage");
    EXPECT_EQ(lines("discountLine"), QStringList{label("Discount") + " = - ₹25.00"});
    EXPECT_TRUE(total().contains("₹225.00"));

    // This goes the other way round: the type changes on the bill, and the selector must follow
    // without being touched.
    b.setDiscountType("amount");
    EXPECT_EQ(selector->currentData(), "amount") << "the selector follows the bill";
    // 900 is more than the 250 on the bill, so the line shows the 250 really deducted, not the
    // typed number.
    type(find<CompactTextField>("discountField")->lineEdit(), "900");
    EXPECT_EQ(lines("discountLine"), QStringList{label("Discount") + " = - ₹250.00"});
    EXPECT_TRUE(total().contains("₹0.00")) << "a discount beyond the bill leaves 0";
}

TEST_P(BillSummaryViews, ADiscountTakesOnlyWhatTheLoyaltyRewardLeaves)
{
    ManualBillController &b = billOf(100);
    // The reward takes 50 of the 100 first. Of the typed 80 only the remaining 50 is deducted, so
    // the two together come to exactly 100 and the total stops at zero.
    LoyaltyReward fifty;
    fifty.rewardId = QStringLiteral("r1");
    fifty.rewardType = QStringLiteral("amount");
    fifty.value = 50;
    b.togglePosReward(fifty);
    hostLayout(b);
    QTest::keyClicks(find<CompactTextField>("discountField")->lineEdit(), "80");
    EXPECT_EQ(lines("discountLine"), QStringList{label("Discount") + " = - ₹50.00"});
    ASSERT_EQ(window->findChildren<QWidget *>("loyaltyLine").size(), 1);
    EXPECT_TRUE(total().contains("₹0.00")) << total().toStdString();
    EXPECT_DOUBLE_EQ(b.calculatedDiscount() + b.loyaltyDiscount(), b.itemTotal()) << "the lines add up";
}

TEST_P(BillSummaryViews, ChargeLinesExtraChargeAndRemoval)
{
    ManualBillController &b = billOf(200);
    // Two of these four charges get a line: GST, 5% of 200 = 10, and Delivery, 30. Service is
    // switched off and Packing is worth 0, yet both keep their positions 1 and 2 in the bill's
    // list, which the removal at the end relies on.
    b.addCustomCharge(savedCharge("GST", "percentage", 5, true));
    b.addCustomCharge(savedCharge("Service", "percentage", 10, false));
    b.addCustomCharge(savedCharge("Packing", "amount", 0, true));
    b.addCustomCharge(savedCharge("Delivery", "amount", 30, true));
    hostLayout(b);
    EXPECT_EQ(lines("subTotalLine"), QStringList{label("Subtotal") + " = ₹200.00"});
    // The parentheses around the list are needed: without them the preprocessor would split the
    // macro's argument at the comma between the braces.
    EXPECT_EQ(lines("chargeLine"),
              (QStringList{label("GST (5%)") + " = ₹10.00", label("Delivery") + " = ₹30.00"}));

    QTest::mouseClick(find<QPushButton>("addExtraChargeLink"), Qt::LeftButton);
    EXPECT_TRUE(b.isExtraChargeEnabled());
    EXPECT_TRUE(lines("extraChargeLine").isEmpty()) << "no line while the amount is empty";
    // With the name emptied, the line must fall back to the label "Extra Charge". The total is
    // then 200 + 10 + 30 + 20 = 260.
    type(find<CompactTextField>("extraChargeNameField")->lineEdit(), "");
    QTest::keyClicks(find<CompactTextField>("extraChargeAmountField")->lineEdit(), "20");
    EXPECT_EQ(lines("extraChargeLine"), QStringList{label("Extra Charge") + " = ₹20.00"});
    EXPECT_TRUE(total().contains("₹260.00"));

    // A name of its own is typed before the removal to show that removing clears the amount and
    // keeps the name.
    type(find<CompactTextField>("extraChargeNameField")->lineEdit(), "Cake cutting");
    QTest::mouseClick(find<QToolButton>("removeExtraChargeButton"), Qt::LeftButton);
    EXPECT_FALSE(b.isExtraChargeEnabled());
    EXPECT_EQ(b.extraChargeAmountController.text(), "");
    EXPECT_EQ(b.extraChargeNameController.text(), "Cake cutting") << "the label stays for next time";
    EXPECT_FALSE(find<QPushButton>("addExtraChargeLink")->isHidden());

    // The remove control of the Delivery line takes the charge at its position out of this bill.
    QApplication::processEvents();
    const QList<QToolButton *> removers = window->findChildren<QToolButton *>("removeChargeLine");
    // One remove button for each visible charge line, so two for the four charges in the bill.
    ASSERT_EQ(removers.size(), 2);
    // Delivery is the second visible line but stands at position 3 in the bill. A handler that
    // used the line's number would remove Service at position 1. Three charges left with Packing
    // still at position 2 prove that the right one went, and the total falls to 200 + 10 = 210.
    QTest::mouseClick(removers[1], Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(b.billCharges().size(), 3);
    EXPECT_EQ(b.billCharges()[2].name, "Packing");
    EXPECT_EQ(lines("chargeLine"), QStringList{label("GST (5%)") + " = ₹10.00"});
    EXPECT_TRUE(total().contains("₹210.00"));
}

// The last argument turns each layout's name into the end of the test name. GoogleTest needs these
// names to be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Counter, BillSummaryViews,
                         testing::Values(Layout{"Desktop", true, ":"}, Layout{"Mobile", false, ""}),
                         [](const auto &info) { return std::string(info.param.name); });

// Replaces what follows a submission (printing, the WhatsApp message, the invoice preview) with
// counters, so a test can check which of them a button set off and how often. The bills themselves
// still go to the test database.
class BillActions : public BillViewsFixture
{
protected:
    void SetUp() override
    {
        BillViewsFixture::SetUp();
        CounterBillActions actions = countingPrints(prints);
        // The co_return makes this lambda a coroutine; without it the body would return no Task.
        // QCoro tasks start at once and nothing is awaited here, so the counter has gone up by the
        // time the call returns.
        actions.sendWhatsApp = [this](WhatsAppBillOrder, QString, QString) -> QCoro::Task<void> {
            ++whatsApps;
            co_return;
        };
        ManualBillController::setActions(actions);
        Navigation::registerDialog(CounterBillDialogNames::invoicePreview,
                                   [this](CreateInvoicesResponse) { ++previews; });
    }

    // A submitted bill is counted as an entry waiting in the outbox. The entries add up within a
    // test, so a test with several submissions must expect a growing number.
    int billsStored() { return int(await(db.getPendingOutbox()).size()); }

    // GoogleTest builds a new fixture for each test, so the counters start at zero there. A test
    // that submits in a loop has to reset them itself.
    int prints = 0;
    int previews = 0;
    int whatsApps = 0;
};

TEST_F(BillActions, WhatsAppNeedsTenCharactersOnDesktopAndTenDigitsOnMobile)
{
    struct Case {
        const char *mobile;
        bool desktopEnabled;
        bool mobileActive;
    };
    const Case cases[] = {
        {"", false, false},           {"987654321", false, false},
        {"9876543210", true, true},   {"98765 4321", true, false}, // ten characters, nine digits
        {" 9876543210 ", true, true},
    };
    ManualBillController &b = billOf(100);
    auto *footer = new DesktopBottomActionsWidget(b.bill(), b.commands());
    auto *bar = new MobileViewCartBar(false, b.bill(), b.commands());
    host({footer, bar});
    for (const Case &c : cases) {
        // Setting the controller's text goes around the digit filter of the fields. That is how
        // "98765 4321" reaches the two rules: its ten characters satisfy desktop, its nine digits
        // fail mobile.
        b.customerMobileController.setText(QString::fromUtf8(c.mobile));
        EXPECT_EQ(find<QPushButton>("sendToWhatsAppButton")->isEnabled(), c.desktopEnabled) << c.mobile;
        // The mobile button is asked for isActive(), not isEnabled(), because it still takes
        // clicks while inactive and answers them with a hint.
        EXPECT_EQ(bar->billAndWhatsAppButton()->isActive(), c.mobileActive) << c.mobile;
    }

    // Typing works through the fields: the desktop field keeps digits only, at most ten.
    b.customerMobileController.clear();
    // Eleven digits and a dash are typed. The dash is dropped and so is the eleventh digit, the
    // last 9.
    QTest::keyClicks(find<CompactTextField>("customerMobileField", footer)->lineEdit(), "98765-432109");
    EXPECT_EQ(b.customerMobile(), "9876543210");
    EXPECT_TRUE(find<QPushButton>("sendToWhatsAppButton")->isEnabled());
    EXPECT_EQ(find<CompactTextField>("customerMobileField", bar)->text(), "9876543210") << "one number";
}

// Every customer mobile field keeps digits only, typed or pasted, as the guest's number field does.
TEST_F(BillActions, TheCustomerMobileFieldsKeepDigitsOnly)
{
    ManualBillController &b = billOf(100);
    host({new DesktopBottomActionsWidget(b.bill(), b.commands()),
          new MobileBillSummaryWidget(b.bill(), b.commands()),
          new MobileViewCartBar(false, b.bill(), b.commands())});
    const QList<CompactTextField *> fields = window->findChildren<CompactTextField *>("customerMobileField");
    // The loop below would pass on an empty list, so the count makes sure that the footer, the
    // summary and the bar each contribute their field.
    ASSERT_EQ(fields.size(), 3);
    for (CompactTextField *field : fields) {
        // The three fields edit the same number, so digits left from the previous round would be
        // added to this one.
        b.customerMobileController.clear();
        QTest::keyClicks(field->lineEdit(), "abc<b>x</b");
        EXPECT_EQ(b.customerMobile(), "");
        QTest::keyClicks(field->lineEdit(), "98a7");
        EXPECT_EQ(b.customerMobile(), "987");
        // Pasting reaches the field as one text instead of single keys. The tag's characters are
        // dropped and 6543 is added to the 987 already there.
        QApplication::clipboard()->setText(QStringLiteral("<i>6543"));
        field->lineEdit()->paste();
        EXPECT_EQ(b.customerMobile(), "9876543");
    }
}

// In the cart column beside the menu (about 340 px at 1280) and narrower, no button's text is cut.
TEST_F(BillActions, TheFooterButtonsShowTheirWholeTextInANarrowColumn)
{
    ManualBillController &b = billOf(100);
    host({new DesktopBottomActionsWidget(b.bill(), b.commands())}, 520);
    for (const int width : {520, 340, 280}) {
        window->resize(width, 900);
        // The layout reacts to the new size through events, so these must run before a button's
        // width is read.
        QApplication::processEvents();
        for (const char *name : {"printBillButton", "sendToWhatsAppButton", "viewInvoiceButton"}) {
            auto *button = find<QPushButton>(name);
            const int icon = button->iconSize().isEmpty() ? 0 : button->iconSize().width();
            // The text's width in the button's own font plus the icon must leave at least 8 px of
            // the button free.
            EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()) + icon, button->width() - 8)
                << name << " at " << width << " px";
        }
    }
}

TEST_F(BillActions, AnInactiveBillAndWhatsAppAsksForTheNumberAndBillsNothing)
{
    ManualBillController &b = billOf(100);
    // The first argument true makes this the bar of the cart screen, which has no CART button; the
    // menu's bar passes false.
    auto *bar = new MobileViewCartBar(true, b.bill(), b.commands());
    host({bar}, 400);
    EXPECT_EQ(bar->findChild<QPushButton *>("cartButton"), nullptr) << "no CART under the cart screen";
    EXPECT_EQ(bar->billAndWhatsAppButton()->accessibleName(), "BILL & WA");
    // Qt reads a single & in a button's text as the mark of a shortcut key and does not show it,
    // so the text doubles it. The accessible name is plain text and keeps one.
    EXPECT_EQ(bar->billAndWhatsAppButton()->text(), "BILL && WA") << "the & is no shortcut mark";
    b.customerMobileController.setText("98765");
    QTest::mouseClick(bar->billAndWhatsAppButton(), Qt::LeftButton);
    EXPECT_EQ(Navigator::instance().snackbarText(), "Enter 10 digit mobile number");
    // A submission runs asynchronously, so a count read straight after the click could be zero
    // even if one had started.
    settle();
    EXPECT_EQ(billsStored(), 0);
    EXPECT_EQ(b.cartItems().size(), 1);

    b.customerMobileController.setText("9876543210");
    QTest::mouseClick(bar->billAndWhatsAppButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return whatsApps == 1; }));
    EXPECT_EQ(billsStored(), 1);
    EXPECT_TRUE(bar->isHidden()) << "the emptied cart hides the bar";
}

TEST_F(BillActions, EachButtonStartsOneSubmissionWithItsFollowUp)
{
    struct Case {
        const char *button;
        int prints;
        int previews;
        int whatsApps;
    };
    const Case cases[] = {
        {"printBillButton", 1, 0, 0},
        {"viewInvoiceButton", 0, 1, 0},
        {"sendToWhatsAppButton", 0, 0, 1},
    };
    ManualBillController &b = registerBill();
    host({new DesktopBottomActionsWidget(b.bill(), b.commands())});
    int stored = 0;
    for (const Case &c : cases) {
        prints = previews = whatsApps = 0;
        // A submission empties the cart, so each round fills the bill again before its click.
        b.setSelectedTable(table("t-1", "T1"));
        b.addItem(dish("d1", "Thali", {variant("full", 100)}));
        b.customerMobileController.setText("9876543210");
        QTest::mouseClick(find<QPushButton>(c.button), Qt::LeftButton);
        // An empty cart alone is not enough, as the submission may still be running. The settle()
        // after it leaves time for follow-ups, so an unwanted one is counted too.
        ASSERT_TRUE(waitUntil([&] { return b.cartItems().isEmpty() && !b.isSubmitting(); })) << c.button;
        settle();
        // The outbox keeps the bills of earlier rounds, so exactly one more per click is expected:
        // 1, 2, then 3.
        EXPECT_EQ(billsStored(), ++stored) << c.button;
        EXPECT_EQ(prints, c.prints) << c.button;
        EXPECT_EQ(previews, c.previews) << c.button;
        EXPECT_EQ(whatsApps, c.whatsApps) << c.button;
    }
}

// The footer and the bill bar edit the bill they are given and ask for a submission through their commands
// alone: no controller is behind them.
TEST_F(BillActions, ThePartsEditTheBillTheyAreGivenAndSubmitThroughTheirCommands)
{
    CounterBill bill;
    bill.setSelectedTable(table("t-1", "T1"));
    bill.addItem(dish("d1", "Thali", {variant("full", 100)}));
    // Records the requests in click order, with the close flag first and the follow-up second.
    // Nothing is carried out, so the item must still be in the cart at the end.
    QList<std::pair<bool, CounterBillFollowUp>> submitted;
    const CounterBillCommands commands{
        .submit = [&submitted](bool closeScreen, CounterBillFollowUp followUp) {
            submitted.append({closeScreen, followUp});
        }};
    auto *footer = new DesktopBottomActionsWidget(bill, commands);
    auto *bar = new MobileViewCartBar(true, bill, commands);
    host({footer, bar});

    QTest::keyClicks(find<CompactTextField>("discountField", footer)->lineEdit(), "10");
    EXPECT_EQ(bill.discountValue(), 10);
    EXPECT_TRUE(find<QLabel>("billTotal", footer)->text().contains(BillSummaryText::rupees(90)));

    QTest::mouseClick(find<QPushButton>("printBillButton", footer), Qt::LeftButton);
    QTest::mouseClick(find<QPushButton>("viewInvoiceButton", footer), Qt::LeftButton);
    QTest::mouseClick(find<QWidget>("billButton", bar), Qt::LeftButton);
    ASSERT_EQ(submitted.size(), 3);
    EXPECT_FALSE(submitted[0].first);
    EXPECT_TRUE(submitted[0].second.directPrint);
    EXPECT_FALSE(submitted[1].first);
    EXPECT_TRUE(submitted[1].second.viewInvoice);
    EXPECT_TRUE(submitted[2].first) << "the cart screen's bar closes its screen on a narrow window";
    // The plain bill button asks for none of the three follow-ups.
    EXPECT_FALSE(submitted[2].second.directPrint || submitted[2].second.viewInvoice ||
                 submitted[2].second.sendWhatsApp);
    EXPECT_EQ(bill.cartItems().size(), 1) << "the parts never submit by themselves";
}

TEST_F(BillActions, MobileBarCountsCartLinesAndOnlyTheMenuBarHasCart)
{
    ManualBillController &b = registerBill();
    auto *menuBar = new MobileViewCartBar(false, b.bill(), b.commands());
    host({menuBar}, 400);
    EXPECT_TRUE(menuBar->isHidden()) << "an empty cart takes no space";

    // The same dish and variant added three times becomes one line of quantity 3, so the count
    // shows 1 while the total shows 300. Another dish makes it 2.
    const MenuItem thali = dish("d1", "Thali", {variant("full", 100)});
    for (int i = 0; i < 3; ++i)
        b.addItem(thali);
    EXPECT_FALSE(menuBar->isHidden());
    EXPECT_EQ(find<QLabel>("cartLineCount")->text(), "1 Items");
    EXPECT_EQ(find<QLabel>("billTotal")->text(), "₹300.00");
    b.addItem(dish("d2", "Lassi", {variant("glass", 40)}));
    EXPECT_EQ(find<QLabel>("cartLineCount")->text(), "2 Items");

    int opened = 0;
    QObject::connect(menuBar, &MobileViewCartBar::cartScreenRequested, [&] { ++opened; });
    QTest::mouseClick(find<QPushButton>("cartButton"), Qt::LeftButton);
    EXPECT_EQ(opened, 1);
    // The info button explains the inactive Bill & WA button in a longer text than a click on that
    // button does.
    QTest::mouseClick(find<QToolButton>("mobileInfoButton"), Qt::LeftButton);
    EXPECT_EQ(Navigator::instance().snackbarText(),
              "Enter 10-digit customer mobile number to activate the Bill & WA button.");
}

} // namespace
