#pragma once
// The sections of the admin home in one table, read by the admin header (title), the side menu (entries,
// icons, routes, a waiter's rights), the bottom bar (its tabs) and the section names. A section is added or
// changed here alone.

#include "core/models/response_model/auth/login_response.h"
#include "core/utils/home_screen_type.h"
#include "gen/assets.h"
#include "gui/theme/app_icons.h"

#include <QString>
#include <QVector>
#include <optional>

struct StaffSection {
    // A tab of the administrator's bottom bar.
    struct BottomTab {
        const char *objectName;
        const char *labelKey; // the translation key of the tab's label
        AppIcon activeIcon;
        AppIcon idleIcon;
    };

    HomeScreenType section;
    const char *name;     // "dashboard" …: the section's name in object names and logs
    const char *labelKey; // the translation key of the side menu's entry; none: not in the side menu
    const char *titleKey; // the translation key of the admin header's title
    std::optional<SvgGenImage> icon; // the side menu's icon
    QString route;                   // the page the section opens
    // The right that shows the section in a waiter's side menu; none: managers and administrators only.
    bool UserPermissions::*right;
    std::optional<BottomTab> bottomTab; // none: not in the bottom bar
};

// Every section, in the side menu's order (the sections without an entry last).
const QVector<StaffSection> &staffSections();
const StaffSection &staffSection(HomeScreenType section);

struct HomeScreenTypeX {
    // "dashboard" ... "settings".
    static QString name(HomeScreenType type);
    // "HomeScreenType.dashboard" ...
    static QString toString(HomeScreenType type);
};
