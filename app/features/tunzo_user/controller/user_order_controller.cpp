#include "features/tunzo_user/controller/user_order_controller.h"

UserOrderController::UserOrderController(QObject *parent) : QObject(parent) {}
