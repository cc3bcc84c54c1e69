#include "features/admin/tables/controller/tables_controller.h"

TablesController::TablesController(QObject *parent) : QObject(parent) {}
