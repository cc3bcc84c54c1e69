#include "features/admin/manual_bill/controller/manual_bill_controller.h"

#include "features/admin/auth/controller/auth_controller.h"
#include "platform/get.h"

ManualBillController::ManualBillController(QObject *parent) : QObject(parent) {}

void ManualBillController::applySavedCharges()
{
    if (!_cartItems.isEmpty())
        return;
    auto *auth = Get::maybeFind<AuthController>();
    if (!auth)
        return;
    if (const auto settings = auth->currentPaymentSettings())
        _charges = settings->charges;
}
