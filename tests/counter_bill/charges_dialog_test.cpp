// The charges dialog edits the bill's charges in place, and the summary's lines and totals follow; the
// saved payment settings stay as they were.

#include "bill_views_fixture.h"

#include "features/admin/manual_bill/view/add_charge_dialog.h"
#include "features/admin/manual_bill/view/desktop/desktop_bill_summary_widget.h"
#include "features/admin/manual_bill/view/manage_charges_dialog.h"
#include "features/admin/manual_bill/widgets/charge_edit_row.h"
#include "gui/kit/charge_type_box.h"
#include "gui/kit/compact_text_field.h"
#include "session/session_state.h"

#include <QComboBox>
#include <QPushButton>
#include <QToolButton>

namespace
{

// The tests type and click in the charges dialog, then compare the bill's charge list and tax
// total, the dialog's rows and the summary's lines. open() sets all of these up on one registered
// bill, so it comes first in a test. The item total stays at 200 throughout, which makes an active
// percentage charge worth twice its rate in rupees: 5 % gives 10. The bill holds its own charges,
// filled from the session's payment settings by a reset, and edits in the dialog reach that list
// only.
class ChargesDialog : public BillViewsFixture
{
protected:
    // A bill of 200 with the saved charges (by default GST 5 % active and Service 10 % inactive), the
    // desktop summary shown, and the charges dialog opened from its "Edit / Manage" link.
    ManageChargesDialog *open(QList<payment_settings::Charge> charges = {
                                  savedCharge("GST", "percentage", 5, true),
                                  savedCharge("Service", "percentage", 10, false)})
    {
        saved.charges = std::move(charges);
        // The settings have to be in the session before resetChargesToDefault() runs, because the
        // bill takes its charges from there.
        SessionState::instance().setCurrentPaymentSettings(saved);
        ManualBillController &b = billOf(200);
        b.resetChargesToDefault();
        host({new DesktopBillSummaryWidget(b.bill(), b.commands())});
        QTest::mouseClick(find<QPushButton>(QStringLiteral("editChargesLink")), Qt::LeftButton);
        // The link opens the dialog through the navigator, so it is picked up as the content of
        // the top dialog. The cast gives null if that content is of another type.
        auto *dialog = qobject_cast<ManageChargesDialog *>(Navigator::instance().topDialog()->content());
        EXPECT_NE(dialog, nullptr);
        return dialog;
    }

    static QLineEdit *nameOf(ChargeEditRow *row) { return row->nameField()->lineEdit(); }
    static QLineEdit *valueOf(ChargeEditRow *row) { return row->valueField()->lineEdit(); }

