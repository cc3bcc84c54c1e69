#include "gui/kit/charge_type_box.h"

ChargeTypeBox::ChargeTypeBox(QWidget *parent) : QComboBox(parent)
{
    addItem(QStringLiteral("%"), percentage);
    addItem(QStringLiteral("₹"), amount);
}

void ChargeTypeBox::showType(const QString &type)
{
    setCurrentIndex(findData(isPercentage(type) ? percentage : amount));
}
