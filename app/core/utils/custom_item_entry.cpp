#include "core/utils/custom_item_entry.h"

#include <QRegularExpression>
#include <cmath>

namespace CustomItemEntry
{

std::optional<double> price(const QString &text)
{
    bool read = false;
    const double value = text.trimmed().toDouble(&read);
    if (!read || !std::isfinite(value) || value <= 0 || value > maxPrice)
        return std::nullopt;
    return value;
}

std::optional<int> quantity(const QString &text)
{
    const QString trimmed = text.trimmed();
    bool read = false;
    const qlonglong value = trimmed.toLongLong(&read);
    if (!read) {
        // A whole number too long for the reader is still a number, and far too large.
        static const QRegularExpression digits(QStringLiteral("^[+-]?\\d+$"));
        return digits.match(trimmed).hasMatch() ? std::nullopt : std::optional<int>(1);
    }
    if (value < 1 || value > maxQuantity)
        return std::nullopt;
    return static_cast<int>(value);
}

} // namespace CustomItemEntry