    // Kept after open() so that a test can compare the session's settings, or the bill after a
    // reset, with what was stored.
    payment_settings::PaymentSettings saved;
};

TEST_F(ChargesDialog, RowEditsGoIntoTheBillAtOnce)
{
    ManageChargesDialog *dialog = open();
    ASSERT_EQ(dialog->rows().size(), 2);
    ChargeEditRow *gst = dialog->rows()[0];
    EXPECT_EQ(nameOf(gst)->text(), "GST");
    EXPECT_EQ(valueOf(gst)->text(), "5");
    EXPECT_EQ(lines("chargeLine"), QStringList{"GST (5%): = ₹10.00"});

    // The keys go one by one to the same line edit, and `gst` is used to the end of the test, so
    // an edit must not replace the row.
    type(nameOf(gst), "IGST");
    type(valueOf(gst), "2.5");
    EXPECT_EQ(nameOf(gst)->text(), "IGST") << "the row keeps the text as typed";
    EXPECT_DOUBLE_EQ(bill->taxTotal(), 5);
    EXPECT_EQ(lines("chargeLine"), QStringList{"IGST (2.5%): = ₹5.00"});

    gst->typeBox()->setCurrentIndex(1);
    // Qt sends activated() only for a choice made by the user, not for setCurrentIndex(), so the
    // test emits it itself. The value stays 2.5 but now counts as rupees: the line falls from
    // ₹5.00 to ₹2.50 and loses the rate in brackets.
    Q_EMIT gst->typeBox()->activated(1);
    EXPECT_EQ(bill->billCharges()[0].type, "amount");
    EXPECT_EQ(lines("chargeLine"), QStringList{"IGST: = ₹2.50"});

    // Editing the inactive charge's rate makes it count.
    type(valueOf(dialog->rows()[1]), "10");
    EXPECT_EQ(bill->billCharges()[1].isActive, true);
    // A flat 2.5 plus 10 % of 200 makes 22.5. The rate read 10 before the edit too, so retyping
    // the same number is enough to switch the charge on.
    EXPECT_DOUBLE_EQ(bill->taxTotal(), 22.5);
    EXPECT_EQ(lines("chargeLine"), (QStringList{"IGST: = ₹2.50", "Service (10%): = ₹20.00"}));

    type(valueOf(gst), "");
    EXPECT_DOUBLE_EQ(bill->billCharges()[0].value->toDouble(), 0) << "an empty rate counts as 0";
    QTest::keyClicks(valueOf(gst), "abc");
    EXPECT_EQ(valueOf(gst)->text(), "") << "a rate takes numbers only";

    EXPECT_EQ(SessionState::instance().currentPaymentSettings()->charges, saved.charges);
    QTest::mouseClick(find<QPushButton>("chargesCancelButton", dialog), Qt::LeftButton);
    EXPECT_FALSE(Navigator::instance().isDialogOpen());
    EXPECT_EQ(bill->billCharges()[1].name, "Service") << "Cancel undoes nothing";
}

// Picking the second type in the box writes "amount", while this charge arrives as "fixed"; both
// count as a flat sum. An edit of the value must therefore leave the type alone, or "fixed" would
// turn into "amount".
TEST_F(ChargesDialog, EachRowShowsItsChargesOwnTypeAndAnEditKeepsIt)
{
    // The backend's fixed charge reads "₹", never "%" or nothing, and its type survives an edit of its value.
    ManageChargesDialog *dialog =
        open({savedCharge("GST", "percentage", 5, true), savedCharge("Packing", "fixed", 20, true)});
    ASSERT_EQ(dialog->rows().size(), 2);
    EXPECT_EQ(dialog->rows()[0]->typeBox()->currentText(), "%");
    EXPECT_EQ(dialog->rows()[1]->typeBox()->currentText(), "₹");
    EXPECT_EQ(lines("chargeLine"), (QStringList{"GST (5%): = ₹10.00", "Packing: = ₹20.00"}));

    type(valueOf(dialog->rows()[1]), "25");
    EXPECT_EQ(bill->billCharges()[1].type, "fixed");
    EXPECT_EQ(dialog->rows()[1]->typeBox()->currentText(), "₹");
    EXPECT_EQ(lines("chargeLine"), (QStringList{"GST (5%): = ₹10.00", "Packing: = ₹25.00"}));
}

// Rows are addressed by position, so rows() is read again after each removal: once GST is gone,
// index 0 is Service.
TEST_F(ChargesDialog, RemovingRowsLeavesTheOthersAsTheyAreAndNoneShowsTheEmptyText)
{
    ManageChargesDialog *dialog = open();
    QTest::mouseClick(dialog->rows()[0]->removeButton(), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(dialog->rows().size(), 1);
    EXPECT_EQ(nameOf(dialog->rows()[0])->text(), "Service");
    EXPECT_EQ(valueOf(dialog->rows()[0])->text(), "10");
    EXPECT_EQ(lines("chargeLine"), QStringList{}) << "the inactive charge shows no line";
    EXPECT_TRUE(find<QWidget>("chargesHeading")->isVisible()) << "the heading stays without lines";

    QTest::mouseClick(dialog->rows()[0]->removeButton(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(dialog->rows().isEmpty());
    // isHidden() reports the text's own state, whatever its parents do. The dialog is passed along
    // because find() otherwise searches the window with the summary.
    EXPECT_FALSE(find<QLabel>("noChargesText", dialog)->isHidden());
    EXPECT_DOUBLE_EQ(bill->taxTotal(), 0);

    QTest::mouseClick(find<QPushButton>("resetChargesButton", dialog), Qt::LeftButton);
    // The whole list is compared, so Service has to come back inactive; a reset that switched it
    // on would fail here.
    EXPECT_EQ(bill->billCharges(), saved.charges) << "saved charges with their saved active flags";
    EXPECT_EQ(Navigator::instance().snackbarText(), "Charges reset to default settings");
    ASSERT_EQ(dialog->rows().size(), 2);
    EXPECT_EQ(nameOf(dialog->rows()[1])->text(), "Service");
}

// The add dialog opens on top of the charges dialog, so the navigator's top dialog tells whether
// it was closed or kept. `add` is fetched again after the second press, since the first dialog was
// cancelled.
TEST_F(ChargesDialog, AddingAChargeNeedsALabelAndCountsAtOnce)
{
    ManageChargesDialog *dialog = open();
    QTest::mouseClick(find<QPushButton>("addCustomChargeButton", dialog), Qt::LeftButton);
    auto *add = qobject_cast<AddChargeDialog *>(Navigator::instance().topDialog()->content());
    ASSERT_NE(add, nullptr);

    QTest::mouseClick(find<QPushButton>("newChargeCancelButton", add), Qt::LeftButton);
    EXPECT_EQ(Navigator::instance().topDialog()->content(), dialog) << "Cancel closes only the add dialog";
    EXPECT_EQ(bill->billCharges().size(), 2);

    QTest::mouseClick(find<QPushButton>("addCustomChargeButton", dialog), Qt::LeftButton);
    add = qobject_cast<AddChargeDialog *>(Navigator::instance().topDialog()->content());
    auto *label = find<CompactTextField>("newChargeLabelField", add);
    // Three blanks are not an empty string, so this shows that a label of blanks alone counts as
    // missing.
    QTest::keyClicks(label->lineEdit(), "   ");
    QTest::mouseClick(find<QPushButton>("newChargeAddButton", add), Qt::LeftButton);
    EXPECT_EQ(Navigator::instance().snackbarText(), "Please enter charge label");
    EXPECT_EQ(Navigator::instance().topDialog()->content(), add);

    // type() first clears the blanks left by the refused attempt. The blanks around the name are
    // cut off before it reaches the message and the new row.
    type(label->lineEdit(), " IGST ");
    QTest::keyClicks(find<CompactTextField>("newChargeValueField", add)->lineEdit(), "18");
    QTest::mouseClick(find<QPushButton>("newChargeAddButton", add), Qt::LeftButton);
    EXPECT_EQ(Navigator::instance().topDialog()->content(), dialog);
    EXPECT_EQ(Navigator::instance().snackbarText(), "Added charge: IGST");
    // GST gives 10 and the new charge 18 % of 200, which is 36; the inactive Service adds nothing.
    // No type was picked, so a new charge starts as a percentage.
    EXPECT_DOUBLE_EQ(bill->taxTotal(), 10 + 36);
    ASSERT_EQ(dialog->rows().size(), 3);
    EXPECT_EQ(nameOf(dialog->rows()[2])->text(), "IGST");
    EXPECT_EQ(lines("chargeLine"), (QStringList{"GST (5%): = ₹10.00", "IGST (18%): = ₹36.00"}));
}

} // namespace
