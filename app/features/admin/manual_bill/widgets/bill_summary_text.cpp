#include "features/admin/manual_bill/widgets/bill_summary_text.h"

#include "core/utils/number_text.h"
#include "features/admin/manual_bill/controller/counter_bill_totals.h"
#include "platform/translator.h"

namespace BillSummaryText
{

QString rupees(double amount)
{
    return QStringLiteral("₹") + NumberText::money(amount);
}

QString deduction(double amount)
{
    return QStringLiteral("- ₹") + NumberText::money(amount);
}

QString chargeValueText(const payment_settings::Charge &charge)
{
    return BillMoney::receivedText(charge.value.value_or(JsonNumber()));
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
        const QString name = charge.name.value_or(QString());
        const bool percentage = charge.kind() == payment_settings::ChargeKind::percentage;
        lines.append({i,
                      percentage ? name + QStringLiteral(" (") + chargeValueText(charge) +
                                       trKey(QStringLiteral("%")) + QStringLiteral(")")
                                 : name,
                      amount});
    }
    return lines;
}

} // namespace BillSummaryText
