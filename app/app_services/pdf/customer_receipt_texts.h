#pragma once
// The texts of a guest's receipt, section by section, as the PDF receipt and the on-screen receipt both
// show them: the restaurant lines, the invoice and customer row, the item rows with their totals, the
// charge rows, the grand total and the payment mode.

#include "core/models/response_model/invoice/user_invoice_details_response.h"

#include <QList>
#include <QString>
#include <optional>

namespace CustomerReceiptTexts
{

using Data = user_invoice_details_response::Data;
using Item = user_invoice_details_response::Item;
using Charges = user_invoice_details_response::Charges;
using Payment = user_invoice_details_response::Payment;

// The restaurant's name, "Default Restaurant Name" without one.
QString restaurantName(const Data &data);
// The first character of `name` in upper case; "R" for an empty name.
QString initialOf(const QString &name);
// The restaurant's address with its line breaks turned into ", "; empty without one.
QString addressLine(const Data &data);
// "Tel: " and the phone; empty without one.
QString phoneLine(const Data &data);
// A number that names itself ("GST…" in any case) as it is, any other after "GSTIN: "; empty for a missing
// or blank number.
QString gstLine(const std::optional<QString> &gstNumber);

// The row under the header: the invoice and the date at the two ends, then the customer's name and masked
// mobile, left out for a walk-in customer without a number.
struct MetaRow {
    QString invoice;
    QString date;
    std::optional<QString> customer;
    std::optional<QString> mobile;
};
MetaRow metaRow(const Data &data);

// A number as the backend sent it: an integer without decimals ("2"), any other in its shortest form with a
// decimal part ("120.5", "120.0"); a missing one "0".
QString asReceived(const std::optional<JsonNumber> &number);

struct ItemRow {
    QString name;
    QString quantity;
    QString rate;
    QString total;
};
// One row per item; a loyalty reward's name is followed by `rewardText` in brackets.
QList<ItemRow> itemRows(const QList<Item> &items, const QString &rewardText);
// The sums of the quantities and totals (an integer text while every term is one); the name is empty.
ItemRow totalsRow(const QList<Item> &items);

struct ChargeRow {
    QString label;
    QString value;
};
// Discount, loyalty reward, sub-total, each tax, service and table charge, as far as each is shown; without
// charges only the sub-total of 0.00.
QList<ChargeRow> chargeRows(const std::optional<Charges> &charges);
// "Grand Total : " and the grand total with two decimals.
QString grandTotalLine(const std::optional<Charges> &charges);
// "Payment Mode : " and the method with its first letter in upper case, "Cash" without one.
QString paymentModeLine(const std::optional<Payment> &payment);

} // namespace CustomerReceiptTexts
