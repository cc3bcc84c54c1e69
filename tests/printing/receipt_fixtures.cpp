/*
 * Builds invoices and a restaurant with fixed values for the receipt tests, and turns receipt
 * lines into short strings that compare as plain text. Each invoice is a fresh value, so a test
 * may change its own without affecting another. The scoped object instead works through
 * ReceiptRestaurantSource, reached by static calls: it installs a restaurant there and clears it
 * when it is destroyed.
 */
#include "printing/receipt_fixtures.h"

namespace
{

using create_invoice_response::AppliedCharge;
using create_invoice_response::Item;

// The total is taken as given and not worked out from quantity and rate, so callers must keep them
// consistent: 4 at 45.5 needs 182.
Item item(const QString &name, int quantity, double rate, double total, bool loyaltyReward = false)
{
    Item line;
    line.name = name;
    line.quantity = quantity;
    line.priceAtOrderTime = rate;
    line.total = total;
    line.isLoyaltyReward = loyaltyReward;
    return line;
}

AppliedCharge charge(const QString &name, std::optional<QString> type, JsonNumber value, double amount)
{
    AppliedCharge applied;
    applied.name = name;
    applied.type = std::move(type);
    applied.value = value;
    applied.amount = amount;
    return applied;
}

// Gives " |B*|" for bold font B and " |A |" for plain font A. A missing font also counts as A, so
// an unset style and an explicit font A look the same in a summary.
QString styleMark(std::optional<PosFontType> font, bool bold)
{
    return QStringLiteral(" |%1%2|").arg(font == PosFontType::fontB ? u'B' : u'A').arg(bold ? u'*' : u' ');
}

} // namespace

Invoice dineInInvoice()
{
    Invoice invoice;
    invoice.id = QStringLiteral("65a1b2c3d4e5f60718293a4b");
    invoice.invoiceNumber = QStringLiteral(" INV-2025-0042 ");
    invoice.createdAt = QDateTime::fromString(QStringLiteral("2025-01-16T14:05:00Z"), Qt::ISODate);
    invoice.user =
        create_invoice_response::User{QStringLiteral("Rahul Sharma"), QStringLiteral("9876543210")};
    invoice.items = {item(QStringLiteral("Paneer Tikka"), 2, 240, 480),
                     item(QStringLiteral("Butter Naan"), 4, 45.5, 182),
                     item(QStringLiteral("Masala Chai"), 1, 0, 0, true),
                     item(QStringLiteral("Veg Biryani"), 1, 289.75, 289.75)};
    create_invoice_response::Charges charges;
    charges.subTotal = 951.75;
    charges.discount = 50;
    charges.loyaltyDiscount = 20;
    // The two taxes spell their type with different case, so matching it case-sensitively would
    // treat them differently.
    charges.appliedCharges = {charge(QStringLiteral("CGST"), QStringLiteral("percentage"), 2.5, 22.04),
                              charge(QStringLiteral("SGST"), QStringLiteral("Percentage"), 2.5, 22.04),
                              charge(QStringLiteral("Service Charge"), QStringLiteral("fixed"), 30, 30)};
    charges.grandTotal = 955.83;
    invoice.charges = charges;
    invoice.payment = create_invoice_response::Payment{QStringLiteral("upi"), {}, {}, {}, {}};
    return invoice;
}

Invoice walkInInvoice()
{
    Invoice invoice;
    invoice.id = QStringLiteral("65a1b2c3d4e5f60718293a4b");
    invoice.createdAt = QDateTime::fromString(QStringLiteral("2025-03-02T06:30:00Z"), Qt::ISODate);
    invoice.user = create_invoice_response::User{QStringLiteral("POS"), QStringLiteral("0000000000")};
    invoice.items = {item(QStringLiteral("Paneer Butter Masala Special Thali"), 1, 350, 350),
                     item(QStringLiteral("Sweet Lassi"), 2, 60, 120)};
    create_invoice_response::Charges charges;
    charges.subTotal = 470;
    charges.appliedCharges = {charge(QStringLiteral("GST"), std::nullopt, 5, 23.5)};
    charges.grandTotal = 493.5;
    invoice.charges = charges;
    invoice.payment = create_invoice_response::Payment{QStringLiteral("cash"), {}, {}, {}, {}};
    return invoice;
}

Invoice manyDishesInvoice(int count)
{
    Invoice invoice = dineInInvoice();
    invoice.items.clear();
    for (int i = 1; i <= count; ++i) {
        create_invoice_response::Item line;
        line.name = QStringLiteral("Dish number %1").arg(i);
        line.quantity = 1;
        line.priceAtOrderTime = 10;
        invoice.items.append(line);
    }
    return invoice;
}

ReceiptRestaurant spiceRoute()
{
    CommonRestaurant restaurant;
    restaurant.name = QStringLiteral("The Spice Route");
    restaurant.address = QStringLiteral("No. 12, 100 Feet Road, Indiranagar, Bengaluru 560038");
    restaurant.phone = QStringLiteral("+91 98765 43210");
    payment_settings::PaymentSettings settings;
    settings.gstNumber = QStringLiteral("29ABCDE1234F1Z5");
    return {restaurant, settings};
}

ScopedReceiptRestaurant::ScopedReceiptRestaurant(std::optional<ReceiptRestaurant> restaurant)
{
    // The lambda holds its own copy, because it is called after the constructor's argument is
    // gone.
    ReceiptRestaurantSource::set([restaurant] { return restaurant; });
}

ScopedReceiptRestaurant::~ScopedReceiptRestaurant()
{
    // This clears the source and does not bring back an earlier one, so of two nested objects the
    // inner one's end also removes the outer one's restaurant.
    ReceiptRestaurantSource::set({});
}

QStringList summariesOf(const QList<ReceiptLine> &lines, PaperSize paper)
{
    QStringList out;
    for (const ReceiptLine &line : lines) {
        if (const auto *text = std::get_if<ReceiptTextLine>(&line)) {
            out << QStringLiteral("text align=%1").arg(static_cast<int>(text->styles.align)) +
                       styleMark(text->styles.fontType, text->styles.bold) + text->text;
        } else if (const auto *row = std::get_if<ReceiptRowLine>(&line)) {
            // Columns are joined in order, each behind its own mark, such as "row |A*|Total |A
            // |956".
            QString summary = QStringLiteral("row");
            for (const PosColumn &column : row->columns)
                summary += styleMark(column.styles.fontType, column.styles.bold) + column.text;
            out << summary;
        } else if (const auto *rule = std::get_if<ReceiptRuleLine>(&line)) {
            // A rule becomes the text line of dashes that fills the paper's width in its font,
            // with A as the default, so it equals a printed line of dashes.
            const PosFontType font = rule->font.value_or(PosFontType::fontA);
            out << QStringLiteral("text align=0") + styleMark(font, false) +
                       QString(charsPerLine(paper, font), QLatin1Char('-'));
        } else if (std::holds_alternative<ReceiptFeedLine>(line)) {
            out << QStringLiteral("[feed 1]");
        } else if (std::holds_alternative<ReceiptLogoLine>(line)) {
            out << QStringLiteral("[image]");
        } else {
            for (int i = 0; i < 5; ++i) // the cut feeds the last line past the cutter first
                out << QStringLiteral("blank");
            out << QStringLiteral("[cut]");
        }
    }
    return out;
}
