/*
 * Connects one callback to each signal of the controller that can move the bill's amounts.
 */
#include "features/admin/manual_bill/widgets/bill_change_watch.h"

#include "features/admin/manual_bill/controller/manual_bill_controller.h"

void whenBillChanges(ManualBillController *bill, QObject *context, const std::function<void()> &onChange)
{
    if (!bill)
        return;
    // The signals share one signature, which the braced list needs. The callback runs once per
    // signal, so it must bear repeated calls.
    for (auto signal :
         {&ManualBillController::cartItemsChanged, &ManualBillController::billChargesChanged,
          &ManualBillController::discountValueChanged, &ManualBillController::discountTypeChanged,
          &ManualBillController::selectedPosRewardChanged, &ManualBillController::isExtraChargeEnabledChanged,
          &ManualBillController::extraChargeChanged})
        QObject::connect(bill, signal, context, onChange);
}
