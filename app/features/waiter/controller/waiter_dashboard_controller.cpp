#include "features/waiter/controller/waiter_dashboard_controller.h"

#include "features/admin/auth/controller/auth_controller.h"
#include "features/admin/manual_bill/controller/manual_bill_controller.h"
#include "features/admin/menu/controller/app_menu_controller.h"
#include "features/admin/orders/controller/admin_order_controller.h"
#include "features/admin/tables/controller/tables_controller.h"
#include "platform/dev_log.h"
#include "platform/get.h"
#include "platform/guarded_zone.h"

namespace
{

template <class T> void registerOnce()
{
    if (!Get::isRegistered<T>())
        Get::put(new T, true);
}

QCoro::Task<void> refreshThroughSignIn()
{
    if (auto *auth = Get::maybeFind<AuthController>())
        co_await auth->fetchFreshProfile();
}

} // namespace

WaiterDashboardController::WaiterDashboardController(QObject *parent)
    : WaiterDashboardController(Options{}, parent)
{
}

WaiterDashboardController::WaiterDashboardController(Options options, QObject *parent)
    : QObject(parent), _options(std::move(options))
{
    if (!_options.refreshProfile)
        _options.refreshProfile = refreshThroughSignIn;
}

std::optional<SessionState::User> WaiterDashboardController::currentUser() const
{
    return SessionState::instance().currentUser();
}

std::optional<UserPermissions> WaiterDashboardController::permissions() const
{
    const auto user = currentUser();
    return user ? user->permissions : std::nullopt;
}

bool WaiterDashboardController::hasOrderPermission() const
{
    const auto p = permissions();
    return !p || p->manageOrders;
}

bool WaiterDashboardController::hasTablePermission() const
{
    const auto p = permissions();
    return p && p->manageTables;
}

bool WaiterDashboardController::hasMenuPermission() const
{
    const auto p = permissions();
    return p && p->manageMenu;
}

bool WaiterDashboardController::hasPosPermission() const
{
    const auto p = permissions();
    return p && p->posBilling;
}

bool WaiterDashboardController::isGranted(StaffModule module) const
{
    switch (module) {
    case StaffModule::orders:
        return hasOrderPermission();
    case StaffModule::tables:
        return hasTablePermission();
    case StaffModule::menuStock:
        return hasMenuPermission();
    case StaffModule::posBilling:
        return hasPosPermission();
    }
    return false;
}

QList<StaffModule> WaiterDashboardController::grantedModules() const
{
    QList<StaffModule> granted;
    for (StaffModule m :
         {StaffModule::orders, StaffModule::tables, StaffModule::menuStock, StaffModule::posBilling})
        if (isGranted(m))
            granted.append(m);
    return granted;
}

std::optional<StaffModule> WaiterDashboardController::shownModule() const
{
    const int tab = selectedTab.value();
    if (tab >= 0 && tab <= 3 && isGranted(StaffModule(tab)))
        return StaffModule(tab);
    const QList<StaffModule> granted = grantedModules();
    return granted.isEmpty() ? std::nullopt : std::optional(granted.first());
}

bool WaiterDashboardController::isRoleAllowed() const
{
    const auto user = currentUser();
    return !user || user->isWaiter() || user->isManager();
}

QString WaiterDashboardController::tabLabel(StaffModule module)
{
    switch (module) {
    case StaffModule::orders:
        return QStringLiteral("Orders");
    case StaffModule::tables:
        return QStringLiteral("Tables");
    case StaffModule::menuStock:
        return QStringLiteral("Menu Stock");
    case StaffModule::posBilling:
        return QStringLiteral("POS Billing");
    }
    return {};
}

void WaiterDashboardController::onInit()
{
    _initializePermittedControllers();
    GuardedZone::spawn(syncPermissionsAndProfile());
}

void WaiterDashboardController::_initializePermittedControllers()
{
    if (hasOrderPermission())
        registerOnce<AdminOrderController>();
    if (hasTablePermission())
        registerOnce<TablesController>();
    if (hasMenuPermission())
        registerOnce<AppMenuController>();
    if (hasPosPermission())
        registerOnce<ManualBillController>();
}

QCoro::Task<void> WaiterDashboardController::syncPermissionsAndProfile()
{
    QPointer<WaiterDashboardController> self(this);
    const RefreshProfile refresh = _options.refreshProfile;
    try {
        co_await refresh();
    } catch (...) {
        devLog(QStringLiteral("⚠️ Staff shell: the profile refresh failed; the known permissions stay"));
    }
    if (self)
        self->_initializePermittedControllers();
}

void WaiterDashboardController::switchTab(int index)
{
    selectedTab = index;
}
