#include "features/admin/analytics/view/charts/payment_stats_layout.h"

#include "core/utils/number_text.h"
#include "features/admin/analytics/view/charts/chart_scale.h"
#include "features/admin/analytics/view/charts/payment_method_style.h"
#include "gui/theme/app_theme_accents.h"
#include "platform/translator.h"

#include <cmath>

namespace PaymentStatsLayout
{

namespace
{
payment_stats::PendingPayments pendingOf(const std::optional<payment_stats::PaymentMetrics> &metrics)
{
    return metrics && metrics->pendingPayments ? *metrics->pendingPayments : payment_stats::PendingPayments{};
}
} // namespace

Ring completionRing(const std::optional<payment_stats::PaymentMetrics> &metrics)
{
    const double rate = metrics ? metrics->paymentCompletionRate.value_or(0) : 0;
    const bool good = rate >= kGoodRate;
    return {ChartScale::clamp01(rate / 100), good ? AppTheme::emerald : AppTheme::amber,
            QString::number(rate, 'f', 1) + u'%'};
}

QRectF ringCircle(const QSizeF &box)
{
    const double r = (box.width() - kRingStroke) / 2;
    const QPointF centre(box.width() / 2, box.height() / 2);
    return {centre.x() - r, centre.y() - r, 2 * r, 2 * r};
}

int ringStartAngle()
{
    return 90 * 16;
}

int ringSpanAngle(double progress)
{
    return -int(std::lround(ChartScale::clamp01(progress) * 360 * 16));
}

QList<MethodRow> methodRows(const QList<payment_stats::PaymentMethodStat> &methods)
{
    double sum = 0;
    for (const auto &method : methods)
        sum += method.totalAmount.value_or(0);
    QList<MethodRow> rows;
    for (const auto &method : methods) {
        const QString id = method.method.value_or(trKey(QStringLiteral("unknown")));
        const double amount = method.totalAmount.value_or(0);
        rows.append({PaymentMethodStyle::label(id), QStringLiteral("%1 txn").arg(method.count.value_or(0)),
                     ChartScale::rupees(amount),
                     QStringLiteral("avg ") + ChartScale::rupees(method.avgTransactionValue.value_or(0)),
                     PaymentMethodStyle::colour(id),
                     ChartScale::clamp01(ChartScale::scaled(amount, sum, 1))});
    }
    return rows;
}

QString methodsCaption(qsizetype count)
{
    return QStringLiteral("%1 payment methods").arg(count);
}

std::optional<PendingStrip> pendingStrip(const std::optional<payment_stats::PaymentMetrics> &metrics)
{
    const auto pending = pendingOf(metrics);
    const int count = pending.count.value_or(0);
    if (count <= 0)
        return std::nullopt;
    return PendingStrip{
        QStringLiteral("%1 %2 payments").arg(count).arg(trKey(QStringLiteral("keyPending")).toLower()),
        QStringLiteral("₹") + NumberFormatter::format(pending.totalAmount.value_or(0))};
}

} // namespace PaymentStatsLayout
