#include "features/admin/manual_bill/view/counter_bill_slots.h"

#include <QWidget>

namespace CounterBillSlots
{
namespace
{

// An empty place holder, named so that the screens' tests and the widgets that replace it find it.
QWidget *placeholder(const char *name)
{
    auto *slot = new QWidget;
    slot->setObjectName(QString::fromLatin1(name));
    slot->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    slot->setFixedHeight(0);
    return slot;
}

} // namespace

QWidget *desktopBillSummary()
{
    return placeholder("counterDesktopBillSummarySlot");
}

QWidget *mobileBillSummary()
{
    return placeholder("counterMobileBillSummarySlot");
}

QWidget *mobileCartBar(bool inCartScreen)
{
    return placeholder(inCartScreen ? "counterCartScreenBarSlot" : "counterMenuCartBarSlot");
}

QWidget *skipTableSwitch()
{
    return placeholder("counterSkipTableSwitchSlot");
}

} // namespace CounterBillSlots
