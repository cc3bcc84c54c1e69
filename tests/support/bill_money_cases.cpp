/*
 * Supplies worked bills with the totals and row labels expected of them, so that counter, invoice,
 * guest view and printed receipt can be checked against the same figures. A case describes the
 * bill as item lines, charges, discount, table charge and reward, and its expected values are
 * literals, not computed here. itemTotalOf() and appliedChargesOf() turn a case into its item
 * total and the charged amounts of an invoice response.
 */
#include "support/bill_money_cases.h"

#include "core/models/bill_money.h"

namespace
{

// An empty optional stands for a field that is absent: no type leaves c.type as constructed, and
// no active flag is not the same as true. Leaving the last argument out gives an active charge.
payment_settings::Charge charge(const char *name, std::optional<const char *> type,
                                std::optional<JsonNumber> value, std::optional<bool> active = true)
{
    payment_settings::Charge c;
    c.name = QString::fromUtf8(name);
    if (type)
        c.type = QString::fromUtf8(*type);
    c.value = value;
    c.isActive = active;
    return c;
}

// Item total 100 x 2 + 50 x 1 = 250.
const QList<MoneyLine> twoFifty{{100, 2}, {50, 1}};
const QList<MoneyLine> thousand{{1000, 1}};

// On 250 these add 12.50 + 20 = 32.50, on 1000 they add 50 + 20 = 70; the percentage is taken of
// the item total alone, without Packing.
QList<payment_settings::Charge> gstAndPacking()
{
    return {charge("GST", "percentage", JsonNumber(5)), charge("Packing", "amount", JsonNumber(20))};
}

} // namespace

