#include "features/admin/manual_bill/controller/manual_bill_controller.h"

#include "core/services/menu_cache.h"
#include "core/session/session_state.h"
#include "features/admin/auth/controller/auth_controller.h"
#include "platform/get.h"

#include <QPointer>

ManualBillController::ManualBillController(QObject *parent) : QObject(parent) {}

void ManualBillController::applySavedCharges()
{
    if (_cartItems.isEmpty() && Get::isRegistered<AuthController>())
        resetChargesToDefault();
}

void ManualBillController::resetChargesToDefault()
{
    if (const auto settings = SessionState::instance().currentPaymentSettings())
        _charges = settings->charges;
}

void ManualBillController::clearCartAndSelection()
{
    setCartItems({});
    resetChargesToDefault();
}

QCoro::Task<void> ManualBillController::reloadMenuFromCache()
{
    QPointer<ManualBillController> self(this);
    MenuLoad menu = co_await MenuCache::instance().load();
    if (!self)
        co_return;
    _menuItems = std::move(menu.items);
    _isMenuFresh = menu.isFresh;
}

QCoro::Task<void> ManualBillController::fetchPaymentSettings()
{
    QPointer<ManualBillController> self(this);
    if (auto *auth = Get::maybeFind<AuthController>())
        co_await auth->loadPaymentSettings();
    if (self)
        applySavedCharges();
}
