#include "features/admin/settings/view/settings_view_parts.h"

#include "features/admin/settings/controller/admin_profile_controller.h"
#include "platform/get.h"
#include "platform/guarded_zone.h"

#include <QPointer>

namespace SettingsViewParts
{

AdminProfileController &ensureProfileController()
{
    return *Get::findOrPut<AdminProfileController>([] { return new AdminProfileController; });
}

std::function<void()> saving(QCoro::Task<void> (AdminProfileController::*action)())
{
    QPointer<AdminProfileController> controller(&ensureProfileController());
    return [controller, action] {
        if (controller)
            GuardedZone::spawn(((*controller).*action)());
    };
}

} // namespace SettingsViewParts