// The three totals can part where there is a discount. In PercentageDiscountHasEachItsBase the
// bill comes to 1000 + 70 + 50 = 1120: the counter takes off 10 % of 1000 and gets 1020, the
// invoice takes off 10 % of 1120 and gets 1008, and the guest total leaves the discount out. A
// reward lowers all three, as 250 - 30 = 220 shows. The type is matched with its case, so
// "Percentage" with 10 adds 10 to 250, where "percentage" would add 25.
const QList<MoneyCase> &moneyCases()
{
    // Built once on the first call, so the returned reference stays valid. Designated initialisers
    // must follow the order in which MoneyCase declares its fields. Rounding differs by output:
    // 150.51 gives a counter amount of 150 (paise cut off), a receipt rounded to 151 with the
    // +0.49 in its own row, and ₹150.5 for the guest. The receipt starts from the invoice total,
    // so 234.40905625, not the counter's 234.96925, prints as 234.41.
    static const QList<MoneyCase> cases{
        {.name = "PercentageAndAmount",
         .lines = twoFifty,
         .charges = gstAndPacking(),
         .counterTotal = 282.5,
         .invoiceTotal = 282.5,
         .guestTotal = 282.5,
         .labels = {"GST (5%)", "Packing"},
         .guestLabels = {"GST (5%)", "Packing"},
         .receiptLabels = {"GST(5%):", "Packing:"}},
        {.name = "InactiveOrUnflaggedAddNothing",
         .lines = twoFifty,
         .charges = {charge("GST", "percentage", JsonNumber(5), false),
                     charge("Service", "amount", JsonNumber(30), std::nullopt)},
         .counterTotal = 250,
         .invoiceTotal = 250,
         .guestTotal = 250},
        {.name = "PercentageInOtherCaseIsAnAmount",
         .lines = twoFifty,
         .charges = {charge("VAT", "Percentage", JsonNumber(10))},
         .counterTotal = 260,
         .invoiceTotal = 260,
         .guestTotal = 260,
         .labels = {"VAT"},
         .guestLabels = {"VAT"},
         .receiptLabels = {"VAT:"}},
        {.name = "NoTypeIsAnAmount",
         .lines = twoFifty,
         .charges = {charge("Cess", std::nullopt, JsonNumber(12))},
         .counterTotal = 262,
         .invoiceTotal = 262,
         .guestTotal = 262,
         .labels = {"Cess"},
         .guestLabels = {"Cess"},
         .receiptLabels = {"Cess:"}},
        {.name = "NoValueCountsZero",
         .lines = twoFifty,
         .charges = {charge("GST", "percentage", std::nullopt), charge("Packing", "amount", std::nullopt)},
         .counterTotal = 250,
         .invoiceTotal = 250,
         .guestTotal = 250,
         .guestLabels = {"GST", "Packing"}},
        {.name = "FractionalAndFloatingPercentages",
         .lines = {{200, 1}},
         .charges = {charge("GST", "percentage", JsonNumber(2.5)),
                     charge("VAT", "percentage", JsonNumber(12.0))},
         .counterTotal = 229,
         .invoiceTotal = 229,
         .guestTotal = 229,
         .labels = {"GST (2.5%)", "VAT (12%)"},
         .guestLabels = {"GST (2.5%)", "VAT (12%)"},
         .receiptLabels = {"GST(2.5%):", "VAT(12%):"}},
        {.name = "AmountDiscountAndTableCharge",
         .lines = thousand,
         .charges = gstAndPacking(),
         .discount = 10,
         .tableCharge = 50,
         .counterTotal = 1110,
         .invoiceTotal = 1110,
         .guestTotal = 1120,
         .labels = {"GST (5%)", "Packing"},
         .guestLabels = {"GST (5%)", "Packing", "Table Charge"},
         .receiptLabels = {"GST(5%):", "Packing:"}},
        {.name = "PercentageDiscountHasEachItsBase",
         .lines = thousand,
         .charges = gstAndPacking(),
         .discountType = "percentage",
         .discount = 10,
         .tableCharge = 50,
         .counterTotal = 1020, // 10 % of the item total
         .invoiceTotal = 1008, // 10 % of charged amount and table charge
         .guestTotal = 1120,
         .labels = {"GST (5%)", "Packing"},
         .guestLabels = {"GST (5%)", "Packing", "Table Charge"},
         .receiptLabels = {"GST(5%):", "Packing:"}},
        {.name = "Reward",
         .lines = twoFifty,
         .reward = 30,
         .counterTotal = 220,
         .invoiceTotal = 220,
         .guestTotal = 220,
         .guestLabels = {"Loyalty reward"}},
        {.name = "PaiseRateRewardAndPercentageDiscount", // every row of the summary at once
         .lines = {{99.99, 3}},
         .charges = {charge("Cess", "percentage", JsonNumber(2.5))},
         .discountType = "percentage",
         .discount = 7.5,
         .reward = 50,
         .counterTotal = 234.96925,    // 299.97 + 7.49925 - 22.50 (the discount to the paisa) - 50
         .invoiceTotal = 234.40905625, // 299.97 + 7.49925 - 23.06019375 - 50
         .guestTotal = 257.46925,
         .labels = {"Cess (2.5%)"},
         .guestLabels = {"Cess (2.5%)", "Loyalty reward"},
         .receiptLabels = {"Cess(2.5%):"},
         .receiptTotalRows = {"GRAND TOTAL:|Rs.234.41", "Round Off (-0.41):|Rs.234"},
         .pdfGrandTotal = "Grand Total : 234.41"},
        {.name = "DiscountBeyondTheBill",
         .lines = {{100, 1}},
         .discount = 500,
         .counterTotal = 0, // never below 0
         .invoiceTotal = 0,
         .guestTotal = 100},
        {.name = "PaiseBelowHalf",
         .lines = {{150.49, 1}},
         .counterTotal = 150.49,
         .invoiceTotal = 150.49,
         .guestTotal = 150.49,
         .counterAmount = 150,
         .receiptTotalRows = {"GRAND TOTAL:|Rs.150.49", "Round Off (-0.49):|Rs.150"},
         .pdfGrandTotal = "Grand Total : 150.49",
         .guestToPay = "₹150.5"},
        {.name = "HalfRupee", // the receipt rounds a half up, the counter cuts it off
         .lines = {{150.5, 1}},
         .counterTotal = 150.5,
         .invoiceTotal = 150.5,
         .guestTotal = 150.5,
         .counterAmount = 150,
         .receiptTotalRows = {"GRAND TOTAL:|Rs.150.50", "Round Off (+0.50):|Rs.151"},
         .pdfGrandTotal = "Grand Total : 150.50",
         .guestToPay = "₹150.5"},
        {.name = "PaiseAboveHalf",
         .lines = {{150.51, 1}},
         .counterTotal = 150.51,
         .invoiceTotal = 150.51,
         .guestTotal = 150.51,
         .counterAmount = 150,
         .receiptTotalRows = {"GRAND TOTAL:|Rs.150.51", "Round Off (+0.49):|Rs.151"},
         .pdfGrandTotal = "Grand Total : 150.51",
         .guestToPay = "₹150.5"},
        {.name = "PercentageGivesHalfAPaisa", // 2.5 % of 333 is 8.325: the printed half paisa goes up
         .lines = {{333, 1}},
         .charges = {charge("GST", "percentage", JsonNumber(2.5))},
         .counterTotal = 341.325,
         .invoiceTotal = 341.325,
         .guestTotal = 341.325,
         .labels = {"GST (2.5%)"},
         .guestLabels = {"GST (2.5%)"},
         .receiptLabels = {"GST(2.5%):"},
         .counterAmount = 341,
         .receiptTotalRows = {"GRAND TOTAL:|Rs.341.33", "Round Off (-0.33):|Rs.341"},
         .pdfGrandTotal = "Grand Total : 341.33",
         .guestToPay = "₹341.3"},
    };
    return cases;
}

double itemTotalOf(const MoneyCase &bill)
{
    double total = 0;
    for (const MoneyLine &line : bill.lines)
        total += line.price * line.quantity;
    return total;
}

// Lists the charges in the order of the case. Each amount is worked out from the plain item total,
// so charges do not build on one another: GST at 5 % of 250 is 12.50 whatever stands before it.
QList<create_invoice_response::AppliedCharge> appliedChargesOf(const MoneyCase &bill)
{
    QList<create_invoice_response::AppliedCharge> applied;
    // The flag is optional, so it is compared with true: a bare test would only ask whether it is
    // present and let an inactive charge in. A missing flag is skipped too, while an active charge
    // without a value still gets its entry.
    for (const payment_settings::Charge &charge : bill.charges)
        if (charge.isActive == true)
            applied.append({charge.name, charge.type, charge.value,
                            BillMoney::chargeAmount(charge, itemTotalOf(bill)), std::nullopt});
    return applied;
}
