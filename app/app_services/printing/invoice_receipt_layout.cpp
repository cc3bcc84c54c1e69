// The layout of the thermal invoice receipt, written to any receipt sink.

#include "app_services/invoice_print_service.h"
#include "app_services/printing/esc_pos_codec.h"
#include "app_services/printing/receipt_geometry.h"
#include "app_services/printing/receipt_restaurant.h"
#include "core/models/bill_money.h"
#include "core/models/money_text.h"
#include "core/utils/clock.h"

#include <QLocale>

namespace
{

using Invoice = create_invoice_response::Invoice;

// Makes a missing text and a blank one look the same to the callers.
QString trimmedOrEmpty(const std::optional<QString> &text)
{
    return text ? text->trimmed() : QString();
}

// The header lines: restaurant name, address, phone and GST number.
QStringList headerLines()
{
    const std::optional<ReceiptRestaurant> source = ReceiptRestaurantSource::current();
    const QString fallback = QStringLiteral("RESTAURANT");
    if (!source)
        return {fallback};
    QStringList lines;
    const std::optional<CommonRestaurant> &restaurant = source->restaurant;
    const QString name = restaurant ? trimmedOrEmpty(restaurant->name) : QString();
    // The trimmed copy only decides whether there is a name; the line itself is made from the
    // stored text.
    lines.append(name.isEmpty() ? fallback : restaurant->name->toUpper());
    if (restaurant && restaurant->address && !restaurant->address->isEmpty())
        lines.append(*restaurant->address);
    if (restaurant && restaurant->phone && !restaurant->phone->isEmpty())
        lines.append(QStringLiteral("Phone: ") + *restaurant->phone);
    const QString gst =
        source->paymentSettings ? trimmedOrEmpty(source->paymentSettings->gstNumber) : QString();
    // A non-empty `gst` implies that the payment settings and the number in them exist, so both
    // can be dereferenced.
    if (!gst.isEmpty())
        lines.append(QStringLiteral("GSTIN: ") + *source->paymentSettings->gstNumber);
    return lines;
}

// "Round Off (-0.48):" for a grand total that is not whole rupees; the text of its whole-rupee total.
std::optional<std::pair<QString, QString>> roundOff(double grandTotal)
{
    const std::optional<BillMoney::RoundOff> rounded = BillMoney::roundOff(grandTotal);
    if (!rounded)
        return std::nullopt;
    // The sign comes with the number when it is negative, so only the plus has to be added: -48
    // paise gives "-0.48" and 30 paise "+0.30".
    QString amount = MoneyText::twoDecimals(static_cast<double>(rounded->paise) / 100); // 1 to 50 paise
    if (rounded->paise >= 0)
        amount.prepend(QLatin1Char('+'));
    return std::pair{QStringLiteral("Round Off (") + amount + QStringLiteral("):"),
                     QStringLiteral("Rs.") + QString::number(rounded->rupees)};
}

// Every text reaches the sinks in its printed form ("₹" as "Rs.", "…" as "..."), so lines are measured and
// wrapped on what the paper shows and the screen shows the same lines.
class ReceiptWriter
{
public:
    // Only references are kept, so the sink and the geometry must outlive the writer.
    ReceiptWriter(ReceiptSink &sink, const ReceiptGeometry &geometry) : _sink(sink), _geometry(geometry) {}

    // The font comes from the geometry, whose character counts are used for wrapping; another font
    // here would make wrapped lines too long or too short for the paper.
    PosStyles style(PosAlign align = PosAlign::left, bool bold = false) const
    {
        PosStyles styles;
        styles.align = align;
        styles.bold = bold;
        styles.fontType = _geometry.font;
        return styles;
    }

    PosColumn column(const QString &text, int width, PosAlign align = PosAlign::left) const
    {
        return {EscPosCodec::printed(text), width, style(align)};
    }

