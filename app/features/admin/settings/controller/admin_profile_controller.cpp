#include "features/admin/settings/controller/admin_profile_controller.h"

AdminProfileController::AdminProfileController(QObject *parent) : QObject(parent) {}
