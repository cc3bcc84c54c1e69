/*
 * Turns a guest invoice's data into the finished strings and rows of a receipt and leaves the
 * drawing to the caller. The functions keep no changing state between calls, so they can be called
 * in any order. Missing data becomes either a fallback word or an empty text, and an empty text
 * tells the caller to leave the line out. Numbers take two routes: item figures keep the form they
 * arrived in, through asReceived and Sum, while charges go through NumberText::money.
 */
#include "app_services/pdf/customer_receipt_texts.h"

#include "core/models/money_text.h"
#include "core/utils/number_text.h"
#include "core/utils/string_extensions.h"
#include "platform/translator.h"

#include <QLocale>
#include <QStringList>

namespace CustomerReceiptTexts
{

namespace
{

// A missing name becomes an empty string, which is in the list, so it counts as a walk-in too.
// Trimming and lower-casing come first: " Guest " is compared as "guest" and matches.
bool isWalkIn(const std::optional<QString> &name)
{
    static const QStringList anonymous{QString(), QStringLiteral("pos"), QStringLiteral("admin"),
                                       QStringLiteral("guest")};
    return anonymous.contains(name.value_or(QString()).trimmed().toLower());
}

// Empty, "n/a", "na", "-" (as written) or zeros only.
bool mobileIsMissing(const std::optional<QString> &mobile)
{
    static const QStringList placeholders{QString(), QStringLiteral("n/a"), QStringLiteral("na"),
                                          QStringLiteral("-")};
    const QString m = mobile.value_or(QString()).trimmed();
    // A number of zeros only has as many zeros as characters: "0000000000" gives 10 of 10 and is
    // missing, while "9000000000" gives 9 of 10 and is kept.
    return placeholders.contains(m) || m.count(u'0') == m.size();
}

// The date pattern of the translation table ("dd-MM-yyyy hh:mm a") in Qt's letters: "a" is "AP" there.
QString receiptDate(const std::optional<DateTime> &date)
{
    if (!date || !date->isValid())
        return QStringLiteral("-");
    QString pattern = trKey(QStringLiteral("dateTimeFormat"));
    // In Qt's patterns "AP" prints AM or PM and also switches "hh" to the 12-hour clock. Every
    // lower-case "a" of the pattern is replaced, not just the last one.
    pattern.replace(u'a', QStringLiteral("AP"));
    // The C locale keeps the digits and the AM/PM mark the same whatever the device's language.
    return QLocale::c().toString(date->toLocalTime(), pattern);
}

// Adds up optional numbers and remembers whether each one present was an integer. A missing number
// changes neither field, so an empty sum reads "0". Once a non-integer has been added, `whole`
// stays false even if the sum comes out even: 0.5 and 0.5 still go through NumberText::plain.
struct Sum {
    double value = 0;
    bool whole = true;
    void add(const std::optional<JsonNumber> &n)
    {
        if (!n)
            return;
        value += n->toDouble();
        whole = whole && n->isInteger();
    }
    QString text() const { return whole ? QString::number(qint64(value)) : NumberText::plain(value); }
};

// Counts a missing amount as 0, so the "> 0" tests in chargeRows drop missing and zero amounts
// alike.
double amountOf(const std::optional<JsonNumber> &n)
{
    return n ? n->toDouble() : 0;
}

} // namespace

QString restaurantName(const Data &data)
{
    // Only a missing name gets the default; an empty one is returned as it is, and initialOf then
    // answers "R" for it.
    if (data.restaurant && data.restaurant->name)
        return *data.restaurant->name;
    return QStringLiteral("Default Restaurant Name");
}

QString initialOf(const QString &name)
{
    return name.isEmpty() ? QStringLiteral("R") : name.left(1).toUpper();
}

QString addressLine(const Data &data)
{
    const QString address = data.restaurant ? data.restaurant->address.value_or(QString()) : QString();
    // `replace` changes the string in place, so it works on a copy of the const address.
    return QString(address).replace(u'\n', QStringLiteral(", "));
}

QString phoneLine(const Data &data)
{
    const QString phone = data.restaurant ? data.restaurant->phone.value_or(QString()) : QString();
    return phone.isEmpty() ? QString() : QStringLiteral("Tel: ") + phone;
}

QString gstLine(const std::optional<QString> &gstNumber)
{
    const QString gst = gstNumber.value_or(QString()).trimmed();
    if (gst.isEmpty())
        return {};
    // Upper case serves the comparison only; the number itself is shown in the case it was entered
    // in.
    return gst.toUpper().startsWith(QLatin1String("GST")) ? gst : QStringLiteral("GSTIN: ") + gst;
}

MetaRow metaRow(const Data &data)
{
    MetaRow row;
    const QString id = data.invoiceId.value_or(QString()).toUpper();
    // A long id is cut to its first eight characters: "a1b2c3d4e5f6" shows as "A1B2C3D4".
    row.invoice = QStringLiteral("Invoice: ") + (id.isEmpty() ? QStringLiteral("NA") : id.left(8));
    row.date = receiptDate(data.invoiceDate);
    const std::optional<QString> name = data.customer ? data.customer->name : std::nullopt;
    const std::optional<QString> mobile = data.customer ? data.customer->mobile : std::nullopt;
    // Either a real name or a usable mobile is enough to show the customer line. `customer` and
    // `mobile` are left unset together here and set together below, so a caller may test
    // `customer` alone.
    if (isWalkIn(name) && mobileIsMissing(mobile))
        return row;
    // A walk-in reaches this point only with a mobile number, and is then named "POS".
    row.customer =
        QStringLiteral("Key Name: ") + (isWalkIn(name) ? QStringLiteral("POS") : name.value_or(QString()));
    row.mobile =
        QStringLiteral("Mobile: ") + StringExtensions::maskMobile(mobile).value_or(QStringLiteral("NA"));
    return row;
}

QString asReceived(const std::optional<JsonNumber> &number)
{
    if (!number)
        return QStringLiteral("0");
    return number->isInteger() ? QString::number(number->toInt()) : NumberText::plain(number->toDouble());
}

QList<ItemRow> itemRows(const QList<Item> &items, const QString &rewardText)
{
    QList<ItemRow> rows;
    for (const Item &item : items) {
        QString name = item.name.value_or(QString());
        // The mark goes on the name only; the reward's quantity, rate and total are shown like
        // those of any other item.
        if (item.isLoyaltyReward)
            name += QStringLiteral(" (") + rewardText + u')';
        rows.append(
            {name, asReceived(item.quantity), asReceived(item.priceAtOrderTime), asReceived(item.total)});
    }
    return rows;
}

// The rate stays empty because a sum of unit prices means nothing, but its place is kept so that
// the row fits the same four columns as the items. Quantities 2 and 1 give "3"; totals 240 and
// 60.5 add up to 300.5.
ItemRow totalsRow(const QList<Item> &items)
{
    Sum quantity;
    Sum total;
    for (const Item &item : items) {
        quantity.add(item.quantity);
        total.add(item.total);
    }
    return {QString(), quantity.text(), QString(), total.text()};
}

// The order of the appends is the order on the receipt. Discounts carry a minus sign, and the
// sub-total is the one row without a condition, so the list is never empty. A discount of 20, a
// sub-total of 200 and a tax of 0 give two rows, "-20.00" and "200.00".
QList<ChargeRow> chargeRows(const std::optional<Charges> &charges)
{
    if (!charges)
        return {{QStringLiteral("Sub Total :"), NumberText::money(0)}};
    QList<ChargeRow> rows;
    if (amountOf(charges->discount) > 0)
        rows.append({QStringLiteral("Discount :"), u'-' + NumberText::money(amountOf(charges->discount))});
    if (charges->loyaltyDiscount.value_or(0) > 0)
        rows.append({trKey(QStringLiteral("lyRewardLine")) + QStringLiteral(" :"),
                     u'-' + NumberText::money(*charges->loyaltyDiscount)});
    rows.append({QStringLiteral("Sub Total :"), NumberText::money(amountOf(charges->subTotal))});
    for (const auto &tax : charges->taxes) {
        if (amountOf(tax.amount) > 0)
            rows.append({MoneyText::chargeLabel(tax.name, QStringLiteral("percentage"), tax.percentage) +
                             QStringLiteral(" :"),
                         NumberText::money(amountOf(tax.amount))});
    }
    if (amountOf(charges->serviceCharge) > 0)
        rows.append(
            {QStringLiteral("Service Charge :"), NumberText::money(amountOf(charges->serviceCharge))});
    if (amountOf(charges->tableCharge) > 0)
        rows.append({QStringLiteral("Table Charge :"), NumberText::money(amountOf(charges->tableCharge))});
    return rows;
}

QString grandTotalLine(const std::optional<Charges> &charges)
{
    return QStringLiteral("Grand Total : ") + NumberText::money(charges ? amountOf(charges->grandTotal) : 0);
}

QString paymentModeLine(const std::optional<Payment> &payment)
{
    // A missing payment, a missing method and an empty method all end as the empty string, and so
    // as "Cash".
    const QString method = payment ? payment->method.value_or(QString()) : QString();
    return QStringLiteral("Payment Mode : ") +
           (method.isEmpty() ? QStringLiteral("Cash") : CustomStringCase::capitalizeFirstLetter(method));
}

} // namespace CustomerReceiptTexts
