#include "features/admin/settings/view/settings_view_parts.h"

#include "features/admin/settings/controller/admin_profile_controller.h"
#include "platform/get.h"
#include "platform/guarded_zone.h"

#include <QPointer>
#include <memory>

namespace SettingsViewParts
{

AdminProfileController &ensureProfileController()
{
    return *Get::findOrPut<AdminProfileController>([] { return new AdminProfileController; });
}

namespace
{

QCoro::Task<void> saveOnce(QPointer<AdminProfileController> controller,
                           QCoro::Task<void> (AdminProfileController::*action)(),
                           std::shared_ptr<bool> saving)
{
    // Cleared however the save ends, a failure included.
    struct Running {
        std::shared_ptr<bool> flag;
        ~Running() { *flag = false; }
    } running{std::move(saving)};
    *running.flag = true;
    co_await ((*controller).*action)();
}

} // namespace

std::function<void()> saving(QCoro::Task<void> (AdminProfileController::*action)())
{
    QPointer<AdminProfileController> controller(&ensureProfileController());
    // A second press while the save runs (a double click lands before the busy overlay does) sends nothing.
    auto running = std::make_shared<bool>(false);
    return [controller, action, running] {
        if (controller && !*running)
            GuardedZone::spawn(saveOnce(controller, action, running));
    };
}

} // namespace SettingsViewParts
