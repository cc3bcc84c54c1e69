/*
 * Finds or creates the registered settings controller and binds Save actions to it. Asking for a
 * Save action is enough to create the controller when none is registered yet.
 */
#include "features/admin/settings/view/settings_view_parts.h"

#include "features/admin/settings/controller/admin_profile_controller.h"
#include "gui/kit/single_flight_action.h"
#include "platform/get.h"

namespace SettingsViewParts
{

AdminProfileController &ensureProfileController()
{
    return *Get::findOrPut<AdminProfileController>([] { return new AdminProfileController; });
}

std::function<void()> saving(QCoro::Task<void> (AdminProfileController::*action)())
{
    return singleFlightAction(&ensureProfileController(), action);
}

} // namespace SettingsViewParts
