#include "features/admin/settings/view/settings_screen_mobile.h"

#include "features/admin/settings/controller/admin_profile_controller.h"
#include "features/admin/settings/view/settings_view_parts.h"
#include "gui/kit/settings_card.h"
#include "gui/theme/app_theme.h"
#include "platform/get.h"
#include "platform/navigator.h"
#include "platform/page_routes.h"
#include "platform/route_access.h"
#include "session/session_state.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace
{

// Registers a factory that creates the settings controller on first lookup, when none is registered.
void ensureProfileControllerFactory()
{
    if (!Get::isRegistered<AdminProfileController>())
        Get::lazyPut<AdminProfileController>([] { return new AdminProfileController; });
}

struct MenuRow {
    const char *label;
    const char *objectName;
    const QString &route;
    bool needsController;
};

} // namespace

SettingsScreenMobile::SettingsScreenMobile(QWidget *parent) : QWidget(parent)
{
    // The header card and the menu scroll together on a short window.
    auto *body = new QWidget;
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("settingsMenuScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(body);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    auto *column = new QVBoxLayout(body);
    const SessionState &session = SessionState::instance();
    const auto place = session.currentRestaurant();
    const auto user = session.currentUser();
    // The card opens the profile form only for a role that may change the profile.
    const bool opensProfile = RouteAccess::mayOpen(PageRoutes::editAdminInfo);
    auto *header = new QPushButton((place ? place->name.value_or(QString()) : QString()) + u'\n' +
                                   (user ? user->email.value_or(QString()) : QString()) +
                                   (opensProfile ? QStringLiteral("  ›") : QString()));
    header->setObjectName(QStringLiteral("settingsHeaderCard"));
    header->setStyleSheet(QStringLiteral("text-align: left; padding: 12px;"));
    header->setAccessibleName(QStringLiteral("Profile Settings"));
    if (opensProfile)
        connect(header, &QPushButton::clicked, this, [] {
            ensureProfileControllerFactory();
            Navigator::instance().to(PageRoutes::editAdminInfo);
        });
    column->addWidget(header);

    const MenuRow rows[] = {
        {"Profile Settings", "rowProfileSettings", PageRoutes::editAdminInfo, true},
        {"Upload QR & UPI ID", "rowQrAndUpi", PageRoutes::qrUpload, true},
        {"Table QR Theme", "rowTableQrTheme", PageRoutes::tableQrTheme, true},
        {"Google Reviews", "rowGoogleReview", PageRoutes::googleReview, false},
        {"Loyalty Program", "rowLoyalty", PageRoutes::loyalty, false},
        {"User Details", "rowUserDetails", PageRoutes::adminInfo, false},
        {"Language", "rowLanguage", PageRoutes::language, false},
        {"Operating Hours", "rowOperatingHours", PageRoutes::operatingHours, true},
        {"Waiters & Staff Management", "rowWaitersAndStaff", PageRoutes::waiters, false},
        {"Customer Support", "rowSupport", PageRoutes::adminSupport, false},
        {"About Tunzo", "rowAboutTunzo", PageRoutes::aboutTunzo, false},
    };
    auto *menu = new SettingsCard(true, this);
    for (const MenuRow &row : rows) {
        if (!RouteAccess::mayOpen(row.route))
            continue;
        // "&&" shows an "&"; a single one would mark a keyboard shortcut.
        auto *entry = new QPushButton(QString::fromUtf8(row.label).replace(u'&', QStringLiteral("&&")) +
                                      QStringLiteral("  ›"));
        entry->setObjectName(QString::fromLatin1(row.objectName));
        entry->setAccessibleName(QString::fromUtf8(row.label));
        entry->setStyleSheet(QStringLiteral("text-align: left; padding: 10px; border: none; color: %1;")
                                 .arg(AppTheme::nearBlack.name()));
        const QString route = row.route;
        const bool needsController = row.needsController;
        connect(entry, &QPushButton::clicked, this, [route, needsController] {
            if (needsController)
                ensureProfileControllerFactory();
            Navigator::instance().to(route);
        });
        menu->content()->addWidget(entry);
    }
    column->addWidget(menu);
    column->addStretch(1);
}
