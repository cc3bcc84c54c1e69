/*
 * Formats with integer arithmetic only, so no rounding can creep in.
 */
#include "app_services/printing/receipt_amount.h"

#include <cstdlib>

QString ReceiptAmount::text(std::int64_t paise)
{
    // The sign is kept apart because -50 has 0 whole rupees, which would lose it; the result is
    // "-0.50".
    const QString sign = paise < 0 ? QStringLiteral("-") : QString();
    const std::int64_t magnitude = std::llabs(paise);
    const QString rupees = sign + QString::number(magnitude / 100);
    if (magnitude % 100 == 0)
        return rupees;
    return rupees + QLatin1Char('.') + QStringLiteral("%1").arg(magnitude % 100, 2, 10, QLatin1Char('0'));
}