    // Wrapped at the line width, each line centred; nothing for a blank text.
    void printWrapped(const QString &text, PosAlign align = PosAlign::center, bool bold = false)
    {
        // Converted before wrapping because the length can change: "₹" is one character in the
        // data and three on paper.
        const QString printed = EscPosCodec::printed(text);
        if (printed.trimmed().isEmpty())
            return;
        for (const QString &line : InvoicePrintService::_wrapWords(printed, _geometry.charsPerLine))
            _sink.text(line, style(align, bold));
    }

    // A label (7, left) and an amount (5, right).
    void totalRow(const QString &label, const QString &amount)
    {
        _sink.row({column(label, 7), column(amount, 5, PosAlign::right)});
    }

    ReceiptSink &sink() { return _sink; }
    const ReceiptGeometry &geometry() const { return _geometry; }

private:
    ReceiptSink &_sink;
    const ReceiptGeometry &_geometry;
};

void writeNumberAndCustomer(ReceiptWriter &out, const Invoice &invoice)
{
    // An invoice without a creation time prints the current time.
    const QDateTime when = invoice.createdAt ? invoice.createdAt->toLocalTime() : AppClock::now();
    // The C locale keeps the digits and the AM/PM marks independent of the system language; 14:05
    // prints as 02:05 PM.
    const QString date = QLocale::c().toString(when, QStringLiteral("dd-MM-yyyy hh:mm AP"));
    const QString number = invoice.displayNumber();
    // With a number the line is shared 5 to 7; without one the date takes all 12 parts, so the
    // widths add up to 12 either way.
    if (!number.isEmpty())
        out.sink().row({out.column(QLatin1Char('#') + number, 5), out.column(date, 7, PosAlign::right)},
                       QStringLiteral("date"));
    else
        out.sink().row({out.column(date, 12)}, QStringLiteral("date"));

    const QString name = invoice.user ? trimmedOrEmpty(invoice.user->name) : QString();
    const QString mobile = invoice.user ? trimmedOrEmpty(invoice.user->mobile) : QString();
    // The names "pos" and "guest", in any letter case, stand for no particular customer; the whole
    // line is then left out, the mobile number included.
    const bool walkIn =
        name.compare(u"pos", Qt::CaseInsensitive) == 0 || name.compare(u"guest", Qt::CaseInsensitive) == 0;
    if (name.isEmpty() || walkIn)
        return;
    if (mobile.isEmpty())
        out.sink().row({out.column(name, 12)});
    else
        out.sink().row({out.column(name, 7), out.column(mobile, 5, PosAlign::right)});
}

// Prints the heading and the items with the same 5, 2, 2 and 3 shares, so the amounts stand under
// their titles.
void writeItems(ReceiptWriter &out, const Invoice &invoice)
{
    out.sink().row({out.column(QStringLiteral("ITEM"), 5),
                    out.column(QStringLiteral("QTY"), 2, PosAlign::center),
                    out.column(QStringLiteral("RATE"), 2, PosAlign::right),
                    out.column(QStringLiteral("TOTAL"), 3, PosAlign::right)});
    out.sink().hr();
    for (const create_invoice_response::Item &item : invoice.items) {
        QString label = item.name.value_or(QStringLiteral("Item"));
        if (item.isLoyaltyReward)
            label += QStringLiteral(" (Free - loyalty reward)");
        // Missing values are filled in before the row is built: no quantity counts as 1 and no
        // rate as 0. The item's own total wins; without it, 3 at a rate of 40 gives 120.
        const int quantity = item.quantity.value_or(1);
        const double rate = item.priceAtOrderTime.value_or(0);
        const double total = item.total.value_or(quantity * rate);
        // The name is wrapped here by words to the name column's width, so row() is not left to
        // break it in the middle of a word.
        const QStringList lines =
            InvoicePrintService::_wrapWords(EscPosCodec::printed(label), out.geometry().itemNameWidth);
        // The amounts stand beside the first line of the name. `first()` needs a non-empty list,
        // so _wrapWords has to give at least one line for any label.
        out.sink().row({out.column(lines.first(), 5),
                        out.column(QString::number(quantity), 2, PosAlign::center),
                        out.column(InvoicePrintService::_formatAmount(rate), 2, PosAlign::right),
                        out.column(InvoicePrintService::_formatAmount(total), 3, PosAlign::right)});
        // Further name lines keep the three amount columns, empty, so the row still adds up to 12.
        for (qsizetype i = 1; i < lines.size(); ++i)
            out.sink().row({out.column(lines.at(i), 5), out.column(QString(), 2), out.column(QString(), 2),
                            out.column(QString(), 3)});
    }
}

// Prints the stored amounts as they are and adds nothing up. Discounts and charges that are
// missing, zero or negative get no line, while the sub total and the grand total are printed even
// when zero.
void writeTotals(ReceiptWriter &out, const create_invoice_response::Charges &charges)
{
    const auto rupees = [](double amount) -> QString {
        return QStringLiteral("Rs.") + InvoicePrintService::_formatAmount(amount);
    };
    // The minus goes before the currency, as in "-Rs.", so the stored discount is expected to be
    // positive.
    const auto deduction = [&](double amount) -> QString { return QLatin1Char('-') + rupees(amount); };
    const double subTotal = charges.subTotal.value_or(0);
    out.totalRow(QStringLiteral("Sub Total:"), rupees(subTotal));
    if (charges.discount && *charges.discount > 0)
        out.totalRow(QStringLiteral("Discount:"), deduction(*charges.discount));
    if (const double loyalty = charges.loyaltyDiscount.value_or(0); loyalty > 0)
        out.totalRow(QStringLiteral("Loyalty reward:"), deduction(loyalty));
    for (const create_invoice_response::AppliedCharge &charge : charges.appliedCharges) {
        if (charge.amount && *charge.amount > 0)
            out.totalRow(MoneyText::chargeLabel(charge, MoneyText::compactLabel) + QLatin1Char(':'),
                         rupees(*charge.amount));
    }
    out.sink().hr();
    // Without a stored grand total the sub total is shown, not a sum of the lines above.
    const double grandTotal = charges.grandTotal.value_or(subTotal);
    out.totalRow(QStringLiteral("GRAND TOTAL:"), rupees(grandTotal));
    // The extra line appears only when roundOff gives a value; the exact grand total stays above
    // it.
    if (const auto rounded = roundOff(grandTotal))
        out.totalRow(rounded->first, rounded->second);
    out.sink().hr();
}

} // namespace

