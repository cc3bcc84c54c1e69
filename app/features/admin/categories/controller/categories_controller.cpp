#include "features/admin/categories/controller/categories_controller.h"

CategoriesController::CategoriesController(QObject *parent) : QObject(parent) {}
