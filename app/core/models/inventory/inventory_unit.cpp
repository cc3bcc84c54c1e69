/*
 * Holds the constant table of stock units and turns quantities into display text. The formatting
 * methods build on one another: formatSigned adds the sign to formatAmount, which picks the unit
 * and leaves the digits to number, and that rounds through roundQty.
 */
#include "core/models/inventory/inventory_unit.h"

#include <cmath>
#include <cstdint>

double roundQty(double x)
{
    // For 1.2345678 the product 1234.5678 rounds to 1235, giving 1.235.
    return std::round(x * 1000.0) / 1000.0; // std::round takes halves away from zero
}

const QList<InventoryUnit> &InventoryUnit::all()
{
    // Built once on first use and never changed, so references handed out by of stay valid while
    // the program runs. A sub-unit must be a thousandth of its unit, because formatAmount
    // multiplies by 1000.
    static const QList<InventoryUnit> units{
        {"kg", "Kilogram (kg)", "kg", "g", {-1, -0.5, 0.5, 1}, {0.5, 1, 2, 5}, {0.1, 0.25, 0.5, 1}},
        {"g", "Gram (g)", "g", std::nullopt, {-100, -50, 50, 100}, {50, 100, 250, 500}, {10, 50, 100, 250}},
        {"litre", "Litre (L)", "L", "ml", {-1, -0.5, 0.5, 1}, {0.5, 1, 2, 5}, {0.1, 0.25, 0.5, 1}},
        {"ml",
         "Millilitre (ml)",
         "ml",
         std::nullopt,
         {-500, -100, 100, 500},
         {100, 250, 500, 1000},
         {50, 100, 250, 500}},
        {"piece", "Piece (pcs)", "pcs", std::nullopt, {-1, -5, 5, 10}, {1, 5, 10, 24}, {1, 2, 5, 10}},
        {"packet", "Packet (pkt)", "pkt", std::nullopt, {-1, -5, 5, 10}, {1, 5, 10, 20}, {1, 2, 5, 10}},
        {"box", "Box", "box", std::nullopt, {-1, -2, 2, 5}, {1, 2, 5, 10}, {1, 2, 5, 10}},
        {"dozen", "Dozen (dz)", "dz", std::nullopt, {-1, -0.5, 0.5, 1}, {0.5, 1, 2, 5}, {0.5, 1, 2, 5}},
    };
    return units;
}

const InventoryUnit &InventoryUnit::of(const QString &key)
{
    const QList<InventoryUnit> &units = all();
    const InventoryUnit *piece = nullptr;
    for (const InventoryUnit &unit : units) {
        if (unit.key == key)
            return unit;
        if (unit.key == QLatin1String("piece"))
            piece = &unit;
    }
    // Reached only after every row was visited, so piece is set as long as the table keeps its
    // "piece" row.
    return *piece;
}

QString InventoryUnit::number(double x)
{
    const double rounded = roundQty(x);
    // The integer cast also removes the sign of a negative zero: -0.0002 rounds to -0 and is
    // written "0".
    if (rounded == std::trunc(rounded))
        return QString::number(static_cast<std::int64_t>(rounded));
    QString text = QString::number(rounded, 'f', 3);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

QString InventoryUnit::format(double x) const
{
    return number(x) + u' ' + symbol;
}

QString InventoryUnit::formatAmount(double x) const
{
    const double amount = std::abs(x);
    // With kg, 0.25 becomes "250g", while 0 and 1 fall through to "0 kg" and "1 kg".
    if (subUnit && amount > 0 && amount < 1)
        return number(amount * 1000) + *subUnit;
    return format(amount);
}

QString InventoryUnit::formatSigned(double x) const
{
    // The sign is taken from x here because formatAmount drops it.
    return (x >= 0 ? QStringLiteral("+") : QStringLiteral("-")) + formatAmount(x);
}
