#include "features/waiter/controller/waiter_dashboard_controller.h"

#include "platform/dev_log.h"
#include "platform/get.h"
#include "platform/guarded_zone.h"
#include "platform/translator.h"

namespace
{

WaiterDashboardController::ModuleLinks &installedLinks()
{
    static WaiterDashboardController::ModuleLinks links;
    return links;
}

void registerOnce(StaffModule module)
{
    if (installedLinks().registerController)
        installedLinks().registerController(module);
}

QCoro::Task<void> refreshThroughSignIn()
{
    const WaiterDashboardController::RefreshProfile refresh = installedLinks().refreshProfile;
    if (refresh)
        co_await refresh();
}

} // namespace

void WaiterDashboardController::setModuleLinks(ModuleLinks links)
{
    installedLinks() = std::move(links);
}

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
        return trKey(QStringLiteral("orders"));
    case StaffModule::tables:
        return trKey(QStringLiteral("tables"));
    case StaffModule::menuStock:
        return trKey(QStringLiteral("staffMenuStock"));
    case StaffModule::posBilling:
        return trKey(QStringLiteral("sideMenuPosBilling"));
    }
    return {};
}

HomeScreenType WaiterDashboardController::sectionOf(StaffModule module)
{
    switch (module) {
    case StaffModule::orders:
        return HomeScreenType::order;
    case StaffModule::tables:
        return HomeScreenType::tables;
    case StaffModule::menuStock:
        return HomeScreenType::menu;
    case StaffModule::posBilling:
        return HomeScreenType::pos;
    }
    return HomeScreenType::order;
}

void WaiterDashboardController::onInit()
{
    _initializePermittedControllers();
    GuardedZone::spawn(syncPermissionsAndProfile());
}

void WaiterDashboardController::_initializePermittedControllers()
{
    if (hasOrderPermission())
        registerOnce(StaffModule::orders);
    if (hasTablePermission())
        registerOnce(StaffModule::tables);
    if (hasMenuPermission())
        registerOnce(StaffModule::menuStock);
    if (hasPosPermission())
        registerOnce(StaffModule::posBilling);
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
