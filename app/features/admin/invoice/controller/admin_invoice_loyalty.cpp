// The loyalty reward of the order being invoiced. The backend keeps the reward on the order; the form only
// shows it and takes its discount off the total on screen.

#include "core/models/response_model/loyalty/loyalty_response.h"
#include "features/admin/invoice/controller/admin_invoice_controller.h"
#include "platform/stack_trace.h"
#include "services/network/api_service.h"
#include "services/network/error_handler.h"

#include <QPointer>

QString AdminInvoiceController::loyaltyOrderKey() const
{
    if (!order)
        return {};
    return order->parentOrderId ? *order->parentOrderId : order->id.value_or(QString());
}

QCoro::Task<void> AdminInvoiceController::loadOrderLoyalty()
{
    const QString key = loyaltyOrderKey();
    if (key.isEmpty())
        co_return;
    QPointer<AdminInvoiceController> self(this);
    try {
        const OrderLoyaltyResponse answer = co_await _api->getOrderLoyalty(key);
        if (!self)
            co_return;
        _form->setOrderLoyalty(answer.data);
    } catch (...) {
        // The form works without the loyalty state; it stays as it was.
    }
}

QCoro::Task<void> AdminInvoiceController::applyLoyaltyReward(QString rewardId)
{
    return changeReward([this, rewardId](QString key) {
        return _api->applyOrderLoyaltyReward(key, Json{{"rewardId", rewardId.toStdString()}});
    });
}

QCoro::Task<void> AdminInvoiceController::removeLoyaltyReward()
{
    return changeReward([this](QString key) { return _api->removeOrderLoyaltyReward(key); });
}

QCoro::Task<void>
AdminInvoiceController::changeReward(std::function<QCoro::Task<OrderLoyaltyResponse>(QString key)> send)
{
    const QString key = loyaltyOrderKey();
    if (key.isEmpty() || _form->isLoyaltyBusy())
        co_return;
    QPointer<AdminInvoiceController> self(this);
    _form->setLoyaltyBusy(true);
    try {
        const OrderLoyaltyResponse answer = co_await send(key);
        if (!self)
            co_return;
        _form->setOrderLoyalty(answer.data);
    } catch (...) {
        ErrorHandler::handleError(std::current_exception(), QString::fromStdString(currentStackTrace()));
    }
    if (self)
        _form->setLoyaltyBusy(false);
}
