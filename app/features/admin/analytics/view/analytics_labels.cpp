/*
 * Turns backend identifiers and date ranges into display words and colours. The functions hold no
 * state and build on the translator and the theme. Colour lookups ignore case and end in a
 * fallback, so an unknown identifier still gets a colour.
 */
#include "features/admin/analytics/view/analytics_labels.h"

#include "gui/theme/app_theme_accents.h"
#include "gui/theme/status_colours.h"
#include "platform/translator.h"

#include <QStringList>
#include <initializer_list>
#include <utility>

namespace
{

// The colour of the identifier, compared in lower case; grey for any other.
QColor colourOf(const QString &id, std::initializer_list<std::pair<QStringView, const QColor &>> table)
{
    // Only the identifier is lowered, so names in the table must be written in lower case.
    const QString key = id.toLower();
    for (const auto &[name, colour] : table)
        if (key == name)
            return colour;
    return AppTheme::grey;
}

} // namespace

namespace AnalyticsLabels
{

QString formatStatus(const QString &id)
{
    if (id.isEmpty())
        return trKey(QStringLiteral("notAvailableFull"));
    // Skipping empty parts guarantees each word a first character to raise: "out__for_delivery"
    // gives three words, not four with an empty one.
    QStringList words = id.split(u'_', Qt::SkipEmptyParts);
    for (QString &word : words)
        word[0] = word[0].toUpper();
    const QString label = words.join(u' ');
    if (label == trKey(QStringLiteral("keyPreparing")))
        return trKey(QStringLiteral("prep"));
    if (label == trKey(QStringLiteral("keyCompleted")))
        return trKey(QStringLiteral("done"));
    return label;
}

QColor statusColor(const QString &id)
{
    const QString key = id.toLower();
    for (const OrderStatus status : {OrderStatus::pending, OrderStatus::preparing, OrderStatus::ready,
                                     OrderStatus::delivered, OrderStatus::completed, OrderStatus::cancelled})
        if (key == OrderStatusX::name(status))
            return statusColour(status, StatusSurface::analytics);
    // No status asks for the colour of an unknown one.
    return statusColour(std::nullopt, StatusSurface::analytics);
}

QColor paymentColor(const QString &id)
{
    return colourOf(
        id, {{u"paid", AppTheme::emerald500}, {u"pending", AppTheme::amber}, {u"failed", AppTheme::red500}});
}

QString periodLabel(const std::optional<QDateTime> &start, const std::optional<QDateTime> &end,
                    const QDate &today)
{
    // An end that is present but invalid is treated like a missing one.
    if (!start || !end || !start->isValid() || !end->isValid())
        return trKey(QStringLiteral("thisPeriod"));
    const QDate from = start->date();
    const QDate to = end->date();
    // The range must start on the first of today's month but need not reach its last day, so a
    // month to date qualifies.
    if (from.year() == today.year() && from.month() == today.month() && from.day() == 1 &&
        to.month() == today.month())
        return trKey(QStringLiteral("thisMonth"));
    if (from.year() == today.year() && from.month() == 1 && to.month() == 12)
        return trKey(QStringLiteral("thisYear"));
    // Day comes before month, with no padding or year: 1 December 2024 to 9 January 2025, seen in
    // March 2025, reads "1/12 - 9/1".
    return QStringLiteral("%1/%2 - %3/%4").arg(from.day()).arg(from.month()).arg(to.day()).arg(to.month());
}

} // namespace AnalyticsLabels
