/*
 * Works out which orders a guest still owes for and turns the visit's data into the texts and the
 * UPI link of the payment page. The texts are read on demand from two guarded pointers, the visit
 * and the orders, so a source that is absent or already destroyed gives empty results. The sum
 * itself is not computed here: upiLink and amountProblem take whatever totalAmount holds, so it
 * has to be set from payableOrders and amountOf first.
 */
#include "features/tunzo_user/controller/guest_payment.h"

#include "core/utils/upi_link.h"
#include "core/utils/user_image_url.h"
#include "features/tunzo_user/controller/guest_orders.h"
#include "features/tunzo_user/controller/guest_visit.h"
#include "platform/translator.h"

namespace
{

const QString kPaymentDefaultPayee = QStringLiteral("TUNZo");

QString trimmedOrEmpty(const std::optional<QString> &text)
{
    return text ? text->trimmed() : QString();
}

} // namespace

GuestPayment::GuestPayment(GuestVisit *visit, GuestOrders *orders, QObject *parent)
    : QObject(parent), _visit(visit), _orders(orders)
{
}

bool GuestPayment::isPayable(const OrderHistory &order)
{
    switch (order.status) {
    case OrderStatus::pending:
    case OrderStatus::preparing:
    case OrderStatus::ready:
        return true;
    case OrderStatus::delivered: {
        // No payment record, or one without a status, leaves this empty and the order still counts
        // as owed. Lower-casing lets "Pending" match as well, while another word such as "paid"
        // takes the order off the bill.
        const QString paid = order.payment ? order.payment->status.value_or(QString()).toLower() : QString();
        return paid.isEmpty() || paid == QLatin1String("pending") || paid == QLatin1String("unpaid");
    }
    // Cancelled and completed orders end here, whatever their payment record says.
    default:
        return false;
    }
}

double GuestPayment::amountOf(const OrderHistory &order)
{
    const double grandTotal = order.charges ? order.charges->grandTotal.value_or(0.0) : 0.0;
    if (grandTotal != 0.0)
        return grandTotal;
    // Without a grand total, lines of 2 × 120.0 and 1 × 50.0 give 290.0. A line lacking its price
    // or its quantity adds 0.
    double lines = 0.0;
    for (const auto &item : order.items)
        lines += item.priceAtOrderTime.value_or(0.0) * item.quantity.value_or(0);
    return lines;
}

QList<OrderHistory> GuestPayment::payableOrders() const
{
    QList<OrderHistory> payable;
    if (!_orders)
        return payable;
    for (const OrderHistory &order : _orders->orders.value())
        if (isPayable(order))
            payable.append(order);
    return payable;
}

QString GuestPayment::upiId() const
{
    if (!_visit)
        return {};
    if (const auto &own = _visit->paymentSettings.value(); own && !trimmedOrEmpty(own->upiId).isEmpty())
        return trimmedOrEmpty(own->upiId);
    // Reached also when the visit's own identifier holds only spaces, since the test above trims
    // before it decides.
    const auto &info = _visit->qrResponse.value();
    if (info && info->paymentSettings)
        return trimmedOrEmpty(info->paymentSettings->upiId);
    return {};
}

QString GuestPayment::qrImageUrl() const
{
    if (!_visit)
        return {};
    QString address;
    if (const auto &own = _visit->paymentSettings.value(); own)
        address = trimmedOrEmpty(own->upiQrCodeUrl);
    const auto &info = _visit->qrResponse.value();
    if (address.isEmpty() && info && info->paymentSettings)
        address = trimmedOrEmpty(info->paymentSettings->upiQrCodeUrl);
    return formatUserImageUrl(address);
}

QString GuestPayment::storedQrImageUrl() const
{
    return _visit ? _visit->paymentQrImageUrl() : QString();
}

QString GuestPayment::restaurantName() const
{
    if (!_visit || !_visit->qrResponse.value())
        return {};
    const auto &table = _visit->qrResponse.value()->table;
    return table && table->restaurant ? table->restaurant->name.value_or(QString()) : QString();
}

QString GuestPayment::restaurantLogoUrl() const
{
    return _visit ? _visit->restaurantLogoUrl() : QString();
}

QString GuestPayment::payeeName() const
{
    // Trimming happens before the test, so a name made of spaces gets the default payee too.
    const QString name = restaurantName().trimmed();
    return name.isEmpty() ? kPaymentDefaultPayee : name;
}

QString GuestPayment::tableNumber() const
{
    if (!_visit || !_visit->qrResponse.value() || !_visit->qrResponse.value()->table)
        return {};
    return trimmedOrEmpty(_visit->qrResponse.value()->table->tableNumber);
}

bool GuestPayment::offersOnlinePayment() const
{
    if (!_visit || !_visit->paymentSettings.value())
        return false;
    const auto &settings = *_visit->paymentSettings.value();
    // Either one is enough: a restaurant with only a QR picture still offers payment, although
    // upiLink then has no identifier to build from.
    return !settings.upiId.value_or(QString()).isEmpty() ||
           !settings.upiQrCodeUrl.value_or(QString()).isEmpty();
}

QString GuestPayment::upiLink() const
{
    if (_orders && _orders->someOrdersUnread.value())
        return {};
    // For table number 12 the note reads "Table 12 Bill".
    return UpiLink::build({.payeeId = upiId(),
                           .payeeName = payeeName(),
                           .amount = totalAmount.value(),
                           .note = QStringLiteral("Table ") + tableNumber() + QStringLiteral(" Bill")});
}

QString GuestPayment::amountCaveat() const
{
    if (_orders && _orders->someOrdersUnread.value())
        return trKey(QStringLiteral("paymentAmountIncomplete"));
    return {};
}

QString GuestPayment::amountProblem() const
{
    // An order that could not be read is missing from the sum: no link asks for a part of the bill.
    if (const QString caveat = amountCaveat(); !caveat.isEmpty())
        return caveat;
    // Reached only when the orders give no caveat; otherwise a sum of 0 caused by a missing order
    // would be reported as nothing to pay.
    switch (UpiLink::checkAmount(totalAmount.value())) {
    case UpiLink::AmountCheck::payable:
        return {};
    case UpiLink::AmountCheck::nothingToPay:
        return trKey(QStringLiteral("paymentNothingToPay"));
    case UpiLink::AmountCheck::notPayable:
        break;
    }
    return trKey(QStringLiteral("paymentAmountNotPayable"));
}
