#include "gui/frame/drawer_entries.h"

#include "platform/page_routes.h"
#include "session/session_state.h"

namespace DrawerEntries
{

QVector<DrawerEntry> forSession(const SessionState &session)
{
    using enum HomeScreenType;
    const auto user = session.currentUser();
    // In customer mode or without a signed-in account no staff entry is shown.
    const bool staff = user && !session.isCustomerMode();
    const bool restricted = !staff || user->isWaiter();
    // Missing rights read as the record's defaults: orders allowed, everything else not.
    const UserPermissions rights = staff ? user->permissions.value_or(UserPermissions{}) : UserPermissions{};

    struct Row {
        DrawerEntry entry;
        bool inFull;
        bool inRestricted;
    };
    const QVector<Row> rows{
        {{QStringLiteral("Dashboard"), Assets::svg::home, dashboard, PageRoutes::adminDashboard},
         true,
         false},
        {{QStringLiteral("POS Billing"), Assets::svg::manual, pos, PageRoutes::manualBilling},
         true,
         staff && rights.posBilling},
        {{QStringLiteral("Orders"), Assets::svg::order, order, PageRoutes::orders},
         true,
         staff && rights.manageOrders},
        {{QStringLiteral("Tables"), Assets::svg::tables, tables, PageRoutes::tables},
         true,
         staff && rights.manageTables},
        {{QStringLiteral("Menu"), Assets::svg::foodProducts, menu, PageRoutes::adminMenu},
         true,
         staff && rights.manageMenu},
        {{QStringLiteral("Inventory"), Assets::svg::inventory, inventory, PageRoutes::inventory},
         true,
         false},
        {{QStringLiteral("Analytics"), Assets::svg::analytics, analytics, PageRoutes::analytics},
         true,
         false},
        {{QStringLiteral("Settings"), Assets::svg::setting, settings, PageRoutes::settings}, true, false},
        {{QStringLiteral("Logout"), std::nullopt, std::nullopt, QString()}, false, true},
    };
    QVector<DrawerEntry> shown;
    for (const Row &row : rows)
        if (restricted ? row.inRestricted : row.inFull)
            shown.push_back(row.entry);
    return shown;
}

} // namespace DrawerEntries
