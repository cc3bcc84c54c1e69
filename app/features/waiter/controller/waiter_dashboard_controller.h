#pragma once
// The staff shell of a waiter or manager: which of the four modules (orders, tables, menu stock, counter
// billing) the signed-in account may use, which one is chosen, and the controllers those modules need.
// The permissions are read live from the session each time they are asked, never copied.
//
//   auto *shell = Get::findOrPut<WaiterDashboardController>([] { return new WaiterDashboardController; });
//   if (shell->hasTablePermission()) ...

#include "core/utils/home_screen_type.h"
#include "session/session_state.h"

#include <QObject>
#include <QProperty>
#include <QString>
#include <functional>
#include <optional>
#include <qcorotask.h>

enum class StaffModule { orders = 0, tables = 1, menuStock = 2, posBilling = 3 };

class WaiterDashboardController : public QObject
{
    Q_OBJECT
public:
    using RefreshProfile = std::function<QCoro::Task<void>()>;
    struct Options {
        // Reloads the signed-in user and restaurant; the installed module links' profile reload when none
        // (skipped while none is installed).
        RefreshProfile refreshProfile;
    };

    // What the staff shell needs of the modules' own features, installed by the composition root: the
    // registration of a module's controller (kept when one is registered) and the profile reload that
    // is the default of Options::refreshProfile.
    struct ModuleLinks {
        std::function<void(StaffModule)> registerController;
        RefreshProfile refreshProfile;
    };
    static void setModuleLinks(ModuleLinks links);

    explicit WaiterDashboardController(QObject *parent = nullptr);
    explicit WaiterDashboardController(Options options, QObject *parent = nullptr);

    QProperty<int> selectedTab{0};

    std::optional<SessionState::User> currentUser() const;
    std::optional<UserPermissions> permissions() const;
    bool hasOrderPermission() const;
    bool hasTablePermission() const;
    bool hasMenuPermission() const;
    bool hasPosPermission() const;
    bool isGranted(StaffModule module) const;
    // The granted modules in tab order.
    QList<StaffModule> grantedModules() const;
    // The module whose body shows: the chosen one when granted, else the first granted one; none when no
    // module is granted.
    std::optional<StaffModule> shownModule() const;
    // False when a signed-in user's role is neither waiter nor manager.
    bool isRoleAllowed() const;

    static QString tabLabel(StaffModule module);
    // The section of the staff application a module is: the side menu marks it while the module shows.
    static HomeScreenType sectionOf(StaffModule module);

    void onInit();
    void _initializePermittedControllers();
    QCoro::Task<void> syncPermissionsAndProfile();
    void switchTab(int index);

private:
    Options _options;
};
