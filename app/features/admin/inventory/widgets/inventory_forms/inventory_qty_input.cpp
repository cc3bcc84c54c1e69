/*
 * Reads quantity text into a rounded number and, with the formatter, limits what can be typed into
 * such a field.
 */
#include "features/admin/inventory/widgets/inventory_forms/inventory_qty_input.h"

#include "core/models/inventory/inventory_unit.h"

#include <QRegularExpression>
#include <cmath>

std::optional<double> parseInventoryQty(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || std::isnan(value) || value < 0)
        return std::nullopt;
    return roundQty(value);
}

TextInputFormatter inventoryQtyFormatter()
{
    return [](const TextEditingValue &oldValue, const TextEditingValue &newValue) {
        static const QRegularExpression leading(QStringLiteral("^\\d*\\.?\\d{0,3}"));
        const QString kept = leading.match(newValue.text).captured(0);
        if (kept == newValue.text)
            return newValue;
        // With "12" in the field, "-12" keeps nothing, which is shorter than 2, so the old value
        // stays; "12a" keeps "12" and goes on with the caret at its end.
        if (kept.size() < oldValue.text.size())
            return oldValue;
        const int caret = int(kept.size());
        return TextEditingValue{kept, caret, caret};
    };
}
