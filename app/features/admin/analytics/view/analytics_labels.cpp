#include "features/admin/analytics/view/analytics_labels.h"

#include "platform/translator.h"

#include <QStringList>

namespace AnalyticsLabels
{

QString formatStatus(const QString &id)
{
    if (id.isEmpty())
        return trKey(QStringLiteral("Not Available"));
    QStringList words = id.split(u'_', Qt::SkipEmptyParts);
    for (QString &word : words)
        word[0] = word[0].toUpper();
    const QString label = words.join(u' ');
    if (label == trKey(QStringLiteral("Preparing")))
        return trKey(QStringLiteral("Prep"));
    if (label == trKey(QStringLiteral("Completed")))
        return trKey(QStringLiteral("Done"));
    return label;
}

QColor statusColor(const QString &id)
{
    const QString key = id.toLower();
    QRgb colour = 0xFF9E9E9E;
    if (key == u"pending")
        colour = 0xFFF59E0B;
    else if (key == u"preparing")
        colour = 0xFF3B82F6;
    else if (key == u"ready")
        colour = 0xFF10B981;
    else if (key == u"completed")
        colour = 0xFF059669;
    else if (key == u"cancelled")
        colour = 0xFFEF4444;
    return QColor::fromRgba(colour);
}

QColor paymentColor(const QString &id)
{
    const QString key = id.toLower();
    QRgb colour = 0xFF9E9E9E;
    if (key == u"paid")
        colour = 0xFF10B981;
    else if (key == u"pending")
        colour = 0xFFF59E0B;
    else if (key == u"failed")
        colour = 0xFFEF4444;
    return QColor::fromRgba(colour);
}

QString periodLabel(const std::optional<QDateTime> &start, const std::optional<QDateTime> &end,
                    const QDate &today)
{
    if (!start || !end || !start->isValid() || !end->isValid())
        return trKey(QStringLiteral("This Period"));
    const QDate from = start->date();
    const QDate to = end->date();
    if (from.year() == today.year() && from.month() == today.month() && from.day() == 1 &&
        to.month() == today.month())
        return trKey(QStringLiteral("This Month"));
    if (from.year() == today.year() && from.month() == 1 && to.month() == 12)
        return trKey(QStringLiteral("This Year"));
    return QStringLiteral("%1/%2 - %3/%4").arg(from.day()).arg(from.month()).arg(to.day()).arg(to.month());
}

} // namespace AnalyticsLabels
