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
    const char *label;      // sidebar entry and panel title
    const char *objectName; // of the sidebar entry
    bool inSidebar;
    bool accountGroup;    // under "Account" rather than "Settings"
    const QString *route; // the section's page on a narrow window
};

inline const SettingsSectionInfo settingsSections[] = {
    {SettingsSection::profileSettings, "Profile Settings", "sectionProfileSettings", true, false,
     &PageRoutes::editAdminInfo},
    {SettingsSection::qrAndUpi, "QR & UPI", "sectionQrAndUpi", true, false, &PageRoutes::qrUpload},
    {SettingsSection::tableQrTheme, "Table QR Theme", "sectionTableQrTheme", true, false,
     &PageRoutes::tableQrTheme},
    {SettingsSection::googleReview, "Google Reviews", "sectionGoogleReview", true, false,
     &PageRoutes::googleReview},
    {SettingsSection::loyalty, "Loyalty Program", "sectionLoyalty", true, false, &PageRoutes::loyalty},
    {SettingsSection::operatingHours, "Operating Hours", "sectionOperatingHours", true, false,
     &PageRoutes::operatingHours},
    {SettingsSection::waitersAndStaff, "Waiters & Staff", "sectionWaitersAndStaff", true, false,
     &PageRoutes::waiters},
    {SettingsSection::language, "Language", "sectionLanguage", true, true, &PageRoutes::language},
    {SettingsSection::support, "Customer Support", "sectionSupport", true, false, &PageRoutes::adminSupport},
    {SettingsSection::aboutTunzo, "About Tunzo", "sectionAboutTunzo", true, false, &PageRoutes::aboutTunzo},
    {SettingsSection::userDetails, "User Details", "sectionUserDetails", true, true, &PageRoutes::adminInfo},
};

// Whether the signed-in account may open the section (its route is not refused).
bool settingsSectionAllowed(SettingsSection section);
// The first section of the sidebar the account may open; none when there is none.
std::optional<SettingsSection> firstAllowedSettingsSection();
