/*
 * Fills a charge row from the given texts and builds the default row, whose value of zero passes
 * the charge check when the form is saved.
 */
#include "features/admin/settings/controller/charge_item.h"

ChargeItem::ChargeItem(const QString &name, const QString &value, const QString &chargeType, bool active,
                       QObject *parent)
    : QObject(parent)
{
    nameCtrl.setText(name);
    valueCtrl.setText(value);
    _chargeType = chargeType;
    _active = active;
}

ChargeItem *ChargeItem::makeDefault(QObject *parent)
{
    return new ChargeItem(QStringLiteral("Service Charge"), QStringLiteral("0"), QStringLiteral("percentage"),
                          true, parent);
}
