/*
 * Answers questions about a settings section by searching the header's table row by row, so a new
 * section only needs a row there. A section without a row gets an empty title and counts as not
 * allowed.
 */
#include "features/admin/settings/view/settings_section.h"

#include "platform/route_access.h"
#include "platform/translator.h"

QString settingsSectionTitle(SettingsSection section)
{
    for (const SettingsSectionInfo &info : settingsSections)
        if (info.section == section)
            return trKey(QString::fromLatin1(info.titleKey));
    return QString();
}

bool settingsSectionAllowed(SettingsSection section)
{
    for (const SettingsSectionInfo &info : settingsSections)
        if (info.section == section)
            return RouteAccess::mayOpen(*info.route);
    return false;
}

std::optional<SettingsSection> firstAllowedSettingsSection()
{
    for (const SettingsSectionInfo &info : settingsSections)
        if (info.inSidebar && settingsSectionAllowed(info.section))
            return info.section;
    return std::nullopt;
}
