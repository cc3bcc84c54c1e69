/*
 * Shortens an order's number, table and customer to fit the board; each function trims its text
 * first, so blank and absent input end in the same fallback.
 */
#include "features/admin/orders/controller/order_display_format.h"

#include "platform/translator.h"

#include <algorithm>

namespace
{

constexpr int kTableNumberLength = 15;
constexpr int kShortIdLength = 8;
constexpr int kIdTailLength = 6;

QString dash()
{
    return trKey(QStringLiteral("-"));
}

} // namespace

namespace OrderTable
{

QString formatDisplayOrderId(const std::optional<QString> &orderNumber)
{
    const QString text = orderNumber ? orderNumber->trimmed() : QString();
    if (text.isEmpty())
        return dash();
    // "ORD-17-42" and "ORD-42" both show the part after the last dash.
    if (text.startsWith(QLatin1String("ORD-")))
        return QChar(u'#') + QStringView(text).mid(text.lastIndexOf(u'-') + 1);
    // Comes after the "ORD-" test, or "ORD-17-42" with its 9 characters would be cut to "#-17-42".
    // "65f0c1a2b3" becomes "#c1a2b3", while 8 characters still stay whole.
    if (text.size() > kShortIdLength)
        return QStringLiteral("#") + text.right(kIdTailLength);
    return text.startsWith(u'#') ? text : QStringLiteral("#") + text;
}

QString formatTableNumber(const std::optional<QString> &table)
{
    const QString text = table ? table->trimmed() : QString();
    if (text.isEmpty())
        return dash();
    return text.left(kTableNumberLength);
}

QString formatCustomerName(const std::optional<QString> &name)
{
    const QString text = name ? name->trimmed() : QString();
    if (text.isEmpty() || text.compare(QLatin1String("admin"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("POS");
    // Any white space ends the word; without one the search stops at the end and the whole name is
    // kept.
    const auto firstSpace = std::find_if(text.cbegin(), text.cend(), [](QChar c) { return c.isSpace(); });
    return text.left(firstSpace - text.cbegin());
}

} // namespace OrderTable
