#include "gui/kit/charge_type_box.h"

#include "platform/translator.h"

ChargeTypeBox::ChargeTypeBox(QWidget *parent) : QComboBox(parent)
{
    addItem(QStringLiteral("%"), percentage);
    addItem(QStringLiteral("₹"), amount);
    // Its entries are signs; a screen reader reads the box by what it chooses and the sign as its value.
    setAccessibleName(trKey(QStringLiteral("type")));
}

void ChargeTypeBox::showType(const QString &type)
{
    setCurrentIndex(findData(isPercentage(type) ? percentage : amount));
}
