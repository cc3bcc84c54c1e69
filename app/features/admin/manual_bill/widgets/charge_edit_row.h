#pragma once
// One charge of the bill in the charges dialog: its label, type ("%" or "₹") and rate, and a remove
// button. Every edit is handed on at once as (label as typed, type, rate as a number, 0 when it does not
// parse); the row keeps what was typed while the charge it shows stays the same.

#include "core/models/response_model/payment/payment_settings.h"

#include <QString>
#include <QWidget>
#include <functional>

class CompactTextField;
class ChargeTypeBox;
class QToolButton;

// A charge for this bill as the cashier set it: active, with the given label, type and value.
payment_settings::Charge typedCharge(const QString &name, const QString &type, double value);

class ChargeEditRow : public QWidget
{
    Q_OBJECT
public:
    using Charge = payment_settings::Charge;
    using OnChanged = std::function<void(const QString &name, const QString &type, double value)>;

    ChargeEditRow(const Charge &charge, OnChanged onChanged, std::function<void()> onRemove,
                  QWidget *parent = nullptr);

    // Shows `charge` unless the row already shows it (so a row's own edit keeps the text as typed).
    void display(const Charge &charge);

    CompactTextField *nameField() const { return _name; }
    CompactTextField *valueField() const { return _value; }
    ChargeTypeBox *typeBox() const { return _type; }
    QToolButton *removeButton() const { return _remove; }

private:
    bool shows(const Charge &charge) const;
    void load(const Charge &charge);
    void save();

    OnChanged _onChanged;
    CompactTextField *_name;
    ChargeTypeBox *_type;
    CompactTextField *_value;
    QToolButton *_remove;
    QString _typeValue; // the charge's type, also one the drop-down does not list
    bool _loading = false;
};
