#pragma once
// The fixed table of stock units and the texts of stock quantities. Quantities are kept to three decimals.
//
//   const InventoryUnit &kg = InventoryUnit::of("kg");
//   kg.format(2.5);         // "2.5 kg"
//   kg.formatAmount(0.5);   // "500g": an amount below one is written in the sub-unit
//   kg.formatSigned(-0.25); // "-250g"
//   InventoryUnit::of("liter").symbol; // "pcs": an unknown key is the piece

#include <QList>
#include <QString>
#include <optional>

// x rounded to three decimals, halves away from zero.
double roundQty(double x);

struct InventoryUnit {
    QString key;                    // stored in items and movements
    QString label;                  // shown in the unit picker, not translated
    QString symbol;                 // written after amounts
    std::optional<QString> subUnit; // used for amounts below one
    QList<double> quickSteps;       // signed one-tap changes on the item cards
    QList<double> stockSteps;       // one-tap amounts of stock in and out
    QList<double> wastageSteps;     // one-tap amounts of wastage

    // Every unit, in the picker's order.
    static const QList<InventoryUnit> &all();
    // The unit with exactly this key; any other key gives the piece.
    static const InventoryUnit &of(const QString &key);

    // x rounded to three decimals: a whole value without a point ("5", "-2"), otherwise without trailing
    // zeros ("1.5", "0.125").
    static QString number(double x);
    // number(x), a blank and the symbol: "2.5 kg".
    QString format(double x) const;
    // The absolute value; in the sub-unit when there is one and it lies strictly between 0 and 1 ("500g").
    QString formatAmount(double x) const;
    // "+" (also for 0) or "-", then formatAmount(x): "+1 kg", "-500g", "+0 pcs".
    QString formatSigned(double x) const;
};
