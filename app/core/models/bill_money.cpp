#include "core/models/bill_money.h"

#include "core/utils/number_text.h"

#include <cmath>

namespace BillMoney
{

double itemTotal(const QList<CartMenuItem> &lines)
{
    double total = 0;
    for (const CartMenuItem &line : lines)
        total += line.price * line.quantity;
    return total;
}

bool isActive(const Charge &charge)
{
    return charge.isActive == true;
}

double chargeAmount(const Charge &charge, double itemTotal)
{
    const double value = charge.value ? charge.value->toDouble() : 0;
    return charge.kind() == payment_settings::ChargeKind::percentage ? itemTotal * value / 100 : value;
}

double chargesTotal(const QList<Charge> &charges, double itemTotal)
{
    double total = 0;
    for (const Charge &charge : charges)
        if (isActive(charge))
            total += chargeAmount(charge, itemTotal);
    return total;
}

double discountAmount(const QString &discountType, double value, double base)
{
    return discountType == QStringLiteral("percentage") ? base * value / 100 : value;
}

QString receivedText(const JsonNumber &value)
{
    return value.isInteger() ? QString::number(value.toInt()) : NumberText::plain(value.toDouble());
}

QString wholeOrShortestText(double value)
{
    return value == std::trunc(value) ? QString::number(static_cast<qint64>(value))
                                      : NumberText::plain(value);
}

} // namespace BillMoney
