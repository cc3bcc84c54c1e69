#pragma once
// The admin feature controllers that an admin sign-in registers and a sign-out removes, as two ordered
// tables: registration and removal run in different orders (the stock store comes up before the inventory
// screen's controller and goes after it), so each order is written down once, here. The root installs them
// for the sign-in controller, which names no feature.

#include "features/admin/auth/controller/admin_controller_steps.h"

// AdminOrderController, AppMenuController, CategoriesController, TablesController, ManualBillController,
// AdminProfileController, InventoryService, InventoryController — each created and registered permanently;
// one already registered is kept.
QVector<AdminControllerStep> adminControllerRegistrations();

// AdminOrderController, AppMenuController, CategoriesController, ManualBillController, TablesController,
// AnalyticsController, AdminProfileController, InventoryController, InventoryService — each removed also
// when permanent, running its closing steps; a type that is not registered is skipped.
QVector<AdminControllerStep> adminControllerRemovals();

// Hands both tables to the sign-in controllers made from now on.
void installAdminControllerTable();
