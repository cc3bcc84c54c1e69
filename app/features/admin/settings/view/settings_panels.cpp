#include "features/admin/settings/view/settings_panels.h"

#include "platform/installed.h"

namespace SettingsPanels
{
// The root installs it once, before the first page is built.
using Slot = Installed<struct SettingsPanelsSlot, Builder>;

void setBuilder(Builder builder)
{
    Slot::value() = std::move(builder);
}

QWidget *build(SettingsSection section)
{
    return Slot::value() ? Slot::value()(section) : nullptr;
}

} // namespace SettingsPanels
