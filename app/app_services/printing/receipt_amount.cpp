#include "app_services/printing/receipt_amount.h"

#include "core/utils/number_text.h"

#include <cstdlib>

std::int64_t ReceiptAmount::cents(double amount)
{
    return NumberText::fixed(amount, 2).remove(QLatin1Char('.')).toLongLong();
}

QString ReceiptAmount::text(std::int64_t cents)
{
    const QString sign = cents < 0 ? QStringLiteral("-") : QString();
    const std::int64_t magnitude = std::llabs(cents);
    const QString rupees = sign + QString::number(magnitude / 100);
    if (magnitude % 100 == 0)
        return rupees;
    return rupees + QLatin1Char('.') + QStringLiteral("%1").arg(magnitude % 100, 2, 10, QLatin1Char('0'));
}
