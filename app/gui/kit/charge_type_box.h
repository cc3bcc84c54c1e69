#pragma once
// The drop-down of a charge's type: "%" for a percentage and "₹" for a fixed amount. It shows the type the
// charge carries, counted the way every bill counts it: "percentage" is a percentage, any other type (the
// backend's "fixed", the forms' "amount") an amount in rupees. Showing a charge never changes its type text;
// only an entry the user picks does, and then the entry's type ("percentage" or "amount") is the new one.
//
//   auto *type = new ChargeTypeBox;
//   type->showType(charge.type.value_or(ChargeTypeBox::percentage));
//   connect(type, &QComboBox::activated, this, [type](int) { save(type->chosenType()); });

#include <QComboBox>

class ChargeTypeBox : public QComboBox
{
public:
    static inline const QString percentage = QStringLiteral("percentage");
    static inline const QString amount = QStringLiteral("amount");

    explicit ChargeTypeBox(QWidget *parent = nullptr);

    // True for the one type taken as a percentage of the bill.
    static bool isPercentage(const QString &type) { return type == percentage; }

    // Selects "%" for a percentage and "₹" for every other type.
    void showType(const QString &type);
    // The type of the entry shown: "percentage" or "amount".
    QString chosenType() const { return currentData().toString(); }
};
