/*
 * Holds the section table and the lookups on it. Each row ties a section to its names, translation
 * keys, icon, route, waiter's right and optional bottom tab; staffSection finds the row, and both
 * name functions read their text from there. The table is built on the first call and shared
 * afterwards, so the references handed out stay valid while the program runs.
 */
#include "gui/frame/staff_sections.h"

#include "platform/page_routes.h"

const QVector<StaffSection> &staffSections()
{
    using enum HomeScreenType;
    using Tab = StaffSection::BottomTab;
    // The values are positional and must follow the field order of StaffSection. A null right is a
    // null member pointer, so readers must test it before applying it to a user's permissions.
    static const QVector<StaffSection> sections{
        {dashboard, "dashboard", "dashboard", "dashboard", Assets::svg::home, PageRoutes::adminDashboard,
         nullptr, Tab{"navHome", "home", AppIcon::home, AppIcon::homeOutline}},
        {pos, "pos", "sideMenuPosBilling", "posBilling", Assets::svg::manual, PageRoutes::manualBilling,
         &UserPermissions::posBilling, Tab{"navPos", "pos", AppIcon::pointOfSale, AppIcon::pointOfSale}},
        {order, "order", "orders", "orders", Assets::svg::order, PageRoutes::orders,
         &UserPermissions::manageOrders, Tab{"navOrders", "orders", AppIcon::receipt, AppIcon::receipt}},
        {tables, "tables", "tables", "tables", Assets::svg::tables, PageRoutes::tables,
         &UserPermissions::manageTables, std::nullopt},
        {menu, "menu", "menu", "menu", Assets::svg::foodProducts, PageRoutes::adminMenu,
         &UserPermissions::manageMenu, std::nullopt},
        {inventory, "inventory", "inventory", "inventory", Assets::svg::inventory, PageRoutes::inventory,
         nullptr, std::nullopt},
        {analytics, "analytics", "analyticsheader", "analyticsheader", Assets::svg::analytics,
         PageRoutes::analytics, nullptr, std::nullopt},
        {settings, "settings", "settings", "settings", Assets::svg::setting, PageRoutes::settings, nullptr,
         Tab{"navSettings", "settings", AppIcon::settings, AppIcon::settings}},
        {categories, "categories", nullptr, "categories", std::nullopt, PageRoutes::categories, nullptr,
         std::nullopt},
        {feedback, "feedback", nullptr, "feedback", std::nullopt, PageRoutes::adminFeedback, nullptr,
         std::nullopt},
    };
    return sections;
}

const StaffSection &staffSection(HomeScreenType section)
{
    for (const StaffSection &row : staffSections())
        if (row.section == section)
            return row;
    // A section without a row falls back to the first one, the dashboard, so the result is always
    // a valid reference and the dashboard row has to stay in front.
    return staffSections().front();
}

QString HomeScreenTypeX::name(HomeScreenType type)
{
    return QString::fromLatin1(staffSection(type).name);
}

QString HomeScreenTypeX::toString(HomeScreenType type)
{
    return QStringLiteral("HomeScreenType.") + name(type);
}
