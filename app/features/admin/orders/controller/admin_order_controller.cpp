#include "features/admin/orders/controller/admin_order_controller.h"

AdminOrderController::AdminOrderController(QObject *parent) : QObject(parent) {}
