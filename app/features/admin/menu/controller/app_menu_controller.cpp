#include "features/admin/menu/controller/app_menu_controller.h"

AppMenuController::AppMenuController(QObject *parent) : QObject(parent) {}
