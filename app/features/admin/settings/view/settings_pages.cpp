/*
 * Builds the settings pages that stand on their own, a new widget tree on each call. Forms that
 * take an embedded flag get false here, where the wide settings page passes true. Where the bar
 * has a Save, subPageFrame() is handed a controller method wrapped by SettingsViewParts::saving().
 */
#include "features/admin/settings/view/settings_pages.h"

#include "features/admin/settings/controller/admin_profile_controller.h"
#include "features/admin/settings/view/admin_info_desktop.h"
#include "features/admin/settings/view/edit_admin_info_desktop.h"
#include "features/admin/settings/view/edit_admin_info_mobile.h"
#include "features/admin/settings/view/language_toggle_widget.h"
#include "features/admin/settings/view/operating_hours_desktop.h"
#include "features/admin/settings/view/qr_upload_desktop.h"
#include "features/admin/settings/view/settings_view_parts.h"
#include "features/admin/settings/view/table_qr_theme_desktop.h"
#include "gui/frame/sub_page_frame.h"
#include "gui/kit/responsive_switch.h"
#include "platform/translator.h"

namespace SettingsPages
{

QWidget *editAdminInfoScreen()
{
    // The switch takes two builders, the wide one first. Only the wide form gets a frame and the
    // bar's Save here; EditAdminInfoMobile is returned bare.
    return new ResponsiveSwitch(
        [] {
            return subPageFrame(trKey(QStringLiteral("editYourProfile")), new EditAdminInfoDesktop(false),
                                SettingsViewParts::saving(&AdminProfileController::updateRestaurantProfile));
        },
        [] { return new EditAdminInfoMobile; });
}

QWidget *qrUploadWidget()
{
    return subPageFrame(trKey(QStringLiteral("uploadQrAndUpiId")), new QrUploadDesktop(false),
                        SettingsViewParts::saving(&AdminProfileController::createPaymentGST));
}

QWidget *tableQrThemeScreen()
{
    return subPageFrame(QStringLiteral("Table QR Theme"), new TableQrThemeDesktop(false));
}

QWidget *operatingHoursWidget()
{
    // Neither builder uses subPageFrame(), so a bar or a Save has to come from the two widgets
    // themselves.
    return new ResponsiveSwitch([] { return new OperatingHoursDesktop(false); },
                                [] { return new OperatingHoursMobile; });
}

QWidget *adminInfoWidget()
{
    return subPageFrame(trKey(QStringLiteral("userDetails")), new AdminInfoDesktop);
}

QWidget *languagePage()
{
    return subPageFrame(QStringLiteral("Language"), new LanguageToggleWidget);
}

} // namespace SettingsPages
