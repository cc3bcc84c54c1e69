#pragma once
// The settings pages opened by name from the narrow settings menu and the user card: each form inside the
// page frame under the sub-page app bar, with the bar's Save where the form is saved. The operating hours
// page is the wide page (admin header, its own Save) on a desktop-width window.

#include <QWidget>

namespace SettingsPages
{

QWidget *editAdminInfoScreen();
QWidget *qrUploadWidget();
QWidget *tableQrThemeScreen();
QWidget *operatingHoursWidget();
QWidget *adminInfoWidget();
QWidget *languagePage();

} // namespace SettingsPages
