#include "features/admin/settings/view/settings_panels.h"

namespace SettingsPanels
{
namespace
{

Builder &installedBuilder()
{
    static Builder builder;
    return builder;
}

} // namespace

void setBuilder(Builder builder)
{
    installedBuilder() = std::move(builder);
}

QWidget *build(SettingsSection section)
{
    return installedBuilder() ? installedBuilder()(section) : nullptr;
}

} // namespace SettingsPanels
