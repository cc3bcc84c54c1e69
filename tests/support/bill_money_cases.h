#pragma once
// One table of bills, run through everything that reckons with the money rule: the counter bill, the invoice
// form, the guest's bill summary, the PDF invoice and the thermal receipt. Where these are meant to differ
// (the counter takes a percentage discount of the item total, the invoice form takes it of the charged
// amount plus the table charge, the guest has no discount) each row gives each total. A charge's label is
// the same everywhere; the receipt writes it compactly ("GST(5%)").
//
// Each also rounds its total by its own rule, which the rows with fractions of a rupee give: the counter
// cuts its whole-rupee amount towards zero, the receipt rounds to the paisa and then rounds off to whole
// rupees with halves away from zero, the PDF shows two decimals and the guest's "To Pay" one.

#include "core/models/response_model/admin_order/create_invoice_response.h"
#include "core/models/response_model/payment/charge.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <ostream>

struct MoneyLine {
    double price = 0;
    int quantity = 1;
};

struct MoneyCase {
    const char *name;
    QList<MoneyLine> lines;
    QList<payment_settings::Charge> charges;
    const char *discountType = "amount"; // "amount" or "percentage"
    double discount = 0;                 // as typed; the guest's summary has none
    double reward = 0;                   // rupees an "amount" loyalty reward takes
    double tableCharge = 0; // the invoice's table charge, the guest table's price, the counter's extra charge
    double counterTotal = 0;
    double invoiceTotal = 0;
    double guestTotal = 0;
    QStringList labels;        // the counter summary's charge lines, the PDF's applied-charge rows (with ":")
    QStringList guestLabels;   // the guest summary's rows after the item total
    QStringList receiptLabels; // the receipt's applied-charge rows
    // The rounded totals, checked where a row gives them; the printed invoice's grand total is invoiceTotal.
    std::optional<int> counterAmount; // the counter's whole rupees
    QStringList receiptTotalRows;     // the receipt's rows from "GRAND TOTAL:" on, columns joined by "|"
    QString pdfGrandTotal;            // the PDF's grand total line
    QString guestToPay;               // the guest summary's "To Pay" figure
};

const QList<MoneyCase> &moneyCases();
double itemTotalOf(const MoneyCase &bill);
// The bill's active charges as an invoice carries them, each with its amount on the bill's item total.
QList<create_invoice_response::AppliedCharge> appliedChargesOf(const MoneyCase &bill);

inline std::ostream &operator<<(std::ostream &out, const MoneyCase &bill)
{
    return out << bill.name;
}
