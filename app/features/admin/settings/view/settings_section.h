#pragma once
// The sections of the settings page that this build offers, with the labels of the sidebar and panels.

#include <QString>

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
    bool accountGroup; // under "Account" rather than "Settings"
};

inline constexpr SettingsSectionInfo settingsSections[] = {
    {SettingsSection::profileSettings, "Profile Settings", "sectionProfileSettings", true, false},
    {SettingsSection::qrAndUpi, "QR & UPI", "sectionQrAndUpi", true, false},
    {SettingsSection::tableQrTheme, "Table QR Theme", "sectionTableQrTheme", true, false},
    {SettingsSection::googleReview, "Google Reviews", "sectionGoogleReview", true, false},
    {SettingsSection::loyalty, "Loyalty Program", "sectionLoyalty", true, false},
    {SettingsSection::operatingHours, "Operating Hours", "sectionOperatingHours", true, false},
    {SettingsSection::waitersAndStaff, "Waiters & Staff", "sectionWaitersAndStaff", true, false},
    {SettingsSection::language, "Language", "sectionLanguage", true, true},
    {SettingsSection::support, "Customer Support", "sectionSupport", true, false},
    {SettingsSection::aboutTunzo, "About Tunzo", "sectionAboutTunzo", true, false},
    {SettingsSection::userDetails, "User Details", "sectionUserDetails", true, true},
};
