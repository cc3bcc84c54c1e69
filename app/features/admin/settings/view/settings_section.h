#pragma once
// The sections of the settings page that this build offers, with the labels of the sidebar and panels and
// the route of each section's page. A section shows only to the accounts the route table lets open its page.

#include "platform/page_routes.h"

#include <QString>
#include <optional>

enum class SettingsSection {
    profileSettings,
    qrAndUpi,
    tableQrTheme,
    googleReview,
    loyalty,
    operatingHours,
    waitersAndStaff,
    language,
    support,
    aboutTunzo,
    userDetails,
};

struct SettingsSectionInfo {
    SettingsSection section;
    const char *titleKey;   // translation key of the sidebar entry and panel title
    const char *objectName; // of the sidebar entry
    bool inSidebar;
    bool accountGroup;    // under "Account" rather than "Settings"
    const QString *route; // the section's page on a narrow window
};

inline const SettingsSectionInfo settingsSections[] = {
    {SettingsSection::profileSettings, "profileSettings", "sectionProfileSettings", true, false,
     &PageRoutes::editAdminInfo},
    {SettingsSection::qrAndUpi, "qrAndUpi", "sectionQrAndUpi", true, false, &PageRoutes::qrUpload},
    {SettingsSection::tableQrTheme, "tableQrTheme", "sectionTableQrTheme", true, false,
     &PageRoutes::tableQrTheme},
    {SettingsSection::googleReview, "grTitle", "sectionGoogleReview", true, false, &PageRoutes::googleReview},
    {SettingsSection::loyalty, "lyTitle", "sectionLoyalty", true, false, &PageRoutes::loyalty},
    {SettingsSection::operatingHours, "operatingHours", "sectionOperatingHours", true, false,
     &PageRoutes::operatingHours},
    {SettingsSection::waitersAndStaff, "waitersAndStaff", "sectionWaitersAndStaff", true, false,
     &PageRoutes::waiters},
    {SettingsSection::language, "language", "sectionLanguage", true, true, &PageRoutes::language},
    {SettingsSection::support, "customerSupport", "sectionSupport", true, false, &PageRoutes::adminSupport},
    {SettingsSection::aboutTunzo, "aboutTunzo", "sectionAboutTunzo", true, false, &PageRoutes::aboutTunzo},
    {SettingsSection::userDetails, "userDetails", "sectionUserDetails", true, true, &PageRoutes::adminInfo},
};

// The sidebar entry of the section in the current language.
QString settingsSectionTitle(SettingsSection section);
// Whether the signed-in account may open the section (its route is not refused).
bool settingsSectionAllowed(SettingsSection section);
// The first section of the sidebar the account may open; none when there is none.
std::optional<SettingsSection> firstAllowedSettingsSection();
