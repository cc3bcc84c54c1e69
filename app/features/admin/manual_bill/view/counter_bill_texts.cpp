#include "features/admin/manual_bill/view/counter_bill_texts.h"

#include "core/utils/string_extensions.h"
#include "platform/translator.h"

#include <cmath>

namespace CounterBillTexts
{

QString wholeRupees(std::optional<double> price)
{
    return QStringLiteral("₹") + QString::number(static_cast<qint64>(std::trunc(price.value_or(0))));
}

QString variantLabel(const std::optional<MenuVariants> &variant)
{
    if (!variant || !variant->label)
        return {};
    return CustomStringCase::capitalizeFirstLetter(*variant->label);
}

QString quantityText(int quantity)
{
    return QStringLiteral("x") + QString::number(quantity);
}

QString seatsText(std::optional<int> capacity)
{
    const int seats = capacity.value_or(0);
    return QString::number(seats) + QLatin1Char(' ') +
           trKey(seats < 2 ? QStringLiteral("seat") : QStringLiteral("seats"));
}

QString customItemOffer(const QString &searchText, bool desktop)
{
    const QString query = searchText.trimmed();
    if (query.isEmpty())
        return desktop ? QStringLiteral("Add Custom Item / Advance Booking")
                       : QStringLiteral("Add Custom Item");
    return QStringLiteral("Add \"") + query +
           (desktop ? QStringLiteral("\" as Custom Item / Advance") : QStringLiteral("\" as Custom Item"));
}

} // namespace CounterBillTexts
