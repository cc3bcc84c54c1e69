#pragma once
// One editable charge row of the payment settings: its name and value as typed, its type ("percentage" or
// "amount") and whether it is active. The controller's row list owns it.

#include "gui/kit/text_field_controller.h"

#include <QObject>
#include <QProperty>
#include <QString>

class ChargeItem : public QObject
{
    Q_OBJECT
public:
    explicit ChargeItem(const QString &name = {}, const QString &value = {},
                        const QString &chargeType = QStringLiteral("percentage"), bool active = true,
                        QObject *parent = nullptr);

    // The row with the name "Service Charge", the value "0", percentage and active.
    static ChargeItem *makeDefault(QObject *parent = nullptr);

    TextFieldController nameCtrl;
    TextFieldController valueCtrl;

    QString chargeType() const { return _chargeType; }
    void setChargeType(const QString &type) { _chargeType = type; }
    QBindable<QString> bindableChargeType() { return &_chargeType; }
    bool active() const { return _active; }
    void setActive(bool active) { _active = active; }
    QBindable<bool> bindableActive() { return &_active; }

Q_SIGNALS:
    void chargeTypeChanged();
    void activeChanged();

private:
    Q_OBJECT_BINDABLE_PROPERTY(ChargeItem, QString, _chargeType, &ChargeItem::chargeTypeChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(ChargeItem, bool, _active, true, &ChargeItem::activeChanged)
};
