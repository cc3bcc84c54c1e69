#include "features/admin/manual_bill/widgets/bill_summary_text.h"

#include "core/models/money_text.h"
#include "features/admin/manual_bill/controller/counter_bill_totals.h"

namespace BillSummaryText
{

QString rupees(double amount)
{
    return MoneyText::rupees(amount);
}

QString deduction(double amount)
{
    return QStringLiteral("- ") + MoneyText::rupees(amount);
}

QString chargeValueText(const payment_settings::Charge &charge)
{
    return MoneyText::rate(charge.value.value_or(JsonNumber()));
}

QList<ChargeLine> chargeLines(const QList<payment_settings::Charge> &charges, double itemTotal)
{
    QList<ChargeLine> lines;
    for (qsizetype i = 0; i < charges.size(); ++i) {
        const payment_settings::Charge &charge = charges[i];
        if (!CounterBillTotals::isActive(charge))
            continue;
        const double amount = CounterBillTotals::chargeAmount(charge, itemTotal);
        if (!(amount > 0))
            continue;
        lines.append({i, MoneyText::chargeLabel(charge), amount});
    }
    return lines;
}

} // namespace BillSummaryText
