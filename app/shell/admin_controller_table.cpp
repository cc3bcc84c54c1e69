/*
 * Builds the two lists of named steps that create and remove the admin controllers, and hands both
 * over in one call. Each step pairs a name with a lambda bound to one controller type, so building
 * a list touches no controller; that happens when a step is run. The type given to the template
 * and the name beside it are written separately and must be kept in agreement.
 */
#include "shell/admin_controller_table.h"

#include "features/admin/analytics/controller/analytics_controller.h"
#include "features/admin/categories/controller/categories_controller.h"
#include "features/admin/inventory/controller/inventory_controller.h"
#include "features/admin/inventory/controller/inventory_service.h"
#include "features/admin/manual_bill/controller/manual_bill_controller.h"
#include "features/admin/menu/controller/app_menu_controller.h"
#include "features/admin/orders/controller/admin_order_controller.h"
#include "features/admin/settings/controller/admin_profile_controller.h"
#include "features/admin/tables/controller/tables_controller.h"
#include "platform/get.h"

namespace
{

template <class T> AdminControllerStep registration(const char *name)
{
    return {QString::fromLatin1(name), [] {
                // The check comes before `new T`, so running the steps twice neither builds a
                // spare controller nor replaces the one in use.
                if (!Get::isRegistered<T>())
                    Get::put(new T, true);
            }};
}

template <class T> AdminControllerStep removal(const char *name)
{
    // Force is needed because registration() puts its controllers in as permanent.
    return {QString::fromLatin1(name), [] { Get::remove<T>(/*force=*/true); }};
}

} // namespace

QVector<AdminControllerStep> adminControllerRegistrations()
{
    return {
        registration<AdminOrderController>("AdminOrderController"),
        registration<AppMenuController>("AppMenuController"),
        registration<CategoriesController>("CategoriesController"),
        registration<TablesController>("TablesController"),
        registration<ManualBillController>("ManualBillController"),
        registration<AdminProfileController>("AdminProfileController"),
        registration<InventoryService>("InventoryService"),
        registration<InventoryController>("InventoryController"),
    };
}

QVector<AdminControllerStep> adminControllerRemovals()
{
    // AnalyticsController has no registration step, as its page's route registers it on demand,
    // yet it must leave with the others at sign-out.
    return {
        removal<AdminOrderController>("AdminOrderController"),
        removal<AppMenuController>("AppMenuController"),
        removal<CategoriesController>("CategoriesController"),
        removal<ManualBillController>("ManualBillController"),
        removal<TablesController>("TablesController"),
        removal<AnalyticsController>("AnalyticsController"),
        removal<AdminProfileController>("AdminProfileController"),
        removal<InventoryController>("InventoryController"),
        removal<InventoryService>("InventoryService"),
    };
}

void installAdminControllerTable()
{
    AdminControllerSteps::install(adminControllerRegistrations(), adminControllerRemovals());
}
