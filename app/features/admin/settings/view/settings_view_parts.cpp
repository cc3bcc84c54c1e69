#include "features/admin/settings/view/settings_view_parts.h"

#include "features/admin/settings/controller/admin_profile_controller.h"
#include "platform/get.h"
#include "platform/guarded_zone.h"
#include "platform/single_flight.h"

#include <QPointer>
#include <memory>

namespace SettingsViewParts
{

AdminProfileController &ensureProfileController()
{
    return *Get::findOrPut<AdminProfileController>([] { return new AdminProfileController; });
}

std::function<void()> saving(QCoro::Task<void> (AdminProfileController::*action)())
{
    QPointer<AdminProfileController> controller(&ensureProfileController());
    // Once at a time: the second press of a double click lands before the busy overlay does, and sends
    // nothing.
    auto flight = std::make_shared<SingleFlight>();
    return [controller, action, flight] {
        if (controller && !flight->isRunning())
            GuardedZone::spawn(flight->run([controller, action] { return ((*controller).*action)(); }));
    };
}

} // namespace SettingsViewParts
