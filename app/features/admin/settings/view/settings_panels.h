#pragma once
// The panels of the wide settings page that other areas own (Google reviews, loyalty, staff, support,
// About): the composition root installs their builder, so the settings page builds no other area's page.

#include "features/admin/settings/view/settings_section.h"

#include <functional>

class QWidget;

namespace SettingsPanels
{

// The panel of `section` embedded in the settings page; none for a section the settings area builds itself.
using Builder = std::function<QWidget *(SettingsSection section)>;
void setBuilder(Builder builder);

// The installed builder's panel of `section`, or none.
QWidget *build(SettingsSection section);

} // namespace SettingsPanels