// Writes the receipt from top to bottom, and the order of the calls is the order on paper. The
// sink decides what a row, a rule or a logo becomes, so one layout serves every kind of sink.
void InvoicePrintService::_writeInvoice(const Invoice &invoice, ReceiptSink &sink, double paperWidthMm)
{
    // Declared before the writer, which keeps a reference to it.
    const ReceiptGeometry geometry = ReceiptGeometry::forPaperWidth(paperWidthMm);
    ReceiptWriter out(sink, geometry);

    // The sink is asked for a logo only when there is a raster to show; otherwise the receipt
    // begins with the header lines.
    if (!_logoRaster().isEmpty())
        sink.logo();
    for (const QString &line : headerLines())
        out.printWrapped(line);
    sink.hr();
    writeNumberAndCustomer(out, invoice);
    sink.hr();
    writeItems(out, invoice);
    sink.hr();
    // An invoice without charges has no totals block at all. writeTotals ends with its own rule,
    // so none is added after it.
    if (invoice.charges)
        writeTotals(out, *invoice.charges);
    if (invoice.payment && invoice.payment->method && !invoice.payment->method->isEmpty())
        out.printWrapped(QStringLiteral("Payment: ") + invoice.payment->method->toUpper());
    out.printWrapped(QStringLiteral("Thank you! Visit again."));
    out.printWrapped(QStringLiteral("Powered by TUNZo"));
    // The feed comes before the cut, so the space ends up below the last line of this receipt.
    sink.feed(1);
    sink.cut();
}
